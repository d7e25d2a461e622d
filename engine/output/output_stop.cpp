/*
 * Holds one process-wide stop flag that signal handlers set and blocking writes poll;
 * clear_output_stop sets it back to false.
 */
#include "output/output_stop.h"

#include <atomic>

namespace lbl {

namespace {

std::atomic<bool> stop_requested{false};
// A signal handler may only touch a lock-free atomic, so the build fails where bool is not
// lock-free.
static_assert(std::atomic<bool>::is_always_lock_free, "set from signal handlers");

}  // namespace

void request_output_stop() { stop_requested.store(true, std::memory_order_relaxed); }
bool output_stop_requested() { return stop_requested.load(std::memory_order_relaxed); }
void clear_output_stop() { stop_requested.store(false, std::memory_order_relaxed); }

}  // namespace lbl
