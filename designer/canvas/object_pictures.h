#pragma once
// The pictures the drawing window shows for the document's objects, made
// once per change of the objects and only scaled while painting: texts,
// barcodes, pictures and text blocks are the document's bitmaps (drawn by
// the rendering library as the printer path draws them); lines, bars and
// boxes are drawn into a bitmap of their own by the same shape drawing that
// composes a printed label. Black dots are ink, white dots transparent, so
// that objects overlap as they do on the printed label.

#include <QImage>
#include <vector>

#include "document/label_document.h"

namespace lbl::design {

struct ObjectPicture {
  QImage image;           // one bit per dot; null when the object gives none
  int left = 0, top = 0;  // label dots of the image's top-left corner
};

// A one-bit image of bitmap: colour 0 transparent, colour 1 ink.
QImage ink_image(const Bitmap& bitmap, const QColor& ink);

// The shape (line, bar, box) drawn as it prints, with the label position of
// its top-left corner.
ObjectPicture shape_picture(const LabelObject& object);

class ObjectPictures {
 public:
  // Remakes every picture from the document.
  void rebuild(const LabelDocument& document);
  int count() const { return static_cast<int>(pictures_.size()); }
  const ObjectPicture& at(int index) const { return pictures_[static_cast<std::size_t>(index)]; }

 private:
  std::vector<ObjectPicture> pictures_;
};

}  // namespace lbl::design
