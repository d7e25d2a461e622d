#pragma once
// The holding grid's records as a table for the view: column 0 the mark
// "v", then one column per data cell. Texts are converted from Big5 only
// for the cells shown, so that a grid of 100,000 records stays quick. With
// no record the table shows one empty row.

#include <QAbstractTableModel>
#include <QStringList>

#include "entry/holding_grid.h"

namespace lbl::entry {

class HoldingGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  HoldingGridModel(HoldingGrid& grid, QStringList column_titles, QObject* parent = nullptr);

  HoldingGrid& grid() { return grid_; }
  // The grid's rows changed as a whole (load, sort, delete, move, narrow).
  void reset();
  void rows_changed(int first, int last);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  HoldingGrid& grid_;
  QStringList titles_;
};

}  // namespace lbl::entry
