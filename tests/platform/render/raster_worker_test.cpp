#include "platform/render/raster_worker.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

SDL_Surface* surfaceOfWidth(int width) {
  return SDL_CreateRGBSurfaceWithFormat(0, width, 1, 32, SDL_PIXELFORMAT_ABGR8888);
}

// Holds a job on the worker until released, so a test knows what is running where.
class Gate {
 public:
  void wait() {
    std::unique_lock lock(mutex_);
    entered_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }
  void waitUntilEntered() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return entered_; });
  }
  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool entered_ = false, open_ = false;
};

class RasterWorkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!RasterWorker::available()) GTEST_SKIP() << "no threads in this build";
  }
};

// Every key gets its own job's surface, in whatever order the results are taken, and a key taken
// once is gone.
TEST_F(RasterWorkerTest, EachKeyGetsItsOwnJobsRasterOnce) {
  RasterWorker worker;
  for (int i = 1; i <= 12; ++i)
    worker.submit(static_cast<std::uint64_t>(i), [i] { return surfaceOfWidth(i); });
  worker.submit(5, [] { return surfaceOfWidth(500); });  // a key already queued keeps its first job
  for (int i : {7, 1, 12, 5, 2, 3, 11, 4, 6, 10, 8, 9}) {
    std::optional<RasterWorker::Result> made = worker.take(static_cast<std::uint64_t>(i));
    ASSERT_TRUE(made.has_value()) << i;
    ASSERT_NE(made->surface, nullptr) << i;
    EXPECT_EQ(made->surface->w, i);
    SDL_FreeSurface(made->surface);
    EXPECT_FALSE(worker.take(static_cast<std::uint64_t>(i)).has_value()) << i;
  }
  EXPECT_FALSE(worker.take(99).has_value());  // never submitted
  EXPECT_EQ(worker.waiting(), 0);
}

// The worker takes the last submitted first; a job it has not started is made by the thread that
// asks for it, without waiting for the worker.
TEST_F(RasterWorkerTest, AJobNotStartedIsMadeByTheThreadThatAsks) {
  RasterWorker worker;
  Gate gate;
  std::thread::id madeOn;
  worker.submit(2, [&gate] {
    gate.wait();
    return surfaceOfWidth(2);
  });
  worker.start();
  gate.waitUntilEntered();  // the worker is on job 2
  worker.submit(1, [&madeOn] {
    madeOn = std::this_thread::get_id();
    return surfaceOfWidth(1);
  });
  std::optional<RasterWorker::Result> first = worker.take(1);
  ASSERT_TRUE(first && first->surface);
  EXPECT_EQ(madeOn, std::this_thread::get_id());
  SDL_FreeSurface(first->surface);
  gate.open();
  std::optional<RasterWorker::Result> second = worker.take(2);  // waits for the worker
  ASSERT_TRUE(second && second->surface);
  EXPECT_EQ(second->surface->w, 2);
  SDL_FreeSurface(second->surface);
}

// Queued jobs wait for the drawing thread to take one: the first submitted is the first it draws,
// so the worker must leave that one to it, however long the thread takes to get there.
TEST_F(RasterWorkerTest, TheFirstJobIsLeftToTheThreadThatSubmittedIt) {
  RasterWorker worker;
  std::thread::id firstMadeOn;
  worker.submit(1, [&firstMadeOn] {
    firstMadeOn = std::this_thread::get_id();
    return surfaceOfWidth(1);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(30));  // time enough for an eager worker
  worker.submit(2, [] { return surfaceOfWidth(2); });
  for (std::uint64_t key : {1, 2}) {
    std::optional<RasterWorker::Result> made = worker.take(key);
    ASSERT_TRUE(made && made->surface) << key;
    SDL_FreeSurface(made->surface);
  }
  EXPECT_EQ(firstMadeOn, std::this_thread::get_id());
}

// A job that fails on the worker hands its reason to the thread that takes it (SDL keeps errors
// per thread); one that throws gives the exception's message instead of ending the program.
TEST_F(RasterWorkerTest, AFailureComesWithItsReason) {
  RasterWorker worker;
  Gate gate;
  worker.submit(1, [] {
    SDL_SetError("the file is broken");
    return static_cast<SDL_Surface*>(nullptr);
  });
  worker.submit(2, []() -> SDL_Surface* { throw std::bad_alloc(); });
  worker.submit(3, [&gate] {  // taken first by the worker: 1 and 2 are made here or there
    gate.wait();
    return surfaceOfWidth(3);
  });
  gate.open();
  SDL_ClearError();
  std::optional<RasterWorker::Result> broken = worker.take(1);
  ASSERT_TRUE(broken.has_value());
  EXPECT_EQ(broken->surface, nullptr);
  EXPECT_EQ(broken->error, "the file is broken");
  std::optional<RasterWorker::Result> thrown = worker.take(2);
  ASSERT_TRUE(thrown.has_value());
  EXPECT_EQ(thrown->surface, nullptr);
  EXPECT_FALSE(thrown->error.empty());
  std::optional<RasterWorker::Result> fine = worker.take(3);
  ASSERT_TRUE(fine && fine->surface);
  SDL_FreeSurface(fine->surface);
}

// Dropping waits for the job being made and frees what nobody took (the sanitizer build sees a
// leak otherwise); the worker goes on with jobs submitted after. Destroyed with jobs waiting and
// one running, the worker joins its thread without making the rest.
TEST_F(RasterWorkerTest, DroppingAndStoppingWaitForTheRunningJobOnly) {
  std::atomic<int> made{0};
  {
    RasterWorker worker;
    Gate gate;
    worker.submit(4, [&gate, &made] {
      gate.wait();
      ++made;
      return surfaceOfWidth(4);
    });
    worker.start();
    gate.waitUntilEntered();
    for (int i = 1; i <= 3; ++i)
      worker.submit(static_cast<std::uint64_t>(i), [&made, i] {
        ++made;
        return surfaceOfWidth(i);
      });
    std::thread opener([&gate] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      gate.open();
    });
    worker.dropAll();  // returns once job 4 is made; 1 to 3 were never started
    opener.join();
    EXPECT_EQ(made.load(), 1);
    EXPECT_EQ(worker.waiting(), 0);
    EXPECT_FALSE(worker.take(4).has_value());

    worker.submit(5, [] { return surfaceOfWidth(5); });
    std::optional<RasterWorker::Result> later = worker.take(5);
    ASSERT_TRUE(later && later->surface);
    SDL_FreeSurface(later->surface);

    Gate last;
    worker.submit(7, [&last] {
      last.wait();
      return surfaceOfWidth(7);
    });
    last.waitUntilEntered();
    worker.submit(6, [] { return surfaceOfWidth(6); });
    last.open();
  }  // destroyed here: job 6 dropped, 7 waited for, the thread joined
  SUCCEED();
}

}  // namespace
}  // namespace engine
