// The mouse gestures of the drawing window.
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

// Every handler holds an OwnChange on own_changes_, so the document steps it makes are known as
// the interaction's own. Points are taken in label dots, except the double-click check and the
// group move's press_, which use pixels.
void DesignInteraction::press(QPoint pixel, Qt::KeyboardModifiers modifiers) {
  const OwnChange own(own_changes_);
  left_down_ = true;
  // Without a loaded document any press only ends the current mode.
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
  // A placement tool places one object per press and keeps its mode, so further presses place
  // more.
  if (placement_mode(mode_)) {
    place(q);
    return;
  }
  switch (mode_) {
    // In a group, Ctrl toggles the object under the pointer. A press on a member starts a group
    // move. A press elsewhere ends the mode, and the idle check at the end then handles this same
    // press anew if the mode is idle.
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
      // Tool mode plus 100 is its drag mode: 101 becomes 201 and 102 becomes 202. The rectangle
      // starts with zero size at the press.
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

// A handle drag starts only when the press hits a handle of drag_. start_ and press_ (in label
// dots) keep the starting state, so each drag step is worked out from them and errors do not build
// up. Selected mode plus 2 is the handle mode (500→502, 501→503).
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

// A one-click tool only selects a data object here and keeps a copy in record_. Its edit is
// applied on release.
void DesignInteraction::press_idle(QPoint, QPoint q, Qt::KeyboardModifiers modifiers) {
  const std::optional<int> hit = document_->hit_object(q.x(), q.y());
  if (one_click_tool(active_)) {
    if (hit && document_->object(*hit).is_data_object()) {
      document_->select_object(*hit);
      record_ = document_->object(*hit);
      set_state(active_, active_);
    }
    return;
  }
  // Without Ctrl, a hit selects the object and at once tries a handle drag, so one press-and-drag
  // moves or resizes it.
  if (!(modifiers & Qt::ControlModifier) && hit) {
    select_step(*hit, true);
    if (!start_handle_drag(q)) end_mode();
    return;
  }
  // An area selection starts only when there is at least one object to take.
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
  // The group is kept in ascending index order. A press on nothing leaves it unchanged.
  std::sort(group.begin(), group.end());
  document_->select_group(group);
  refresh_group_lists();
}

void DesignInteraction::place(QPoint q) {
  if (mode_ == kModePictureTool) {
    place_picture(q);
    return;
  }
  // Any placement mode not named here places a text object.
  const ObjectTemplate kind = mode_ == kModeBarcodeTool     ? ObjectTemplate::Barcode
                              : mode_ == kModePdf417Tool    ? ObjectTemplate::Pdf417
                              : mode_ == kModeTextBlockTool ? ObjectTemplate::TextBlock
                                                            : ObjectTemplate::Text;
  const int index = document_->append_object(make_object(kind, q.x(), q.y()));
  // A negative index means the object was not appended.
  if (index < 0) {
    end_mode();
    return;
  }
  // The copy in record_ lets the release select the new object.
  record_ = document_->object(index);
}

// The picture's first bounds are set to the press point before its property dialog runs. A
// cancelled dialog, or a document already at kMaxObjects, ends the mode.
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

// The crosshair follows the pointer in pixels. Only a held left button drags.
void DesignInteraction::move(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  const OwnChange own(own_changes_);
  if (!document_->loaded()) return;
  const QPoint q = canvas_ ? canvas_->label_point(pixel) : pixel;
  if (crosshair_mode(mode_) && canvas_) {
    CanvasOverlay overlay = canvas_->overlay();
    overlay.crosshair = pixel;
    show_overlay(overlay);
  }
  // Over a selected object, the pointer shows what its handle under the pointer would do.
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

// Dragged rectangles keep the press corner in left/top and the pointer in right/bottom. They are
// normalised only for drawing, since the pointer may move above or left of the press.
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
      // The crosshair sits on the pointer end of the new line or box.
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
  const bool line = mode_ == kModeLineHandle;
  // A line has its two ends and the line itself, any other object nine.
  if (hit_ < 0 || hit_ > (line ? kLineMove : kMoveHandle)) return;
  // The rectangle is rebuilt from start_ and the press on every step.
  dragging_ = true;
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
    // The square's top-left plus kHandleHalf is its centre.
    overlay.handles.push_back(QPoint(h.left + kHandleHalf, h.top + kHandleHalf));
  }
  // The crosshair marks what the drag places.
  QPoint mark(drag_.left, drag_.top);
  const bool moving = (line && hit_ == kLineMove) || (!line && hit_ == kMoveHandle);
  if (!moving) {
    const Bounds h = selection_handles(drag_, line)[static_cast<std::size_t>(hit_)];
    mark = QPoint(h.left + kHandleHalf, h.top + kHandleHalf);
  } else if (!line && record_.is_anchored()) {
    int x = 0, y = 0;
    anchor_from_bounds(document_->anchor_rule(), record_.rotation, normalised(drag_), x, y);
    mark = QPoint(x, y);
  }
  overlay.crosshair = to_pixels(mark.x(), mark.y());
  show_overlay(overlay);
}

// Every member is shown shifted by the travel since the press. Lines are shifted by both ends,
// other objects by their boxes. The crosshair marks the top-left of the whole moved group and is
// left out for an empty group.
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
  // The button state is read before it is cleared, so only a release that ends a press counts as a
  // last drag step.
  const bool was_down = left_down_;
  left_down_ = false;
  if (!document_->loaded()) return;
  const QPoint q = canvas_ ? canvas_->label_point(pixel) : pixel;

  if (one_click_tool(active_)) {
    // Still idle means the press hit no data object.
    if (mode_ == kModeIdle) {
      end_mode();
      return;
    }
    const int index = current_index();
    const StepEdit edit = active_ == kActiveReverseTool  ? StepEdit::Reverse
                          : active_ == kActiveRotateTool ? StepEdit::Rotate
                                                         : StepEdit::DataKind;
    // The tool stays active with the mode idle, so the next click applies it again.
    if (index >= 0) document_->step_edit_object(index, edit);
    document_->clear_selection();
    record_ = LabelObject{};
    record_.kind = kNothingSelected;
    set_state(kModeIdle, active_);
    return;
  }
  // Picture placement already selected its object in place_picture.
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
      // A release where the press was, with no travel, is a plain click: it selects the next
      // object under the point.
      if (q != press_)
        finish_handle_drag();
      else
        cycle_selection(q);
      break;
    case kModeLineDrag:
    case kModeBoxDrag: finish_new_shape(); break;
    default: break;
  }
  // A 3×3 pixel square around the release, e.g. (40,40) gives 39–41. Together with the clock,
  // press uses it to skip a double-click's second press.
  last_release_ = QRect(pixel - QPoint(1, 1), pixel + QPoint(1, 1));
  release_clock_.start();
}

