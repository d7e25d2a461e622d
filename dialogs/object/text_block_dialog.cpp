/*
 * Edits a text block object through a TextBlockForm opened in the constructor. The dialog has a
 * data file panel with its memo, a Windows font list, editable width and height boxes, character
 * and line gap spin boxes, five style boxes and alignment radio buttons. Font and style changes go
 * into the form and restyle the memo so its text looks like the block; alignment sets the memo's
 * paragraph alignment the same way. A size box is settled by leave_size_box when an item is chosen
 * or its line edit loses the focus, and the form picks the size that counts. When the dialog
 * closes and is not held open by the panel, done passes the raw size texts to form_->close.
 */
#include "dialogs/object/text_block_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include "dialogs/object/data_file_panel.h"
#include "text/big5.h"

namespace lbl {

namespace {

// The style boxes in the order of TextBlockStyle and of their texts.
constexpr const char* kStyleBoxNames[] = {"CheckBox8", "CheckBox9", "CheckBox4", "CheckBox5", "CheckBox6"};
// Indexes match kStyleBoxNames and the text numbers kTextItalic + i used in set_texts.
constexpr TextBlockStyle kStyles[] = {TextBlockStyle::kItalic, TextBlockStyle::kBold, TextBlockStyle::kUnderline,
                                      TextBlockStyle::kStrikeOut, TextBlockStyle::kFixedPitch};

// Any value other than centre or right, including one outside the range, gives left alignment.
Qt::Alignment qt_alignment(int alignment) {
  return alignment == kAlignCentre ? Qt::AlignHCenter : alignment == kAlignRight ? Qt::AlignRight : Qt::AlignLeft;
}

}  // namespace

TextBlockDialog::TextBlockDialog(const std::filesystem::path& directory, const QString& caption, LabelObject& object,
                                 const raster::WindowsFontTable& fonts, int language_offset, QWidget* parent)
    : QDialog(parent) {
  setObjectName("TForm18");
  setWindowTitle(caption);
  strings_ = StringTable::load("lblkit");
  strings_.set_offset(language_offset);
  form_ = std::make_unique<TextBlockForm>(object, fonts, directory);
  form_->open();
  // The panel is made here, before build, because build lays it out and starts the tab chain with
  // its widgets.
  panel_ = new DataFilePanel(form_->data_file(), directory, strings_, this);
  build();
  set_texts();
  show_values();
}

TextBlockDialog::~TextBlockDialog() = default;

void TextBlockDialog::build() {
  font_label_ = new QLabel(this);
  font_ = new QComboBox(this);
  font_->setObjectName("ComboBox1");
  font_->setMinimumContentsLength(18);
  font_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  font_->setMaxVisibleItems(20);
  font_label_->setBuddy(font_);
  // Each size box's line edit reports to this dialog's eventFilter, so leaving it settles the
  // size. NoInsert keeps typed text out of the list.
  auto make_size_box = [this](const char* name) {
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setMaxLength(kSizeBoxCharacters);
    box->setMinimumContentsLength(5);
    box->lineEdit()->installEventFilter(this);
    return box;
  };
  width_label_ = new QLabel(this);
  width_ = make_size_box("ComboBox2");
  width_label_->setBuddy(width_);
  height_label_ = new QLabel(this);
  height_ = make_size_box("ComboBox3");
  height_label_->setBuddy(height_);
  auto make_gap_box = [this](const char* up_name, const char* edit_name) {
    auto* box = new QSpinBox(this);
    box->setObjectName(up_name);
    // Both gaps share one range.
    box->setRange(kTextBlockGapMinimum, kTextBlockGapMaximum);
    if (auto* inner = box->findChild<QLineEdit*>()) inner->setObjectName(edit_name);
    return box;
  };
  gap_label_ = new QLabel(this);
  gap_ = make_gap_box("UpDown1", "Edit2");
  gap_label_->setBuddy(gap_);
  line_gap_label_ = new QLabel(this);
  line_gap_ = make_gap_box("UpDown2", "Edit3");
  line_gap_label_->setBuddy(line_gap_);

  styles_ = new QGroupBox(this);
  styles_->setObjectName("GroupBox1");
  auto* style_layout = new QGridLayout(styles_);
  for (int i = 0; i < 5; ++i) {
    style_boxes_[i] = new QCheckBox(styles_);
    style_boxes_[i]->setObjectName(kStyleBoxNames[i]);
    // Two columns: box i goes to row i / 2 and column i % 2. For example, the fifth box (i = 4)
    // sits at row 2, column 0.
    style_layout->addWidget(style_boxes_[i], i / 2, i % 2);
  }
  alignment_group_ = new QGroupBox(this);
  alignment_group_->setObjectName("RadioGroup1");
  alignments_ = new QButtonGroup(this);
  auto* alignment_layout = new QHBoxLayout(alignment_group_);
  // Button ids are the alignment values themselves, so idClicked yields an alignment and
  // button(alignment) finds its radio button; the value is also appended to the object name.
  for (int a = kAlignLeft; a <= kAlignRight; ++a) {
    auto* button = new QRadioButton(alignment_group_);
    button->setObjectName(QStringLiteral("RadioGroup1%1").arg(a));
    alignments_->addButton(button, a);
    alignment_layout->addWidget(button);
  }

  ok_ = new QPushButton(this);
  ok_->setObjectName("BitBtn2");
  ok_->setDefault(true);
  cancel_ = new QPushButton(this);
  cancel_->setObjectName("BitBtn3");
  cancel_->setAutoDefault(false);

  auto* fields = new QGridLayout;
  fields->addWidget(font_label_, 0, 0);
  fields->addWidget(font_, 0, 1, 1, 3);
  fields->addWidget(width_label_, 1, 0);
  fields->addWidget(width_, 1, 1);
  fields->addWidget(height_label_, 1, 2);
  fields->addWidget(height_, 1, 3);
  fields->addWidget(gap_label_, 2, 0);
  fields->addWidget(gap_, 2, 1);
  fields->addWidget(line_gap_label_, 2, 2);
  fields->addWidget(line_gap_, 2, 3);
  fields->setColumnStretch(1, 1);
  fields->setColumnStretch(3, 1);
  auto* right = new QVBoxLayout;
  right->addLayout(fields);
  right->addWidget(styles_);
  right->addWidget(alignment_group_);
  right->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addWidget(panel_, 3);
  columns->addLayout(right, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(buttons);
  resize(820, 440);

  QWidget* order[] = {panel_->name_box(),
                      panel_->browse_button(),
                      panel_->save_button(),
                      panel_->memo(),
                      font_,
                      width_,
                      height_,
                      gap_,
                      line_gap_,
                      style_boxes_[0],
                      style_boxes_[1],
                      style_boxes_[2],
                      style_boxes_[3],
                      style_boxes_[4],
                      alignments_->button(kAlignLeft),
                      ok_,
                      cancel_};
  // Each widget is linked to the one after it in order, so a new control needs only one entry in
  // the array.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // activated comes only from the user, not from setCurrentIndex. A new font can change the size
  // lists, so they are shown again along with the memo's font.
  connect(font_, &QComboBox::activated, this, [this](int row) {
    if (filling_) return;
    form_->choose_font_row(row);
    show_sizes();
    show_font_in_memo();
  });
  for (QComboBox* box : {width_, height_})
    connect(box, &QComboBox::activated, this, [this, box](int) { leave_size_box(box); });
  for (int i = 0; i < 5; ++i) {
    // toggled is also sent by setChecked in show_values, which is why filling_ is checked.
    connect(style_boxes_[i], &QCheckBox::toggled, this, [this, i](bool on) {
      if (filling_) return;
      form_->set_style(kStyles[i], on);
      show_font_in_memo();
    });
  }
  // The gaps have no filling_ check; show_values' setValue only writes the form's own values back.
  connect(gap_, &QSpinBox::valueChanged, this, [this](int value) { form_->set_character_gap(value); });
  connect(line_gap_, &QSpinBox::valueChanged, this, [this](int value) { form_->set_line_gap(value); });
  // idClicked is sent only for user clicks, not for setChecked in show_values.
  connect(alignments_, &QButtonGroup::idClicked, this, [this](int id) {
    form_->set_alignment(id);
    show_alignment_in_memo();
  });
  // A different data file can change which sizes are offered, so the form rebuilds its lists
  // before they are shown.
  connect(panel_, &DataFilePanel::file_chosen, this, [this] {
    form_->rebuild_size_lists();
    show_sizes();
  });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void TextBlockDialog::set_texts() {
  font_label_->setText(strings_.text(kTextFontFormat));
  width_label_->setText(strings_.text(kTextCharWidth));
  height_label_->setText(strings_.text(kTextCharHeight));
  gap_label_->setText(strings_.text(kTextCharGap));
  line_gap_label_->setText(strings_.text(kTextLineSpacing));
  styles_->setTitle(strings_.text(kTextStyleGroup));
  for (int i = 0; i < 5; ++i) style_boxes_[i]->setText(strings_.text(kTextItalic + i));
  alignment_group_->setTitle(strings_.text(kTextArrangeAlignment));
  for (int a = kAlignLeft; a <= kAlignRight; ++a) alignments_->button(a)->setText(strings_.text(kTextFirstPlace + a));
  ok_->setText(strings_.text(kTextOk));
  cancel_->setText(strings_.text(kTextCancel));
}

void TextBlockDialog::show_values() {
  filling_ = true;
  font_->clear();
  for (const SortedChoice& choice : form_->font_choices()) font_->addItem(big5_to_qstring(choice.text));
  font_->setCurrentIndex(form_->font_row());
  for (int i = 0; i < 5; ++i) style_boxes_[i]->setChecked(form_->style(kStyles[i]));
  gap_->setValue(form_->character_gap());
  line_gap_->setValue(form_->line_gap());
  // An alignment without a matching button leaves every radio button unchecked.
  if (auto* button = alignments_->button(form_->alignment())) button->setChecked(true);
  filling_ = false;
  // show_sizes runs after filling_ is cleared because it silences its boxes with signal blockers
  // instead.
  show_sizes();
  panel_->show_field();
  show_font_in_memo();
  show_alignment_in_memo();
  panel_->name_box()->setFocus();
}

void TextBlockDialog::show_sizes() {
  const QSignalBlocker block_width(width_), block_height(height_);
  // Each box is refilled from the form's list, and its edit text is set to the current value,
  // which need not be one of the items.
  auto fill = [](QComboBox* box, const std::vector<std::string>& items, int value) {
    box->clear();
    for (const std::string& item : items) box->addItem(QString::fromStdString(item));
    box->setEditText(QString::number(value));
  };
  fill(width_, form_->width_list(), form_->width());
  fill(height_, form_->height_list(), form_->height());
}

void TextBlockDialog::show_font_in_memo() {
  // The memo's current font is the starting point, so its size is kept and only the family and the
  // five styles are replaced.
  QFont font = panel_->memo()->font();
  font.setFamily(big5_to_qstring(form_->face_name()));
  font.setItalic(form_->style(TextBlockStyle::kItalic));
  font.setBold(form_->style(TextBlockStyle::kBold));
  font.setUnderline(form_->style(TextBlockStyle::kUnderline));
  font.setStrikeOut(form_->style(TextBlockStyle::kStrikeOut));
  font.setFixedPitch(form_->style(TextBlockStyle::kFixedPitch));
  panel_->memo()->setFont(font);
}

void TextBlockDialog::show_alignment_in_memo() {
  QTextDocument* document = panel_->memo()->document();
  // Changing the document's default option aligns every paragraph in the memo at once.
  QTextOption option = document->defaultTextOption();
  option.setAlignment(qt_alignment(form_->alignment()));
  document->setDefaultTextOption(option);
}

void TextBlockDialog::leave_size_box(QComboBox* box) {
  const std::string text = box->currentText().trimmed().toStdString();
  // The trimmed text goes to the form, which returns the size that counts; for example, " 12 " is
  // passed as "12".
  const int size = box == width_ ? form_->leave_width_box(text) : form_->leave_height_box(text);
  // The box shows the size that counts; the item text keeps its padding.
  if (box->currentText().trimmed() != QString::number(size)) box->setEditText(QString::number(size));
}

bool TextBlockDialog::eventFilter(QObject* watched, QEvent* event) {
  // This handles the size boxes' line edits; other watched objects fall through to the base class.
  if (event->type() == QEvent::FocusOut) {
    if (watched == width_->lineEdit()) leave_size_box(width_);
    if (watched == height_->lineEdit()) leave_size_box(height_);
  }
  return QDialog::eventFilter(watched, event);
}

void TextBlockDialog::done(int result) {
  if (result == QDialog::Accepted && !panel_->settle_before_close()) return;
  // The untrimmed texts go to close on both OK and Cancel, unless the panel has just refused an
  // accepted close.
  form_->close(width_->currentText().toStdString(), height_->currentText().toStdString());
  QDialog::done(result);
}

}  // namespace lbl
