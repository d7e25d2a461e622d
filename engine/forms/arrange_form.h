#pragma once
// The rules of the arrange dialog (TForm17): one of six alignments and one
// of six spacings for the selected objects. The choice counts only when the
// dialog is closed with OK; any other close gives -1 for both.

namespace lbl {

constexpr int kArrangeItemCount = 6;

struct ArrangeChoice {
  int alignment = -1;
  int spacing = -1;
};

class ArrangeForm {
 public:
  // -1 (none) or 0 to 5; other values leave the choice as it is.
  void set_alignment(int index) {
    if (index >= -1 && index < kArrangeItemCount) choice_.alignment = index;
  }
  void set_spacing(int index) {
    if (index >= -1 && index < kArrangeItemCount) choice_.spacing = index;
  }
  ArrangeChoice selected() const { return choice_; }
  // What the caller gets when the dialog closes.
  ArrangeChoice result(bool closed_with_ok) const { return closed_with_ok ? choice_ : ArrangeChoice{}; }

 private:
  ArrangeChoice choice_;
};

}  // namespace lbl
