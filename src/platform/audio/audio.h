#pragma once

namespace engine {

class Engine;

// Sound output. The SDL backend plays through SDL_mixer; without a device it runs silent.
class Audio {
 public:
  virtual ~Audio() = default;
  // Keeps sources in step with their objects (a deactivated object stops its sound).
  virtual void update(Engine&) {}
  virtual void setPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }

 private:
  bool paused_ = false;
};

}  // namespace engine
