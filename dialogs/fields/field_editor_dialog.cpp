/*
 * Shows and edits a caller's label objects in a dialog laid out as a table of rows beside four
 * tabs: one for a field's own values, one for a single link, one for multi links and one for the
 * object order. All state and rules live in FieldEditorForm and its SingleLinkEditor and
 * MultiLinkEditor. The widgets' signals call the form's setters, and the show_* methods then copy
 * the form's state back into the widgets. The filling_ flag is set while code fills widgets, so
 * that the change signals this raises are not taken as user edits. Texts and hints come from the
 * "lblkit" string table at the caller's language offset.
 */
#include "dialogs/fields/field_editor_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dialogs/common/hint_toggle.h"
#include "dialogs/fields/span_line_edit.h"
#include "text/big5.h"
#include "text/text_util.h"
#include "values/field_values.h"

namespace lbl {

namespace {

// The table's columns, in the order of the header labels set in set_texts.
enum Column { kMarkColumn = 0, kNumberColumn = 1, kNameColumn = 2, kDataColumn = 3 };

// The blank-removal boxes in their order on the tab: leading, trailing, all.
constexpr int kBlankBoxBits[3] = {kRemoveLeadingBlanks, kRemoveTrailingBlanks, kRemoveAllBlanks};

// edit_name names the spin box's inner line edit so it can be found by name. If no inner edit is
// found, it stays unnamed.
QSpinBox* make_spin(QWidget* parent, const char* name, const char* edit_name, int minimum, int maximum) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(name);
  spin->setRange(minimum, maximum);
  // Stored on leaving the box or on a click of its arrows, not per key.
  spin->setKeyboardTracking(false);
  if (edit_name)
    if (auto* inner = spin->findChild<QLineEdit*>()) inner->setObjectName(edit_name);
  return spin;
}

QPushButton* make_button(QWidget* parent, const char* name) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  // With auto-default off, a focused tool button does not become the default, and Enter keeps
  // going to OK.
  button->setAutoDefault(false);
  return button;
}

// Maps a link prompt to its string number. The line after the switch covers values outside the
// enum.
int prompt_text(LinkPrompt prompt) {
  switch (prompt) {
    case LinkPrompt::kChooseTarget: return kTextPromptChooseTarget;
    case LinkPrompt::kChooseSource: return kTextPromptChooseSource;
    case LinkPrompt::kAlreadyLinked: return kTextPromptAlreadyLinked;
    case LinkPrompt::kReadyToLink: return kTextPromptReadyToLink;
  }
  return kTextPromptChooseTarget;
}

}  // namespace

// The order matters. The form must exist before build(), whose link connections take references to
// the form's editors. set_texts needs the widgets, fill_list and show_tab need the texts, and
// show_tab fills the first tab by hand because the tab index does not change.
FieldEditorDialog::FieldEditorDialog(const QString& caption, LabelObject* objects, int count, int language_offset,
                                     QWidget* parent)
    : QDialog(parent) {
  setObjectName("TForm8");
  setWindowTitle(caption);
  strings_ = StringTable::load("lblkit");
  strings_.set_offset(language_offset);
  form_ = std::make_unique<FieldEditorForm>(objects, count);
  build();
  set_texts();
  fill_list();
  tabs_->setCurrentIndex(0);
  show_tab();
}

FieldEditorDialog::~FieldEditorDialog() = default;

void FieldEditorDialog::build() {
  // The row list has no row numbers and cannot be edited in place. Only whole rows can be
  // selected, one at a time.
  list_ = new QTableWidget(0, 4, this);
  list_->setObjectName("StringGrid1");
  list_->verticalHeader()->hide();
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The row height follows the font: its height plus 6 px.
  list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 6);
  list_->horizontalHeader()->setStretchLastSection(true);
  // A click on a column header does nothing.
  list_->horizontalHeader()->setSectionsClickable(false);
  // The widths are measured from sample strings in the list's font, so they grow with the font.
  list_->setColumnWidth(kMarkColumn, list_->fontMetrics().horizontalAdvance(QStringLiteral("MMM")));
  list_->setColumnWidth(kNumberColumn, list_->fontMetrics().horizontalAdvance(QStringLiteral("200 multiM")));
  list_->setColumnWidth(kNameColumn, list_->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMMMM")));
  list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 40);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("PageControl1");
  // The tabs' order must match FieldEditorForm::Tab, because the currentChanged handler casts the
  // index to it.
  tabs_->addTab(build_field_tab(), QString());
  tabs_->addTab(build_single_tab(), QString());
  tabs_->addTab(build_multi_tab(), QString());
  tabs_->addTab(build_order_tab(), QString());

  hints_ = new HintToggle(this);
  hints_->setObjectName("StaticText3");
  ok_ = new QPushButton(this);
  ok_->setObjectName("BitBtn1");
  ok_->setDefault(true);

  auto* columns = new QHBoxLayout;
  columns->addWidget(list_, 1);
  columns->addWidget(tabs_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(hints_);
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(buttons);
  // The dialog opens at least 900 by 520, or larger when its contents need more.
  resize(std::max(sizeHint().width(), 900), std::max(sizeHint().height(), 520));

  // fill_list moves the current cell with filling_ set, which keeps this handler from selecting
  // the row again. A row of -1 means no current cell.
  connect(list_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (!filling_ && row >= 0) select_row(row);
  });
  connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    // The form tells whether the double click changed anything. Only then is the current tab
    // redrawn.
    if (form_->double_click(row)) show_tab();
  });
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    // The form learns of the tab change before the new tab is filled from its state.
    form_->enter_tab(static_cast<FieldEditorForm::Tab>(index));
    show_tab();
  });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect_field_tab();
  connect_link_tabs();
}

