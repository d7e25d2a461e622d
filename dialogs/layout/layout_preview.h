#pragma once
// The preview grid of the label layout dialog: the sheet's labels across by
// down in equal cells, each showing the group number printing gives it
// (empty while group numbering is off).

#include <QWidget>

#include "forms/sheet_layout_form.h"

namespace lbl {

class LayoutPreview : public QWidget {
  Q_OBJECT
 public:
  explicit LayoutPreview(const SheetLayoutForm& form, QWidget* parent = nullptr);

  // The text of cell (row, column), empty outside the sheet.
  QString cell_text(int row, int column) const;
  // The rectangle of a cell: the area inside a 3-pixel margin divided
  // equally among the columns and rows.
  QRect cell_rect(int row, int column) const;

  QSize sizeHint() const override { return {360, 220}; }
  QSize minimumSizeHint() const override { return {240, 150}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const SheetLayoutForm& form_;
};

}  // namespace lbl
