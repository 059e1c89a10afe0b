#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/asset_loader.h"
#include "platform/audio/audio_source.h"
#include "platform/log/warn_once.h"

namespace engine {

class Clock;
class Engine;
class Log;

// Which output an engine plays through.
enum class AudioOutput {
  Silent,  // no device: CI, headless runs, tests
  Device,  // SDL_mixer; falls back to silent when no device can be opened
  // SDL_mixer with the device opened only when Audio::openDevice is called: a browser, which
  // plays no sound before the player's first tap anyway, and where opening the device (the page's
  // AudioContext) would hold up the first picture. Voices started before then wait for it.
  DeviceLater,
};

struct SoundOptions {
  float volume = 1;
  bool loop = false;
  SoundCategory category = SoundCategory::Effect;
};

// A playing sound. Ids are never reused, so a stale id simply reads as "not playing".
using VoiceId = int;
inline constexpr VoiceId kNoVoice = -1;

// Sound output with voices. The game decides what plays (clips by their path under assets/,
// e.g. "sounds/bell.wav"); a device implementation decides how it is heard. Whether a voice is
// playing follows the clip's length in real (unscaled) time, so game code that waits for a sound
// to end behaves the same with and without a sound card. While paused, voices hold where they are.
class Audio {
 public:
  // Clips are read through `assets` (the engine's loader), which outlives the audio.
  Audio(Log& log, const Clock& clock, AssetLoader& assets);
  virtual ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Starts a clip; kNoVoice when it cannot be played (a missing or broken file warns once).
  VoiceId play(std::string_view clip, SoundOptions options = {});
  // Fire and forget: an effect nobody needs to stop.
  VoiceId playOneShot(std::string_view clip, float volume = 1);
  void stop(VoiceId voice);
  void stopAll();
  bool isPlaying(VoiceId voice) const;
  void setVolume(VoiceId voice, float volume);

  // Holds every playing voice where it is; they resume from there. Sounds started while paused
  // play (the buttons of a pause menu still click).
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  // Silences effects and music; voices go on (and end) as usual, unheard. The game remembers the
  // choice in its settings and sets it here at start.
  void setMuted(bool muted);
  bool muted() const { return muted_; }
  // Loudness of a whole category, 0..1. Music starts quieter than the effects.
  void setCategoryVolume(SoundCategory category, float volume);
  float categoryVolume(SoundCategory category) const;
  // The player's own loudness of a category, 0..1 (a volume setting), applied on top of the
  // category's mix level, so that music at full volume stays as much quieter than the effects.
  void setPlayerVolume(SoundCategory category, float volume);
  float playerVolume(SoundCategory category) const;

  // Opens the device of an audio made for AudioOutput::DeviceLater; the voices that are still
  // playing start on it from their beginning (nobody has heard them). Nothing for any other.
  virtual void openDevice() {}

  // Where clips are read from: the loader the audio was given.
  AssetLoader& assets() { return assets_; }

  // Once a frame (the engine calls it): lets voices run their real time and keeps AudioSources
  // in step with their objects: a source whose object went inactive or whose component was
  // disabled stops; a playOnCreate source starts the first time it is active.
  void update(Engine& engine);

  size_t voiceCount() const { return voices_.size(); }
  // For tests and logs: which implementation this is ("silent", "mixer").
  virtual std::string_view name() const = 0;

 protected:
  Log& log() const { return log_; }
  const Clock& clock() const { return clock_; }
  // Warns once per key, so that a clip missing from every scene does not flood the log.
  void warnOnce(const std::string& key, std::string_view message) { warned_(log_, key, message); }

  // The clip's file, or nothing after one warning per clip. Implementations cache what they
  // make of it: this reads the whole file.
  std::optional<LoadedFile> readClip(const std::string& clip);
  // Like readClip, but only the first `maxBytes` (and the last `tailBytes`) and the file's size:
  // for what a header says.
  std::optional<FileHead> readClipHead(const std::string& clip, size_t maxBytes, size_t tailBytes = 0);
  // How long the clip plays, from its header alone, read once and kept; 0 for a file that is
  // missing or whose header cannot be read (one warning per clip). The OGG shipped in place of a
  // WAV is the one measured, as it is the one played.
  double clipSeconds(const std::string& clip);
  // "sounds/x.ogg" for "sounds/x.wav": what the browser build ships in place of a long WAV.
  static std::optional<std::string> oggTwinOf(const std::string& clip);

  // The device side. `gain` already holds mute and category volume.
  virtual bool startVoice(VoiceId voice, const std::string& clip, bool loop, float gain) = 0;
  virtual void stopVoice(VoiceId voice) = 0;
  virtual bool voicePlaying(VoiceId voice) const = 0;
  virtual void setVoiceGain(VoiceId voice, float gain) = 0;
  virtual void pauseVoices(bool paused) = 0;
  // Real seconds of this frame; implementations without a device count voice time here.
  virtual void advanceVoices(float /*unscaledDelta*/) {}

 private:
  struct Voice {
    SoundOptions options;
  };
  void warnMissing(const std::string& clip);
  float gainOf(const SoundOptions& options) const;
  void applyGains();
  void forgetFinishedVoices();
  void keepSourcesInStep(Engine& engine);

  Log& log_;
  const Clock& clock_;
  AssetLoader& assets_;
  std::unordered_map<VoiceId, Voice> voices_;
  WarnOnce<> warned_;
  std::unordered_map<std::string, double> clipSeconds_;
  bool paused_ = false;
  bool muted_ = false;
  std::array<float, 2> categoryVolumes_{1.0f, 0.55f};
  std::array<float, 2> playerVolumes_{1.0f, 1.0f};
};

// The audio an engine starts with: silent, or the SDL_mixer device (silent when none opens).
std::unique_ptr<Audio> openAudio(AudioOutput output, Log& log, const Clock& clock, AssetLoader& assets);

}  // namespace engine
