#include "app/windowed_loop.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "platform/app_services/app_services.h"
#include "platform/audio/silent_audio.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/log/log.h"

namespace {

// A window whose frames last as long as the test says, so the catch-up rule can be watched.
class TimedBackend : public engine::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  std::deque<float> frames;
  bool open = true;
  bool pumpEvents(engine::Engine&) override { return open; }
  float frameSeconds() override {
    float s = frames.empty() ? 1.0f / 60.0f : frames.front();
    if (!frames.empty()) frames.pop_front();
    return s;
  }
};

struct LoopFixture : ::testing::Test {
  app::GameSession session;
  TimedBackend* backend = nullptr;

  void SetUp() override {
    session.engine = std::make_unique<engine::Engine>();
    session.engine->log().setStderrEnabled(false);
    session.engine->assets().setRoots({});
    auto timed = std::make_unique<TimedBackend>(*session.engine, session.engine->assets());
    backend = timed.get();
    session.backend = std::move(timed);
  }
  uint64_t steps() const { return session.engine->clock().frameCount(); }
};

struct CatchUpCase {
  const char* what;
  std::vector<float> frames;
  uint64_t steps;
};

class WindowedLoopCatchUp : public LoopFixture, public ::testing::WithParamInterface<CatchUpCase> {};

TEST_P(WindowedLoopCatchUp, RunsTheStepsTheWallClockOwesBoundedPerFrame) {
  const CatchUpCase& c = GetParam();
  backend->frames.assign(c.frames.begin(), c.frames.end());
  app::WindowedLoop loop(session, 0);
  for (std::size_t i = 0; i < c.frames.size(); ++i) ASSERT_TRUE(loop.frame());
  EXPECT_EQ(steps(), c.steps) << c.what;
  EXPECT_EQ(backend->framesPresented(), static_cast<int>(c.frames.size())) << "one picture per call";
}

constexpr float kStep = 1.0f / 60.0f;
INSTANTIATE_TEST_SUITE_P(
    Frames, WindowedLoopCatchUp,
    ::testing::Values(CatchUpCase{"a 60 Hz display: one step a frame", {kStep, kStep, kStep, kStep}, 4},
                      CatchUpCase{"a 120 Hz display: a step every other frame",
                                  {kStep / 2, kStep / 2, kStep / 2, kStep / 2},
                                  2},
                      CatchUpCase{"a 30 Hz display: two steps a frame", {2 * kStep, 2 * kStep, 2 * kStep}, 6},
                      // The owed time is dropped after a capped frame, so the next one is normal.
                      CatchUpCase{"a stall: five steps, then back to one", {0.1f, kStep}, 6},
                      CatchUpCase{"an empty frame owes nothing", {0, 0, 0}, 0}));

TEST_F(LoopFixture, AWindowClosedOrAQuitAskedForEndsTheLoopWithoutAnotherPicture) {
  app::WindowedLoop loop(session, 0);
  ASSERT_TRUE(loop.frame());
  backend->open = false;
  EXPECT_FALSE(loop.frame());
  backend->open = true;
  session.engine->app().quit();
  EXPECT_FALSE(loop.frame());
  EXPECT_EQ(backend->framesPresented(), 1);
}

TEST_F(LoopFixture, AGameTimeBoundEndsTheLoopOnceReached) {
  app::WindowedLoop loop(session, 0.5);
  int frames = 0;
  while (loop.frame()) ASSERT_LT(++frames, 100);
  EXPECT_EQ(frames, 29);  // the 30th step reaches 0.5 s
}

// Records when the loop asks for the sound device: after how many pictures and engine steps.
class DeviceLaterAudio : public engine::SilentAudio {
 public:
  DeviceLaterAudio(engine::Engine& e, const TimedBackend& backend)
      : SilentAudio(e.log(), e.clock(), e.assets()), backend_(backend), clock_(e.clock()) {}
  void openDevice() override { asked.push_back({backend_.framesPresented(), clock_.frameCount()}); }
  std::vector<std::pair<int, uint64_t>> asked;

 private:
  const TimedBackend& backend_;
  const engine::Clock& clock_;
};

// Opening the device would hold the first picture back: the loop asks for it once, in the frame
// after the first picture, before that frame's steps (so sounds they start go straight to it).
TEST_F(LoopFixture, OpensTheSoundDeviceOnceInTheFrameAfterTheFirstPicture) {
  auto recording = std::make_unique<DeviceLaterAudio>(*session.engine, *backend);
  DeviceLaterAudio& audio = *recording;
  session.engine->setAudio(std::move(recording));
  app::WindowedLoop loop(session, 0);
  ASSERT_TRUE(loop.frame());
  EXPECT_TRUE(audio.asked.empty());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(loop.frame());
  ASSERT_EQ(audio.asked.size(), 1u);
  EXPECT_EQ(audio.asked[0], std::make_pair(1, uint64_t{1}));
}

}  // namespace
