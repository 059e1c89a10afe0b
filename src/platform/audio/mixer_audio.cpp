#include "platform/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <optional>

#include "platform/audio/mixer_library.h"
#include "platform/audio/quiet_stderr.h"
#include "platform/audio/sound_length.h"
#include "platform/log/log.h"
#include "platform/time/clock.h"

namespace engine {

namespace {

// SDL's audio and the mixer on the default device: the mixer's functions, or nullptr with the
// reason in `why`.
const MixerLibrary* openMixerDevice(std::string& why) {
  // The libraries' own messages while finding a device are silenced; the caller says the outcome.
  QuietStderr quiet;
  const MixerLibrary* mix = mixerLibrary(why);
  if (!mix) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return nullptr;
  }
  if (mix->openAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  mix->allocateChannels(MixerAudio::kChannels);
  return mix;
}

}  // namespace

MixerAudio::MixerAudio(Log& log, const Clock& clock, AssetLoader& assets, Device device)
    : Audio(log, clock, assets), device_(device) {
  channelVoice_.fill(kNoVoice);
}

std::unique_ptr<MixerAudio> MixerAudio::open(Log& log, const Clock& clock, AssetLoader& assets,
                                             std::string& why) {
  const MixerLibrary* mix = openMixerDevice(why);
  if (!mix) return nullptr;
  std::unique_ptr<MixerAudio> audio(new MixerAudio(log, clock, assets, Device::Open));
  audio->mix_ = mix;
  audio->stream_ = std::make_unique<MusicStream>(*mix);
  return audio;
}

std::unique_ptr<MixerAudio> MixerAudio::openLater(Log& log, const Clock& clock, AssetLoader& assets) {
  return std::unique_ptr<MixerAudio>(new MixerAudio(log, clock, assets, Device::NotYet));
}

void MixerAudio::openDevice() {
  if (device_ != Device::NotYet) return;
  std::string why;
  mix_ = openMixerDevice(why);
  if (!mix_) {
    device_ = Device::None;
    log().info("audio: no sound device (" + why + "); playing silently");
    // What was waiting starts now, unheard, as it would have started on the device.
    std::map<VoiceId, Waiting> waiting = std::move(waiting_);
    waiting_.clear();
    for (const auto& [voice, w] : waiting) startUnheard(voice, w.clip, w.loop);
    if (paused()) unheard_.hold(true);
    return;
  }
  device_ = Device::Open;
  stream_ = std::make_unique<MusicStream>(*mix_);
  std::map<VoiceId, Waiting> waiting = std::move(waiting_);
  waiting_.clear();
  for (const auto& [voice, w] : waiting) startOnChannel(voice, w.clip, w.loop, w.gain);
  // Held voices stay held on the device too.
  if (paused()) pauseVoices(true);
}

MixerAudio::~MixerAudio() {
  if (device_ != Device::Open) return;
  stream_.reset();
  mix_->haltChannel(-1);
  for (auto& [clip, loaded] : chunks_)
    if (loaded) mix_->freeChunk(loaded);
  mix_->closeAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const std::string& clip) {
  auto it = chunks_.find(clip);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* loaded = nullptr;
  if (std::optional<LoadedFile> file = clipFile(clip)) {
    // The mixer decodes into a buffer of its own, so the file's bytes may go afterwards.
    SDL_RWops* rw = SDL_RWFromConstMem(file->bytes.data(), static_cast<int>(file->bytes.size()));
    loaded = rw ? mix_->loadWav(rw, 1) : nullptr;
    if (!loaded)
      warnOnce(clip, "audio: cannot load '" + file->path + "' (" + Mix_GetError() + "); it stays silent");
  }
  chunks_[clip] = loaded;
  return loaded;
}

std::optional<LoadedFile> MixerAudio::clipFile(const std::string& clip) {
  // The browser build ships long sounds as OGG Vorbis in place of the WAV a scene names; the
  // mixer tells the two apart by their bytes.
  std::optional<LoadedFile> file;
  if (auto twin = oggTwinOf(clip)) file = assets().tryRead(*twin);
  if (!file) file = readClip(clip);
  return file;
}

bool MixerAudio::isLongOgg(const std::string& clip) {
  auto known = longOgg_.find(clip);
  if (known != longOgg_.end()) return known->second;
  std::optional<FileHead> head;
  if (auto twin = oggTwinOf(clip)) head = assets().tryReadHead(*twin, 4);
  if (!head) head = assets().tryReadHead(clip, 4);
  // Only an Ogg file's length is asked for: a WAV plays as it always has, whatever its header says.
  bool answer = head && isOgg(head->bytes) && clipSeconds(clip) >= kStreamedSeconds;
  longOgg_[clip] = answer;
  return answer;
}

bool MixerAudio::startStreamed(VoiceId voice, const std::string& clip, bool loop, float gain) {
  if (!stream_ || !stream_->isFree() || !isLongOgg(clip)) return false;
  if (!stream_->holds(clip)) {
    std::optional<LoadedFile> file = clipFile(clip);
    if (!file) return false;
    std::string why;
    if (!stream_->load(clip, std::move(*file), why)) {
      // The mixer cannot stream it: from now on it is decoded whole, which says what is wrong if
      // that fails too.
      longOgg_[clip] = false;
      return false;
    }
  }
  return stream_->play(voice, loop, gain);
}

int MixerAudio::channelOf(VoiceId voice) const {
  auto it = channels_.find(voice);
  if (it == channels_.end() || channelVoice_[static_cast<size_t>(it->second)] != voice) return -1;
  return it->second;
}

bool MixerAudio::startVoice(VoiceId voice, const std::string& clip, bool loop, float gain) {
  switch (device_) {
    case Device::Open:
      return startOnChannel(voice, clip, loop, gain);
    case Device::NotYet:
      waiting_[voice] = {clip, loop, gain};
      return true;
    case Device::None:
      return startUnheard(voice, clip, loop);
  }
  return false;
}

bool MixerAudio::startUnheard(VoiceId voice, const std::string& clip, bool loop) {
  double seconds = clipSeconds(clip);
  if (seconds <= 0) return false;
  unheard_.start(voice, seconds, loop, clock().frameCount());
  return true;
}

bool MixerAudio::startOnChannel(VoiceId voice, const std::string& clip, bool loop, float gain) {
  if (startStreamed(voice, clip, loop, gain)) return true;
  Mix_Chunk* sound = chunk(clip);
  if (!sound) return false;
  int channel = mix_->playChannel(-1, sound, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) {
    warnOnce("<channels>", "audio: all " + std::to_string(kChannels) + " channels are busy; '" + clip +
                               "' and later sounds are dropped while they are");
    return false;
  }
  // Channels that ended are reused: forget whichever voice held this one before.
  if (VoiceId previous = channelVoice_[static_cast<size_t>(channel)]; previous != kNoVoice)
    channels_.erase(previous);
  channelVoice_[static_cast<size_t>(channel)] = voice;
  channels_[voice] = channel;
  setVoiceGain(voice, gain);
  return true;
}

void MixerAudio::stopVoice(VoiceId voice) {
  waiting_.erase(voice);
  unheard_.stop(voice);
  if (stream_) stream_->stop(voice);
  int channel = channelOf(voice);
  channels_.erase(voice);
  if (channel < 0) return;
  mix_->haltChannel(channel);
  channelVoice_[static_cast<size_t>(channel)] = kNoVoice;
}

bool MixerAudio::voicePlaying(VoiceId voice) const {
  if (waiting_.count(voice) != 0) return true;
  if (device_ == Device::None) return unheard_.playing(voice);
  if (stream_ && stream_->owns(voice)) return stream_->playing(voice);
  int channel = channelOf(voice);
  // Mix_Playing counts paused channels as playing, as a held voice should.
  return channel >= 0 && mix_->playing(channel) != 0;
}

void MixerAudio::setVoiceGain(VoiceId voice, float gain) {
  if (auto it = waiting_.find(voice); it != waiting_.end()) it->second.gain = gain;
  if (stream_) stream_->setGain(voice, gain);
  int channel = channelOf(voice);
  if (channel >= 0) mix_->volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

void MixerAudio::pauseVoices(bool paused) {
  if (device_ == Device::None) unheard_.hold(paused);
  // Before the device there is nothing to hold; openDevice() holds the voices if still paused.
  if (device_ != Device::Open) return;
  if (paused)
    mix_->pause(-1);
  else
    mix_->resume(-1);
  stream_->hold(paused);
}

void MixerAudio::advanceVoices(float unscaledDelta) {
  unheard_.advance(unscaledDelta, clock().frameCount());
}

}  // namespace engine