QWidget* FieldEditorDialog::build_field_tab() {
  auto* page = new QWidget;
  page->setObjectName("TabSheet1");
  name_label_ = new QLabel(page);
  name_ = new QLineEdit(page);
  name_->setObjectName("Edit1");
  // The limit counts characters while the form checks Big5 bytes. See the textEdited handler.
  name_->setMaxLength(static_cast<int>(kFieldNameBytes));
  x_label_ = new QLabel(page);
  y_label_ = new QLabel(page);
  // The ranges come from the field value limits, so the spin boxes cannot hold a value the form
  // would reject.
  x_ = make_spin(page, "UpDown1", "Edit2", kFieldPositionMinimum, kFieldPositionMaximum);
  y_ = make_spin(page, "UpDown2", "Edit3", kFieldPositionMinimum, kFieldPositionMaximum);
  extent_x_label_ = new QLabel(page);
  extent_y_label_ = new QLabel(page);
  extent_x_ = make_spin(page, "UpDown3", "Edit13", kFieldExtentMinimum, kFieldExtentMaximum);
  extent_y_ = make_spin(page, "UpDown4", "Edit14", kFieldExtentMinimum, kFieldExtentMaximum);
  name_label_->setBuddy(name_);
  x_label_->setBuddy(x_);
  y_label_->setBuddy(y_);
  extent_x_label_->setBuddy(extent_x_);
  extent_y_label_->setBuddy(extent_y_);

  data_kind_group_ = new QGroupBox(page);
  data_kind_group_->setObjectName("RadioGroup1");
  data_kinds_ = new QButtonGroup(page);
  auto* kinds_layout = new QHBoxLayout(data_kind_group_);
  // The buttons' ids 0 to 2 are the data_kind values that set_data_kind and show_field use.
  for (int k = 0; k < 3; ++k) {
    auto* button = new QRadioButton(data_kind_group_);
    button->setObjectName(QStringLiteral("RadioGroup1_%1").arg(k));
    data_kinds_->addButton(button, k);
    kinds_layout->addWidget(button);
  }
  kinds_layout->addStretch(1);

  data_label_ = new QLabel(page);
  data_ = new QLineEdit(page);
  data_->setObjectName("Edit5");
  data_->setMaxLength(static_cast<int>(kMaxValueBytes));
  data_label_->setBuddy(data_);

  length_panel_ = new QGroupBox(page);
  length_panel_->setObjectName("Panel1");
  length_rules_ = new QButtonGroup(page);
  auto* panel_layout = new QGridLayout(length_panel_);
  // Ids 0 to 2 are the length_rule values. Rule 1 uses the length box, and rule 2 uses the three
  // blank boxes.
  for (int r = 0; r < 3; ++r) {
    auto* button = new QRadioButton(length_panel_);
    button->setObjectName(QStringLiteral("RadioButton%1").arg(r + 1));
    length_rules_->addButton(button, r);
    panel_layout->addWidget(button, r, 0);
  }
  length_label_ = new QLabel(length_panel_);
  length_ = new QLineEdit(length_panel_);
  length_->setObjectName("Edit6");
  // A length of at most three digits.
  length_->setMaxLength(3);
  length_->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")));
  length_label_->setBuddy(length_);
  auto* length_row = new QHBoxLayout;
  length_row->addWidget(length_label_);
  length_row->addWidget(length_);
  length_row->addStretch(1);
  // The length box sits in row 1, beside the fixed-length button.
  panel_layout->addLayout(length_row, 1, 1);
  auto* blank_row = new QHBoxLayout;
  for (int b = 0; b < 3; ++b) {
    blank_boxes_[b] = new QCheckBox(length_panel_);
    blank_boxes_[b]->setObjectName(QStringLiteral("CheckBox%1").arg(b + 1));
    blank_row->addWidget(blank_boxes_[b]);
  }
  blank_row->addStretch(1);
  // The blank boxes take the row under the three buttons, across both columns.
  panel_layout->addLayout(blank_row, 3, 0, 1, 2);
  panel_layout->setColumnStretch(1, 1);

  scale_panel_ = new QWidget(page);
  scale_ = new QCheckBox(scale_panel_);
  scale_->setObjectName("CheckBox4");
  factor_label_ = new QLabel(scale_panel_);
  factor_ = new QLineEdit(scale_panel_);
  factor_->setObjectName("Edit7");
  // A factor of at most five characters.
  factor_->setMaxLength(5);
  factor_->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
  factor_label_->setBuddy(factor_);
  auto* scale_row = new QHBoxLayout(scale_panel_);
  scale_row->setContentsMargins(0, 0, 0, 0);
  scale_row->addWidget(scale_);
  scale_row->addSpacing(16);
  scale_row->addWidget(factor_label_);
  scale_row->addWidget(factor_);
  scale_row->addStretch(1);

  template_label_ = new QLabel(page);
  template_ = new QLineEdit(page);
  template_->setObjectName("TpEdit");
  template_->setMaxLength(static_cast<int>(kTemplateBytes));
  template_label_->setBuddy(template_);
  line_gap_label_ = new QLabel(page);
  line_gap_ = make_spin(page, "UpDown5", "Edit21", kLineGapMinimum, kLineGapMaximum);
  line_gap_label_->setBuddy(line_gap_);

  auto* grid = new QGridLayout(page);
  grid->addWidget(name_label_, 0, 0);
  grid->addWidget(name_, 0, 1, 1, 3);
  grid->addWidget(x_label_, 1, 0);
  grid->addWidget(x_, 1, 1);
  grid->addWidget(y_label_, 1, 2);
  grid->addWidget(y_, 1, 3);
  grid->addWidget(extent_x_label_, 2, 0);
  grid->addWidget(extent_x_, 2, 1);
  grid->addWidget(extent_y_label_, 2, 2);
  grid->addWidget(extent_y_, 2, 3);
  grid->addWidget(data_kind_group_, 3, 0, 1, 4);
  grid->addWidget(data_label_, 4, 0);
  grid->addWidget(data_, 4, 1, 1, 3);
  // Pictures show their scale where the other kinds show the length panel.
  grid->addWidget(length_panel_, 5, 0, 1, 4);
  // Aligned to the top, so the smaller scale row does not float in the middle of the length
  // panel's space.
  grid->addWidget(scale_panel_, 5, 0, 1, 4, Qt::AlignTop);
  grid->addWidget(template_label_, 6, 0);
  grid->addWidget(template_, 6, 1, 1, 3);
  grid->addWidget(line_gap_label_, 7, 0);
  grid->addWidget(line_gap_, 7, 1);
  // The empty row below the controls takes the spare height.
  grid->setRowStretch(8, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  // Hidden controls keep their place: the tab does not jump between objects.
  for (QWidget* w :
       std::initializer_list<QWidget*>{extent_x_label_, extent_x_, extent_y_label_, extent_y_, length_panel_,
                                       scale_panel_, template_label_, template_, line_gap_label_, line_gap_}) {
    QSizePolicy policy = w->sizePolicy();
    // A hidden control keeps its space in the layout.
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
  }
  return page;
}

QWidget* FieldEditorDialog::build_single_tab() {
  auto* page = new QWidget;
  page->setObjectName("TabSheet2");
  single_prompt_ = new QLabel(page);
  single_prompt_->setObjectName("Label30");
  // Prompts can be long and, with a broken-link note, run to two lines, so they wrap.
  single_prompt_->setWordWrap(true);
  single_target_label_ = new QLabel(page);
  single_target_ = new SpanLineEdit(page);
  single_target_->setObjectName("Edit8");
  single_target_span_ = new QLabel(page);
  single_source_label_ = new QLabel(page);
  single_source_ = new SpanLineEdit(page);
  single_source_->setObjectName("Edit9");
  single_source_span_ = new QLabel(page);
  mode_group_ = new QGroupBox(page);
  mode_group_->setObjectName("RadioGroup2");
  modes_ = new QButtonGroup(page);
  auto* mode_layout = new QHBoxLayout(mode_group_);
  // Id 0 links the whole value and id 1 a part: the handler calls set_partial(id == 1).
  for (int m = 0; m < 2; ++m) {
    auto* button = new QRadioButton(mode_group_);
    button->setObjectName(QStringLiteral("RadioGroup2_%1").arg(m));
    modes_->addButton(button, m);
    mode_layout->addWidget(button);
  }
  mode_layout->addStretch(1);
  link_ = make_button(page, "BitBtn2");
  unlink_ = make_button(page, "BitBtn3");
  single_restart_ = make_button(page, "BitBtn4");

  auto* grid = new QGridLayout(page);
  grid->addWidget(single_prompt_, 0, 0, 1, 2);
  grid->addWidget(single_target_label_, 1, 0);
  grid->addWidget(single_target_, 1, 1);
  grid->addWidget(single_target_span_, 2, 1);
  grid->addWidget(single_source_label_, 3, 0);
  grid->addWidget(single_source_, 3, 1);
  grid->addWidget(single_source_span_, 4, 1);
  grid->addWidget(mode_group_, 5, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(link_);
  buttons->addWidget(unlink_);
  buttons->addWidget(single_restart_);
  buttons->addStretch(1);
  grid->addLayout(buttons, 6, 0, 1, 2);
  grid->setRowStretch(7, 1);
  grid->setColumnStretch(1, 1);
  return page;
}

QWidget* FieldEditorDialog::build_multi_tab() {
  auto* page = new QWidget;
  page->setObjectName("TabSheet3");
  multi_prompt_ = new QLabel(page);
  multi_prompt_->setObjectName("Label31");
  multi_prompt_->setWordWrap(true);
  items_panel_ = new QWidget(page);
  items_label_ = new QLabel(items_panel_);
  items_ = new QListWidget(items_panel_);
  items_->setObjectName("ListBox1");
  items_label_->setBuddy(items_);
  combined_ = new QLineEdit(items_panel_);
  combined_->setObjectName("Edit11");
  // The combined text of the chain is only shown; the selected item's piece is highlighted in it.
  combined_->setReadOnly(true);
  multi_source_label_ = new QLabel(items_panel_);
  multi_source_ = new SpanLineEdit(items_panel_);
  multi_source_->setObjectName("Edit12");
  multi_source_span_ = new QLabel(items_panel_);
  chain_ = make_button(items_panel_, "BitBtn5");
  remove_item_ = make_button(items_panel_, "BitBtn6");
  multi_unlink_ = make_button(items_panel_, "BitBtn7");
  finish_ = make_button(items_panel_, "BitBtn8");
  // This button lives on the page, not in the items panel. Hiding the panel leaves it visible, and
  // show_multi disables it instead.
  multi_restart_ = make_button(page, "BitBtn13");

  auto* grid = new QGridLayout(items_panel_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(items_label_, 0, 0, 1, 2);
  grid->addWidget(items_, 1, 0, 1, 2);
  grid->addWidget(combined_, 2, 0, 1, 2);
  grid->addWidget(multi_source_label_, 3, 0);
  grid->addWidget(multi_source_, 3, 1);
  grid->addWidget(multi_source_span_, 4, 1);
  auto* item_buttons = new QHBoxLayout;
  item_buttons->addWidget(chain_);
  item_buttons->addWidget(remove_item_);
  item_buttons->addWidget(multi_unlink_);
  item_buttons->addWidget(finish_);
  item_buttons->addStretch(1);
  grid->addLayout(item_buttons, 5, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(1, 1);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(multi_prompt_);
  layout->addWidget(items_panel_, 1);
  auto* restart_row = new QHBoxLayout;
  restart_row->addWidget(multi_restart_);
  restart_row->addStretch(1);
  layout->addLayout(restart_row);
  return page;
}

QWidget* FieldEditorDialog::build_order_tab() {
  auto* page = new QWidget;
  page->setObjectName("TabSheet4");
  auto* layout = new QVBoxLayout(page);
  for (int m = 0; m < 4; ++m) {
    // The buttons are named BitBtn9 to BitBtn12. Index m is the FieldEditorForm::Move value.
    moves_[m] = make_button(page, QStringLiteral("BitBtn%1").arg(9 + m).toLatin1().constData());
    layout->addWidget(moves_[m]);
    connect(moves_[m], &QPushButton::clicked, this, [this, m] {
      // A move the form refuses changes nothing. After a move, the rows are refilled and the
      // buttons' states are worked out again.
      if (!form_->move(static_cast<FieldEditorForm::Move>(m))) return;
      fill_list();
      show_order();
    });
  }
  layout->addStretch(1);
  return page;
}

void FieldEditorDialog::connect_field_tab() {
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // set_name gets the Big5 bytes, and does nothing more when it rejects them. When it accepts
    // them, keep writes the stored name back into the box, and the row shows the new name.
    if (!form_->set_name(qstring_to_big5(text))) return;
    keep(name_, field_text(form_->current()->field_name));
    refresh_row(form_->selected());
  });
  connect(x_, &QSpinBox::valueChanged, this, [this](int v) {
    // show_field sets these values with filling_ on. Without the guard, every redraw would store
    // the shown value again.
    if (!filling_) form_->set_x(v);
  });
  connect(y_, &QSpinBox::valueChanged, this, [this](int v) {
    if (!filling_) form_->set_y(v);
  });
  connect(extent_x_, &QSpinBox::valueChanged, this, [this](int v) {
    if (!filling_) form_->set_extent_x(v);
  });
  connect(extent_y_, &QSpinBox::valueChanged, this, [this](int v) {
    if (!filling_) form_->set_extent_y(v);
  });
  // idClicked comes only from user clicks, not from setChecked, so no guard is needed.
  connect(data_kinds_, &QButtonGroup::idClicked, this, [this](int id) { form_->set_data_kind(id); });
  connect(data_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!form_->set_data(qstring_to_big5(text))) return;
    keep(data_, field_text(form_->current()->value));
    refresh_row(form_->selected());
  });
  connect(length_rules_, &QButtonGroup::idClicked, this, [this](int id) {
    form_->set_length_rule(id);
    // show_field then enables the length box or the blank boxes for the chosen rule.
    show_field();
  });
  connect(length_, &QLineEdit::textEdited, this,
          [this](const QString& text) { form_->set_fixed_length_text(qstring_to_big5(text)); });
  connect(length_, &QLineEdit::editingFinished, this, [this] { show_field(); });
  for (int b = 0; b < 3; ++b)
    connect(blank_boxes_[b], &QCheckBox::clicked, this,
            [this, b](bool on) { form_->set_blank_bit(kBlankBoxBits[b], on); });
  connect(scale_, &QCheckBox::clicked, this, [this](bool on) {
    // Switching the scale shows or hides the factor, so the field is redrawn.
    form_->set_scale_on(on);
    show_field();
  });
  connect(factor_, &QLineEdit::editingFinished, this, [this] {
    if (filling_) return;
    // A factor that is not a number in range is not stored: the box shows
    // the stored one again.
    form_->set_scale_factor_text(qstring_to_big5(factor_->text()));
    show_field();
  });
  connect(template_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!form_->set_template(qstring_to_big5(text))) return;
    keep(template_, field_text(form_->current()->template_));
    // Whether the line gap is shown depends on the template, so only those two controls are
    // updated here.
    const bool gap = form_->line_gap_shown();
    line_gap_label_->setVisible(gap);
    line_gap_->setVisible(gap);
  });
  connect(line_gap_, &QSpinBox::valueChanged, this, [this](int v) {
    if (!filling_) form_->set_line_gap(v);
  });
}

