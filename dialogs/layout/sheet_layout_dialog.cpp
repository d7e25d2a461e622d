/*
 * Builds the label layout dialog over a SheetLayoutForm made from the caller's SheetLayout, the
 * numbering offer and the order names read from vardel.doc. Four spin boxes, the numbering check
 * box and the order combo each write changes into the form and repaint the LayoutPreview, which
 * reads that same form. show_form loads the form into the widgets once, after build and set_texts.
 * done calls write_back on every close, OK or not, and run reports 1 for OK and 0 otherwise.
 */
#include "dialogs/layout/sheet_layout_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

#include "config/keyed_record_file.h"
#include "dialogs/common/hint_toggle.h"
#include "dialogs/layout/layout_preview.h"
#include "forms/config_lists.h"
#include "text/big5.h"

namespace lbl {

namespace {
std::vector<std::string> order_names(const std::filesystem::path& directory) {
  auto config = KeyedRecordFile::open(directory / "vardel.doc");
  // The names are the entries from kGlobalFirst to kGlobalLast under "LABEL".
  return config_list(*config, kGlobalFirst, kGlobalLast, "LABEL");
}
}  // namespace

SheetLayoutDialog::SheetLayoutDialog(const std::filesystem::path& directory, SheetLayout& layout, bool offer_numbering,
                                     int language_offset, QWidget* parent)
    : QDialog(parent) {
  setObjectName("TForm5");
  strings_ = StringTable::load("lblkit");
  strings_.set_offset(language_offset);
  // The form must exist before build, which gives the preview a reference to it.
  form_ = std::make_unique<SheetLayoutForm>(layout, offer_numbering, order_names(directory));
  build();
  set_texts();
  show_form();
}

SheetLayoutDialog::~SheetLayoutDialog() = default;

// Limits come from the form's range for the field. The spin box's inner line edit, when one is
// found, takes the given name and maximum length in characters.
QSpinBox* SheetLayoutDialog::make_number(const char* spin_name, const char* edit_name, SheetLayout::Index field,
                                         int max_length) {
  auto* spin = new QSpinBox(group_);
  spin->setObjectName(spin_name);
  const LayoutRange range = SheetLayoutForm::range(field);
  spin->setRange(range.minimum, range.maximum);
  if (auto* edit = spin->findChild<QLineEdit*>()) {
    edit->setObjectName(edit_name);
    edit->setMaxLength(max_length);
  }
  return spin;
}

void SheetLayoutDialog::build() {
  group_ = new QGroupBox(this);
  group_->setObjectName("GroupBox1");
  across_ = make_number("UpDown5", "Edit1", SheetLayout::kAcross, 2);
  across_gap_ = make_number("UpDown6", "Edit2", SheetLayout::kAcrossGap, kSheetGapEditBytes);
  down_ = make_number("UpDown7", "Edit3", SheetLayout::kDown, 2);
  down_gap_ = make_number("UpDown8", "Edit4", SheetLayout::kDownGap, kSheetGapEditBytes);
  // One shared width, the gap box's hint plus two digits, keeps the four boxes lined up.
  const int number_width = across_gap_->sizeHint().width() + fontMetrics().horizontalAdvance(QStringLiteral("00"));
  for (QSpinBox* spin : {across_, across_gap_, down_, down_gap_}) spin->setMinimumWidth(number_width);
  across_label_ = new QLabel(group_);
  across_gap_label_ = new QLabel(group_);
  down_label_ = new QLabel(group_);
  down_gap_label_ = new QLabel(group_);
  across_gap_unit_ = new QLabel(group_);
  down_gap_unit_ = new QLabel(group_);
  across_label_->setBuddy(across_);
  across_gap_label_->setBuddy(across_gap_);
  down_label_->setBuddy(down_);
  down_gap_label_->setBuddy(down_gap_);
  numbering_ = new QCheckBox(group_);
  numbering_->setObjectName("CheckBox1");
  orders_ = new QComboBox(group_);
  orders_->setObjectName("ComboBox1");
  orders_->setSizeAdjustPolicy(QComboBox::AdjustToContents);

  auto* grid = new QGridLayout(group_);
  grid->addWidget(across_label_, 0, 0);
  grid->addWidget(across_, 0, 1);
  grid->addWidget(across_gap_label_, 0, 3);
  grid->addWidget(across_gap_, 0, 4);
  grid->addWidget(across_gap_unit_, 0, 5);
  grid->addWidget(down_label_, 1, 0);
  grid->addWidget(down_, 1, 1);
  grid->addWidget(down_gap_label_, 1, 3);
  grid->addWidget(down_gap_, 1, 4);
  grid->addWidget(down_gap_unit_, 1, 5);
  // Column 2 is an empty 16-pixel gap between the two pairs; column 6 takes any extra width.
  grid->setColumnMinimumWidth(2, 16);
  grid->setColumnStretch(6, 1);
  auto* numbering_row = new QHBoxLayout;
  numbering_row->addWidget(numbering_);
  numbering_row->addWidget(orders_, 1);
  // The numbering row spans all seven grid columns.
  grid->addLayout(numbering_row, 2, 0, 1, 7);

  preview_label_ = new QLabel(this);
  preview_ = new LayoutPreview(*form_, this);
  hints_ = new HintToggle(this);
  hints_->setObjectName("StaticText1");
  ok_ = new QPushButton(this);
  ok_->setObjectName("BitBtn1");
  ok_->setDefault(true);
  cancel_ = new QPushButton(this);
  cancel_->setObjectName("BitBtn2");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(hints_);
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group_);
  layout->addWidget(preview_label_);
  layout->addWidget(preview_, 1);
  layout->addLayout(buttons);

