#include "app/monkey_run.h"

#include <cstdio>
#include <memory>

#include "app/game_session.h"
#include "app/monkey.h"
#include "app/options.h"
#include "platform/app_services/app_services.h"
#include "platform/engine.h"

namespace app {

namespace {

// Random play presses "yes, quit" in the exit dialog sooner or later; the player is a monkey and
// plays on, so a quit is counted instead of ending the round.
class PlayOnAfterQuit : public engine::AppServices {
 public:
  explicit PlayOnAfterQuit(std::shared_ptr<Monkey> monkey) : monkey_(std::move(monkey)) {}
  void quit() override {
    if (auto m = monkey_.lock()) m->noteQuitAsked();
  }

 private:
  std::weak_ptr<Monkey> monkey_;
};

// The monkey counts orders and follows bookings through info lines, so they must reach its sink
// even with --quiet; then only warnings and errors go to stderr, as --quiet promises.
void listenToLog(engine::Log& log, const Options& options, const std::shared_ptr<Monkey>& monkey) {
  log.setMinimumLevel(engine::LogLevel::Info);
  if (options.quiet && options.logFile.empty()) {
    log.setStderrEnabled(false);
    log.addSink([](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warning)
        std::fprintf(stderr, "[%s] %.*s\n", std::string(engine::Log::levelName(level)).c_str(),
                     static_cast<int>(line.size()), line.data());
    });
  }
  // A weak handle: the log outlives the round, and objects freed at shutdown may still log.
  std::weak_ptr<Monkey> watcher = monkey;
  log.addSink([watcher](engine::LogLevel, std::string_view line) {
    if (auto m = watcher.lock()) m->noteLogLine(line);
  });
}

}  // namespace

int runMonkey(GameSession& session, const Options& options) {
  engine::Engine& e = *session.engine;
  uint64_t seed = e.random().seed();
  auto monkey = std::make_shared<Monkey>(
      e, [&session] { session.frame(); }, seed, options.monkeySeconds);
  listenToLog(e.log(), options, monkey);
  e.setApp(std::make_unique<PlayOnAfterQuit>(monkey));

  std::optional<MonkeyBreach> breach = monkey->play();
  if (breach) {
    for (const std::string& what : breach->breaches)
      std::fprintf(stderr, "monkey: seed %llu, frame %llu: %s\n", static_cast<unsigned long long>(seed),
                   static_cast<unsigned long long>(breach->frame), what.c_str());
    std::fprintf(stderr, "monkey: replay with --headless --monkey %g --seed %llu\n", options.monkeySeconds,
                 static_cast<unsigned long long>(seed));
    std::printf("%s\n", monkey->summary().line().c_str());
    return kExitInvariantBroken;
  }
  std::printf("%s\n", monkey->summary().line().c_str());
  return 0;
}

}  // namespace app
