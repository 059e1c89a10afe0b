#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class Caption;

// One on/off choice of the settings panel: a wide button whose colour, icon and word all say
// which way it stands (so colour alone never has to tell).
struct SettingsSwitch {
  engine::ComponentRef<engine::Image> face;
  engine::ComponentRef<engine::Image> icon;
  engine::ComponentRef<Caption> word;
};

// A volume of the settings panel: its bar and its figure.
struct SettingsVolume {
  engine::ComponentRef<engine::Image> fill;
  engine::ComponentRef<Caption> figure;
};

// The settings panel of the main menu and of the pause panel: music and effects volumes,
// language, colour-blind aid, reduced motion and the advert choice. Every change is stored at
// once and takes effect at once; the back key and the close button close it.
class SettingsPanel : public engine::Cloneable<SettingsPanel, engine::Behaviour> {
 public:
  static constexpr int kVolumeStep = 10;  // percent per press of minus or plus
  static constexpr float kBarWidth = 200;

  engine::ObjectRef dialog;  // shade and card, shown while open
  SettingsVolume music, effects;
  SettingsSwitch colourAid, reducedMotion, adverts;
  engine::Sprite onFace, offFace, onIcon, offIcon;

  void onCreated() override;

  bool isOpen() const { return dialog.activeInHierarchy(); }
  void Open();
  void Close();
  void MusicDown() { stepVolume(true, -kVolumeStep); }
  void MusicUp() { stepVolume(true, kVolumeStep); }
  void EffectsDown() { stepVolume(false, -kVolumeStep); }
  void EffectsUp() { stepVolume(false, kVolumeStep); }
  void PreviousLanguage() { stepLanguage(-1); }
  void NextLanguage() { stepLanguage(1); }
  void ColourAid();
  void ReducedMotion();
  void Adverts();

  void visitRefs(engine::RefVisitor& v) override;
  const engine::MethodTable& methods() const override;

 private:
  void stepVolume(bool isMusic, int change);
  void stepLanguage(int change);
  void flip(const char* key, const char* what);
  void showAll();
  void showVolume(SettingsVolume& volume, int percent);
  void showSwitch(SettingsSwitch& shown, bool on);
};

// The open settings panel of the scene, if any (the back key closes it before anything else).
SettingsPanel* openSettingsPanel(engine::World& world);

}  // namespace game
