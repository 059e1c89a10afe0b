#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/string_table.h"

namespace engine {
class AssetLoader;
class Engine;
class Log;
}  // namespace engine

namespace game {

// One language the game speaks: its code (as on the command line and in "state"), its table
// under assets/lang/<code>.txt, and how it writes large whole numbers.
struct LanguageInfo {
  std::string_view code;
  std::string_view groupSeparator;  // between groups of three digits
  int groupFromDigits;              // numbers with fewer digits are written without it
};

// English first: it is the fallback for a missing key and the language of a system we do not speak.
const std::vector<LanguageInfo>& languages();
// The index in languages() of a code, also as the system writes it ("de_DE.UTF-8", "pt_BR",
// "fr-CA"); Portuguese of any country is Brazilian Portuguese, the one we have.
std::optional<int> languageIndexOf(std::string_view code);
// The code of the language a system locale names ("de_DE.UTF-8" -> "de"), when we speak it;
// else English ("C", "POSIX", empty, or a language we do not have).
std::string languageForLocale(std::string_view locale);

// The words the player reads, in the language chosen. One per engine, beside the game state
// record, so that every scene and behaviour of a run finds the same words and two engines in one
// process (tests) may speak different languages. A key the language lacks is shown in English and
// logged once; a key missing in English too (or before use()) shows the key itself.
class Language {
 public:
  static Language& of(engine::Engine& engine);

  // Loads the tables of `code` (a code of languages()) and English. Logs what is wrong with a
  // table; a table that cannot be read leaves English in its place. `assets` and `log` are kept
  // for change(), so they outlive the language's use.
  void use(const std::string& code, engine::AssetLoader& assets, engine::Log& log);
  // Switches to another language while the game runs (the settings panel), reading its table
  // from where use() read the first; false before use().
  bool change(const std::string& code);
  const std::string& code() const { return code_; }
  const LanguageInfo& info() const;
  // Rises on every use(): captions built earlier compare it to know they are out of date.
  int generation() const { return generation_; }

  std::string text(std::string_view key);
  // The text with "{0}", "{1}"... replaced by the arguments.
  std::string format(std::string_view key, const std::vector<std::string>& arguments);
  // A whole number as this language writes it ("1,250", "1.250", "1 250").
  std::string number(long long value) const;

 private:
  std::string code_ = "en";
  engine::StringEntries chosen_, english_;
  engine::Log* log_ = nullptr;
  engine::AssetLoader* assets_ = nullptr;
  std::set<std::string, std::less<>> reportedMissing_;
  int generation_ = 0;
};

// Shorthands for the language of an engine.
std::string tr(engine::Engine& engine, std::string_view key);
std::string trFormat(engine::Engine& engine, std::string_view key, const std::vector<std::string>& arguments);
std::string trNumber(engine::Engine& engine, long long value);

// Fills "{0}", "{1}"... of a text; a placeholder without an argument stays as it is.
std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& arguments);
// "1234567" written with a separator between groups of three digits.
std::string groupDigits(long long value, std::string_view separator, int groupFromDigits);

}  // namespace game
