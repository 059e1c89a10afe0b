#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

struct SDL_Surface;

namespace engine {

// Rasterises pictures on a second thread before the frame asks for them, so that the first
// frame of a screen, which needs every picture at once, rasterises two at a time: while the
// drawing thread rasterises the first picture it draws, this one takes the others, the last
// drawn first. Only surfaces are made here; textures stay with the drawing thread. Each job
// reads only what it was given, which its submitter keeps unchanged until the job is taken or
// dropped. submit, take and dropAll are for one thread, the drawing one. Where there are no
// threads (the browser) nothing is submitted and every picture is rasterised when it is asked
// for, as before.
class RasterWorker {
 public:
  // A surface, or null with the rasteriser's reason.
  struct Result {
    SDL_Surface* surface = nullptr;
    std::string error;
  };
  using Job = std::function<SDL_Surface*()>;

  RasterWorker() = default;
  ~RasterWorker();  // drops what is waiting, waits for the job being made, frees what is unclaimed
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  // Whether submit() takes jobs at all in this build.
  static bool available();

  // Queues a job under `key` (a key already queued or made keeps its first job). Queued jobs wait
  // until the drawing thread starts taking them (or start()): begun at once, the worker would take
  // the first submitted, the very one the drawing thread is about to make itself.
  void submit(std::uint64_t key, Job job);
  // Lets the worker begin with what is queued, and with what is queued after, until dropAll().
  void start();
  // The result of the job under `key`: made here and now if it has not started, waited for if it
  // is being made. Nothing if no job was submitted under the key (or it was dropped).
  std::optional<Result> take(std::uint64_t key);
  // Drops every job not yet taken: the waiting ones are forgotten, the one being made is waited
  // for, the made ones freed. What the jobs read may change after this.
  void dropAll();

  int waiting() const;
  // Jobs taken, and jobs dropped without being taken, since the worker began.
  int taken() const { return taken_; }
  int dropped() const { return dropped_; }

 private:
  struct Entry {
    Job job;
    bool running = false;
    bool done = false;
    Result result;
  };
  void startParked(std::unique_lock<std::mutex>& lock);
  void begin();  // start() with the lock held
  void run();
  void work();
  static Result make(Job& job);

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::deque<std::uint64_t> queue_;  // keys not started, in the order submitted
  bool stopping_ = false;
  bool parked_ = false;          // the thread has begun waiting for jobs
  bool begun_ = false;           // the worker may take queued jobs
  int taken_ = 0, dropped_ = 0;  // only the submitting thread reads and writes them
  std::thread thread_;           // started with the first job, joined by the destructor
};

}  // namespace engine
