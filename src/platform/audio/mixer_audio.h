#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/audio/audio.h"
#include "platform/audio/music_stream.h"
#include "platform/audio/silent_voices.h"

struct Mix_Chunk;

namespace engine {
struct MixerLibrary;
}

namespace engine {

// Sound through SDL_mixer: one mixer channel per voice, clips loaded once and kept; a long Ogg clip
// (the browser's music) streams.
class MixerAudio : public Audio {
 public:
  static constexpr int kChannels = 32;
  // An Ogg clip at least this long plays through the music stream (decoded as it plays) while no
  // other voice holds it; shorter ones and WAVs are decoded whole into a chunk when first played.
  static constexpr double kStreamedSeconds = 10;

  // Opens the device; nullptr (with the reason in `why`) when there is none.
  static std::unique_ptr<MixerAudio> open(Log& log, const Clock& clock, AssetLoader& assets,
                                          std::string& why);
  // Leaves the device closed until openDevice(); voices started until then wait for it. If it
  // then cannot open, the game plays on silently: voices run for their clips' lengths unheard, as
  // with the silent audio.
  static std::unique_ptr<MixerAudio> openLater(Log& log, const Clock& clock, AssetLoader& assets);
  ~MixerAudio() override;
  std::string_view name() const override { return "mixer"; }
  void openDevice() override;

 protected:
  bool startVoice(VoiceId voice, const std::string& clip, bool loop, float gain) override;
  void stopVoice(VoiceId voice) override;
  bool voicePlaying(VoiceId voice) const override;
  void setVoiceGain(VoiceId voice, float gain) override;
  void pauseVoices(bool paused) override;
  void advanceVoices(float unscaledDelta) override;

 private:
  enum class Device { Open, NotYet, None };
  // A voice started before the device opened.
  struct Waiting {
    std::string clip;
    bool loop = false;
    float gain = 1;
  };

  MixerAudio(Log& log, const Clock& clock, AssetLoader& assets, Device device);
  bool startOnChannel(VoiceId voice, const std::string& clip, bool loop, float gain);
  bool startUnheard(VoiceId voice, const std::string& clip, bool loop);
  bool startStreamed(VoiceId voice, const std::string& clip, bool loop, float gain);
  bool isLongOgg(const std::string& clip);
  // The file a clip plays: the OGG shipped in place of the WAV, or the clip itself.
  std::optional<LoadedFile> clipFile(const std::string& clip);
  Mix_Chunk* chunk(const std::string& clip);
  int channelOf(VoiceId voice) const;

  Device device_;
  const MixerLibrary* mix_ = nullptr;   // once the device is open
  std::map<VoiceId, Waiting> waiting_;  // in the order they started
  SilentVoices unheard_;                // every voice once the device turned out to be None

  std::unique_ptr<MusicStream> stream_;  // once the device is open
  std::unordered_map<std::string, bool> longOgg_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by clip; nullptr: cannot load (warned)
  std::unordered_map<VoiceId, int> channels_;
  // Which voice a channel plays now: a finished voice's channel is reused by later voices.
  std::array<VoiceId, kChannels> channelVoice_{};
};

}  // namespace engine
