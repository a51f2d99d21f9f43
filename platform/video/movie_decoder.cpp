/*
 * Decodes a WMV film held in memory into RGBA pictures and interleaved stereo float sound. Open
 * checks the header, lets FFmpeg read the bytes through Read and Seek, and picks one video and one
 * sound stream. NextPicture and NextSound then pull frames through Receive, which takes packets
 * from TakePacket; packets met for the other stream wait in its queue, so the two can be read at
 * different paces. Both share one demuxer, one packet and one frame, so a frame must be used up
 * before the next Receive.
 */
#include "movie_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <fstream>

#include "platform/audio/sound_output.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace platform::video {

namespace {

// The object that begins every ASF file.
constexpr std::array<uint8_t, 16> ASF_HEADER_ID = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                                   0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
constexpr int IO_BUFFER_BYTES = 32 * 1024;
// The demuxer may read the bytes held this many times over, and each seek
// counts as a read of SEEK_COST bytes; past that every read is the end.
constexpr uint64_t READ_PASSES = 8;
constexpr uint64_t SEEK_COST = 4096;
constexpr int64_t PROBE_BYTES = 1 << 20;
constexpr size_t SCALER_ALIGN = 64;
constexpr int MAX_CHANNELS = 8;
constexpr int MIN_SAMPLE_RATE = 1000;
constexpr int MAX_SAMPLE_RATE = 192000;

bool IsWmvVideo(AVCodecID id) {
  return id == AV_CODEC_ID_WMV1 || id == AV_CODEC_ID_WMV2 || id == AV_CODEC_ID_WMV3;
}

bool IsWmaSound(AVCodecID id) { return id == AV_CODEC_ID_WMAV1 || id == AV_CODEC_ID_WMAV2; }

}  // namespace

// Owns the FFmpeg objects and the film's bytes. The I/O context holds this object's address, so it
// must not move; it lives on the heap from Open on.
struct MovieDecoder::State {
  struct Stream {
    int index = -1;
    AVRational timeBase{1, 1};
    AVCodecContext* codec = nullptr;
    std::deque<AVPacket*> packets;
    // Set once the decoder has been told that no more packets come; it may still give frames it
    // held back.
    bool flushed = false;
    // True until OpenStream succeeds, so a stream that was never opened collects no packets and
    // yields no frames.
    bool ended = true;
  };

  std::vector<uint8_t> bytes;
  size_t position = 0;
  // Falls with reads and seeks and is never refilled, which bounds the work a film can cause.
  uint64_t readBudget = 0;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  Stream video, sound;
  bool demuxEnded = false;
  double startSeconds = 0;

  SwsContext* scaler = nullptr;
  std::vector<uint8_t> scaled;  // the scaler's rows
  // Negative until the first picture is out.
  double lastPictureSeconds = -1;
  // The step used when the film states no usable frame rate.
  double frameSeconds = 1.0 / 15;

  SwrContext* resampler = nullptr;
  int resamplerRate = 0;
  int resamplerFormat = -1;
  AVChannelLayout resamplerLayout{};
  bool resamplerFlushed = false;

  MovieInfo info;

  // Also runs when Open gives up half way, so many of these may still be null. The format goes
  // before the I/O context it reads through. The buffer is freed by way of io because FFmpeg may
  // have replaced the one that Open allocated.
  ~State() {
    for (Stream* stream : {&video, &sound}) {
      End(*stream);
      avcodec_free_context(&stream->codec);
    }
    sws_freeContext(scaler);
    swr_free(&resampler);
    av_channel_layout_uninit(&resamplerLayout);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avformat_close_input(&format);
    if (io != nullptr) av_freep(&io->buffer);
    avio_context_free(&io);
  }

