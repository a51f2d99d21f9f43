/*
 * Renders several tunes through one FluidSynth instance by giving each part its own block of
 * sixteen channels. MidiPart forwards the program's calls to the shared MidiEngine, while the
 * output's thread calls Render; one mutex guards the synthesizer and all part state between them.
 * Render alternates between sending the events that are due and synthesizing up to the next one,
 * so events land on their exact frame, not on a block edge. MidiSynth makes the engine on the
 * first OpenPart and registers it with the output.
 */
#include "midi_synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <mutex>

#include "sound_font.h"

namespace platform::audio {

namespace {

constexpr int32_t kPartChannels = 16;
constexpr int32_t kDrumChannel = 9;
// The synthesizer's own default is quiet; this puts the tune at a normal
// level while two players of it together still keep within full scale.
constexpr double kGain = 0.5;

}  // namespace

// The private helpers ResetChannels, Halt, Send, SendDue and NextFrame expect the caller to hold
// mutex_ already. They must not lock it themselves, because std::mutex is not recursive.
class MidiEngine final : public SoundSource {
 public:
  // Null when the synthesizer cannot be made. Without a sound font it is
  // made all the same and plays its tunes silently.
  static std::shared_ptr<MidiEngine> Create();
  ~MidiEngine() override;

  size_t Render(float* interleavedStereo, size_t frames) override;

  bool HasInstruments() const { return fontId_ != FLUID_FAILED; }
  bool Claim(int32_t& index);
  void Release(int32_t index);
  uint64_t Play(int32_t index, std::shared_ptr<const MidiTune> tune, bool loop, bool audible);
  bool IsPlaying(int32_t index, const MidiTune* tune) const;
  void StopIf(int32_t index, const MidiTune* tune, uint64_t playback);

 private:
  struct Part {
    // Claimed by a MidiPart, whether or not anything plays; Halt leaves it set and only Release
    // clears it.
    bool open = false;
    bool playing = false;
    bool loop = false;
    bool audible = false;
    std::shared_ptr<const MidiTune> tune;
    int64_t position = 0;  // frames from the tune's start
    size_t next = 0;       // the next event to send
    uint64_t playback = 0;
  };

  MidiEngine(fluid_settings_t* settings, fluid_synth_t* synth, int fontId)
      : settings_(settings), synth_(synth), fontId_(fontId) {}
  void ResetChannels(int32_t index);
  void Halt(int32_t index);
  void Send(int32_t index, const MidiEvent& event);
  // Sends the events due at the part's position; at the tune's end a looping
  // part starts again and any other stops.
  void SendDue(int32_t index);
  int64_t NextFrame(const Part& part) const;

  mutable std::mutex mutex_;
  fluid_settings_t* settings_;
  fluid_synth_t* synth_;
  int fontId_;
  std::array<Part, kMaxMidiParts> parts_;
  // Shared by all parts, so a playback number is never given to two parts.
  uint64_t lastPlayback_ = 0;
};

std::shared_ptr<MidiEngine> MidiEngine::Create() {
  fluid_settings_t* settings = new_fluid_settings();
  if (!settings) return nullptr;
  fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings, "synth.midi-channels", kPartChannels * kMaxMidiParts);
  fluid_settings_setnum(settings, "synth.gain", kGain);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (!synth) {
    delete_fluid_settings(settings);
    return nullptr;
  }
  const auto font = FindSoundFont();
  // FLUID_FAILED covers both no font found and a font that would not load, and HasInstruments
  // tests for just that value.
  const int fontId = font ? fluid_synth_sfload(synth, font->string().c_str(), 1) : FLUID_FAILED;
  std::shared_ptr<MidiEngine> engine(new MidiEngine(settings, synth, fontId));
  std::lock_guard lock(engine->mutex_);
  for (int32_t i = 0; i < kMaxMidiParts; ++i) engine->ResetChannels(i);
  return engine;
}

MidiEngine::~MidiEngine() {
  delete_fluid_synth(synth_);
  // The settings go last because the synthesizer was built on them and may use them until it is
  // deleted.
  delete_fluid_settings(settings_);
}