void FieldEditorDialog::connect_link_tabs() {
  // The lambdas hold references to the form's editors. The form keeps them for as long as it
  // lives, and the dialog owns the form.
  SingleLinkEditor& single = form_->single_link();
  connect(single_target_, &SpanLineEdit::span_selected, this, [this, &single](TextSpan span) {
    single.set_target_selection(span);
    show_single();
  });
  connect(single_source_, &SpanLineEdit::span_selected, this, [this, &single](TextSpan span) {
    single.set_source_selection(span);
    show_single();
  });
  connect(modes_, &QButtonGroup::idClicked, this, [this, &single](int id) {
    single.set_partial(id == 1);
    show_single();
  });
  connect(link_, &QPushButton::clicked, this, [this, &single] {
    // Two failures warn, a link not ready yet is silent, and only a new link refills the rows,
    // whose link marks change.
    switch (single.link()) {
      case SingleLinkEditor::LinkResult::kLengthsDiffer: warn_message(kMsgLinkLengthsDiffer); return;
      case SingleLinkEditor::LinkResult::kLengthNotSet: warn_message(kMsgLinkLengthNotSet); return;
      case SingleLinkEditor::LinkResult::kNotReady: return;
      case SingleLinkEditor::LinkResult::kLinked: break;
    }
    fill_list();
    show_tab();
  });
  connect(unlink_, &QPushButton::clicked, this, [this, &single] {
    // An unlink changes row marks, so the rows are refilled before the tab is drawn again.
    single.unlink();
    fill_list();
    show_tab();
  });
  connect(single_restart_, &QPushButton::clicked, this, [this, &single] {
    // A restart changes no link, so the rows stay as they are and only the tab is drawn again.
    single.reset();
    show_tab();
  });

  MultiLinkEditor& multi = form_->multi_link();
  connect(multi_source_, &SpanLineEdit::span_selected, this, [this, &multi](TextSpan span) {
    multi.set_source_selection(span);
    show_multi();
  });
  connect(items_, &QListWidget::itemClicked, this, [this, &multi](QListWidgetItem* item) {
    // The item's row in the list is its index in the editor's items.
    multi.select_item(items_->row(item));
    show_tab();
  });
  connect(chain_, &QPushButton::clicked, this, [this, &multi] {
    switch (multi.chain()) {
      case MultiLinkEditor::ChainResult::kTooManyItems:
        // The warning names the limit: kMaxLinkItems items, or kItemByteMaximum bytes for an item
        // out of range.
        warn_message(kMsgTooManyLinkItems, QString::number(kMaxLinkItems));
        return;
      case MultiLinkEditor::ChainResult::kOutOfRange:
        warn_message(kMsgLinkItemOutOfRange, QString::number(MultiLinkEditor::kItemByteMaximum));
        return;
      case MultiLinkEditor::ChainResult::kNotReady: return;
      case MultiLinkEditor::ChainResult::kChained: break;
    }
    show_multi();
  });
  connect(remove_item_, &QPushButton::clicked, this, [this, &multi] {
    // Removing an item changes only the chain being built, so the rows are not refilled.
    multi.remove_item();
    show_multi();
  });
  connect(multi_unlink_, &QPushButton::clicked, this, [this, &multi] {
    multi.unlink();
    fill_list();
    show_tab();
  });
  connect(finish_, &QPushButton::clicked, this, [this, &multi] {
    // Finishing stores the chain as a link, so the row marks are refilled.
    multi.finish();
    fill_list();
    show_tab();
  });
  connect(multi_restart_, &QPushButton::clicked, this, [this, &multi] {
    multi.reset();
    show_tab();
  });
}

