#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace game {

// Keeps the label of its own object in the player's language: the text of `key`, written again
// whenever the language changes (the settings panel can change it while the label is shown).
class Caption : public engine::Cloneable<Caption, engine::Behaviour> {
 public:
  void onCreated() override { apply(); }
  void onUpdate() override;

  std::string key;
  std::vector<std::string> arguments;  // fill the text's "{0}", "{1}"...

  // Writes the label now: after a change of `key` or `arguments`.
  void apply();

 private:
  int shownGeneration_ = -1;
};

}  // namespace game
