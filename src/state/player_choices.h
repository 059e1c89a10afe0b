#pragma once

#include <string>

#include "platform/tween/ease.h"

namespace engine {
class Audio;
class ParticleSystems;
class SettingsStore;
}  // namespace engine

namespace game {

// The settings panel's choices as the game uses them (their keys are in settings_keys.h).

// The language code the player chose, empty when they never chose one.
std::string storedLanguage(const engine::SettingsStore& settings);
void storeLanguage(engine::SettingsStore& settings, const std::string& code);

// 0 to 100; 100 when never set, and a damaged value is brought into range.
int storedVolume(const engine::SettingsStore& settings, const char* key);
// Gives the audio the stored music and effects volumes (the mute switch stays apart).
void applyStoredVolumes(const engine::SettingsStore& settings, engine::Audio& audio);

bool colourAidOn(const engine::SettingsStore& settings);
bool reducedMotionOn(const engine::SettingsStore& settings);
// With reduced motion, what bounces or overshoots eases out plainly (OutQuad) in the same time,
// so that nothing waits longer or shorter; any other ease stays as asked.
engine::Ease calmerEase(const engine::SettingsStore& settings, engine::Ease ease);
// Gives the particle emitters the stored motion choice: a quarter of the particles with reduced
// motion, all of them without.
void applyStoredMotion(const engine::SettingsStore& settings, engine::ParticleSystems& particles);
inline constexpr float kReducedParticleShare = 0.25f;

}  // namespace game
