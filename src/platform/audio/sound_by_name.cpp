/*
 * Looks up a scene object by name and drives its AudioSource, doing nothing when either is absent.
 */
#include "platform/audio/sound_by_name.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"

namespace engine {

namespace {
// Null covers both an unknown name and an object without an AudioSource, so callers need one
// check.
AudioSource* audioOf(Engine& engine, std::string_view name) {
  GameObject* object = engine.world().find(name);
  return object ? object->get<AudioSource>() : nullptr;
}
}  // namespace

bool playSoundOf(Engine& engine, std::string_view name) {
  AudioSource* source = audioOf(engine, name);
  if (!source) return false;
  source->play();
  return true;
}

void stopSoundOf(Engine& engine, std::string_view name) {
  if (AudioSource* source = audioOf(engine, name); source && source->isPlaying()) source->stop();
}

}  // namespace engine