void FieldEditorDialog::set_texts() {
  // The four tab titles are consecutive strings from kTextFieldEditTab on.
  for (int t = 0; t < 4; ++t) tabs_->setTabText(t, strings_.text(kTextFieldEditTab + t));
  list_->setHorizontalHeaderLabels({strings_.text(kTextMarkColumn), strings_.text(kTextSequenceColumn),
                                    strings_.text(kTextFieldNameColumn), strings_.text(kTextFieldValueColumn)});
  name_label_->setText(strings_.text(kTextFieldName));
  // The strings after kTextFieldName are X and Y here. Numbers +3 and +4 are the end point labels
  // set in show_field.
  x_label_->setText(strings_.text(kTextFieldName + 1));
  y_label_->setText(strings_.text(kTextFieldName + 2));
  data_kind_group_->setTitle(strings_.text(kTextDataKind));
  for (int k = 0; k < 3; ++k) data_kinds_->button(k)->setText(strings_.text(kTextDataKind + 1 + k));
  data_label_->setText(strings_.text(kTextFieldData));
  length_rules_->button(0)->setText(strings_.text(kTextNoLengthRule));
  length_rules_->button(1)->setText(strings_.text(kTextFixedLength));
  // Button 2 shares its string run with the blank boxes, which take kTextNoLengthRule + 2 to + 4.
  length_rules_->button(2)->setText(strings_.text(kTextNoLengthRule + 1));
  // The length label reuses the length word that show_span shows.
  length_label_->setText(strings_.text(kTextLinkTarget + 3));
  for (int b = 0; b < 3; ++b) blank_boxes_[b]->setText(strings_.text(kTextNoLengthRule + 2 + b));
  scale_->setText(strings_.text(kTextScale));
  factor_label_->setText(strings_.text(kTextScaleFactor));
  template_label_->setText(strings_.text(kTextTemplate));
  line_gap_label_->setText(strings_.text(kTextLineGap));

  single_target_label_->setText(strings_.text(kTextLinkTarget));
  single_source_label_->setText(strings_.text(kTextLinkTarget + 4));
  mode_group_->setTitle(strings_.text(kTextLinkTarget + 5));
  modes_->button(0)->setText(strings_.text(kTextLinkTarget + 6));
  modes_->button(1)->setText(strings_.text(kTextLinkTarget + 7));
  link_->setText(strings_.text(kTextFirstLinkButton));
  unlink_->setText(strings_.text(kTextFirstLinkButton + 1));
  single_restart_->setText(strings_.text(kTextFirstLinkButton + 2));
  chain_->setText(strings_.text(kTextFirstLinkButton + 3));
  remove_item_->setText(strings_.text(kTextFirstLinkButton + 4));
  // Both link tabs use the same unlink and restart texts.
  multi_unlink_->setText(strings_.text(kTextFirstLinkButton + 1));
  finish_->setText(strings_.text(kTextFirstLinkButton + 5));
  multi_restart_->setText(strings_.text(kTextFirstLinkButton + 2));
  items_label_->setText(strings_.text(kTextLinkItems));
  multi_source_label_->setText(strings_.text(kTextLinkTarget + 4));
  for (int m = 0; m < 4; ++m) moves_[m]->setText(strings_.text(kTextFirstMoveButton + m));
  hints_->setText(strings_.text(kTextHints));
  ok_->setText(strings_.text(kTextOk));

  // The end point boxes are missing here because their hints depend on the object, and show_field
  // sets them.
  const std::pair<QWidget*, int> hinted[] = {
      {name_, kHintFirstFieldEdit},
      {x_, kHintFirstFieldEdit + 1},
      {y_, kHintFirstFieldEdit + 2},
      {data_kind_group_, kHintFirstFieldEdit + 5},
      {data_, kHintFirstFieldEdit + 6},
      {single_target_, kHintFirstLink},
      {single_source_, kHintFirstLink + 1},
      {modes_->button(0), kHintFirstLink + 2},
      {modes_->button(1), kHintFirstLink + 3},
      {link_, kHintFirstLink + 4},
      {unlink_, kHintFirstLink + 5},
      {single_restart_, kHintFirstLink + 6},
      {items_, kHintFirstLink + 7},
      {combined_, kHintFirstLink + 8},
      {multi_source_, kHintFirstLink + 9},
      {chain_, kHintFirstLink + 10},
      {remove_item_, kHintFirstLink + 11},
      {multi_unlink_, kHintFirstLink + 12},
      {finish_, kHintFirstLink + 13},
      {multi_restart_, kHintFirstLink + 14},
      {length_panel_, kHintFirstLink + 15},
      {list_, kHintFirstLink + 16},
      {moves_[0], kHintFirstMoveButton},
      {moves_[1], kHintFirstMoveButton + 1},
      {moves_[2], kHintFirstMoveButton + 2},
      {moves_[3], kHintFirstMoveButton + 3},
      {scale_, kHintPictureWidth + 2},
      {factor_, kHintPictureWidth + 3},
      {line_gap_, kHintPictureWidth + 4},
      {template_, kTextTemplate + 1},
      {hints_, kHintHints},
  };
  for (const auto& [control, number] : hinted) hints_->set_hint(control, strings_.text(number));
}

