/*
 * Builds the printer model picker over a ModelPickerForm, which is given the catalogue text from
 * vardel.doc and the current list from BP-PRINT.LST in the given directory. The maker combo
 * decides which models fill the left list. Add and remove ask the form to change its chosen list,
 * then rebuild the right list from it, and every selection change asks the form again whether each
 * button may act. OK writes the form's entries to BP-PRINT.LST and clears the keyed file cache
 * before closing; a failure warns and keeps the dialog open.
 */
#include "dialogs/label/model_picker_dialog.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "i18n/message_format.h"
#include "text/big5.h"

namespace lbl {

// model_list_path_ is set in the initializer so it is ready when the form reads the existing list
// below.
ModelPickerDialog::ModelPickerDialog(const std::filesystem::path& directory, int language_offset, QWidget* parent)
    : QDialog(parent), model_list_path_(directory / "BP-PRINT.LST") {
  setObjectName("TForm19");
  strings_ = StringTable::load("lblkit");
  strings_.set_offset(language_offset);
  std::optional<std::string> catalogue = read_model_catalogue(directory / "vardel.doc");
  form_ = std::make_unique<ModelPickerForm>(catalogue, read_model_list(model_list_path_));
  // build must come before set_texts, which writes into the widgets build creates.
  build();
  set_texts();
  // Splits the catalogue at each '#' into the hidden entries list, skipping empty pieces: "A#B##C"
  // gives A, B, C. std::min turns a missing '#' (npos) into the text's end, and pos = end + 1 then
  // ends the loop.
  if (catalogue) {
    std::string_view text = *catalogue;
    for (std::size_t pos = 0; pos < text.size();) {
      std::size_t end = std::min(text.find('#', pos), text.size());
      if (end > pos) entries_->addItem(big5_to_qstring(text.substr(pos, end - pos)));
      pos = end + 1;
    }
  }
  for (const AvailableModel& model : form_->available()) index_->addItem(big5_to_qstring(model.joined()));
  for (const std::string& maker : form_->makers()) makers_->addItem(big5_to_qstring(maker));
  // setCurrentIndex does not emit activated, so this shows the form's maker without calling
  // choose_maker.
  makers_->setCurrentIndex(form_->maker());
  show_maker_models();
  // -1 fills the chosen list with no row selected.
  show_chosen(-1);
}

ModelPickerDialog::~ModelPickerDialog() = default;

void ModelPickerDialog::build() {
  maker_label_ = new QLabel(this);
  available_label_ = new QLabel(this);
  chosen_label_ = new QLabel(this);
  makers_ = new QComboBox(this);
  makers_->setObjectName("ProList");
  models_ = new QListWidget(this);
  models_->setObjectName("BpList");
  chosen_ = new QListWidget(this);
  chosen_->setObjectName("SelList");
  entries_ = new QListWidget(this);
  entries_->setObjectName("IniList");
  entries_->hide();
  index_ = new QListWidget(this);
  index_->setObjectName("IndexList");
  index_->hide();
  maker_label_->setBuddy(makers_);
  available_label_->setBuddy(models_);
  chosen_label_->setBuddy(chosen_);
  add_ = new QPushButton(this);
  add_->setObjectName("SelBtn");
  add_->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  remove_ = new QPushButton(this);
  remove_->setObjectName("EraseBtn");
  remove_->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
  ok_ = new QPushButton(this);
  ok_->setObjectName("BitBtn1");
  ok_->setDefault(true);
  // Both lists are at least eighteen 'M's wide in the dialog font and 260 pixels tall.
  const int list_width = fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMMMMMMMMMM"));
  models_->setMinimumSize(list_width, 260);
  chosen_->setMinimumSize(list_width, 260);

  auto* left = new QVBoxLayout;
  auto* maker_row = new QHBoxLayout;
  maker_row->addWidget(maker_label_);
  maker_row->addWidget(makers_, 1);
  left->addLayout(maker_row);
  left->addWidget(available_label_);
  left->addWidget(models_, 1);
  auto* middle = new QVBoxLayout;
  middle->addStretch(1);
  middle->addWidget(add_);
  middle->addWidget(remove_);
  middle->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(chosen_label_);
  right->addWidget(chosen_, 1);
  auto* lists = new QHBoxLayout;
  lists->addLayout(left, 1);
  lists->addLayout(middle);
  lists->addLayout(right, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);

  setTabOrder(makers_, models_);
  setTabOrder(models_, add_);
  setTabOrder(add_, remove_);
  setTabOrder(remove_, chosen_);
  setTabOrder(chosen_, ok_);

  // activated fires only on a user's choice, so the form learns the new maker before the left list
  // is rebuilt from it.
  connect(makers_, &QComboBox::activated, this, [this](int index) {
    form_->choose_maker(index);
    show_maker_models();
  });
  connect(models_, &QListWidget::currentRowChanged, this, [this] { update_buttons(); });
  connect(chosen_, &QListWidget::currentRowChanged, this, [this] { update_buttons(); });
  // Shared by the add button and a double click in the left list; with no current row it does
  // nothing. form_->add returns the row that the rebuilt chosen list selects.
  auto add = [this] {
    const int row = models_->currentRow();
    if (row < 0) return;
    show_chosen(form_->add(row));
  };
  connect(add_, &QPushButton::clicked, this, add);
  connect(models_, &QListWidget::itemDoubleClicked, this, add);
  // After a removal the same row stays selected, or the new last row if the last was removed: with
  // 3 chosen, removing row 2 leaves 2, and min(2, 1) selects row 1. An emptied list gets -1.
  connect(remove_, &QPushButton::clicked, this, [this] {
    const int row = chosen_->currentRow();
    form_->remove(row);
    show_chosen(std::min(row, static_cast<int>(form_->chosen().size()) - 1));
  });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void ModelPickerDialog::set_texts() {
  setWindowTitle(strings_.text(kTextModelPickerCaption));
  maker_label_->setText(strings_.text(kTextMakers));
  chosen_label_->setText(strings_.text(kTextChosenModels));
  available_label_->setText(strings_.text(kTextAvailableModels));
  add_->setText(strings_.text(kHintAddModel));
  add_->setToolTip(strings_.text(kHintAddModel));
  remove_->setText(strings_.text(kHintRemoveModel));
  remove_->setToolTip(strings_.text(kHintRemoveModel));
  ok_->setText(strings_.text(kTextOk));
}

void ModelPickerDialog::show_maker_models() {
  // clear resets the current row, so the buttons are re-evaluated once the list is refilled.
  models_->clear();
  for (const std::string& name : form_->maker_models()) models_->addItem(big5_to_qstring(name));
  update_buttons();
}

void ModelPickerDialog::show_chosen(int select) {
  chosen_->clear();
  for (const std::string& name : form_->chosen()) chosen_->addItem(big5_to_qstring(name));
  chosen_->setCurrentRow(select);
  update_buttons();
}

// Both enabled states come from the form, judged on the current rows, where -1 means no selection.
void ModelPickerDialog::update_buttons() {
  add_->setEnabled(form_->can_add(models_->currentRow()));
  remove_->setEnabled(form_->can_remove(chosen_->currentRow()));
}

void ModelPickerDialog::accept() {
  const std::vector<ModelEntry> entries = form_->entries();
  // With no entries nothing is written and the dialog just closes.
  if (!entries.empty()) {
    // A falsy result from model_list_bytes means the list cannot be stored; the dialog stays open
    // after the warning.
    if (!model_list_bytes(entries)) {
      warn(this, strings_.text(kWarningTitle), strings_.text(kMsgTooManyModels));
      return;
    }
    // A failed write names the file in the warning and also leaves the dialog open.
    if (!write_model_list(model_list_path_, entries)) {
      warn(this, strings_.text(kWarningTitle),
           format_message(strings_.text(kMsgModelListNotWritten), {QFile::decodeName(model_list_path_.c_str())}));
      return;
    }
    // Readers of the list see the new one even within the same second.
    clear_keyed_file_cache();
  }
  QDialog::accept();
}

}  // namespace lbl