void DesignInteraction::finish_group_move(QPoint pixel) {
  dragging_ = false;
  // press_ holds pixels here, so any pointer travel counts, even one that rounds to no label dot.
  // The lists are still refreshed when the offset is zero.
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
  // An area that takes no object ends the mode.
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
    // A shape dragged too small is not stored. Selecting it again restores its shown state.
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
  // Other objects are placed by the anchor rule. They are resized only when the size differs from
  // size_w0_ and size_h0_.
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
  // With no other object under the point, the current selection is kept and its mode restored.
  const int mode = line_selected() ? kModeLineSelected : kModeObjectSelected;
  set_state(mode, mode);
}

void DesignInteraction::finish_new_shape() {
  TemplateOptions options;
  options.line_mode = line_mode_;
  options.line_thickness = line_thickness_;
  // active_ still holds the tool's mode (101 for the line tool). The object's kind is checked
  // again below rather than taken from the tool.
  const bool line_tool = active_ == kModeLineTool;
  LabelObject r = make_object(line_tool ? ObjectTemplate::Line : ObjectTemplate::Box, drag_.left, drag_.top, options);
  if (r.is(ObjectKind::Line))
    adjust_line(r, drag_);
  else
    adjust_box(r, drag_);
  r.gap = line_thickness_;
  dragging_ = false;
  // A drag that is too small adds nothing, but the selection is still cleared.
  const bool small = too_small(drag_);
  end_mode();
  if (!small) document_->append_object(r);
  document_->clear_selection();
}

void DesignInteraction::double_click(QPoint pixel, Qt::KeyboardModifiers) {
  const OwnChange own(own_changes_);
  if (!document_->loaded()) return;
  const QPoint q = canvas_ ? canvas_->label_point(pixel) : pixel;
  // In a group, double-clicking a member copies its properties to every member, if the group is
  // editable.
  if (mode_ == kModeGroup) {
    if (!document_->group_editable()) return;
    if (std::optional<int> hit =
            group_object_at(document_->objects(), document_->count(), document_->group(), q.x(), q.y()))
      copy_to_group(*hit);
    return;
  }
  // Only the selected and handle modes (500–503) open the property dialog. A cancelled dialog
  // selects the object again.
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

// All changes form one undo macro. The loop runs over a copy of the group, since document steps
// can reset it. Objects left unchanged, compared byte for byte, are not stored, and the narrow
// setting is copied to barcodes only.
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

// A right press on a group member arranges the group. Any other right press ends the mode.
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
  // The arrange chooser gets screen coordinates and returns its choices in x and y, with -1
  // meaning none. Without a chooser, nothing is arranged.
  int x = pixel.x(), y = pixel.y();
  if (canvas_) {
    const QPoint screen = canvas_->viewport()->mapToGlobal(pixel);
    x = screen.x();
    y = screen.y();
  }
  if (kit_.arrange)
    kit_.arrange(&x, &y, kit_language());
  else
    x = y = -1;
  const std::vector<int>& group = document_->group();
  std::vector<Bounds> bounds;
  int reference_position = -1;
  // bounds follows the group's order, so its positions match group indexes in move_group_to.
  // reference_position is the reference's place in that order.
  for (int i : group) {
    if (i == reference) reference_position = static_cast<int>(bounds.size());
    const LabelObject& o = document_->object(i);
    bounds.push_back(o.is_shape() ? Bounds{o.x, o.y, o.x_end, o.y_end} : object_box(o));
  }
  if (x != -1) align_group(bounds, reference_position, x);
  if (y != -1) space_group(bounds, y);
  if (x != -1 || y != -1) move_group_to(bounds);
  // The reference mark is shown on the canvas only while the chooser runs.
  if (canvas_) {
    marks.arrange_reference = -1;
    canvas_->set_marks(marks);
  }
  reference_ = -1;
}

// Each member is moved by its own offset from its current position to its new rectangle. All moves
// form one undo macro, with end_move_run after each.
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

}  // namespace lbl::design
