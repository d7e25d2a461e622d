// The commands on the selection and the handlers of the selection tool bar.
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

// Shows copy as the active command while it works and always resets it to none. When the document
// copied at least one object, the selection is stepped again: in group mode to the document's
// group, otherwise to the current index.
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
  // Without a question_ callback the answer counts as No, so nothing is removed without a
  // confirmation.
  const QMessageBox::StandardButton answer =
      question_
          ? question_(strings_ ? strings_->text(text::kDeleteCaption) : QString(),
                      strings_ ? strings_->text(text::kDeleteQuestion) : QString(), QMessageBox::Yes | QMessageBox::No)
          : QMessageBox::No;
  if (answer != QMessageBox::Yes) {
    set_active_command(kActiveNone);
    return;
  }
  // end_mode runs after a Yes even when nothing was selected.
  if (selected()) document_->remove_selection();
  end_mode();
}

// Shared by rotate, reverse and data_kind. Without a selection it leaves the command active as an
// idle one-click tool; with one it applies the step edit and resets the active command.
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
    // In group mode every selected object takes the edit through the document, and the tool bar
    // lists are rebuilt.
    document_->step_edit_selection(edit);
    refresh_group_lists();
    set_active_command(kActiveNone);
    return;
  }
  const int index = current_index();
  // A single selection takes the edit only when it is a data object with a valid index; otherwise
  // only the active command is reset.
  if (index >= 0 && document_->object(index).is_data_object()) {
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
  // Holds the indices 0 to count - 1; an empty loaded document gives an empty group.
  std::vector<int> all(static_cast<std::size_t>(document_->count()));
  for (int i = 0; i < document_->count(); ++i) all[static_cast<std::size_t>(i)] = i;
  select_group_step(std::move(all));
}

void DesignInteraction::edit_fields() {
  const OwnChange own(own_changes_);
  if (!kit_.setedit || !document_->loaded()) return;
  // The field editor works on a copy of every object. The document is replaced only when at least
  // one object differs from the copy kept in before, but it is always refreshed and the mode
  // ended.
  std::vector<LabelObject> objects(document_->objects(), document_->objects() + document_->count());
  const std::vector<LabelObject> before = objects;
  const std::string directory = file_name_bytes(document_->environment().program_directory);
  const std::string caption = text_bytes(text::kFieldEditorCaption);
  kit_.setedit(directory.c_str(), caption.c_str(), objects.data(), static_cast<int>(objects.size()), kit_language());
  bool changed = false;
  // The || stops comparing after the first difference is found.
  for (std::size_t i = 0; i < objects.size(); ++i) changed = changed || !same_object(objects[i], before[i]);
  if (changed) document_->replace_objects(objects);
  document_->refresh_all();
  end_mode();
}

// The arrow keys move the selection (one object or the group) by one dot;
// the moves of one run are one undo step. Without a selection they do
// nothing.
void DesignInteraction::nudge(int dx, int dy) {
  // Only the three selection modes move anything; every other mode ignores the arrow keys.
  if (mode_ != kModeLineSelected && mode_ != kModeObjectSelected && mode_ != kModeGroup) return;
  document_->move_selection(dx, dy);
}

// The style buttons follow the command table's enabler rules, with the
// working copy of the selection.
bool DesignInteraction::styles_enabled() const { return command_enabled(*find_command(kCmdBold), style_facts()); }

bool DesignInteraction::centring_enabled() const { return command_enabled(*find_command(kCmdCentred), style_facts()); }

// The facts that the enabler rules read: the mode, the active command, the kind of the working
// record and whether the document's group is editable.
CommandFacts DesignInteraction::style_facts() const {
  CommandFacts facts;
  facts.mode = mode_;
  facts.active = active_;
  facts.selection_kind = record_.kind;
  facts.group_editable = document_->group_editable();
  return facts;
}

void DesignInteraction::toggle_style(int command) {
  const OwnChange own(own_changes_);
  // Centring has its own enabler; every other style uses bold's.
  if (command == kCmdCentred ? !centring_enabled() : !styles_enabled()) return;
  toggle_style_field(record_, command);
  if (mode_ == kModeGroup) {
    // style_group_code gives -1 for centring, so in group mode centring flips only the working
    // record, yet the lists are still rebuilt.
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
  // Only bitmap objects have a font list to choose from.
  if (!selected() || !record_.is_bitmap_object()) return;
  if (!choose_font(record_, row, entry, list_source())) return;
  if (mode_ == kModeGroup) {
    // A group takes the font only when the document marks it editable; the lists are rebuilt
    // either way.
    if (document_->group_editable()) document_->apply_to_group(record_, kGroupFont);
    refresh_group_lists();
    return;
  }
  store_record(true);
}

void DesignInteraction::change_width(const std::string& text, bool chosen) {
  if (!selected()) return;
  // Width and height share change_size, each with its own list and group property code.
  change_size(edit_width(record_, text, chosen, list_source()), lists_.width, kGroupWidth);
}

void DesignInteraction::change_height(const std::string& text, bool chosen) {
  if (!selected()) return;
  change_size(edit_height(record_, text, chosen, list_source()), lists_.height, kGroupHeight);
}

// A typed or chosen size: restored or cleared in its list, or stored into
// the object or the group.
void DesignInteraction::change_size(const SizeEditResult& result, ToolList& list, int group_code) {
  const OwnChange own(own_changes_);
  switch (result.edit) {
    case SizeEdit::Unchanged: return;
    // Restored and Cleared change only the list's text and leave the record and document as they
    // are.
    case SizeEdit::Restored:
      list.text = result.shown;
      emit listsChanged();
      return;
    case SizeEdit::Cleared:
      list.text.clear();
      emit listsChanged();
      return;
    case SizeEdit::Changed: break;
  }
  if (mode_ == kModeGroup) {
    if (document_->group_editable()) document_->apply_to_group(record_, group_code);
    refresh_group_lists();
    return;
  }
  store_record(false);
}

void DesignInteraction::change_value(const std::string& text) {
  const OwnChange own(own_changes_);
  // Only the modes from line-selected to object-handle, with a current object, take a value.
  if (mode_ < kModeLineSelected || mode_ > kModeObjectHandle || current_index() < 0) return;
  // Only the kinds whose value the field shows take its text.
  if (!record_.is(ObjectKind::PrinterText) && !record_.is(ObjectKind::WindowsText) && !record_.is(ObjectKind::Barcode))
    return;
  set_value_text(record_, text);
  // The list is reread from the record, so it shows the text as cut to the field's size.
  lists_.value = std::string(field_text(record_.value));
  store_record(false);
}

}  // namespace lbl::design