void FieldEditorDialog::fill_list() {
  // Changing the row count and the current cell emits currentCellChanged, which filling_ keeps
  // from calling select_row.
  filling_ = true;
  list_->setRowCount(form_->count());
  // setRowCount keeps or drops rows, and refresh_row makes any cells still missing.
  for (int row = 0; row < form_->count(); ++row) refresh_row(row);
  // With no selected object (-1), the current cell is left as it is.
  if (form_->selected() >= 0) list_->setCurrentCell(form_->selected(), kNumberColumn);
  filling_ = false;
}

void FieldEditorDialog::refresh_row(int row) {
  // A row outside the form's count is ignored, so callers may pass selected() even when it is -1.
  if (row < 0 || row >= form_->count()) return;
  const LabelObject& o = form_->object(row);
  const QString number = QString::number(object_number(row));
  QString number_text = number + QLatin1Char(' ');
  switch (form_->row_link(row)) {
    case FieldEditorForm::RowLink::kNone: break;
    case FieldEditorForm::RowLink::kSingle:
      // The linked-row strings carry %d, which is replaced by the object's number.
      number_text = strings_.text(kTextSingleLinkedRow).replace(QLatin1String("%d"), number);
      break;
    case FieldEditorForm::RowLink::kMulti:
      number_text = strings_.text(kTextMultiLinkedRow).replace(QLatin1String("%d"), number);
      break;
  }
  const QString texts[4] = {QString::fromStdString(form_->mark(row)), number_text,
                            big5_to_qstring(field_text(o.field_name)), big5_to_qstring(field_text(o.value))};
  // All four cells of a broken row get the broken-link tool tip. An empty string clears the tip of
  // a row that is no longer broken.
  const QString broken = form_->link_broken(row) ? strings_.text(kTextBrokenLink) : QString();
  for (int c = 0; c < 4; ++c) {
    QTableWidgetItem* item = list_->item(row, c);
    if (!item) {
      item = new QTableWidgetItem;
      list_->setItem(row, c, item);
    }
    item->setText(texts[c]);
    item->setToolTip(broken);
    if (c == kMarkColumn) item->setTextAlignment(Qt::AlignCenter);
  }
}

