// The music's costs: opening the sound output, making the synthesizer with
// its sound font, reading the tune, and synthesising it (both players at
// once); and the level the tune plays at.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/audio/midi_synth.h"
#include "platform/audio/open_sound_output.h"

namespace {

using namespace platform::audio;

// An output that keeps its sources for the benchmark to pull.
class HeldOutput : public SoundOutput {
 public:
  void AddSource(std::shared_ptr<SoundSource> source) override { source_ = std::move(source); }
  void RemoveSource(const SoundSource*) override { source_.reset(); }
  bool HasDevice() const override { return false; }
  std::shared_ptr<SoundSource> source_;
};

std::shared_ptr<const MidiTune> GameTune() {
  std::ifstream in(KAELMOOR_TUNE_FILE, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return std::make_shared<const MidiTune>(ParseMidiFile(bytes).value());
}

void BM_OpenSoundOutput(benchmark::State& state) {
  for (auto _ : state) {
    auto output = OpenSoundOutput();
    state.counters["device"] = output->HasDevice();
  }
}
BENCHMARK(BM_OpenSoundOutput)->Unit(benchmark::kMillisecond);

void BM_OpenSynthWithItsFont(benchmark::State& state) {
  for (auto _ : state) {
    HeldOutput output;
    MidiSynth synth(output);
    auto first = synth.OpenPart();
    auto second = synth.OpenPart();  // shares the loaded font
    benchmark::DoNotOptimize(second);
  }
}
BENCHMARK(BM_OpenSynthWithItsFont)->Unit(benchmark::kMillisecond);

void BM_ReadTune(benchmark::State& state) {
  std::ifstream in(KAELMOOR_TUNE_FILE, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (auto _ : state) benchmark::DoNotOptimize(ParseMidiFile(bytes));
}
BENCHMARK(BM_ReadTune)->Unit(benchmark::kMicrosecond);

// One 512-frame block (11.6 ms of sound) with both players on the tune.
void BM_SynthesiseBothPlayers(benchmark::State& state) {
  HeldOutput output;
  MidiSynth synth(output);
  auto background = synth.OpenPart(), looping = synth.OpenPart();
  const auto tune = GameTune();
  background->Play(tune, true, true);
  looping->Play(tune, true, true);
  std::vector<float> block(512 * 2);
  for (auto _ : state) output.source_->Render(block.data(), 512);
  state.counters["realtime_share"] =
      benchmark::Counter(512.0 / kSampleRate, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SynthesiseBothPlayers)->Unit(benchmark::kMicrosecond);

// The level of the tune's first thirty seconds: one player, and both in step.
void BM_TuneLevel(benchmark::State& state) {
  const auto tune = GameTune();
  for (auto _ : state) {
    for (int players = 1; players <= 2; ++players) {
      HeldOutput output;
      MidiSynth synth(output);
      std::vector<std::unique_ptr<MidiPart>> parts;
      for (int p = 0; p < players; ++p) parts.push_back(synth.OpenPart());
      for (auto& part : parts) part->Play(tune, false, true);
      std::vector<float> sound(30 * kSampleRate * 2);
      output.source_->Render(sound.data(), sound.size() / 2);
      double sum = 0;
      float peak = 0;
      for (float s : sound) sum += double{s} * s, peak = std::max(peak, std::abs(s));
      const std::string name = players == 1 ? "one" : "two";
      state.counters[name + "_rms_dbfs"] = 20 * std::log10(std::sqrt(sum / static_cast<double>(sound.size())));
      state.counters[name + "_peak_dbfs"] = 20 * std::log10(peak);
    }
  }
}
BENCHMARK(BM_TuneLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