// Puts a part's channels back to a known state, so a new tune inherits no programs, bends or
// controllers from the one before. Part 2, for example, owns channels 32 to 47, with its drums on
// 41.
void MidiEngine::ResetChannels(int32_t index) {
  for (int32_t c = 0; c < kPartChannels; ++c) {
    const int channel = index * kPartChannels + c;
    fluid_synth_all_notes_off(synth_, channel);
    fluid_synth_cc(synth_, channel, 121, 0);  // reset all controllers
    // 8192 is the middle of the 14-bit range 0 to 16383, so no bend.
    fluid_synth_pitch_bend(synth_, channel, 8192);
    if (c == kDrumChannel) {
      fluid_synth_set_channel_type(synth_, channel, CHANNEL_TYPE_DRUM);
    } else {
      fluid_synth_set_channel_type(synth_, channel, CHANNEL_TYPE_MELODIC);
      fluid_synth_bank_select(synth_, channel, 0);
    }
    // Comes after the type and bank, since the synthesizer picks the preset from them.
    fluid_synth_program_change(synth_, channel, 0);
  }
}

void MidiEngine::Halt(int32_t index) {
  Part& part = parts_[index];
  part.playing = false;
  part.tune.reset();
  for (int32_t c = 0; c < kPartChannels; ++c) fluid_synth_all_notes_off(synth_, index * kPartChannels + c);
}

bool MidiEngine::Claim(int32_t& index) {
  std::lock_guard lock(mutex_);
  for (int32_t i = 0; i < kMaxMidiParts; ++i) {
    if (parts_[i].open) continue;
    parts_[i].open = true;
    index = i;
    return true;
  }
  return false;
}

void MidiEngine::Release(int32_t index) {
  std::lock_guard lock(mutex_);
  Halt(index);
  parts_[index].open = false;
}

uint64_t MidiEngine::Play(int32_t index, std::shared_ptr<const MidiTune> tune, bool loop, bool audible) {
  std::lock_guard lock(mutex_);
  Part& part = parts_[index];
  ResetChannels(index);
  part.tune = std::move(tune);
  part.playing = part.tune != nullptr;
  part.loop = loop;
  part.audible = audible;
  part.position = 0;
  part.next = 0;
  // Incremented before use, so 0 is never a playback number and StopIf can read it as none given.
  // A null tune also takes a number, though nothing plays.
  part.playback = ++lastPlayback_;
  return part.playback;
}

bool MidiEngine::IsPlaying(int32_t index, const MidiTune* tune) const {
  std::lock_guard lock(mutex_);
  const Part& part = parts_[index];
  // Tunes are compared by address: a second copy loaded from the same file counts as another tune.
  return part.playing && tune && part.tune.get() == tune;
}

// Stops on a match of either tune or number; with neither given it stops whatever plays. The
// number tells apart two playbacks of the same tune, so a late stop for the first leaves the
// second alone.
void MidiEngine::StopIf(int32_t index, const MidiTune* tune, uint64_t playback) {
  std::lock_guard lock(mutex_);
  const Part& part = parts_[index];
  if (!part.playing) return;
  if ((tune && part.tune.get() == tune) || (playback && part.playback == playback) || (!tune && !playback))
    Halt(index);
}

void MidiEngine::Send(int32_t index, const MidiEvent& event) {
  const int channel = index * kPartChannels + (event.status & 0x0F);
  switch (event.status & 0xF0) {
    case 0x80: fluid_synth_noteoff(synth_, channel, event.data1); break;
    case 0x90: fluid_synth_noteon(synth_, channel, event.data1, event.data2); break;
    case 0xA0: fluid_synth_key_pressure(synth_, channel, event.data1, event.data2); break;
    case 0xB0: fluid_synth_cc(synth_, channel, event.data1, event.data2); break;
    case 0xC0: fluid_synth_program_change(synth_, channel, event.data1); break;
    case 0xD0: fluid_synth_channel_pressure(synth_, channel, event.data1); break;
    // data1 holds the low seven bits and data2 the high seven: 0 and 64 give 8192, the centre.
    case 0xE0: fluid_synth_pitch_bend(synth_, channel, event.data1 | event.data2 << 7); break;
  }
}