void FieldEditorDialog::select_row(int row) {
  // The form selects first, then the row, the field tab and the move buttons are drawn from it.
  form_->select(row);
  refresh_row(row);
  show_field();
  show_order();
}

void FieldEditorDialog::keep(QLineEdit* edit, std::string_view kept) {
  const QString text = big5_to_qstring(kept);
  // Nothing is written when the box already shows the stored text, so typing is not disturbed.
  if (edit->text() == text) return;
  // setText would move the cursor to the end, so the old position is restored and clamped. A
  // cursor at 8 in a text that becomes 6 characters long ends at 6.
  const int cursor = std::min(edit->cursorPosition(), static_cast<int>(text.size()));
  edit->setText(text);
  edit->setCursorPosition(cursor);
}

void FieldEditorDialog::show_tab() {
  // Every row is refreshed before the current tab, because link states shown in the rows can
  // change with any tab.
  for (int row = 0; row < form_->count(); ++row) refresh_row(row);
  switch (form_->tab()) {
    case FieldEditorForm::Tab::kFieldEdit: show_field(); break;
    case FieldEditorForm::Tab::kSingleLink: show_single(); break;
    case FieldEditorForm::Tab::kMultiLink: show_multi(); break;
    case FieldEditorForm::Tab::kOrder: show_order(); break;
  }
}