  static int Read(void* opaque, uint8_t* buffer, int size) {
    auto* state = static_cast<State*>(opaque);
    // A read near the end is cut short: with 100 bytes left, a request for 32768 gives 100.
    size_t count = std::min(static_cast<size_t>(std::max(size, 0)), state->bytes.size() - state->position);
    // The end must be told as AVERROR_EOF, not as 0 bytes. A spent budget looks like the end of
    // the file too.
    if (count == 0 || state->readBudget < count) return AVERROR_EOF;
    state->readBudget -= count;
    std::memcpy(buffer, state->bytes.data() + state->position, count);
    state->position += count;
    return static_cast<int>(count);
  }

  static int64_t Seek(void* opaque, int64_t offset, int whence) {
    auto* state = static_cast<State*>(opaque);
    const auto size = static_cast<int64_t>(state->bytes.size());
    // AVSEEK_FORCE is a flag added to whence and would spoil the comparisons below.
    whence &= ~AVSEEK_FORCE;
    // A question about the size moves nothing and costs no budget.
    if (whence == AVSEEK_SIZE) return size;
    int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<int64_t>(state->position)
                                        : whence == SEEK_END ? size
                                                             : -1;
    // Compares before adding, so a huge offset cannot overflow. With 1000 bytes, SEEK_END and -10
    // lead to 990, while SEEK_END and 1 is refused; position thus never passes the end, which the
    // subtraction in Read relies on.
    if (base < 0 || offset < -base || offset > size - base || state->readBudget < SEEK_COST)
      return AVERROR(EINVAL);
    state->readBudget -= SEEK_COST;
    state->position = static_cast<size_t>(base + offset);
    return base + offset;
  }

  // Opens the decoder of the stream; false when it cannot be opened.
  bool OpenStream(Stream& stream, int index) {
    AVStream* source = format->streams[index];
    const AVCodec* decoder = avcodec_find_decoder(source->codecpar->codec_id);
    if (decoder == nullptr) return false;
    stream.codec = avcodec_alloc_context3(decoder);
    if (stream.codec == nullptr || avcodec_parameters_to_context(stream.codec, source->codecpar) < 0) return false;
    // Keeps the decoding on the caller's thread.
    stream.codec->thread_count = 1;
    if (avcodec_open2(stream.codec, decoder, nullptr) < 0) return false;
    // Set only after the decoder has opened, since an index of 0 or more marks the stream as
    // usable. After a failure ~State frees the codec.
    stream.index = index;
    stream.timeBase = source->time_base;
    stream.ended = false;
    return true;
  }

  // Picks the film's picture and sound; false when it holds a stream of
  // another kind of video or sound, or neither.
  bool ChooseStreams() {
    // Goes through all the streams even when both are chosen: a second video or sound stream is
    // not opened, but one of the wrong kind still refuses the film. Streams of other types are
    // passed over.
    for (unsigned index = 0; index < format->nb_streams; ++index) {
      const AVCodecParameters* parameters = format->streams[index]->codecpar;
      if (parameters->codec_type == AVMEDIA_TYPE_VIDEO) {
        if (!IsWmvVideo(parameters->codec_id) || parameters->width <= 0 || parameters->height <= 0 ||
            parameters->width > kMaxSide || parameters->height > kMaxSide)
          return false;
        if (video.index < 0 && !OpenStream(video, static_cast<int>(index))) return false;
      } else if (parameters->codec_type == AVMEDIA_TYPE_AUDIO) {
        if (!IsWmaSound(parameters->codec_id) || parameters->ch_layout.nb_channels < 1 ||
            parameters->ch_layout.nb_channels > MAX_CHANNELS || parameters->sample_rate < MIN_SAMPLE_RATE ||
            parameters->sample_rate > MAX_SAMPLE_RATE)
          return false;
        if (sound.index < 0 && !OpenStream(sound, static_cast<int>(index))) return false;
      }
    }
    if (video.index >= 0) {
      info.hasVideo = true;
      // The size is fixed here; NextPicture scales to it, so a frame of another size still yields
      // a picture of this one.
      info.width = video.codec->width;
      info.height = video.codec->height;
      AVRational rate = format->streams[video.index]->avg_frame_rate;
      // Rates outside 1 to 120 are not believed and leave the default step. A rate of 25/1 gives
      // 0.04 seconds.
      if (rate.num > 0 && rate.den > 0 && av_q2d(rate) >= 1 && av_q2d(rate) <= 120) frameSeconds = 1 / av_q2d(rate);
    }
    info.hasSound = sound.index >= 0;
    return info.hasVideo || info.hasSound;
  }

