/*
 * Builds the second tool bar from the command table's layout and keeps it in step with the
 * interaction's list model. Each choice or edit made in a list or the value field is converted to
 * Big5 bytes and passed to the interaction. The interaction's listsChanged signal then refills
 * every widget through show_lists. Refills run with the widgets' signals blocked, so rewriting a
 * list is not reported back as a user's choice.
 */
#include "app/selection_tool_bar.h"

#include <QSignalBlocker>

#include "interaction/design_interaction.h"
#include "text/big5.h"

namespace lbl::design {

namespace {

constexpr int kFontListWidth = 200;
constexpr int kSizeListWidth = 60;
constexpr int kWidthTextLimit = 6;
constexpr int kHeightTextLimit = 5;
constexpr int kValueWidth = 300;
constexpr int kValueHeight = 22;
constexpr int kValueTextLimit = 120;
constexpr int kVisibleItems = 7;  // a drop-down of about 140 pixels

// Rebuilds one combo box from a model list: its items, its chosen row, the edit text of an
// editable box, and whether the box is enabled. The blocker keeps clear, addItem and
// setCurrentIndex from emitting signals during the refill.
void show_list(QComboBox* box, const ToolList& list) {
  const QSignalBlocker blocker(box);
  box->clear();
  for (const std::string& item : list.items) box->addItem(big5_to_qstring(item));
  box->setCurrentIndex(list.row);
  if (box->isEditable()) box->setEditText(big5_to_qstring(list.text));
  box->setEnabled(list.enabled);
}

std::string bytes_of(const QString& text) { return qstring_to_big5(text); }

}  // namespace

SelectionToolBar::SelectionToolBar(DesignInteraction* interaction, const std::array<QAction*, 5>& styles,
                                   QWidget* parent)
    : QToolBar(parent),
      interaction_(interaction),
      font_(new QComboBox(this)),
      width_(new QComboBox(this)),
      height_(new QComboBox(this)),
      value_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("selectionToolBar"));
  setMovable(false);
  QFont gadget = font();
  gadget.setPointSize(10);
  setFont(gadget);

  font_->setFixedWidth(kFontListWidth);
  // Sizes can be typed into the width and height lists, but NoInsert keeps a typed text from being
  // added as a new item.
  for (QComboBox* box : {width_, height_}) {
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFixedWidth(kSizeListWidth);
  }
  width_->lineEdit()->setMaxLength(kWidthTextLimit);
  height_->lineEdit()->setMaxLength(kHeightTextLimit);
  for (QComboBox* box : {font_, width_, height_}) {
    box->setMaxVisibleItems(kVisibleItems);
    box->setEnabled(false);
  }
  value_->setFixedSize(kValueWidth, kValueHeight);
  value_->setMaxLength(kValueTextLimit);
  value_->setEnabled(false);

  // In the order of the command table's tool bar 2; a negative entry is a
  // gap of that many pixels.
  for (int id : tool_bar_2_layout()) {
    // For example, an entry of -8 adds an 8-pixel gap. Ids from kCmdBold to kCmdCentred choose
    // their style action by offset from kCmdBold, and a null action is skipped.
    if (id < 0)
      add_gap(-id);
    else if (id == kCmdFontList)
      addWidget(font_);
    else if (id == kCmdWidthList)
      addWidget(width_);
    else if (id == kCmdHeightList)
      addWidget(height_);
    else if (id == kCmdValueField)
      addWidget(value_);
    else if (id >= kCmdBold && id <= kCmdCentred && styles[id - kCmdBold])
      addAction(styles[id - kCmdBold]);
  }

  connect(font_, &QComboBox::activated, this,
          [this](int row) { interaction_->choose_font_entry(row, bytes_of(font_->itemText(row))); });
  // Picking a row passes true and finishing a typed text passes false. A finished edit is ignored
  // while the list is disabled.
  connect(width_, &QComboBox::activated, this,
          [this](int row) { interaction_->change_width(bytes_of(width_->itemText(row)), true); });
  connect(width_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (width_->isEnabled()) interaction_->change_width(bytes_of(width_->currentText()), false);
  });
  connect(height_, &QComboBox::activated, this,
          [this](int row) { interaction_->change_height(bytes_of(height_->itemText(row)), true); });
  connect(height_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (height_->isEnabled()) interaction_->change_height(bytes_of(height_->currentText()), false);
  });
  // textEdited is emitted only for edits made by the user, so setText in show_lists does not come
  // back here.
  connect(value_, &QLineEdit::textEdited, this,
          [this](const QString& text) { interaction_->change_value(bytes_of(text)); });
  connect(interaction_, &DesignInteraction::listsChanged, this, &SelectionToolBar::show_lists);
  // Fills the widgets once, so the bar shows the model's state before the first listsChanged
  // arrives.
  show_lists();
}

void SelectionToolBar::add_gap(int width) {
  auto* gap = new QWidget(this);
  gap->setFixedWidth(width);
  addWidget(gap);
}

void SelectionToolBar::show_lists() {
  const SelectionLists& lists = interaction_->lists();
  show_list(font_, lists.font);
  show_list(width_, lists.width);
  show_list(height_, lists.height);
  const QSignalBlocker blocker(value_);
  const QString value = big5_to_qstring(lists.value);
  // The text is rewritten only when it differs from the model's value.
  if (value_->text() != value) value_->setText(value);
  value_->setEnabled(lists.value_enabled);
}

}  // namespace lbl::design
