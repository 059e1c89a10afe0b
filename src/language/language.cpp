/*
 * Loads string tables, looks up keys in them and writes numbers by the rules of the current
 * language. Language::use() reads English and the chosen table, and must run before lookups can
 * find any words; text() then tries the chosen table, English and finally the key itself. Each
 * use() raises the generation, which tells captions to write themselves again. The tr functions
 * reach the Language held in the engine's context.
 */
#include "language/language.h"

#include <cctype>

#include "platform/assets/asset_loader.h"
#include "platform/engine.h"
#include "platform/log/log.h"

namespace game {

namespace {

constexpr std::string_view kNoBreakSpace = "\xc2\xa0";

std::string lowered(std::string_view s) {
  std::string out;
  // std::tolower is undefined for negative values other than EOF, which bytes above 0x7f can be
  // where char is signed, hence the cast.
  for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string tablePath(std::string_view code) {
  return "lang/" + std::string(code) + ".txt";
}

engine::StringEntries readTable(std::string_view code, engine::AssetLoader& assets, engine::Log* log) {
  engine::LoadedFile file = assets.read(tablePath(code));
  // A file that comes back empty gives an empty table, so lookups in it fall through to English or
  // the key.
  if (file.empty()) return {};
  engine::ParsedStringTable parsed = engine::parseStringTable(
      std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
  if (log)
    for (const std::string& problem : parsed.problems)
      log->warning("Language: " + file.path + ", " + problem);
  return parsed.entries;
}

}  // namespace

const std::vector<LanguageInfo>& languages() {
  // Spanish leaves four-digit numbers ungrouped, as its academies recommend.
  static const std::vector<LanguageInfo> list{
      {"en", ",", 4}, {"de", ".", 4},    {"fr", kNoBreakSpace, 4},
      {"es", ".", 5}, {"pt-BR", ".", 4}, {"it", ".", 4},
  };
  return list;
}

std::optional<int> languageIndexOf(std::string_view code) {
  // "de_DE.UTF-8@euro" -> "de_de"; "pt-BR" -> "pt_br".
  std::string plain = lowered(code.substr(0, code.find_first_of(".@")));
  for (char& c : plain)
    if (c == '-') c = '_';
  std::string language = plain.substr(0, plain.find('_'));
  const auto& list = languages();
  for (size_t i = 0; i < list.size(); ++i) {
    std::string known = lowered(list[i].code);
    // Both sides are cut to the language part, so "pt_PT" and "pt-BR" meet at "pt".
    if (language == known.substr(0, known.find('-'))) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::string languageForLocale(std::string_view locale) {
  auto index = languageIndexOf(locale);
  return std::string(languages()[static_cast<size_t>(index.value_or(0))].code);
}

Language& Language::of(engine::Engine& engine) {
  return engine.context<Language>();
}

void Language::use(const std::string& code, engine::AssetLoader& assets, engine::Log& log) {
  log_ = &log;
  assets_ = &assets;
  english_ = readTable("en", assets, log_);
  auto index = languageIndexOf(code);
  code_ = index ? std::string(languages()[static_cast<size_t>(*index)].code) : "en";
  // For English the chosen table stays empty and lookups go to english_, which saves reading the
  // same file twice.
  chosen_ = code_ == "en" ? engine::StringEntries{} : readTable(code_, assets, log_);
  // Cleared so that a key missing in the new language is logged even if the previous one lacked it
  // too.
  reportedMissing_.clear();
  ++generation_;
}

bool Language::change(const std::string& code) {
  if (!assets_ || !log_) return false;
  use(code, *assets_, *log_);
  return true;
}

const LanguageInfo& Language::info() const {
  auto index = languageIndexOf(code_);
  return languages()[static_cast<size_t>(index.value_or(0))];
}

std::string Language::text(std::string_view key) {
  if (auto it = chosen_.find(key); it != chosen_.end()) return it->second;
  auto fallback = english_.find(key);
  // With English chosen, a hit in english_ is the normal case and logs nothing. The insert
  // succeeds only for a key not yet in the set, which keeps the log to one line per key until the
  // next use().
  if (code_ != "en" || fallback == english_.end()) {
    if (log_ && reportedMissing_.insert(std::string(key)).second)
      log_->warning("Language: no \"" + std::string(key) + "\" in " + code_ +
                    (fallback == english_.end() ? ", the key is shown" : ", English is shown"));
  }
  return fallback != english_.end() ? fallback->second : std::string(key);
}

std::string Language::format(std::string_view key, const std::vector<std::string>& arguments) {
  return fillPlaceholders(text(key), arguments);
}

std::string Language::number(long long value) const {
  const LanguageInfo& language = info();
  return groupDigits(value, language.groupSeparator, language.groupFromDigits);
}

std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& arguments) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a single digit between braces counts, so "{10}" is copied as it stands. Inserted
    // arguments are not scanned again: a "{0}" inside one is kept.
    if (text[i] == '{' && i + 2 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
        text[i + 2] == '}') {
      auto n = static_cast<size_t>(text[i + 1] - '0');
      if (n < arguments.size()) {
        out += arguments[n];
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string groupDigits(long long value, std::string_view separator, int groupFromDigits) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  // 1234567 has 7 digits, so separators go in at 4 and then at 1: "1,234,567". Working from the
  // right keeps the positions still to come valid. With groupFromDigits 5, 1234 stays ungrouped.
  if (static_cast<int>(digits.size()) >= groupFromDigits)
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
      digits.insert(static_cast<size_t>(at), separator);
  return value < 0 ? "-" + digits : digits;
}

std::string tr(engine::Engine& engine, std::string_view key) {
  return Language::of(engine).text(key);
}

std::string trFormat(engine::Engine& engine, std::string_view key,
                     const std::vector<std::string>& arguments) {
  return Language::of(engine).format(key, arguments);
}

std::string trNumber(engine::Engine& engine, long long value) {
  return Language::of(engine).number(value);
}

}  // namespace game