  // The stream's next packet; nullptr at the end of the file.
  AVPacket* TakePacket(Stream& wanted) {
    // Reads on through the file until the wanted stream has a packet, queueing what belongs to the
    // other. A read error counts as the end, and demuxEnded makes that final for both streams. The
    // caller owns the packet returned.
    while (wanted.packets.empty()) {
      if (demuxEnded || av_read_frame(format, packet) < 0) {
        demuxEnded = true;
        return nullptr;
      }
      Stream* owner = packet->stream_index == video.index ? &video
                      : packet->stream_index == sound.index ? &sound
                                                            : nullptr;
      // An ended stream gets no more packets, so its queue does not grow while the other is read.
      if (owner != nullptr && !owner->ended) {
        owner->packets.push_back(av_packet_clone(packet));
        // A failed clone must not stay queued: Receive would take the null pointer for the end of
        // the file.
        if (owner->packets.back() == nullptr) owner->packets.pop_back();
      }
      av_packet_unref(packet);
    }
    AVPacket* next = wanted.packets.front();
    wanted.packets.pop_front();
    return next;
  }

  // Decodes the stream's next frame into frame; false at the stream's end.
  // Every round either returns or uses up one packet, so it ends.
  bool Receive(Stream& stream) {
    while (!stream.ended) {
      int result = avcodec_receive_frame(stream.codec, frame);
      if (result == 0) return true;
      // After the flush no packet is left to try, so an error ends the stream as well.
      if (result == AVERROR_EOF || stream.flushed) break;
      // EAGAIN, or a damaged frame: go on with the next packet.
      AVPacket* next = TakePacket(stream);
      // Sending a null packet next makes the decoder give out the frames it still holds.
      if (next == nullptr) stream.flushed = true;
      avcodec_send_packet(stream.codec, next);
      av_packet_free(&next);
    }
    End(stream);
    return false;
  }

  // The stream decodes nothing more: its queued packets go.
  static void End(Stream& stream) {
    // Ending a stream twice does no harm. The codec itself stays until ~State.
    stream.ended = true;
    // Frees through a copy of the pointer, so the queue must be cleared right after.
    for (AVPacket* queued : stream.packets) av_packet_free(&queued);
    stream.packets.clear();
  }

  // Counts from the film's start: timestamp 5000 in units of 1/1000 with a start of 3 seconds
  // gives 2. A missing timestamp gives -1, and NextPicture treats negative times as missing.
  double Seconds(const Stream& stream, int64_t timestamp) const {
    return timestamp == AV_NOPTS_VALUE ? -1 : timestamp * av_q2d(stream.timeBase) - startSeconds;
  }

  // The format of the sound may change between frames; the resampler is kept only while rate,
  // sample format and channel layout all match the current frame.
  bool ResamplerFits() const {
    return resampler != nullptr && resamplerRate == frame->sample_rate && resamplerFormat == frame->format &&
           av_channel_layout_compare(&resamplerLayout, &frame->ch_layout) == 0;
  }

  // Builds a converter from the current frame's format to stereo floats at audio::kSampleRate. On
  // failure the resampler is null, so ResamplerFits is false and the next usable frame tries
  // again.
  bool MakeResampler() {
    swr_free(&resampler);
    av_channel_layout_uninit(&resamplerLayout);
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, audio::kSampleRate, &frame->ch_layout,
                            static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0, nullptr) < 0 ||
        swr_init(resampler) < 0 || av_channel_layout_copy(&resamplerLayout, &frame->ch_layout) < 0) {
      swr_free(&resampler);
      return false;
    }
    resamplerRate = frame->sample_rate;
    resamplerFormat = frame->format;
    return true;
  }

  // Appends what the resampler gives for input (nullptr drains it).
  void Resample(std::vector<float>& samples, const uint8_t** input, int inputFrames) {
    // An upper bound, so the vector is grown to it and then trimmed. With room 1000 and 940 frames
    // written, it grows by 2000 floats and keeps 1880 of them.
    int room = swr_get_out_samples(resampler, inputFrames);
    if (room <= 0) return;
    size_t old = samples.size();
    samples.resize(old + 2 * static_cast<size_t>(room));
    uint8_t* output[1] = {reinterpret_cast<uint8_t*>(samples.data() + old)};
    int written = swr_convert(resampler, output, room, input, inputFrames);
    samples.resize(old + 2 * static_cast<size_t>(std::max(written, 0)));
  }
};

