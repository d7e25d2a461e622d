#include "interaction/design_interaction.h"

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/designer_strings.h"
#include "canvas/design_canvas.h"
#include "canvas/screen_scale.h"
#include "document/label_document.h"
#include "document/object_templates.h"
#include "interaction/area_rule.h"
#include "interaction/arrange_rules.h"
#include "interaction/handle_rules.h"
#include "interaction/resize_rules.h"
#include "interaction/tool_cursors.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl::design {

namespace {

// The file names lblkit takes and gives back hold at most this many bytes.
constexpr std::size_t kNameBytes = 260;

bool one_click_tool(int active) {
  return active == kActiveReverseTool || active == kActiveRotateTool || active == kActiveDataKindTool;
}

bool placement_mode(int mode) {
  return mode == kModeTextTool || mode == kModePictureTool || mode == kModeBarcodeTool || mode == kModePdf417Tool ||
         mode == kModeTextBlockTool;
}

bool crosshair_mode(int mode) {
  return mode == kModeLineTool || mode == kModeBoxTool || mode == kModeLineDrag || mode == kModeBoxDrag ||
         placement_mode(mode);
}

// Kinds whose bitmap size the selection remembers to tell a resize from a
// move.
bool sized_kind(const LabelObject& o) { return o.kind >= 0 && o.kind <= 5; }

// Marks the interaction's own edits of the document while a handler runs:
// only steps done or undone from outside make it take the selection again.
class OwnChange {
 public:
  explicit OwnChange(int& depth) : depth_(depth) { ++depth_; }
  ~OwnChange() { --depth_; }
  OwnChange(const OwnChange&) = delete;
  OwnChange& operator=(const OwnChange&) = delete;

 private:
  int& depth_;
};

bool same_object(const LabelObject& a, const LabelObject& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

Bounds drag_rect_of(const LabelObject& o) {
  if (o.is_shape()) return {o.x, o.y, o.x_end, o.y_end};
  return object_box(o);
}

QRect rect_of(const Bounds& b) { return QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)); }

std::string file_name_bytes(const std::filesystem::path& path) {
  return QFile::encodeName(QString::fromStdString(path.string())).toStdString();
}

}  // namespace

DesignInteraction::DesignInteraction(LabelDocument* document, DesignCanvas* canvas, const StringTable* strings,
                                     LblkitEntryPoints kit, QObject* parent)
    : QObject(parent), document_(document), canvas_(canvas), strings_(strings), kit_(kit) {
  record_.kind = kNothingSelected;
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
  return {pixel_of(x, canvas_->scroll_x(), canvas_->zoom()), pixel_of(y, canvas_->scroll_y(), canvas_->zoom())};
}

ListSource DesignInteraction::list_source() const {
  // The file is kept cached by the reader; this takes it again when it changed.
  config_ = KeyedRecordFile::open(document_->environment().config_path());
  return ListSource{config_.get(), document_->environment().fonts, document_->header().printer_type};
}

int DesignInteraction::kit_language() const { return strings_ ? strings_->text(text::kLanguageOffset).toInt() : 0; }

std::string DesignInteraction::text_bytes(int number) const {
  return strings_ ? qstring_to_big5(strings_->text(number)) : std::string{};
}

bool DesignInteraction::straight(Qt::KeyboardModifiers modifiers) const {
  return (modifiers & Qt::ShiftModifier) || straight_only_;
}

int DesignInteraction::current_index() const {
  const int i = document_->current();
  return i >= 0 && i < document_->count() ? i : -1;
}

void DesignInteraction::take_selection_again() {
  if (own_changes_ > 0) return;
  if (mode_ == kModeGroup) {
    refresh_group_lists();
    return;
  }
  if (mode_ < kModeLineSelected || mode_ > kModeObjectHandle) return;
  const int index = current_index();
  if (index >= 0)
    select_step(index, true);
  else
    end_mode();
}

// ---- modes ----

