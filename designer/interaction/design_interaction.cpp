/*
 * Connects the canvas's mouse signals and the document's undo stack to a mode machine held in
 * mode_ and active_. set_state changes both and emits modeChanged. The selection is kept as a
 * working copy in record_: store_record writes it back through the document and reselects, and
 * publish_lists hands the tool bar its lists through listsChanged. take_selection_again rebuilds
 * the selection after an undo or redo from outside. It does nothing while own_changes_ is above
 * zero, so the class's own handlers (guarded by OwnChange) are not disturbed by the undo-stack
 * signal their changes raise.
 */
#include "interaction/design_interaction.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "app/designer_strings.h"
#include "canvas/design_canvas.h"
#include "canvas/screen_scale.h"
#include "document/label_document.h"
#include "document/object_templates.h"
#include "interaction/area_rule.h"
#include "interaction/arrange_rules.h"
#include "interaction/handle_rules.h"
#include "interaction/interaction_helpers.h"
#include "interaction/resize_rules.h"
#include "interaction/tool_cursors.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl::design {

using namespace detail;

DesignInteraction::DesignInteraction(LabelDocument* document, DesignCanvas* canvas, const StringTable* strings,
                                     LblkitEntryPoints kit, QObject* parent)
    : QObject(parent), document_(document), canvas_(canvas), strings_(strings), kit_(kit) {
  // Kind 100 makes selection_record report nothing selected before the first selection.
  record_.kind = kNothingSelected;
  // The default asks with a modal box over the canvas's window; set_question replaces it.
  question_ = [this](const QString& title, const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::Question, title, text, buttons, canvas_ ? canvas_->window() : nullptr);
    return static_cast<QMessageBox::StandardButton>(box.exec());
  };
  // Undo and redo from the menu change the objects under the selection.
  connect(document_->undo_stack(), &QUndoStack::indexChanged, this, &DesignInteraction::take_selection_again);
  if (canvas_) {
    connect(canvas_, &DesignCanvas::mouseMoved, this, &DesignInteraction::move);
    connect(canvas_, &DesignCanvas::leftPressed, this, &DesignInteraction::press);
    connect(canvas_, &DesignCanvas::leftReleased, this, &DesignInteraction::release);
    connect(canvas_, &DesignCanvas::leftDoubleClicked, this, &DesignInteraction::double_click);
    connect(canvas_, &DesignCanvas::rightPressed, this, &DesignInteraction::right_press);
  }
}

bool DesignInteraction::selected() const {
  // The group mode, or any mode from the line-selected to the object-handle mode.
  return mode_ == kModeGroup || (mode_ >= kModeLineSelected && mode_ <= kModeObjectHandle);
}

void DesignInteraction::set_line_rules(int line_mode, bool straight_lines_only) {
  line_mode_ = line_mode;
  straight_only_ = straight_lines_only;
}

// ---- helpers ----

void DesignInteraction::set_state(int mode, int active) {
  mode_ = mode;
  active_ = active;
  emit modeChanged();
}

void DesignInteraction::show_overlay(const CanvasOverlay& overlay) {
  if (canvas_) canvas_->set_overlay(overlay);
}

void DesignInteraction::clear_overlay() { show_overlay(CanvasOverlay{}); }

void DesignInteraction::set_cursor(const QCursor& cursor) {
  if (canvas_) canvas_->viewport()->setCursor(cursor);
}

QPoint DesignInteraction::to_pixels(int x, int y) const {
  if (!canvas_) return {};
  // Turns dots into window pixels by the canvas's scroll and zoom; without a canvas it gives (0,
  // 0).
  return {pixel_of(x, canvas_->scroll_x(), canvas_->zoom()), pixel_of(y, canvas_->scroll_y(), canvas_->zoom())};
}

ListSource DesignInteraction::list_source() const {
  // The file is kept cached by the reader; this takes it again when it changed.
  config_ = KeyedRecordFile::open(document_->environment().config_path());
  // The ListSource holds only config_'s raw pointer; the mutable member keeps that file alive
  // until the next call.
  return ListSource{config_.get(), document_->environment().fonts, document_->header().printer_type};
}

// QString::toInt gives 0 for text that is not a number, and so does a missing table.
int DesignInteraction::kit_language() const { return strings_ ? strings_->text(text::kLanguageOffset).toInt() : 0; }

std::string DesignInteraction::text_bytes(int number) const {
  return strings_ ? qstring_to_big5(strings_->text(number)) : std::string{};
}

bool DesignInteraction::straight(Qt::KeyboardModifiers modifiers) const {
  // Shift forces a straight line, and so does the printer model's rule.
  return (modifiers & Qt::ShiftModifier) || straight_only_;
}

int DesignInteraction::current_index() const {
  const int i = document_->current();
  // -1 when the document's current index is out of range.
  return i >= 0 && i < document_->count() ? i : -1;
}

void DesignInteraction::take_selection_again() {
  if (own_changes_ > 0) return;
  if (mode_ == kModeGroup) {
    refresh_group_lists();
    return;
  }
  // Tools and the idle mode have no selection to take again.
  if (mode_ < kModeLineSelected || mode_ > kModeObjectHandle) return;
  const int index = current_index();
  // If the object still exists it is reselected with lists refilled from its changed values;
  // otherwise the mode ends.
  if (index >= 0)
    select_step(index, true);
  else
    end_mode();
}