MovieDecoder::MovieDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
MovieDecoder::~MovieDecoder() = default;

std::unique_ptr<MovieDecoder> MovieDecoder::Open(std::vector<uint8_t> bytes) {
  if (bytes.size() < ASF_HEADER_ID.size() || !std::equal(ASF_HEADER_ID.begin(), ASF_HEADER_ID.end(), bytes.begin()))
    return nullptr;
  // This setting holds for the whole process, not just for this film.
  av_log_set_level(AV_LOG_QUIET);
  auto state = std::make_unique<State>();
  state->bytes = std::move(bytes);
  state->readBudget = READ_PASSES * (state->bytes.size() + IO_BUFFER_BYTES);
  // FFmpeg may free or replace this buffer, so it must come from av_malloc. It belongs to the I/O
  // context once that exists; until then it is freed here.
  auto* buffer = static_cast<uint8_t*>(av_malloc(IO_BUFFER_BYTES));
  if (buffer == nullptr) return nullptr;
  state->io = avio_alloc_context(buffer, IO_BUFFER_BYTES, 0, state.get(), &State::Read, nullptr, &State::Seek);
  if (state->io == nullptr) {
    av_free(buffer);
    return nullptr;
  }
  state->format = avformat_alloc_context();
  state->packet = av_packet_alloc();
  state->frame = av_frame_alloc();
  if (state->format == nullptr || state->packet == nullptr || state->frame == nullptr) return nullptr;
  state->format->pb = state->io;
  // Tells FFmpeg that the I/O context is the caller's, so closing the format leaves it for ~State
  // to free.
  state->format->flags |= AVFMT_FLAG_CUSTOM_IO;
  state->format->probesize = PROBE_BYTES;
  // Limits the analysis to one second of the film.
  state->format->max_analyze_duration = AV_TIME_BASE;
  // On failure avformat_open_input frees the context and clears the pointer.
  if (avformat_open_input(&state->format, nullptr, av_find_input_format("asf"), nullptr) < 0) return nullptr;
  if (avformat_find_stream_info(state->format, nullptr) < 0 || !state->ChooseStreams()) return nullptr;
  if (state->format->start_time != AV_NOPTS_VALUE && state->format->start_time > 0)
    state->startSeconds = static_cast<double>(state->format->start_time) / AV_TIME_BASE;
  return std::unique_ptr<MovieDecoder>(new MovieDecoder(std::move(state)));
}

const MovieInfo& MovieDecoder::Info() const { return state_->info; }

