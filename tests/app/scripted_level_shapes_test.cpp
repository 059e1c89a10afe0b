// One order of level 1 played through the scripted driver, as a player would play it (a tap on
// the customer, the order's cream, chunk, cone and topping at the two stations, the machines'
// buttons, a tap on the finished ice cream), on a 19.5:9 phone and a 4:3 tablet: it earns what
// it earns on the 3:2 reference screen. The script is written as the game shows things: names
// to tap, world points for the customer and the ice cream, drags that pan the parlour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/counter_sights.h"
#include "app/autoplay/screen_view.h"
#include "app/game_state_report.h"
#include "app/script.h"
#include "app/script_driver.h"
#include "customers/order_kinds.h"
#include "level/level_curve.h"
#include "level/level_scenario.h"
#include "platform/core/game_object.h"
#include "platform/render/screen.h"

namespace {

using engine::GameObject;

struct Outcome {
  bool delivered = false;
  int coins = 0;
  int customersServed = 0;
  std::string steps;  // what the script did, for the failure message
};

class ScriptedLevel : public gametest::LevelScenario {
 protected:
  std::ostringstream out;
  std::optional<app::ScriptDriver> driver;
  std::string steps;

  void startOnScreen(int width, int height) {
    engine->screen() = engine::Screen::forOutput(width, height, {});
    app::DriverHost host;
    host.stepFrame = [this] { engine->step(kFrame); };
    host.screenshot = [](const std::string&) { return false; };
    host.reportGameState = app::reportGameState;
    driver.emplace(*engine, host, out, 600.0);
    game::LevelTuning tuning = game::levelTuning(1);
    startLevel(1, static_cast<float>(tuning.timer), tuning.NumberOfCoins);
  }

  bool run(const std::string& line) {
    steps += line + "\n";
    app::ScriptLine parsed = app::parseScriptLine(line, 1);
    EXPECT_TRUE(parsed.command.has_value()) << line << ": " << parsed.error;
    bool ran = parsed.command && driver->execute(*parsed.command);
    EXPECT_TRUE(ran) << line << ": " << driver->error();
    return ran;
  }

  static std::string number(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
  }

  // Pans the parlour until the world x is in view, by drags along the counter front.
  void bringIntoView(float x) {
    for (int i = 0; i < 8; ++i) {
      std::optional<app::autoplay::View> view = app::autoplay::viewOf(*engine);
      if (!view || view->sees(x, 0.5f)) return;
      // The content follows the finger: to look further right, drag to the left.
      float move = std::clamp(x - view->centreX, -view->halfWidth, view->halfWidth);
      float from = view->centreX + move * 0.5f;
      run("drag-world " + number(from) + " -2.2 " + number(from - move) + " -2.2 14");
      run("wait 0.6");
    }
  }

  void tapInView(GameObject& object) {
    bringIntoView(object.position().x);
    std::optional<engine::Vec2> at = app::autoplay::screenPointOf(*engine, object);
    ASSERT_TRUE(at.has_value()) << object.name();
    run("tap-screen " + number(at->x) + " " + number(at->y));
  }

  // The station button to press now: Next when a step is done, else the order's own cream,
  // chunk, cone or topping, else a machine's button.
  std::optional<std::string> stationButton() {
    const game::GameManager& order = gm();
    std::vector<std::string> wanted = {
        "NextCreamSelectionScene",
        "Cream" + std::string(game::kCreamNames[static_cast<size_t>(order.C_layer)]),
        "Jar" + std::string(game::kChunkNames[static_cast<size_t>(order.Chunk)]),
        "cone" + std::to_string(order.cone),
        "Topping" + std::to_string(order.Toping),
        "OnButton",
        "OffButton",
        "FillButton",
        "CompletionButton"};
    for (const std::string& name : wanted)
      if (app::autoplay::pressPointOf(*engine, name)) return name;
    return std::nullopt;
  }

  Outcome playOneOrder(int width, int height) {
    startOnScreen(width, height);
    Outcome outcome;
    std::vector<GameObject*> waiting;
    for (int i = 0; i < 60 && waiting.empty(); ++i) {
      run("wait 0.5");
      waiting = app::autoplay::customersWithOrders(*engine);
    }
    outcome.steps = steps;
    if (waiting.empty()) return outcome;
    tapInView(*waiting.front());
    for (int i = 0; i < 240 && app::autoplay::waitingIceCreams(*engine).empty(); ++i) {
      if (std::optional<std::string> name = stationButton()) run("tap " + *name);
      run("wait 0.4");
    }
    std::vector<GameObject*> done = app::autoplay::waitingIceCreams(*engine);
    outcome.steps = steps;
    if (done.empty()) return outcome;
    int before = gm().Coins;
    tapInView(*done.front());
    run("wait 3");
    outcome.delivered = gm().Coins > before;
    outcome.coins = gm().Coins;
    outcome.customersServed = gm().counter;
    outcome.steps = steps;
    return outcome;
  }
};

TEST_F(ScriptedLevel, AnOrderPlayedOnAPhoneAndATabletEarnsWhatItEarnsAtThreeByTwo) {
  Outcome reference = playOneOrder(1200, 800);
  ASSERT_TRUE(reference.delivered) << reference.steps;
  ASSERT_GT(reference.coins, 0);
  for (auto [w, h] : {std::pair{2340, 1080}, std::pair{2048, 1536}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    steps.clear();
    start();  // a new game, as a fresh run on another screen
    Outcome other = playOneOrder(w, h);
    EXPECT_TRUE(other.delivered) << other.steps;
    EXPECT_EQ(other.coins, reference.coins) << other.steps;
    EXPECT_EQ(other.customersServed, reference.customersServed);
  }
}

}  // namespace