void FieldEditorDialog::show_field() {
  // filling_ stays on to the end, so the spin boxes' valueChanged does not write the shown values
  // into the form.
  filling_ = true;
  const LabelObject* o = form_->current();
  // With no current object the whole tab is disabled and shows an empty default object.
  tabs_->widget(0)->setEnabled(o != nullptr);
  static const LabelObject kNone{};
  const LabelObject& shown = o ? *o : kNone;
  name_->setText(big5_to_qstring(field_text(shown.field_name)));
  name_->setReadOnly(!form_->name_editable());
  x_->setValue(shown.x);
  y_->setValue(shown.y);
  // The end point boxes are shown for an end point or a picture size. A picture relabels them as
  // width and height.
  const bool extent = form_->end_point_shown() || form_->picture_size_shown();
  extent_x_label_->setText(strings_.text(form_->is_picture() ? kTextPictureWidth : kTextFieldName + 3));
  extent_y_label_->setText(strings_.text(form_->is_picture() ? kTextPictureWidth + 1 : kTextFieldName + 4));
  hints_->set_hint(extent_x_, strings_.text(form_->is_picture() ? kHintPictureWidth : kHintFirstFieldEdit + 3));
  hints_->set_hint(extent_y_, strings_.text(form_->is_picture() ? kHintPictureWidth + 1 : kHintFirstFieldEdit + 4));
  for (QWidget* w : {static_cast<QWidget*>(extent_x_label_), static_cast<QWidget*>(extent_x_),
                     static_cast<QWidget*>(extent_y_label_), static_cast<QWidget*>(extent_y_)})
    w->setVisible(extent);
  extent_x_->setValue(form_->extent_x());
  extent_y_->setValue(form_->extent_y());
  // The radio button whose id equals data_kind is checked.
  if (auto* button = data_kinds_->button(shown.data_kind))
    button->setChecked(true);
  else
    for (QAbstractButton* b : data_kinds_->buttons()) b->setChecked(false);
  data_kind_group_->setEnabled(form_->data_kind_enabled());
  data_->setText(big5_to_qstring(field_text(shown.value)));
  data_->setEnabled(form_->data_enabled());

  length_panel_->setVisible(form_->length_panel_shown());
  if (auto* rule = length_rules_->button(shown.length_rule)) rule->setChecked(true);
  length_->setText(QString::number(shown.length));
  // Only rule 1 (fixed length) takes a typed length.
  length_->setEnabled(shown.length_rule == 1);
  length_label_->setEnabled(shown.length_rule == 1);
  for (int b = 0; b < 3; ++b) {
    // Under rule 2 the length holds the blank bits. A length with the leading and all-blanks bits
    // checks the first and third boxes.
    blank_boxes_[b]->setChecked(shown.length_rule == 2 && (shown.length & kBlankBoxBits[b]) != 0);
    blank_boxes_[b]->setEnabled(shown.length_rule == 2);
  }

  scale_panel_->setVisible(form_->scale_shown());
  // The scale flag is kept in the object's bold field, with 1 meaning on.
  scale_->setChecked(shown.bold == 1);
  factor_label_->setVisible(form_->scale_factor_shown());
  factor_->setVisible(form_->scale_factor_shown());
  factor_->setText(QString::fromStdString(form_->scale_factor_text()));

  template_label_->setVisible(form_->template_shown());
  template_->setVisible(form_->template_shown());
  template_->setText(big5_to_qstring(field_text(shown.template_)));
  line_gap_label_->setVisible(form_->line_gap_shown());
  line_gap_->setVisible(form_->line_gap_shown());
  // line_spacing is shown in the line gap box even while the box is hidden.
  line_gap_->setValue(shown.line_spacing);
  filling_ = false;
}