int64_t MidiEngine::NextFrame(const Part& part) const {
  return part.next < part.tune->events.size() ? part.tune->events[part.next].frame : part.tune->lengthFrames;
}

// On return the part is either halted or has NextFrame beyond its position, which Render relies on
// to make progress.
void MidiEngine::SendDue(int32_t index) {
  Part& part = parts_[index];
  for (;;) {
    const auto& events = part.tune->events;
    // A silent part steps over its events without sending them, so it keeps the same time as an
    // audible one.
    for (; part.next < events.size() && events[part.next].frame <= part.position; ++part.next)
      if (part.audible) Send(index, events[part.next]);
    // The tune lasts until lengthFrames, not its last event: with that event at 900 and a length
    // of 1000, the part plays on for 100 frames.
    if (part.next < events.size() || part.position < part.tune->lengthFrames) return;
    // A looping tune of zero length is halted too, as it would otherwise restart here endlessly
    // without time passing.
    if (!part.loop || part.tune->lengthFrames == 0) {
      Halt(index);
      return;
    }
    part.position = 0;
    // Going round again sends the events at frame 0 in this same call, so the loop has no gap.
    part.next = 0;
  }
}

size_t MidiEngine::Render(float* interleavedStereo, size_t frames) {
  std::lock_guard lock(mutex_);
  size_t done = 0;
  for (;;) {
    size_t chunk = frames - done;
    for (int32_t i = 0; i < kMaxMidiParts; ++i) {
      if (!parts_[i].playing) continue;
      SendDue(i);
      // The nearest event of any part bounds the chunk. For 512 frames with events at 0 and 200,
      // the chunks are 200 and 312.
      if (parts_[i].playing)
        chunk = std::min(chunk, static_cast<size_t>(NextFrame(parts_[i]) - parts_[i].position));
    }
    // Tested after SendDue, so a tune that ends exactly on the block's edge is already halted when
    // Render returns.
    if (done == frames) return frames;
    // Left and right share one buffer with a stride of 2: at done = 200 they start at samples 400
    // and 401. This runs even with no part playing, letting released notes ring out.
    fluid_synth_write_float(synth_, static_cast<int>(chunk), interleavedStereo, static_cast<int>(done * 2), 2,
                            interleavedStereo, static_cast<int>(done * 2 + 1), 2);
    for (Part& part : parts_)
      if (part.playing) part.position += static_cast<int64_t>(chunk);
    done += chunk;
  }
}

MidiPart::MidiPart(std::shared_ptr<MidiEngine> engine, int32_t index) : engine_(std::move(engine)), index_(index) {}
MidiPart::~MidiPart() { engine_->Release(index_); }
bool MidiPart::HasInstruments() const { return engine_->HasInstruments(); }
uint64_t MidiPart::Play(std::shared_ptr<const MidiTune> tune, bool loop, bool audible) {
  return engine_->Play(index_, std::move(tune), loop, audible);
}
bool MidiPart::IsPlaying(const MidiTune* tune) const { return engine_->IsPlaying(index_, tune); }
void MidiPart::Stop(const MidiTune* tune) {
  // A null tune is ignored here, since StopIf would take it as a request to stop everything.
  if (tune) engine_->StopIf(index_, tune, 0);
}
void MidiPart::Stop(uint64_t playback) {
  if (playback) engine_->StopIf(index_, nullptr, playback);
}
void MidiPart::StopAll() { engine_->StopIf(index_, nullptr, 0); }

MidiSynth::MidiSynth(SoundOutput& output) : output_(output) {}

MidiSynth::~MidiSynth() {
  // Parts still open share ownership of the engine, so it may outlive this object, no longer
  // pulled by the output.
  if (engine_) output_.RemoveSource(engine_.get());
}

std::unique_ptr<MidiPart> MidiSynth::OpenPart() {
  if (!engine_) {
    engine_ = MidiEngine::Create();
    // engine_ stays null after a failure, so the next OpenPart tries again.
    if (!engine_) return nullptr;
    output_.AddSource(engine_);
  }
  int32_t index;
  if (!engine_->Claim(index)) return nullptr;
  return std::make_unique<MidiPart>(engine_, index);
}

}  // namespace platform::audio