bool MovieDecoder::NextPicture(Picture& picture) {
  State& state = *state_;
  AVFrame* frame = state.frame;
  while (state.video.index >= 0 && state.Receive(state.video)) {
    // Reuses the scaler while the frame's size and pixel format stay the same. A frame that cannot
    // be scaled is skipped and the next one tried.
    state.scaler = frame->width > 0 && frame->height > 0 && frame->format >= 0
                       ? sws_getCachedContext(state.scaler, frame->width, frame->height,
                                              static_cast<AVPixelFormat>(frame->format), state.info.width,
                                              state.info.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                              nullptr)
                       : nullptr;
    if (state.scaler == nullptr) {
      av_frame_unref(frame);
      continue;
    }
    // The scaler writes whole blocks, past the end of a row of odd length:
    // it draws into rows of aligned length with room below, copied from there.
    const size_t rowBytes = 4 * static_cast<size_t>(state.info.width);
    // Rounds up to a multiple of 64: a width of 100 makes rows of 400 bytes and a stride of 448.
    const size_t stride = (rowBytes + SCALER_ALIGN - 1) / SCALER_ALIGN * SCALER_ALIGN;
    state.scaled.resize(stride * (static_cast<size_t>(state.info.height) + 1));
    uint8_t* target[1] = {state.scaled.data()};
    int targetStride[1] = {static_cast<int>(stride)};
    sws_scale(state.scaler, frame->data, frame->linesize, 0, frame->height, target, targetStride);
    picture.image.width = state.info.width;
    picture.image.height = state.info.height;
    picture.image.rgba.resize(rowBytes * state.info.height);
    for (int32_t y = 0; y < state.info.height; ++y)
      std::memcpy(picture.image.rgba.data() + y * rowBytes, state.scaled.data() + y * stride, rowBytes);
    // Times that are missing or run backwards follow on from the last picture.
    double seconds = state.Seconds(state.video, frame->best_effort_timestamp);
    // Keeps the times rising: after a picture at 2.0 with a step of 0.1, a frame stamped 1.9 is
    // given 2.1. A first picture without a time gets 0.
    double following = state.lastPictureSeconds < 0 ? 0 : state.lastPictureSeconds + state.frameSeconds;
    if (seconds < 0 || seconds <= state.lastPictureSeconds) seconds = following;
    picture.seconds = state.lastPictureSeconds = seconds;
    av_frame_unref(frame);
    return true;
  }
  return false;
}

// Appends to samples and leaves what is there. True does not promise new samples, as the resampler
// may hold some back; only false means the end.
bool MovieDecoder::NextSound(std::vector<float>& samples) {
  State& state = *state_;
  AVFrame* frame = state.frame;
  while (state.sound.index >= 0 && state.Receive(state.sound)) {
    bool usable = frame->nb_samples > 0 && frame->sample_rate >= MIN_SAMPLE_RATE &&
                  frame->sample_rate <= MAX_SAMPLE_RATE && frame->ch_layout.nb_channels >= 1 &&
                  frame->ch_layout.nb_channels <= MAX_CHANNELS;
    if (usable && (state.ResamplerFits() || state.MakeResampler())) {
      // Planar sound has one pointer per channel, and extended_data holds them all even when there
      // are more than data has room for.
      state.Resample(samples, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
      av_frame_unref(frame);
      return true;
    }
    av_frame_unref(frame);
  }
  // When the frames run out, one last call drains the resampler. A null resampler means no sound
  // was converted.
  if (state.resampler == nullptr || state.resamplerFlushed) return false;
  state.resamplerFlushed = true;
  state.Resample(samples, nullptr, 0);
  return true;
}

// Lets a caller read only the pictures without sound packets piling up. NextSound may still return
// once more to drain the resampler.
void MovieDecoder::DropSound() { State::End(state_->sound); }

// FFmpeg can be built without some of its parts, so the demuxer and the five decoders are looked
// up at run time.
bool CanDecodeWmv() {
  if (av_find_input_format("asf") == nullptr) return false;
  for (AVCodecID id : {AV_CODEC_ID_WMV1, AV_CODEC_ID_WMV2, AV_CODEC_ID_WMV3, AV_CODEC_ID_WMAV1, AV_CODEC_ID_WMAV2})
    if (avcodec_find_decoder(id) == nullptr) return false;
  return true;
}

std::unique_ptr<MovieDecoder> OpenMovieFile(const std::filesystem::path& path) {
  std::error_code error;
  uintmax_t size = std::filesystem::file_size(path, error);
  // Checked before the buffer is allocated, so an oversized file takes no memory.
  if (error || size > kMaxFileBytes) return nullptr;
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  // Also fails when the file did not open or has become shorter than the size just asked for.
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return nullptr;
  return MovieDecoder::Open(std::move(bytes));
}

}  // namespace platform::video