  setTabOrder(across_, across_gap_);
  setTabOrder(across_gap_, down_);
  setTabOrder(down_, down_gap_);
  setTabOrder(down_gap_, numbering_);
  setTabOrder(numbering_, orders_);
  setTabOrder(orders_, ok_);
  setTabOrder(ok_, cancel_);

  const std::pair<QSpinBox*, SheetLayout::Index> numbers[] = {{across_, SheetLayout::kAcross},
                                                              {across_gap_, SheetLayout::kAcrossGap},
                                                              {down_, SheetLayout::kDown},
                                                              {down_gap_, SheetLayout::kDownGap}};
  // valueChanged is not blocked, so show_form's setValue calls also pass through set_value and
  // repaint.
  for (auto [spin, field] : numbers) {
    connect(spin, &QSpinBox::valueChanged, this, [this, field](int value) {
      form_->set_value(field, value);
      preview_->update();
    });
  }
  // Toggling re-evaluates whether the order list shows.
  connect(numbering_, &QCheckBox::toggled, this, [this](bool on) {
    form_->set_numbering(on);
    show_numbering();
  });
  connect(orders_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // set_order reports whether the preview needs a repaint.
    if (form_->set_order(index)) preview_->update();
  });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void SheetLayoutDialog::set_texts() {
  setWindowTitle(strings_.text(kTextLayoutCaption));
  group_->setTitle(strings_.text(kTextLayoutGroup));
  across_label_->setText(strings_.text(kTextLabelsAcross));
  across_gap_label_->setText(strings_.text(kTextAcrossGap));
  down_label_->setText(strings_.text(kTextLabelsDown));
  down_gap_label_->setText(strings_.text(kTextDownGap));
  across_gap_unit_->setText(strings_.text(kTextLayoutDots));
  down_gap_unit_->setText(strings_.text(kTextLayoutDots));
  numbering_->setText(strings_.text(kTextLayoutNumbering));
  preview_label_->setText(strings_.text(kTextLayoutPreview));
  hints_->setText(strings_.text(kTextHints));
  ok_->setText(strings_.text(kTextOk));
  cancel_->setText(strings_.text(kTextCancel));
  for (QWidget* count : {across_, across_gap_, down_, down_gap_})
    hints_->set_hint(count, strings_.text(kHintLayoutCounts));
  hints_->set_hint(numbering_, strings_.text(kHintGroupNumbering));
  hints_->set_hint(orders_, strings_.text(kHintGroupNumbering));
  hints_->set_hint(preview_, strings_.text(kHintLayoutPreview));
  hints_->set_hint(ok_, strings_.text(kHintLayoutOk));
  hints_->set_hint(cancel_, strings_.text(kHintLayoutCancel));
  hints_->set_hint(hints_, strings_.text(kHintHints));
}

void SheetLayoutDialog::show_form() {
  across_->setValue(form_->value(SheetLayout::kAcross));
  across_gap_->setValue(form_->value(SheetLayout::kAcrossGap));
  down_->setValue(form_->value(SheetLayout::kDown));
  down_gap_->setValue(form_->value(SheetLayout::kDownGap));
  {
    // Without the blocker, adding the first item makes it current and would call set_order(0),
    // replacing the form's order before setCurrentIndex.
    const QSignalBlocker quiet(orders_);
    for (const std::string& name : form_->order_names()) orders_->addItem(big5_to_qstring(name));
    orders_->setCurrentIndex(form_->order());
  }
  {
    // The blocker keeps the form from being set to its own value; show_numbering below does the
    // visible update instead.
    const QSignalBlocker quiet(numbering_);
    numbering_->setChecked(form_->numbering());
  }
  // The check box shows only when numbering is offered.
  numbering_->setVisible(form_->numbering_offered());
  // While numbering is offered the order list keeps its place when it hides.
  QSizePolicy keep_place = orders_->sizePolicy();
  // Retaining the size keeps the numbering row steady as the order list hides and shows; when
  // numbering is not offered, the hidden list gives up its space.
  keep_place.setRetainSizeWhenHidden(form_->numbering_offered());
  orders_->setSizePolicy(keep_place);
  show_numbering();
  across_->setFocus();
}

void SheetLayoutDialog::show_numbering() {
  orders_->setVisible(form_->order_list_shown());
  preview_->update();
}

void SheetLayoutDialog::done(int result) {
  // write_back runs for every result, including Cancel and the close box, before the dialog
  // closes.
  form_->write_back();
  QDialog::done(result);
}

int SheetLayoutDialog::run() { return exec() == QDialog::Accepted ? 1 : 0; }

}  // namespace lbl
