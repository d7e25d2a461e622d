#pragma once
// Tool bar 2: the font list, the width and height lists, the five style
// buttons and the value field of the selection. It shows what the
// interaction's list model holds and hands every change back to it; the
// style actions belong to the caller (they are menu items as well).

#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>
#include <array>

namespace lbl::design {

class DesignInteraction;

class SelectionToolBar : public QToolBar {
  Q_OBJECT

 public:
  // styles: the actions of 139 bold, 140 italic, 141 underline,
  // 142 strike-out and 143 centred, in that order.
  SelectionToolBar(DesignInteraction* interaction, const std::array<QAction*, 5>& styles, QWidget* parent = nullptr);

  QComboBox* font_list() const { return font_; }
  QComboBox* width_list() const { return width_; }
  QComboBox* height_list() const { return height_; }
  QLineEdit* value_field() const { return value_; }

 private:
  void show_lists();
  void add_gap(int width);

  DesignInteraction* interaction_;
  QComboBox* font_;
  QComboBox* width_;
  QComboBox* height_;
  QLineEdit* value_;
};

}  // namespace lbl::design
