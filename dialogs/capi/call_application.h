#pragma once
// The Qt application an entry point runs under: the caller's when it has
// one, otherwise one created for the call and destroyed when it returns, on
// the display the environment names.

#include <memory>

class QApplication;

namespace lbl {

class CallApplication {
 public:
  // With a language offset (0, 400, 800), Qt's own texts follow it for the
  // call.
  explicit CallApplication(int language_offset = -1);
  ~CallApplication();
  CallApplication(const CallApplication&) = delete;
  CallApplication& operator=(const CallApplication&) = delete;

  // False when the caller runs a Qt application without widgets, or none
  // could be created (no display): no dialog can be shown.
  bool usable() const;
  bool created_here() const { return own_ != nullptr; }

 private:
  std::unique_ptr<QApplication> own_;
};

// For callers that cannot click (a C test program): with LBLKIT_CLOSE_DIALOG
// set to "accept" or "reject", each modal dialog that opens during a call in
// an application created here is accepted, or closed as by its close box,
// once it shows.
void arm_close_hook();

}  // namespace lbl
