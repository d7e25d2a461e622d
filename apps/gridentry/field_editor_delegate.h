#pragma once
// The editor over a value cell, by its field's InputMode: an edit box for
// direct input, a drop-down of the option file's choices otherwise
// (editable in mode 1, where new texts join the option file when the editor
// is left). The entry form and the holding grid's edit mode share it.
//
// Editors refuse ";" and line breaks as they are typed (entry_record_line.h).

#include <QStyledItemDelegate>
#include <functional>

#include "apps/gridentry/entry_environment.h"
#include "entry/input_fields.h"

namespace lbl::entry {

class FieldEditorDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  // field_of: the field a cell belongs to; none for cells typed freely (the
  // quantities).
  FieldEditorDelegate(const EntryEnvironment& environment,
                      std::function<const InputField*(const QModelIndex&)> field_of, QObject* parent = nullptr);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 signals:
  // A choice was made in a field that shows pictures: the text chosen.
  void picture_chosen(const InputField& field, const QString& text) const;

 private:
  const EntryEnvironment& environment_;
  std::function<const InputField*(const QModelIndex&)> field_of_;
};

}  // namespace lbl::entry
