#pragma once
// A stop asked for from outside the job (Ctrl-C, SIGTERM): a write waiting
// for a device that takes nothing gives up when the signal interrupts it,
// instead of waiting on, so that the job can end and say what was sent.

namespace lbl {

// Safe to call from a signal handler.
void request_output_stop();
bool output_stop_requested();
void clear_output_stop();

}  // namespace lbl
