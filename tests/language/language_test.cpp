/*
 * Checks the game's words from the table files up to the labels on screen. The plain tests read
 * the shipped tables and try the helpers for parsing, locale choice, digit grouping and
 * placeholders. The LanguageTest cases run an engine with its scenes, because the language in use
 * belongs to an engine and captions follow it from frame to frame. English is the reference: the
 * other tables must match its keys and placeholders, and its words stand in where a translation is
 * missing.
 */
#include "language/language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/game_data.h"
#include "language/caption.h"
#include "menus/game_scenario.h"
#include "platform/assets/asset_loader.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/render/sdl_libraries.h"
#include "platform/render/text_cache.h"
#include "platform/text/string_table.h"
#include "platform/ui/text.h"
#include "state/game_ids.h"
#include "support/temp_folder.h"

namespace {

using game::Language;

// Read as binary, so line endings and badly encoded bytes reach the parser as they are. A file
// that cannot be opened gives an empty text, which then shows up as missing keys.
std::string tableText(const std::string& code) {
  std::ifstream in(std::string(ICECREAM_SOURCE_ASSETS) + "/lang/" + code + ".txt", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Returns a set, so order and repeats do not count: "{1} of {0}" and "{0}: {1}" match, which lets
// a language arrange its sentence freely. Only single digits are recognised, so "{10}" would not
// be found.
std::set<std::string> placeholdersOf(const std::string& text) {
  std::set<std::string> found;
  static const std::regex placeholder(R"(\{\d\})");
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
    found.insert(it->str());
  return found;
}

class LanguageTest : public gametest::GameScenario {
 protected:
  // The engine comes from the base class, which is built first, so its log exists by the time the
  // loader asks for it.
  engine::AssetLoader assets{engine->log(), {ICECREAM_SOURCE_ASSETS}};
  LanguageTest() { assets.setFontFamily(app::gameFontFamily()); }
};

TEST(LanguageTables, EveryLanguageHasEveryKeyWithTheSameNumbersAndNothingElse) {
  engine::ParsedStringTable english = engine::parseStringTable(tableText("en"));
  ASSERT_TRUE(english.problems.empty()) << english.problems.front();
  // Without this floor an almost empty English table would leave the loops below little to
  // compare, and they would pass.
  ASSERT_GT(english.entries.size(), 30u);
  for (const game::LanguageInfo& language : game::languages()) {
    std::string code(language.code);
    engine::ParsedStringTable table = engine::parseStringTable(tableText(code));
    EXPECT_TRUE(table.problems.empty()) << code << ": " << (table.problems.empty() ? "" : table.problems[0]);
    for (const auto& [key, text] : english.entries) {
      auto it = table.entries.find(key);
      if (it == table.entries.end()) {
        ADD_FAILURE() << code << " lacks \"" << key << "\"";
        // The checks after this read the entry, which does not exist for a missing key; going on
        // to the next key reports all gaps in one run.
        continue;
      }
      EXPECT_FALSE(it->second.empty()) << code << ": \"" << key << "\" is empty";
      EXPECT_EQ(placeholdersOf(it->second), placeholdersOf(text)) << code << ": \"" << key << "\"";
    }
    // The other direction: a key that English lacks, such as one left over or misspelt, is found
    // only by walking this language's own table.
    for (const auto& [key, text] : table.entries)
      EXPECT_TRUE(english.entries.count(key)) << code << " has \"" << key << "\", which English does not";
  }
}

TEST(LanguageTables, ReadBadLinesAsProblemsAndKeepTheRest) {
  struct Case {
    const char* text;
    std::vector<std::string> keys;
    size_t problems;
  };
  // Each bad line counts as one problem and the good lines around it stay. A byte order mark,
  // carriage returns and missing spaces around the equals sign are no problems, while a repeated
  // key is one. The row with a bad key and an empty key gives two problems and no entries.
  const Case cases[] = {
      {"# only a comment\n\n", {}, 0},
      {"\xef\xbb\xbf"
       "a = A\r\nb=B",
       {"a", "b"},
       0},
      {"a = A\na = again\n", {"a"}, 1},
      {"no equals sign\nb = B\n", {"b"}, 1},
      {"bad key! = x\n = empty key\n", {}, 2},
      {"a = caf\xe9\nb = ok\n", {"b"}, 1},  // Latin-1, not UTF-8
      {"a = \xed\xa0\x80\n", {}, 1},        // a UTF-16 surrogate
  };
  for (const Case& c : cases) {
    engine::ParsedStringTable parsed = engine::parseStringTable(c.text);
    std::vector<std::string> keys;
    for (const auto& [key, text] : parsed.entries) keys.push_back(key);
    EXPECT_EQ(keys, c.keys) << c.text;
    EXPECT_EQ(parsed.problems.size(), c.problems) << c.text;
  }
  // In the file a backslash followed by n is two characters and becomes a line break; a doubled
  // backslash becomes one.
  EXPECT_EQ(engine::parseStringTable("t = one\\ntwo \\\\ three").entries.at("t"), "one\ntwo \\ three");
}

TEST(LanguageChoice, SystemLocalesMapToTheLanguagesWeSpeakElseEnglish) {
  // The encoding after a dot and the modifier after an at sign do not matter, nor does a hyphen in
  // place of the underscore. A region falls back to its language, so pt_PT gets pt-BR. A language
  // without a table, such as nl, and names that are no language code end in English.
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "de"}, {"fr_CA", "fr"},      {"es-MX", "es"}, {"pt_BR.utf8", "pt-BR"},
      {"pt_PT", "pt-BR"},    {"it_IT@euro", "it"}, {"en_GB", "en"}, {"pt-BR", "pt-BR"},
      {"C", "en"},           {"POSIX", "en"},      {"", "en"},      {"nl_NL", "en"},
      {"german", "en"},
  };
  for (auto [locale, code] : cases) EXPECT_EQ(game::languageForLocale(locale), code) << locale;
}

TEST(LanguageNumbers, LargeNumbersAreGroupedAsEachLanguageWritesThem) {
  EXPECT_EQ(game::groupDigits(999, ",", 4), "999");
  EXPECT_EQ(game::groupDigits(1250, ",", 4), "1,250");
  // The last argument is the number of digits from which grouping starts: 1250 has four, so it is
  // grouped with 4 but left whole with 5.
  EXPECT_EQ(game::groupDigits(1250, ".", 5), "1250");
  EXPECT_EQ(game::groupDigits(12500, ".", 5), "12.500");
  // The separator is a no-break space in UTF-8. The expected text is cut into pieces because a hex
  // escape would otherwise swallow the digits that follow it.
  EXPECT_EQ(game::groupDigits(1234567, "\xc2\xa0", 4),
            "1\xc2\xa0"
            "234\xc2\xa0"
            "567");
  EXPECT_EQ(game::groupDigits(-1250, ".", 4), "-1.250");
  // Two values fill {0} and {1}; {2} has none and stays as written.
  EXPECT_EQ(game::fillPlaceholders("{1} of {0}, {2}", {"a", "b"}), "b of a, {2}");
}

TEST_F(LanguageTest, AMissingKeyIsShownInEnglishAndLoggedOnce) {
  TempFolder folder;
  std::filesystem::create_directories(folder.path() + "/lang");
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the loader reads it.
  std::ofstream(folder.path() + "/lang/en.txt") << "a = Apple\nb = Bread\n";
  std::ofstream(folder.path() + "/lang/de.txt") << "a = Apfel\n";
  engine::AssetLoader local(engine->log(), {folder.path()});
  Language::of(*engine).use("de", local, engine->log());
  EXPECT_EQ(game::tr(*engine, "a"), "Apfel");
  EXPECT_EQ(game::tr(*engine, "b"), "Bread");
  // Asked a second time on purpose, so that the count below can show the gap is logged only once.
  EXPECT_EQ(game::tr(*engine, "b"), "Bread");
  EXPECT_EQ(game::tr(*engine, "nowhere"), "nowhere");
  EXPECT_EQ(count("Language: no \"b\" in de, English is shown"), 1);
  EXPECT_EQ(count("Language: no \"nowhere\" in de, the key is shown"), 1);
}

TEST_F(LanguageTest, CaptionsFollowALanguageChangeWhileShown) {
  load(game::kMainMenuScene);
  auto play = [&] { return find("PlayCaption")->get<engine::Text>()->text; };
  EXPECT_EQ(play(), "Play");
  Language::of(*engine).use("it", assets, engine->log());
  step();
  EXPECT_EQ(play(), "Gioca");
}

// The language belongs to its engine: two runs in one process show their own words and numbers,
// and a change in one (the settings panel) leaves the other as it was.
TEST_F(LanguageTest, TwoEnginesSpeakTheirOwnLanguagesAtOnce) {
  engine::Engine other;
  other.log().setStderrEnabled(false);
  // This second engine is made by hand, so its scenes have to be registered before one can be
  // loaded.
  game::registerGameScenes(other.world());
  Language::of(*engine).use("de", assets, engine->log());
  Language::of(other).use("fr", assets, other.log());
  load(game::kMainMenuScene);
  other.world().loadSceneNow(game::kMainMenuScene);
  auto play = [](engine::Engine& e) { return e.world().find("PlayCaption")->get<engine::Text>()->text; };
  using Words = std::pair<std::string, std::string>;
  // Both engines run a frame before either is read, so a word or setting shared between them would
  // have had its chance to spill over.
  auto both = [&] {
    step();
    other.step(kFrame);
    return Words(play(*engine), play(other));
  };
  EXPECT_EQ(both(), Words("Spielen", "Jouer"));
  EXPECT_EQ(game::trNumber(*engine, 1250), "1.250");
  EXPECT_EQ(game::trNumber(other, 1250),
            "1\xc2\xa0"
            "250");

  ASSERT_TRUE(Language::of(other).change("it"));
  EXPECT_EQ(both(), Words("Spielen", "Gioca"));
  EXPECT_EQ(Language::of(*engine).code(), "de");
  EXPECT_EQ(game::tr(*engine, "menu.play"), "Spielen");
}

// Every label of every scene, in every language, at the canvas's reference size and with the
// game's font: its words fit its box, shrunk by at most the rule of text_fit.h. The labels the
// game fills in while playing are filled here with wide numbers.
TEST_F(LanguageTest, EveryLabelFitsItsBoxInEveryLanguage) {
  // Declared before the text cache so that it is destroyed after it: locals go in reverse order.
  engine::SdlLibraries libraries;
  ASSERT_TRUE(libraries.textAvailable());
  engine::TextCache texts(nullptr, assets);
  struct Filled {
    const char* object;
    const char* key;
    std::vector<long long> numbers;
  };
  // The numbers pass through trNumber, so 88888 takes up the width of its separator too, as in
  // 88,888 in English.
  const Filled filled[] = {{"ShopBalance", "shop.balance", {88888}},
                           {"MacPriceTag", "shop.owned", {}},
                           {"FailedSummary", "failed.summary", {8888, 8888}},
                           {"EarnedCoins", "complete.earned", {8888}}};
  for (const game::LanguageInfo& language : game::languages()) {
    Language::of(*engine).use(std::string(language.code), assets, engine->log());
    // The language is set before each scene loads, so the labels are measured with that language's
    // words.
    for (int scene : {game::kMainMenuScene, game::kLevelSelectionScene, game::kGameplayScene}) {
      load(scene);
      int checked = 0;
      for (engine::GameObject* o : world().allObjects()) {
        auto* text = o->get<engine::Text>();
        if (!text || o->isTemplate()) continue;
        for (const Filled& f : filled) {
          if (o->name() != f.object) continue;
          std::vector<std::string> numbers;
          for (long long n : f.numbers) numbers.push_back(game::trNumber(*engine, n));
          text->text = game::trFormat(*engine, f.key, numbers);
        }
        if (text->text.empty()) continue;
        ++checked;
        engine::LabelFit fit = texts.fit(text->labelBox(), 1.0f);
        EXPECT_TRUE(fit.fits) << language.code << ", scene " << scene << ": \"" << text->text << "\" ("
                              << o->name() << ") does not fit " << text->size.x << " x " << text->size.y
                              << " even at " << fit.fontSize;
      }
      // A scene in which no labels were found would pass without a single measurement; this count
      // prevents that.
      EXPECT_GT(checked, 5) << "scene " << scene;
    }
  }
}

}  // namespace
