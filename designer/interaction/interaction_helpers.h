#pragma once
// What the parts of DesignInteraction share: mode tests, the guard of its
// own document edits and small conversions.

#include <QFile>
#include <QRect>
#include <cstring>
#include <filesystem>
#include <string>

#include "document/object_geometry.h"
#include "interaction/area_rule.h"
#include "interaction/design_modes.h"
#include "model/label_model.h"

namespace lbl::design::detail {

inline bool one_click_tool(int active) {
  return active == kActiveReverseTool || active == kActiveRotateTool || active == kActiveDataKindTool;
}

inline bool placement_mode(int mode) {
  return mode == kModeTextTool || mode == kModePictureTool || mode == kModeBarcodeTool || mode == kModePdf417Tool ||
         mode == kModeTextBlockTool;
}

inline bool crosshair_mode(int mode) {
  return mode == kModeLineTool || mode == kModeBoxTool || mode == kModeLineDrag || mode == kModeBoxDrag ||
         placement_mode(mode);
}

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

inline bool same_object(const LabelObject& a, const LabelObject& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline Bounds drag_rect_of(const LabelObject& o) {
  if (o.is_shape()) return {o.x, o.y, o.x_end, o.y_end};
  return object_box(o);
}

inline QRect rect_of(const Bounds& b) { return QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)); }

inline std::string file_name_bytes(const std::filesystem::path& path) {
  return QFile::encodeName(QString::fromStdString(path.string())).toStdString();
}

}  // namespace lbl::design::detail
