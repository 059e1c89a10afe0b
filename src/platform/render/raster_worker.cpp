#include "platform/render/raster_worker.h"

#include <SDL.h>

#include <exception>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// The browser build has no threads.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

}  // namespace

RasterWorker::~RasterWorker() {
  dropAll();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool RasterWorker::available() {
  return kThreads;
}

RasterWorker::Result RasterWorker::make(Job& job) {
  Result result;
  try {
    result.surface = job();
    // SDL keeps its error per thread: the reason travels with the result.
    if (!result.surface) result.error = SDL_GetError();
  } catch (const std::exception& e) {
    result.error = e.what();  // out of memory for the file's narrowed copy
  }
  return result;
}

void RasterWorker::submit(std::uint64_t key, Job job) {
  if (!kThreads) return;
  std::unique_lock lock(mutex_);
  if (!thread_.joinable()) startParked(lock);
  if (!entries_.try_emplace(key, Entry{std::move(job)}).second) return;
  queue_.push_back(key);
  if (begun_) changed_.notify_all();
}

void RasterWorker::start() {
  std::lock_guard lock(mutex_);
  begin();
}

void RasterWorker::begin() {
  if (begun_) return;
  begun_ = true;
  changed_.notify_all();
}

void RasterWorker::startParked(std::unique_lock<std::mutex>& lock) {
  // A thread made with work waiting starts on the core of the young process that made it (the
  // kernel judges that core nearly idle) and shares it for tens of milliseconds, which is the
  // whole first frame. One that first waits is woken onto a free core instead.
  try {
    thread_ = std::thread([this] { run(); });
  } catch (const std::system_error&) {
    return;  // No thread to be had: the jobs wait until they are taken, and are made then.
  }
  changed_.wait(lock, [this] { return parked_; });
}

void RasterWorker::run() {
  work();
  // SDL frees a thread's error text and other thread-local data only for threads it made itself.
  SDL_TLSCleanup();
}

void RasterWorker::work() {
  std::unique_lock lock(mutex_);
  parked_ = true;
  changed_.notify_all();
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || (begun_ && !queue_.empty()); });
    if (stopping_) return;
    // The last drawn first: the drawing thread is busy with the first.
    std::uint64_t key = queue_.back();
    queue_.pop_back();
    Entry& entry = entries_.at(key);  // stays put: only take() and dropAll() remove entries
    entry.running = true;
    lock.unlock();
    Result result = make(entry.job);
    lock.lock();
    entry.result = std::move(result);
    entry.running = false;
    entry.done = true;
    changed_.notify_all();
  }
}

std::optional<RasterWorker::Result> RasterWorker::take(std::uint64_t key) {
  std::unique_lock lock(mutex_);
  // The drawing thread is now busy with this one: the worker may go on with the others.
  begin();
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  if (!it->second.running && !it->second.done) {
    // Not started: made here, at once, rather than waiting behind the worker's other jobs.
    std::erase(queue_, key);
    Job job = std::move(it->second.job);
    entries_.erase(it);
    lock.unlock();
    ++taken_;
    return make(job);
  }
  // Being made or made; take() and dropAll() run on one thread, so the entry stays.
  changed_.wait(lock, [&] { return it->second.done; });
  Result result = std::move(it->second.result);
  entries_.erase(it);
  ++taken_;
  return result;
}

void RasterWorker::dropAll() {
  std::unique_lock lock(mutex_);
  queue_.clear();
  begun_ = false;
  changed_.wait(lock, [this] {
    for (const auto& [key, entry] : entries_)
      if (entry.running) return false;
    return true;
  });
  for (auto& [key, entry] : entries_) SDL_FreeSurface(entry.result.surface);
  dropped_ += static_cast<int>(entries_.size());
  entries_.clear();
}

int RasterWorker::waiting() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(entries_.size());
}

}  // namespace engine