// ---- modes ----

void DesignInteraction::end_mode() {
  const OwnChange own(own_changes_);
  // The guard is built before this early return, so the return needs no special handling.
  if (mode_ == kModeIdle && active_ == kActiveNone) return;
  set_cursor(QCursor(Qt::ArrowCursor));
  dragging_ = false;
  left_down_ = false;
  reference_ = -1;
  mode_ = kModeIdle;
  active_ = kActiveNone;
  record_ = LabelObject{};
  record_.kind = kNothingSelected;
  // The record is reset first and then set to kind 100, matching the constructor's "nothing
  // selected" state.
  document_->clear_selection();
  if (canvas_) {
    CanvasMarks marks = canvas_->marks();
    // The arrange reference mark is cleared along with the selection.
    marks.arrange_reference = -1;
    canvas_->set_marks(marks);
  }
  clear_overlay();
  publish_lists(empty_lists());
  emit statusMessage(QString());
  emit modeChanged();
}

void DesignInteraction::set_mode(int mode, int active) { set_state(mode, active); }

void DesignInteraction::set_active_command(int active) {
  active_ = active;
  emit modeChanged();
}

void DesignInteraction::start_tool(int command) {
  const OwnChange own(own_changes_);
  end_mode();
  // An unknown command returns here, after end_mode has left the window idle.
  int mode = 0;
  switch (command) {
    case kCmdLineTool: mode = line_mode_ == 0 ? kModeBoxTool : kModeLineTool; break;
    case kCmdBoxTool: mode = kModeBoxTool; break;
    case kCmdTextTool: mode = kModeTextTool; break;
    case kCmdPictureTool: mode = kModePictureTool; break;
    case kCmdBarcodeTool: mode = kModeBarcodeTool; break;
    case kCmdPdf417Tool: mode = kModePdf417Tool; break;
    case kCmdTextBlockTool: mode = kModeTextBlockTool; break;
    default: return;
  }
  // Under line mode 0 the line tool runs in the box tool's mode, but the active command still
  // reads as the line tool.
  const int active = command == kCmdLineTool ? kModeLineTool : mode;
  // The line and box tools prepare the object they draw.
  if (command == kCmdLineTool || command == kCmdBoxTool) {
    TemplateOptions options;
    options.line_mode = line_mode_;
    options.line_thickness = line_thickness_;
    // The drawn object is prepared at (0, 0); the point is not taken here.
    record_ = make_object(command == kCmdLineTool ? ObjectTemplate::Line : ObjectTemplate::Box, 0, 0, options);
  }
  dragging_ = false;
  clear_overlay();
  set_cursor(tool_cursor(cursor_of_command(command)));
  set_state(mode, active);
}

// ---- the selection ----

void DesignInteraction::publish_lists(const SelectionLists& lists) {
  const std::string value = lists_.value;
  lists_ = lists;
  // With keep_value the value text shown before survives the refill.
  if (lists.keep_value) lists_.value = value;
  emit listsChanged();
}

// The kinds without lists (PDF417, pictures, lines, bars, boxes) show them
// empty and disabled rather than those of the object selected before, whose
// value the field would otherwise still show.
void DesignInteraction::fill_one() {
  const std::optional<SelectionLists> lists = fill_lists(record_, list_source());
  publish_lists(lists ? *lists : empty_lists());
}

void DesignInteraction::select_step(int index, bool fill) {
  if (index < 0 || index >= document_->count()) {
    end_mode();
    return;
  }
  document_->select_object(index);
  record_ = document_->object(index);
  drag_ = drag_rect_of(record_);
  // The bitmap size is remembered to tell a resize from a move.
  if (record_.is_bitmap_object()) {
    // The size is stored only for bitmap objects; for other kinds the earlier values stay.
    size_w0_ = drag_.right - drag_.left;
    size_h0_ = drag_.bottom - drag_.top;
  }
  dragging_ = false;
  hit_ = kNoHandle;
  if (fill) fill_one();
  clear_overlay();
  // A line gets the line-selected mode, with its own handles; every other kind gets the object
  // mode.
  const int mode = line_selected() ? kModeLineSelected : kModeObjectSelected;
  set_state(mode, mode);
}

void DesignInteraction::refresh_group_lists() {
  // The group's shared properties come from the document's merged record.
  record_ = document_->selection_record();
  publish_lists(fill_group_lists(record_, document_->group_editable(), list_source()));
}

void DesignInteraction::select_group_step(std::vector<int> group) {
  document_->select_group(std::move(group));
  refresh_group_lists();
  clear_overlay();
  set_state(kModeGroup, kModeGroup);
}

void DesignInteraction::store_record(bool fill) {
  const int index = current_index();
  if (index < 0) return;
  // The object is stored only when the record differs from it. The reselect then reloads record_
  // from the document.
  if (!same_object(record_, document_->object(index))) document_->store_object(index, record_);
  select_step(index, fill);
}

}  // namespace lbl::design
