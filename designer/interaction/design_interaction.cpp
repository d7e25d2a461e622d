#include "interaction/design_interaction.h"

#include "canvas/design_canvas.h"
#include "document/label_document.h"

namespace lbl::design {

DesignInteraction::DesignInteraction(LabelDocument* document, DesignCanvas* canvas, const StringTable* strings,
                                     LblkitEntryPoints kit, QObject* parent)
    : QObject(parent), document_(document), canvas_(canvas), strings_(strings), kit_(kit) {}

bool DesignInteraction::selected() const {
  return mode_ == kModeGroup || (mode_ >= kModeLineSelected && mode_ <= kModeObjectHandle);
}

void DesignInteraction::set_line_rules(int line_mode, bool straight_lines_only) {
  line_mode_ = line_mode;
  straight_only_ = straight_lines_only;
}

void DesignInteraction::end_mode() {
  if (mode_ == kModeIdle && active_ == kActiveNone) return;
  mode_ = kModeIdle;
  active_ = kActiveNone;
  left_down_ = false;
  document_->clear_selection();
  emit statusMessage(QString());
  emit modeChanged();
}

void DesignInteraction::set_mode(int mode, int active) {
  mode_ = mode;
  active_ = active;
  emit modeChanged();
}

void DesignInteraction::set_active_command(int active) {
  active_ = active;
  emit modeChanged();
}

void DesignInteraction::start_tool(int command) {
  end_mode();
  switch (command) {
    case kCmdLineTool: set_mode(line_mode_ == 0 ? kModeBoxTool : kModeLineTool, kModeLineTool); break;
    case kCmdBoxTool: set_mode(kModeBoxTool, kModeBoxTool); break;
    case kCmdTextTool: set_mode(kModeTextTool, kModeTextTool); break;
    case kCmdPictureTool: set_mode(kModePictureTool, kModePictureTool); break;
    case kCmdBarcodeTool: set_mode(kModeBarcodeTool, kModeBarcodeTool); break;
    case kCmdPdf417Tool: set_mode(kModePdf417Tool, kModePdf417Tool); break;
    case kCmdTextBlockTool: set_mode(kModeTextBlockTool, kModeTextBlockTool); break;
    default: break;
  }
}

// The gestures and the commands on the selection are built on this state.
void DesignInteraction::copy_selection() {}
void DesignInteraction::delete_selection() {}
void DesignInteraction::rotate() {}
void DesignInteraction::reverse() {}
void DesignInteraction::data_kind() {}
void DesignInteraction::select_all() {}
void DesignInteraction::edit_fields() {}
void DesignInteraction::toggle_style(int) {}
void DesignInteraction::press(QPoint, Qt::KeyboardModifiers) {}
void DesignInteraction::move(QPoint, Qt::MouseButtons, Qt::KeyboardModifiers) {}
void DesignInteraction::release(QPoint, Qt::KeyboardModifiers) {}
void DesignInteraction::double_click(QPoint, Qt::KeyboardModifiers) {}
void DesignInteraction::right_press(QPoint, Qt::KeyboardModifiers) {}

}  // namespace lbl::design
