/*
 * Draws the settings dialog from the settings store and writes the player's changes back to it. A
 * press changes one stored value, passes it on to the audio, particle, language or advert service
 * where one is concerned, and then redraws the controls. The panel keeps no copy of any value, so
 * the store has to be written before anything is applied or redrawn from it.
 */
#include "menus/settings_panel.h"

#include <algorithm>
#include <string>

#include "language/advert_words.h"
#include "language/caption.h"
#include "language/language.h"
#include "platform/ads/ads.h"
#include "platform/audio/audio.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/particles/particle_systems.h"
#include "platform/storage/settings_store.h"
#include "state/player_choices.h"
#include "state/settings_keys.h"

namespace game {

void SettingsPanel::onCreated() {
  showAll();
}

void SettingsPanel::Open() {
  // Redrawn before it appears, since the stored values may have changed while the dialog was
  // closed.
  showAll();
  dialog.setActive(true);
  engine().log().info("settings opened");
}

void SettingsPanel::Close() {
  dialog.setActive(false);
  engine().log().info("settings closed");
}

void SettingsPanel::stepVolume(bool isMusic, int change) {
  const char* key = isMusic ? kMusicVolumeKey : kEffectsVolumeKey;
  // Clamping makes a press at either end harmless: at 0, a step of -10 stores 0 again.
  int percent = std::clamp(storedVolume(engine().settings(), key) + change, 0, kFullVolume);
  engine().settings().setInt(key, percent);
  // Reads the volumes back from the store, so it must follow setInt.
  applyStoredVolumes(engine().settings(), engine().audio());
  showVolume(isMusic ? music : effects, percent);
  engine().log().info(std::string(key) + " " + std::to_string(percent));
}

void SettingsPanel::stepLanguage(int change) {
  const auto& list = languages();
  int count = static_cast<int>(list.size());
  // A current language missing from the list counts as the first entry.
  int index = languageIndexOf(Language::of(engine()).code()).value_or(0);
  // Wraps both ways. In C++ the remainder of a negative number is negative, hence the added count:
  // with 3 languages, index 0 and change -1 give -1, then 2, the last one.
  int next = ((index + change) % count + count) % count;
  std::string code(list[static_cast<size_t>(next)].code);
  // A refused change leaves the store, the adverts and the panel as they were.
  if (!Language::of(engine()).change(code)) return;
  storeLanguage(engine().settings(), code);
  // The advert service holds its own copy of the words, so it needs them again in the new
  // language.
  engine().ads().setWords(advertWords(engine()));
  engine().log().info("Language: " + code + ", from the settings");
  showAll();  // the figures are written in the new language too
}

void SettingsPanel::ColourAid() {
  flip(kColourAidKey, "colour-blind aid");
}

void SettingsPanel::ReducedMotion() {
  flip(kReducedMotionKey, "reduced motion");
  // Works from the stored value, which flip has just written.
  applyStoredMotion(engine().settings(), engine().particles());
}

void SettingsPanel::Adverts() {
  // Any stored value other than kConsentGiven counts as off, so the press turns it into consent.
  bool consent = engine().settings().getInt(kConsentKey) != kConsentGiven;
  engine().settings().setInt(kConsentKey, consent ? kConsentGiven : kConsentRefused);
  // The advertising service learns the new answer at once, as from the privacy panel.
  engine().ads().initialize(consent);
  engine().log().info(consent ? "personalised adverts on" : "personalised adverts off");
  showAll();
}

void SettingsPanel::flip(const char* key, const char* what) {
  // Any value but 1 counts as off and becomes 1.
  bool on = engine().settings().getInt(key) != 1;
  engine().settings().setInt(key, on ? 1 : 0);
  engine().log().info(std::string(what) + (on ? " on" : " off"));
  showAll();
}

void SettingsPanel::showAll() {
  // The created hook may run in a world without an engine, where there are no settings to read.
  if (!world().hasEngine()) return;
  const engine::SettingsStore& settings = engine().settings();
  showVolume(music, storedVolume(settings, kMusicVolumeKey));
  showVolume(effects, storedVolume(settings, kEffectsVolumeKey));
  showSwitch(colourAid, colourAidOn(settings));
  showSwitch(reducedMotion, reducedMotionOn(settings));
  showSwitch(adverts, settings.getInt(kConsentKey) == kConsentGiven);
}

void SettingsPanel::showVolume(SettingsVolume& volume, int percent) {
  if (auto* figure = volume.figure.get()) {
    figure->arguments = {std::to_string(percent)};
    figure->apply();
  }
  engine::Image* fill = volume.fill.get();
  if (!fill) return;
  // The bar fills from its left end; an empty bar shows no fill at all.
  float width = kBarWidth * static_cast<float>(percent) / static_cast<float>(kFullVolume);
  fill->gameObject().setActive(percent > 0);
  // Never narrower than it is tall, however low the volume.
  fill->size.x = std::max(width, fill->size.y);
  // Shifts the centre by half the missing width to hold the left end still: a width of 100 out of
  // 200 gives x = -50, so the left edge stays at -100.
  fill->gameObject().setLocalPosition({(fill->size.x - kBarWidth) * 0.5f, 0, 0});
}

void SettingsPanel::showSwitch(SettingsSwitch& shown, bool on) {
  if (auto* face = shown.face.get()) face->sprite = on ? onFace : offFace;
  if (auto* icon = shown.icon.get()) icon->sprite = on ? onIcon : offIcon;
  if (auto* word = shown.word.get()) {
    word->key = on ? "settings.on" : "settings.off";
    word->apply();
  }
}

SettingsPanel* openSettingsPanel(engine::World& world) {
  engine::GameObject* dialog = world.find("SettingsPanel");
  // The component sits on the dialog's parent, so the dialog must stay its direct child and keep
  // this name.
  if (!dialog || !dialog->parent()) return nullptr;
  return dialog->parent()->get<SettingsPanel>();
}

void SettingsPanel::visitRefs(engine::RefVisitor& v) {
  v(dialog);
  // A volume or switch added to the panel must join these lists for its references to be visited.
  for (SettingsVolume* volume : {&music, &effects}) {
    v(volume->fill);
    v(volume->figure);
  }
  for (SettingsSwitch* shown : {&colourAid, &reducedMotion, &adverts}) {
    v(shown->face);
    v(shown->icon);
    v(shown->word);
  }
}

const engine::MethodTable& SettingsPanel::methods() const {
  // Built on the first call and shared by all panels.
  static const auto table = engine::MethodTable()
                                .add("Open", &SettingsPanel::Open)
                                .add("Close", &SettingsPanel::Close)
                                .add("MusicDown", &SettingsPanel::MusicDown)
                                .add("MusicUp", &SettingsPanel::MusicUp)
                                .add("EffectsDown", &SettingsPanel::EffectsDown)
                                .add("EffectsUp", &SettingsPanel::EffectsUp)
                                .add("PreviousLanguage", &SettingsPanel::PreviousLanguage)
                                .add("NextLanguage", &SettingsPanel::NextLanguage)
                                .add("ColourAid", &SettingsPanel::ColourAid)
                                .add("ReducedMotion", &SettingsPanel::ReducedMotion)
                                .add("Adverts", &SettingsPanel::Adverts);
  return table;
}

}  // namespace game
