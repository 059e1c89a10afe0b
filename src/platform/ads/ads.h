#pragma once

namespace engine {

// The advertising service the game calls, implemented offline.
class Ads {
 public:
  virtual ~Ads() = default;
};

}  // namespace engine
