/*
 * Helpers that build, without a parent, the rows the file dialogs stack; the dialog adds each
 * returned layout to its own, which then owns it. The browser takes three fifths of the width,
 * beside the preview with its status line below.
 */
#include "dialogs/files/file_dialog_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lbl {

QHBoxLayout* browser_with_preview(QWidget* browser, QWidget* preview, QWidget* status) {
  auto* row = new QHBoxLayout;
  row->addWidget(browser, 3);
  auto* right = new QVBoxLayout;
  right->addWidget(preview, 1);
  right->addWidget(status);
  row->addLayout(right, 2);
  return row;
}

QHBoxLayout* name_row(QLabel* label, QLineEdit* name) {
  // The label's mnemonic focuses the name box.
  label->setBuddy(name);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(name, 1);
  return row;
}

QHBoxLayout* button_row(std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right) {
  auto* row = new QHBoxLayout;
  for (QWidget* w : left) row->addWidget(w);
  row->addStretch(1);
  for (QWidget* w : right) row->addWidget(w);
  return row;
}

}  // namespace lbl