void DesignInteraction::end_mode() {
  const OwnChange own(own_changes_);
  if (mode_ == kModeIdle && active_ == kActiveNone) return;
  set_cursor(QCursor(Qt::ArrowCursor));
  dragging_ = false;
  left_down_ = false;
  reference_ = -1;
  mode_ = kModeIdle;
  active_ = kActiveNone;
  record_ = LabelObject{};
  record_.kind = kNothingSelected;
  document_->clear_selection();
  if (canvas_) {
    CanvasMarks marks = canvas_->marks();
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
  const int active = command == kCmdLineTool ? kModeLineTool : mode;
  // The line and box tools prepare the object they draw.
  if (command == kCmdLineTool || command == kCmdBoxTool) {
    TemplateOptions options;
    options.line_mode = line_mode_;
    options.line_thickness = line_thickness_;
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
  if (lists.keep_value) lists_.value = value;
  emit listsChanged();
}

void DesignInteraction::fill_one() {
  if (std::optional<SelectionLists> lists = fill_lists(record_, list_source())) publish_lists(*lists);
}

void DesignInteraction::select_step(int index, bool fill) {
  if (index < 0 || index >= document_->count()) {
    end_mode();
    return;
  }
  document_->select_object(index);
  record_ = document_->object(index);
  drag_ = drag_rect_of(record_);
  if (sized_kind(record_)) {
    size_w0_ = drag_.right - drag_.left;
    size_h0_ = drag_.bottom - drag_.top;
  }
  dragging_ = false;
  hit_ = kNoHandle;
  if (fill) fill_one();
  clear_overlay();
  const int mode = line_selected() ? kModeLineSelected : kModeObjectSelected;
  set_state(mode, mode);
}

void DesignInteraction::refresh_group_lists() {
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
  if (!same_object(record_, document_->object(index))) document_->store_object(index, record_);
  select_step(index, fill);
}

// ---- mouse ----

void DesignInteraction::press(QPoint pixel, Qt::KeyboardModifiers modifiers) {
  const OwnChange own(own_changes_);
  left_down_ = true;
  if (!document_->loaded()) {
    end_mode();
    return;
  }
  const QPoint q = canvas_ ? canvas_->label_point(pixel) : pixel;
  // The second press of a double-click lands where the first release was;
  // a press there later is a new click.
  if (mode_ == kModeIdle && last_release_ && last_release_->contains(pixel) && release_clock_.isValid() &&
      release_clock_.elapsed() <= QApplication::doubleClickInterval())
    return;
  if (placement_mode(mode_)) {
    place(q);
    return;
  }
  switch (mode_) {
    case kModeGroup:
      if (modifiers & Qt::ControlModifier) {
        toggle_group_member(q);
        return;
      }
      if (std::optional<int> hit =
              group_object_at(document_->objects(), document_->count(), document_->group(), q.x(), q.y())) {
        reference_ = *hit;
        press_ = pixel;
        group_start_ = group_end_ = q;
        dragging_ = true;
        return;
      }
      end_mode();
      break;
    case kModeLineSelected:
    case kModeObjectSelected:
      if (start_handle_drag(q)) return;
      end_mode();
      break;
    case kModeLineTool:
    case kModeBoxTool:
      set_state(mode_ + 100, active_);
      if (!dragging_) {
        drag_ = {q.x(), q.y(), q.x(), q.y()};
        dragging_ = true;
      }
      return;
    default: break;
  }
  if (mode_ == kModeIdle) press_idle(pixel, q, modifiers);
}

bool DesignInteraction::start_handle_drag(QPoint q) {
  const int handle = hit_handle(drag_, line_selected(), q.x(), q.y());
  if (handle == kNoHandle) return false;
  start_ = drag_;
  press_ = q;
  hit_ = handle;
  const int mode = mode_ + 2;
  set_state(mode, mode);
  return true;
}

void DesignInteraction::press_idle(QPoint, QPoint q, Qt::KeyboardModifiers modifiers) {
  const std::optional<int> hit = document_->hit_object(q.x(), q.y());
  if (one_click_tool(active_)) {
    if (hit && document_->object(*hit).kind >= 0 && document_->object(*hit).kind <= 6) {
      document_->select_object(*hit);
      record_ = document_->object(*hit);
      set_state(active_, active_);
    }
    return;
  }
  if (!(modifiers & Qt::ControlModifier) && hit) {
    select_step(*hit, true);
    if (!start_handle_drag(q)) end_mode();
    return;
  }
  if (document_->count() > 0) {
    drag_ = {q.x(), q.y(), q.x(), q.y()};
    dragging_ = true;
    set_state(kModeAreaDrag, active_);
  }
}

void DesignInteraction::toggle_group_member(QPoint q) {
  const std::optional<int> hit = document_->hit_object(q.x(), q.y());
  if (!hit) return;
  std::vector<int> group = document_->group();
  if (document_->is_selected(*hit))
    std::erase(group, *hit);
  else
    group.push_back(*hit);
  std::sort(group.begin(), group.end());
  document_->select_group(group);
  refresh_group_lists();
}

void DesignInteraction::place(QPoint q) {
  if (mode_ == kModePictureTool) {
    place_picture(q);
    return;
  }
  const ObjectTemplate kind = mode_ == kModeBarcodeTool     ? ObjectTemplate::Barcode
                              : mode_ == kModePdf417Tool    ? ObjectTemplate::Pdf417
                              : mode_ == kModeTextBlockTool ? ObjectTemplate::TextBlock
                                                            : ObjectTemplate::Text;
  const int index = document_->append_object(make_object(kind, q.x(), q.y()));
  if (index < 0) {
    end_mode();
    return;
  }
  record_ = document_->object(index);
}

void DesignInteraction::place_picture(QPoint q) {
  LabelObject picture = make_object(ObjectTemplate::Picture, q.x(), q.y());
  picture.bounds[0] = q.x();
  picture.bounds[1] = q.y();
  if (!run_property_dialog(picture) || document_->count() >= kMaxObjects) {
    end_mode();
    return;
  }
  const int index = document_->append_object(picture);
  if (index < 0) {
    end_mode();
    return;
  }
  select_step(index, true);
}

void DesignInteraction::move(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  const OwnChange own(own_changes_);
  if (!document_->loaded()) return;
  const QPoint q = canvas_ ? canvas_->label_point(pixel) : pixel;
  if (crosshair_mode(mode_) && canvas_) {
    CanvasOverlay overlay = canvas_->overlay();
    overlay.crosshair = pixel;
    show_overlay(overlay);
  }
  if (mode_ == kModeLineSelected || mode_ == kModeObjectSelected)
    set_cursor(QCursor(handle_cursor(line_selected(), hit_handle(drag_, line_selected(), q.x(), q.y()))));
  const bool left = buttons & Qt::LeftButton;
  if (mode_ == kModeGroup && !left) {
    const bool over =
        group_object_at(document_->objects(), document_->count(), document_->group(), q.x(), q.y()).has_value();
    set_cursor(QCursor(over ? Qt::SizeAllCursor : Qt::ArrowCursor));
  }
  if (left) drag_step(pixel, q, modifiers);
}

void DesignInteraction::drag_step(QPoint, QPoint q, Qt::KeyboardModifiers modifiers) {
  switch (mode_) {
    case kModeAreaDrag: {
      drag_.right = q.x();
      drag_.bottom = q.y();
      CanvasOverlay overlay;
      overlay.area = rect_of(normalised(drag_));
      show_overlay(overlay);
      break;
    }
    case kModeGroup:
      if (dragging_ && !(modifiers & Qt::ControlModifier)) group_drag_step(q);
      break;
    case kModeLineDrag:
    case kModeBoxDrag: {
      drag_.right = q.x();
      drag_.bottom = q.y();
      if (mode_ == kModeLineDrag && straight(modifiers)) straighten_line(drag_);
      CanvasOverlay overlay;
      if (mode_ == kModeLineDrag)
        overlay.rubber_line = QLine(drag_.left, drag_.top, drag_.right, drag_.bottom);
      else
        overlay.rubber_box = rect_of(normalised(drag_));
      overlay.crosshair = to_pixels(drag_.right, drag_.bottom);
      show_overlay(overlay);
      break;
    }
    case kModeLineHandle:
    case kModeObjectHandle: handle_drag_step(q, straight(modifiers)); break;
    default: break;
  }
}

void DesignInteraction::handle_drag_step(QPoint q, bool straight_line) {
  dragging_ = true;
  const bool line = mode_ == kModeLineHandle;
  drag_ = drag_handle(start_, line, hit_, press_.x(), press_.y(), q.x(), q.y());
  if (line && straight_line) straighten_line(drag_);
  CanvasOverlay overlay;
  overlay.shows_selection = true;
  if (line)
    overlay.drag_line = QLine(drag_.left, drag_.top, drag_.right, drag_.bottom);
  else
    overlay.drag_box = rect_of(normalised(drag_));
  for (const Bounds& h : selection_handles(drag_, line)) {
    if (!line && h == drag_) continue;  // the move handle is the outline itself
    overlay.handles.push_back(QPoint(h.left + kHandleHalf, h.top + kHandleHalf));
  }
  // The crosshair marks what the drag places.
  QPoint mark(drag_.left, drag_.top);
  const bool moving = (line && hit_ == kLineMove) || (!line && hit_ == kMoveHandle);
  if (!moving) {
    const Bounds h = selection_handles(drag_, line)[static_cast<std::size_t>(hit_)];
    mark = QPoint(h.left + kHandleHalf, h.top + kHandleHalf);
  } else if (!line && record_.kind >= 0 && record_.kind <= 3) {
    int x = 0, y = 0;
    anchor_from_bounds(document_->anchor_rule(), record_.rotation, normalised(drag_), x, y);
    mark = QPoint(x, y);
  }
  overlay.crosshair = to_pixels(mark.x(), mark.y());
  show_overlay(overlay);
}

void DesignInteraction::group_drag_step(QPoint q) {
  group_end_ = q;
  const int dx = group_end_.x() - group_start_.x(), dy = group_end_.y() - group_start_.y();
  CanvasOverlay overlay;
  overlay.shows_selection = true;
  int left = INT32_MAX, top = INT32_MAX;
  for (int i : document_->group()) {
    const LabelObject& o = document_->object(i);
    if (o.is(ObjectKind::Line)) {
      overlay.outline_lines.push_back(QLine(o.x + dx, o.y + dy, o.x_end + dx, o.y_end + dy));
      left = std::min({left, o.x + dx, o.x_end + dx});
      top = std::min({top, o.y + dy, o.y_end + dy});
      continue;
    }
    const Bounds b = object_box(o);
    const Bounds moved{b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
    overlay.outlines.push_back(rect_of(moved));
    left = std::min(left, moved.left);
    top = std::min(top, moved.top);
  }
  if (left != INT32_MAX) overlay.crosshair = to_pixels(left, top);
  show_overlay(overlay);
}

void DesignInteraction::release(QPoint pixel, Qt::KeyboardModifiers modifiers) {
  const OwnChange own(own_changes_);
  const bool was_down = left_down_;
  left_down_ = false;
  if (!document_->loaded()) return;
  const QPoint q = canvas_ ? canvas_->label_point(pixel) : pixel;

  if (one_click_tool(active_)) {
    if (mode_ == kModeIdle) {
      end_mode();
      return;
    }
    const int index = current_index();
    const StepEdit edit = active_ == kActiveReverseTool  ? StepEdit::Reverse
                          : active_ == kActiveRotateTool ? StepEdit::Rotate
                                                         : StepEdit::DataKind;
    if (index >= 0) document_->step_edit_object(index, edit);
    document_->clear_selection();
    record_ = LabelObject{};
    record_.kind = kNothingSelected;
    set_state(kModeIdle, active_);
    return;
  }
  if (mode_ == kModeTextTool || mode_ == kModeBarcodeTool || mode_ == kModePdf417Tool || mode_ == kModeTextBlockTool) {
    const int index = current_index();
    if (index >= 0) select_step(index, true);
    return;
  }
  // The release point counts as the last position of the drag.
  if (was_down) drag_step(pixel, q, modifiers);
  switch (mode_) {
    case kModeGroup:
      if (!(modifiers & Qt::ControlModifier) && dragging_) finish_group_move(pixel);
      break;
    case kModeAreaDrag: finish_area(); break;
    case kModeLineHandle:
    case kModeObjectHandle:
      if (q != press_)
        finish_handle_drag();
      else
        cycle_selection(q);
      break;
    case kModeLineDrag:
    case kModeBoxDrag: finish_new_shape(); break;
    default: break;
  }
  last_release_ = QRect(pixel - QPoint(1, 1), pixel + QPoint(1, 1));
  release_clock_.start();
}

void DesignInteraction::finish_group_move(QPoint pixel) {
  dragging_ = false;
  if (pixel != press_) {
    const int dx = group_end_.x() - group_start_.x(), dy = group_end_.y() - group_start_.y();
    document_->end_move_run();
    if (dx != 0 || dy != 0) document_->move_selection(dx, dy);
    document_->end_move_run();
    refresh_group_lists();
  }
  set_cursor(QCursor(Qt::ArrowCursor));
  clear_overlay();
  set_state(kModeGroup, active_);
}

void DesignInteraction::finish_area() {
  dragging_ = false;
  std::vector<int> taken = objects_in_area(document_->objects(), document_->count(), normalised(drag_));
  clear_overlay();
  if (taken.empty()) {
    end_mode();
    return;
  }
  select_group_step(std::move(taken));
}

void DesignInteraction::finish_handle_drag() {
  const int index = current_index();
  if (index < 0) {
    end_mode();
    return;
  }
  LabelObject r = record_;
  if (r.is_shape()) {
    if (too_small(drag_)) {
      select_step(index, true);
      return;
    }
    if (r.is(ObjectKind::Line))
      adjust_line(r, drag_);
    else
      adjust_box(r, drag_);
    record_ = r;
    store_record(true);
    return;
  }
  const Bounds b = normalised(drag_);
  place_at_bounds(r, b, document_->anchor_rule());
  const int w = b.right - b.left, h = b.bottom - b.top;
  if (w != size_w0_ || h != size_h0_) resize_object(r, w, h, size_w0_, size_h0_);
  record_ = r;
  store_record(true);
}

void DesignInteraction::cycle_selection(QPoint q) {
  if (std::optional<int> next =
          next_object_at(document_->objects(), document_->count(), current_index(), q.x(), q.y())) {
    select_step(*next, true);
    return;
  }
  clear_overlay();
  const int mode = line_selected() ? kModeLineSelected : kModeObjectSelected;
  set_state(mode, mode);
}

void DesignInteraction::finish_new_shape() {
  TemplateOptions options;
  options.line_mode = line_mode_;
  options.line_thickness = line_thickness_;
  const bool line_tool = active_ == kModeLineTool;
  LabelObject r = make_object(line_tool ? ObjectTemplate::Line : ObjectTemplate::Box, drag_.left, drag_.top, options);
  if (r.is(ObjectKind::Line))
    adjust_line(r, drag_);
  else
    adjust_box(r, drag_);
  r.gap = line_thickness_;
  dragging_ = false;
  const bool small = too_small(drag_);
  end_mode();
  if (!small) document_->append_object(r);
  document_->clear_selection();
}

void DesignInteraction::double_click(QPoint pixel, Qt::KeyboardModifiers) {
  const OwnChange own(own_changes_);
  if (!document_->loaded()) return;
  const QPoint q = canvas_ ? canvas_->label_point(pixel) : pixel;
  if (mode_ == kModeGroup) {
    if (!document_->group_editable()) return;
    if (std::optional<int> hit =
            group_object_at(document_->objects(), document_->count(), document_->group(), q.x(), q.y()))
      copy_to_group(*hit);
    return;
  }
  if (mode_ < kModeLineSelected || mode_ > kModeObjectHandle) return;
  if (current_index() < 0) return;
  dragging_ = false;
  LabelObject r = record_;
  if (run_property_dialog(r)) {
    record_ = r;
    store_record(true);
  } else {
    select_step(current_index(), true);
  }
}

void DesignInteraction::copy_to_group(int from) {
  const LabelObject source = document_->object(from);
  QUndoStack* stack = document_->undo_stack();
  stack->beginMacro(QStringLiteral("group properties"));
  for (int i : std::vector<int>(document_->group())) {
    LabelObject o = document_->object(i);
    o.font = source.font;
    std::memcpy(o.font_name, source.font_name, sizeof o.font_name);
    o.width = source.width;
    o.height = source.height;
    o.guard = source.guard;
    o.readable = source.readable;
    o.readable_position = source.readable_position;
    o.bold = source.bold;
    o.gap = source.gap;
    if (o.is(ObjectKind::Barcode)) o.narrow = source.narrow;
    if (!same_object(o, document_->object(i))) document_->store_object(i, o);
  }
  stack->endMacro();
  refresh_group_lists();
  press_ = QPoint(-1, -1);
}

void DesignInteraction::right_press(QPoint pixel, Qt::KeyboardModifiers) {
  const OwnChange own(own_changes_);
  if (mode_ == kModeGroup && document_->loaded()) {
    const QPoint q = canvas_ ? canvas_->label_point(pixel) : pixel;
    if (std::optional<int> hit =
            group_object_at(document_->objects(), document_->count(), document_->group(), q.x(), q.y())) {
      arrange_group(pixel, *hit);
      return;
    }
  }
  end_mode();
}

void DesignInteraction::arrange_group(QPoint pixel, int reference) {
  reference_ = reference;
  CanvasMarks marks;
  if (canvas_) {
    marks = canvas_->marks();
    marks.arrange_reference = reference;
    canvas_->set_marks(marks);
  }
  int x = pixel.x(), y = pixel.y();
  if (canvas_) {
    const QPoint screen = canvas_->viewport()->mapToGlobal(pixel);
    x = screen.x();
    y = screen.y();
  }
  if (kit_.arrange) kit_.arrange(&x, &y, kit_language());
  const std::vector<int>& group = document_->group();
  std::vector<Bounds> bounds;
  int reference_position = -1;
  for (int i : group) {
    if (i == reference) reference_position = static_cast<int>(bounds.size());
    const LabelObject& o = document_->object(i);
    bounds.push_back(o.is_shape() ? Bounds{o.x, o.y, o.x_end, o.y_end} : object_box(o));
  }
  if (x != -1) align_group(bounds, reference_position, x);
  if (y != -1) space_group(bounds, y);
  if (x != -1 || y != -1) move_group_to(bounds);
  if (canvas_) {
    marks.arrange_reference = -1;
    canvas_->set_marks(marks);
  }
  reference_ = -1;
}

void DesignInteraction::move_group_to(const std::vector<Bounds>& bounds) {
  const std::vector<int> group = document_->group();
  QUndoStack* stack = document_->undo_stack();
  document_->end_move_run();
  stack->beginMacro(QStringLiteral("arrange"));
  for (std::size_t k = 0; k < group.size() && k < bounds.size(); ++k) {
    const LabelObject& o = document_->object(group[k]);
    const Bounds before = o.is_shape() ? Bounds{o.x, o.y, o.x_end, o.y_end} : object_box(o);
    const int dx = bounds[k].left - before.left, dy = bounds[k].top - before.top;
    if (dx != 0 || dy != 0) document_->move_objects({group[k]}, dx, dy);
    document_->end_move_run();
  }
  stack->endMacro();
  // The steps above reset the group: take it again.
  document_->select_group(group);
  refresh_group_lists();
}

// ---- commands on the selection ----

void DesignInteraction::copy_selection() {
  const OwnChange own(own_changes_);
  set_active_command(kActiveCopy);
  if (!selected()) {
    set_active_command(kActiveNone);
    return;
  }
  const bool group = mode_ == kModeGroup;
  if (document_->copy_selection() > 0) {
    if (group)
      select_group_step(document_->group());
    else
      select_step(current_index(), true);
  }
  set_active_command(kActiveNone);
}

void DesignInteraction::delete_selection() {
  const OwnChange own(own_changes_);
  set_active_command(kActiveDelete);
  const QMessageBox::StandardButton answer =
      question_
          ? question_(strings_ ? strings_->text(text::kDeleteCaption) : QString(),
                      strings_ ? strings_->text(text::kDeleteQuestion) : QString(), QMessageBox::Yes | QMessageBox::No)
          : QMessageBox::No;
  if (answer != QMessageBox::Yes) {
    set_active_command(kActiveNone);
    return;
  }
  if (selected()) document_->remove_selection();
  end_mode();
}

void DesignInteraction::step_command(int active, StepEdit edit) {
  const OwnChange own(own_changes_);
  set_active_command(active);
  if (!selected()) {
    // Nothing selected: the command becomes a one-click tool.
    end_mode();
    set_state(kModeIdle, active);
    return;
  }
  if (mode_ == kModeGroup) {
    document_->step_edit_selection(edit);
    refresh_group_lists();
    set_active_command(kActiveNone);
    return;
  }
  const int index = current_index();
  if (index >= 0 && document_->object(index).kind >= 0 && document_->object(index).kind <= 6) {
    document_->step_edit_object(index, edit);
    select_step(index, true);
  }
  set_active_command(kActiveNone);
}

void DesignInteraction::rotate() { step_command(kActiveRotateTool, StepEdit::Rotate); }
void DesignInteraction::reverse() { step_command(kActiveReverseTool, StepEdit::Reverse); }
void DesignInteraction::data_kind() { step_command(kActiveDataKindTool, StepEdit::DataKind); }

void DesignInteraction::select_all() {
  const OwnChange own(own_changes_);
  if (!document_->loaded()) return;
  set_active_command(kActiveSelectAll);
  std::vector<int> all(static_cast<std::size_t>(document_->count()));
  for (int i = 0; i < document_->count(); ++i) all[static_cast<std::size_t>(i)] = i;
  select_group_step(std::move(all));
}

void DesignInteraction::edit_fields() {
  const OwnChange own(own_changes_);
  if (!kit_.setedit || !document_->loaded()) return;
  std::vector<LabelObject> objects(document_->objects(), document_->objects() + document_->count());
  const std::vector<LabelObject> before = objects;
  const std::string directory = file_name_bytes(document_->environment().program_directory);
  const std::string caption = text_bytes(text::kFieldEditorCaption);
  kit_.setedit(directory.c_str(), caption.c_str(), objects.data(), static_cast<int>(objects.size()), kit_language());
  bool changed = false;
  for (std::size_t i = 0; i < objects.size(); ++i) changed = changed || !same_object(objects[i], before[i]);
  if (changed) document_->replace_objects(objects);
  document_->refresh_all();
  end_mode();
}

bool DesignInteraction::styles_enabled() const {
  const bool windows = record_.is(ObjectKind::WindowsText) || record_.is(ObjectKind::TextBlock);
  if (mode_ == kModeObjectSelected || mode_ == kModeObjectHandle) return windows;
  if (mode_ == kModeGroup) return windows && document_->group_editable();
  return false;
}

bool DesignInteraction::centring_enabled() const {
  return (mode_ == kModeObjectSelected || mode_ == kModeObjectHandle) && record_.is(ObjectKind::WindowsText);
}

void DesignInteraction::toggle_style(int command) {
  const OwnChange own(own_changes_);
  if (command == kCmdCentred ? !centring_enabled() : !styles_enabled()) return;
  toggle_style_field(record_, command);
  if (mode_ == kModeGroup) {
    const int code = style_group_code(command);
    if (code >= 0) document_->apply_to_group(record_, code);
    refresh_group_lists();
    return;
  }
  store_record(true);
}

// ---- the selection tool bar ----

void DesignInteraction::choose_font_entry(int row, const std::string& entry) {
  const OwnChange own(own_changes_);
  if (!selected() || record_.kind < 0 || record_.kind > 5) return;
  if (!choose_font(record_, row, entry, list_source())) return;
  if (mode_ == kModeGroup) {
    if (document_->group_editable()) document_->apply_to_group(record_, kGroupFont);
    refresh_group_lists();
    return;
  }
  store_record(true);
}

void DesignInteraction::change_width(const std::string& text, bool chosen) {
  const OwnChange own(own_changes_);
  if (!selected()) return;
  const SizeEditResult result = edit_width(record_, text, chosen, list_source());
  switch (result.edit) {
    case SizeEdit::Unchanged: return;
    case SizeEdit::Restored:
      lists_.width.text = result.shown;
      emit listsChanged();
      return;
    case SizeEdit::Cleared:
      lists_.width.text.clear();
      emit listsChanged();
      return;
    case SizeEdit::Changed: break;
  }
  if (mode_ == kModeGroup) {
    if (document_->group_editable()) document_->apply_to_group(record_, kGroupWidth);
    refresh_group_lists();
    return;
  }
  store_record(false);
}

void DesignInteraction::change_height(const std::string& text, bool chosen) {
  const OwnChange own(own_changes_);
  if (!selected()) return;
  const SizeEditResult result = edit_height(record_, text, chosen, list_source());
  switch (result.edit) {
    case SizeEdit::Unchanged: return;
    case SizeEdit::Restored:
      lists_.height.text = result.shown;
      emit listsChanged();
      return;
    case SizeEdit::Cleared:
      lists_.height.text.clear();
      emit listsChanged();
      return;
    case SizeEdit::Changed: break;
  }
  if (mode_ == kModeGroup) {
    if (document_->group_editable()) document_->apply_to_group(record_, kGroupHeight);
    refresh_group_lists();
    return;
  }
  store_record(false);
}

void DesignInteraction::change_value(const std::string& text) {
  const OwnChange own(own_changes_);
  if (mode_ < kModeLineSelected || mode_ > kModeObjectHandle || current_index() < 0) return;
  // Only the kinds whose value the field shows take its text.
  if (!record_.is(ObjectKind::PrinterText) && !record_.is(ObjectKind::WindowsText) && !record_.is(ObjectKind::Barcode))
    return;
  set_value_text(record_, text);
  lists_.value = std::string(field_text(record_.value));
  store_record(false);
}

// ---- property dialogs ----

bool DesignInteraction::run_property_dialog(LabelObject& r) {
  const LabelObject backup = r;
  const std::string directory = file_name_bytes(document_->environment().program_directory);
  auto* fonts = const_cast<raster::WindowsFontTable*>(document_->environment().fonts);
  const int language = kit_language();
  const int type = document_->header().printer_type;
  auto status = [this](int number) { emit statusMessage(strings_ ? strings_->text(number) : QString()); };
  bool accepted = false;
  switch (r.object_kind()) {
    case ObjectKind::Line:
    case ObjectKind::Box: {
      const bool diagonal = r.is(ObjectKind::Line) && r.font == 0;
      if (diagonal && field_text(document_->header().model).starts_with("RICOH IP6300V")) return false;
      if (!kit_.lineuse) return false;
      status(text::kLineDialogStatus);
      r.gap = line_thickness_ = kit_.lineuse(r.gap, language);
      accepted = true;
      break;
    }
    case ObjectKind::PrinterText:
    case ObjectKind::WindowsText: {
      if (!kit_.setfont) return false;
      status(text::kTextDialogStatus);
      const std::string caption = text_bytes(text::kTextDialogCaption);
      accepted = kit_.setfont(directory.c_str(), caption.c_str(), &r, fonts, type, language) != 0;
      break;
    }
    case ObjectKind::TextBlock: {
      if (!kit_.settextfont) return false;
      status(text::kTextDialogStatus);
      const std::string caption = text_bytes(text::kTextDialogCaption);
      accepted = kit_.settextfont(directory.c_str(), caption.c_str(), &r, fonts, language) != 0;
      break;
    }
    case ObjectKind::Barcode: {
      if (!kit_.setbarcode) return false;
      status(text::kBarcodeDialogStatus);
      const std::string caption = text_bytes(text::kBarcodeDialogCaption);
      accepted = kit_.setbarcode(directory.c_str(), caption.c_str(), &r, document_->printer().dots_per_inch, type,
                                 language) != 0;
      break;
    }
    case ObjectKind::Pdf417: {
      if (!kit_.set2Dbarcode) return false;
      status(text::kBarcodeDialogStatus);
      const std::string caption = text_bytes(text::kPdf417DialogCaption);
      accepted = kit_.set2Dbarcode(directory.c_str(), caption.c_str(), &r, language) != 0;
      break;
    }
    case ObjectKind::Picture: {
      if (!kit_.fileopen) return false;
      status(text::kPictureDialogStatus);
      const std::string caption = text_bytes(text::kPictureDialogCaption);
      const std::string filter = text_bytes(text::kPictureFilter);
      char name[kNameBytes] = {};
      copy_to_field(name, sizeof name, field_text(r.value));
      int picture_kind = r.gap;
      accepted = kit_.fileopen(directory.c_str(), name, &picture_kind, caption.c_str(), filter.c_str(), language) != 0;
      if (accepted) {
        name[sizeof name - 1] = '\0';
        set_field(r.value, name);
        r.gap = picture_kind;
        r.width = r.height = 0;
      }
      break;
    }
    default: return false;
  }
  emit statusMessage(QString());
  if (!accepted) r = backup;
  return accepted;
}

}  // namespace lbl::design
