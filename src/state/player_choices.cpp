/*
 * Turns the raw integers in the settings store into values the game can use, and hands volumes and
 * particle amount to the audio and particle systems. Nothing is cached here, so a changed volume
 * or motion choice reaches those systems when its apply function runs again.
 */
#include "state/player_choices.h"

#include <algorithm>

#include "language/language.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_systems.h"
#include "platform/storage/settings_store.h"
#include "state/settings_keys.h"

namespace game {

std::string storedLanguage(const engine::SettingsStore& settings) {
  int stored = settings.getInt(kLanguageKey);
  const auto& list = languages();
  // Stored numbers are one-based: 1 picks list[0], while 0 or a number past the end gives an empty
  // code.
  if (stored < 1 || stored > static_cast<int>(list.size())) return {};
  return std::string(list[static_cast<size_t>(stored - 1)].code);
}

void storeLanguage(engine::SettingsStore& settings, const std::string& code) {
  auto index = languageIndexOf(code);
  // An unknown code is stored as 0, which storedLanguage reads back as no choice.
  settings.setInt(kLanguageKey, index ? *index + 1 : 0);
}

int storedVolume(const engine::SettingsStore& settings, const char* key) {
  // Tested before reading, so that a missing key means full volume but a stored 0 stays silent.
  if (!settings.hasKey(key)) return kFullVolume;
  return std::clamp(settings.getInt(key), 0, kFullVolume);
}

void applyStoredVolumes(const engine::SettingsStore& settings, engine::Audio& audio) {
  auto fraction = [&](const char* key) {
    // The cast precedes the division: as ints, 50 / 100 would give 0, not 0.5.
    return static_cast<float>(storedVolume(settings, key)) / kFullVolume;
  };
  audio.setPlayerVolume(engine::SoundCategory::Music, fraction(kMusicVolumeKey));
  audio.setPlayerVolume(engine::SoundCategory::Effect, fraction(kEffectsVolumeKey));
}

bool colourAidOn(const engine::SettingsStore& settings) {
  return settings.getInt(kColourAidKey) == 1;
}

bool reducedMotionOn(const engine::SettingsStore& settings) {
  return settings.getInt(kReducedMotionKey) == 1;
}

engine::Ease calmerEase(const engine::SettingsStore& settings, engine::Ease ease) {
  if (!reducedMotionOn(settings)) return ease;
  switch (ease) {
    case engine::Ease::OutBack:
    case engine::Ease::InOutBack:
    case engine::Ease::OutElastic:
    case engine::Ease::InOutElastic:
    case engine::Ease::OutBounce:
    case engine::Ease::InOutBounce:
      return engine::Ease::OutQuad;
    default:
      return ease;
  }
}

void applyStoredMotion(const engine::SettingsStore& settings, engine::ParticleSystems& particles) {
  particles.setAmount(reducedMotionOn(settings) ? kReducedParticleShare : 1.0f);
}

}  // namespace game
