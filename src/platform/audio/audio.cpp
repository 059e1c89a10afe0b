/*
 * Keeps the table of live voices and turns requests from game code and AudioSources into calls on
 * the virtual device hooks. A voice enters the table once the device side accepts it, and leaves
 * when it is stopped or found finished. Mute, category and player volumes are shared by the
 * voices, so changing one recomputes every gain. The engine must call update each frame, or
 * finished voices stay listed and playOnCreate sources never start.
 */
#include "platform/audio/audio.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/engine.h"

namespace engine {

namespace {
// Shared by every Audio, so that a source still holding a voice of an Audio that was replaced
// can never mistake a new voice for its own.
VoiceId nextVoiceId() {
  static VoiceId next = 0;
  // The first id is 1, so a real voice never equals kNoVoice (-1).
  return ++next;
}

size_t categoryIndex(SoundCategory category) {
  return category == SoundCategory::Music ? 1 : 0;
}
}  // namespace

Audio::Audio(Log& log, const Clock& clock, AssetLoader& assets) : log_(log), clock_(clock), assets_(assets) {}

Audio::~Audio() = default;

// Music at volume 0.5, with mix level 0.55 and player volume 0.8, gives 0.5 * 0.55 * 0.8 = 0.22.
float Audio::gainOf(const SoundOptions& options) const {
  if (muted_) return 0;
  return std::clamp(options.volume, 0.0f, 1.0f) * categoryVolume(options.category) *
         playerVolume(options.category);
}

VoiceId Audio::play(std::string_view clip, SoundOptions options) {
  std::string name(clip);
  if (name.empty()) {
    warnOnce("<empty>", "audio: asked to play a sound without a clip name");
    return kNoVoice;
  }
  VoiceId voice = nextVoiceId();
  if (!startVoice(voice, name, options.loop, gainOf(options))) return kNoVoice;
  // Recorded only after a successful start, so a failed one leaves no entry; its id is simply
  // skipped.
  voices_[voice] = {options};
  return voice;
}

std::optional<LoadedFile> Audio::readClip(const std::string& clip) {
  auto file = assets_.tryRead(clip);
  if (!file) warnMissing(clip);
  return file;
}

std::optional<FileHead> Audio::readClipHead(const std::string& clip, size_t maxBytes, size_t tailBytes) {
  auto head = assets_.tryReadHead(clip, maxBytes, tailBytes);
  if (!head) warnMissing(clip);
  return head;
}

void Audio::warnMissing(const std::string& clip) {
  warnOnce(clip, "audio: no sound file '" + clip + "' in the asset folders; it stays silent");
}

VoiceId Audio::playOneShot(std::string_view clip, float volume) {
  return play(clip, {volume, false, SoundCategory::Effect});
}

void Audio::stop(VoiceId voice) {
  // An unknown or already stopped id erases nothing and never reaches the device side.
  if (voices_.erase(voice) != 0) stopVoice(voice);
}

void Audio::stopAll() {
  for (auto& [id, voice] : voices_) stopVoice(id);
  voices_.clear();
}

bool Audio::isPlaying(VoiceId voice) const {
  return voices_.count(voice) != 0 && voicePlaying(voice);
}

void Audio::setVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // Stored as given, since gainOf clamps it, and kept while muted so that unmuting brings it back.
  it->second.options.volume = volume;
  setVoiceGain(voice, gainOf(it->second.options));
}

void Audio::setPaused(bool paused) {
  // Repeating the same state must not reach the device: a second pause would also hold sounds
  // started since the first.
  if (paused_ == paused) return;
  paused_ = paused;
  pauseVoices(paused);
}

void Audio::setMuted(bool muted) {
  if (muted_ == muted) return;
  muted_ = muted;
  applyGains();
}

void Audio::setCategoryVolume(SoundCategory category, float volume) {
  categoryVolumes_[categoryIndex(category)] = std::clamp(volume, 0.0f, 1.0f);
  applyGains();
}

float Audio::categoryVolume(SoundCategory category) const {
  return categoryVolumes_[categoryIndex(category)];
}

void Audio::setPlayerVolume(SoundCategory category, float volume) {
  playerVolumes_[categoryIndex(category)] = std::clamp(volume, 0.0f, 1.0f);
  applyGains();
}

float Audio::playerVolume(SoundCategory category) const {
  return playerVolumes_[categoryIndex(category)];
}

void Audio::applyGains() {
  for (auto& [id, voice] : voices_) setVoiceGain(id, gainOf(voice.options));
}

void Audio::forgetFinishedVoices() {
  // The device side lets go of a finished voice too; otherwise every one-shot of a long
  // session would stay in its books.
  std::erase_if(voices_, [this](const auto& entry) {
    if (voicePlaying(entry.first)) return false;
    stopVoice(entry.first);
    return true;
  });
}

// Time advances first, so a voice ending this frame is dropped before the sources are checked and
// its source is cleared in the same frame.
void Audio::update(Engine& engine) {
  advanceVoices(clock_.unscaledDeltaTime());
  forgetFinishedVoices();
  keepSourcesInStep(engine);
}

void Audio::keepSourcesInStep(Engine& engine) {
  const auto& sources = engine.world().family(ComponentFamily::AudioSource);
  // By index: starting a source never adds components, but the list is only safe walked so.
  for (size_t i = 0; i < sources.size(); ++i) {
    auto* source = static_cast<AudioSource*>(sources[i]);
    if (!source) continue;
    bool live = source->isActiveAndEnabled();
    if (!live) {
      source->stop();
      continue;
    }
    if (source->voice != kNoVoice && !isPlaying(source->voice)) source->voice = kNoVoice;
    if (source->playOnCreate && !source->playedOnCreate_) {
      // Set before playing, so a clip that cannot start is tried once, not every frame. An
      // inactive source never gets here and keeps its first start for later.
      source->playedOnCreate_ = true;
      source->play();
    }
  }
}

}  // namespace engine
