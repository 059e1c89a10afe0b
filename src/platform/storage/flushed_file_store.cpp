/*
 * Two flags merge overlapping requests; both are updated before start_() runs, so it may call
 * finished() directly.
 */
#include "platform/storage/flushed_file_store.h"

namespace engine {

void FlushQueue::request() {
  if (inFlight_) {
    pending_ = true;
    return;
  }
  inFlight_ = true;
  start_();
}

void FlushQueue::finished() {
  inFlight_ = false;
  if (!pending_) return;
  pending_ = false;
  request();
}

}  // namespace engine