void FieldEditorDialog::show_span(QLabel* label, TextSpan span) {
  const QString from = strings_.text(kTextLinkTarget + 1);
  const QString to = strings_.text(kTextLinkTarget + 2);
  const QString length = strings_.text(kTextLinkTarget + 3);
  // The end is inclusive: start 3 with length 4 ends at 6, and an empty span ends at its start.
  const int end = span.length > 0 ? span.start + span.length - 1 : span.start;
  label->setText(QStringLiteral("%1 %2    %3 %4    %5 %6")
                     .arg(from)
                     .arg(span.start)
                     .arg(to)
                     .arg(end)
                     .arg(length)
                     .arg(span.length));
}

void FieldEditorDialog::show_single() {
  SingleLinkEditor& single = form_->single_link();
  QString prompt = strings_.text(prompt_text(single.prompt()));
  // A broken target link adds its note on a second line of the prompt.
  if (single.target_link_broken()) prompt += QLatin1Char('\n') + strings_.text(kTextBrokenLink);
  single_prompt_->setText(prompt);
  const int target = single.target();
  const int source = single.source();
  // The span labels appear only for a partial link, and only while the mode can be chosen.
  const bool partial = single.partial() && single.mode_enabled();
  // With no target or source (-1), the box gets an empty value.
  const std::string_view target_value = target >= 0 ? field_text(form_->object(target).value) : std::string_view();
  const std::string_view source_value = source >= 0 ? field_text(form_->object(source).value) : std::string_view();
  single_target_->sync(target_value, single.target_selection());
  single_source_->sync(source_value, single.source_selection());
  single_target_->setEnabled(target >= 0);
  single_source_->setEnabled(source >= 0);
  show_span(single_target_span_, single.target_selection());
  show_span(single_source_span_, single.source_selection());
  single_target_span_->setVisible(partial);
  single_source_span_->setVisible(partial);
  single_target_label_->setEnabled(target >= 0);
  single_source_label_->setEnabled(source >= 0);
  mode_group_->setEnabled(single.mode_enabled());
  // The mode buttons show the stored mode even while their group is disabled.
  modes_->button(single.partial() ? 1 : 0)->setChecked(true);
  link_->setEnabled(single.link_enabled());
  unlink_->setEnabled(single.unlink_enabled());
  // Restart is possible once a target is chosen.
  single_restart_->setEnabled(target >= 0);
}

void FieldEditorDialog::show_multi() {
  MultiLinkEditor& multi = form_->multi_link();
  multi_prompt_->setText(strings_.text(prompt_text(multi.prompt())));
  items_panel_->setVisible(multi.list_shown());
  QStringList texts;
  for (int k = 0; k < static_cast<int>(multi.items().size()); ++k) {
    const LinkItem& item = multi.items()[static_cast<std::size_t>(k)];
    const QString number = QString::number(object_number(item.source));
    // A broken item shows the broken-link text in place of its source's value.
    const QString data = multi.item_broken(k) ? strings_.text(kTextBrokenLink)
                                              : big5_to_qstring(field_text(form_->object(item.source).value));
    // Each line is the source's number, two spaces and its data.
    texts << QStringLiteral("%1  %2").arg(number, data);
  }
  // Rebuilt only when it changed: a click on an item must not delete it.
  QStringList shown;
  for (int k = 0; k < items_->count(); ++k) shown << items_->item(k)->text();
  if (shown != texts) {
    items_->clear();
    items_->addItems(texts);
  }
  // With no item selected, no row is current.
  if (multi.selected_item() >= 0)
    items_->setCurrentRow(multi.selected_item());
  else
    items_->setCurrentRow(-1);
  const QString combined = big5_to_qstring(multi.combined_text());
  combined_->setText(combined);
  if (multi.selected_item() >= 0) {
    // The selected item's piece is highlighted in the combined box, at the positions
    // character_span gives for it in the decoded text.
    const TextSpan chars = character_span(combined, multi.item_piece(multi.selected_item()));
    combined_->setSelection(chars.start, chars.length);
  }
  const int source = multi.source();
  // The current source's value with its selection, kept while the user
  // selects in it.
  const std::string_view source_value = source >= 0 ? field_text(form_->object(source).value) : std::string_view();
  multi_source_->sync(source_value, multi.source_selection());
  multi_source_->setEnabled(source >= 0);
  multi_source_label_->setEnabled(source >= 0);
  show_span(multi_source_span_, multi.source_selection());
  multi_source_span_->setEnabled(source >= 0);
  chain_->setEnabled(multi.chain_enabled());
  remove_item_->setEnabled(multi.remove_enabled());
  multi_unlink_->setEnabled(multi.unlink_enabled());
  finish_->setEnabled(multi.finish_enabled());
  multi_restart_->setEnabled(multi.list_shown());
}

void FieldEditorDialog::show_order() {
  // Each move button is enabled when the form allows that move for the selected object.
  for (int m = 0; m < 4; ++m) moves_[m]->setEnabled(form_->move_enabled(static_cast<FieldEditorForm::Move>(m)));
}

void FieldEditorDialog::warn_message(int number, const QString& argument) {
  // Without an argument the message is shown as it is. With one, format puts the argument into it.
  // The title is string kWarningTitle.
  const QString text = argument.isEmpty() ? strings_.text(number) : strings_.format(number, argument);
  warn(this, strings_.text(kWarningTitle), text);
}

}  // namespace lbl
