#pragma once
// Renews an object's derived values: its bitmap, drawn by the rendering
// library exactly as the printer path draws it, the bitmap size it records
// and its bounds by the printer model's anchor rule.

#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "document/design_environment.h"
#include "model/bitmap.h"
#include "model/label_model.h"

namespace lbl::design {

// Bitmaps are shared between the document and its undo steps: they never
// change once drawn.
using BitmapRef = std::shared_ptr<const Bitmap>;

class ObjectBuilder {
 public:
  explicit ObjectBuilder(const DesignEnvironment& environment);

  // The label's printer type and its model's anchor rule.
  void set_printer(int printer_type, int anchor_rule);
  int anchor_rule() const { return anchor_rule_; }

  // Rebuilds object o, one of the label's objects (PDF417 data may name the
  // others' field names):
  // - a barcode of type 3 to 5 takes the printer type's "Out" value into its
  //   line spacing; a barcode of type 17 has its value cut to 19 characters
  //   before it is drawn, so that the bitmap shows what is stored;
  // - kinds 0 to 5 are drawn; kinds 1, 2, 4 and 5 record the bitmap's width
  //   and height (x end, y end); kinds 0 and 3 keep those fields as read;
  // - lines, bars and boxes take their extents from their end points;
  // - the bounds follow.
  // No bitmap (a blank value, a missing file, a value the symbology refuses)
  // gives null; the fields that record the size keep their values then.
  BitmapRef rebuild(LabelObject& o, const LabelObject* objects, int count);

 private:
  std::optional<Bitmap> draw(const LabelObject& o, const LabelObject* objects, int count);

  const DesignEnvironment& environment_;
  int printer_type_ = -1;
  int anchor_rule_ = 0;
  std::unique_ptr<QTemporaryDir> scratch_;  // PDF417 template expansions
};

}  // namespace lbl::design
