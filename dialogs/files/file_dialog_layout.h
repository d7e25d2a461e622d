#pragma once
// The rows the file dialogs are laid out in: the file browser beside the
// preview and its status line, the name box with its label, and a button
// row (tool buttons and the hint toggle left, the dialog's buttons right).

#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace lbl {

QHBoxLayout* browser_with_preview(QWidget* browser, QWidget* preview, QWidget* status);
QHBoxLayout* name_row(QLabel* label, QLineEdit* name);
QHBoxLayout* button_row(std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right);

}  // namespace lbl
