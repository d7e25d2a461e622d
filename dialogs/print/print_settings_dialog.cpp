/*
 * Builds the print settings dialog over PrintSettingsForm, which holds the state: each control's
 * signal forwards to the form, and show_state reads back which controls are enabled, shown or
 * checked. The constructor loads the strings and vardel.doc, builds the form, and installs default
 * hooks for the record grid and the printer lists. It then builds, labels and shows the state in
 * that order, since set_texts fills the delimiter list from the form and show_state needs the port
 * buttons. Execute hides the dialog, runs the record grid window and accepts; serial settings and
 * printer reset open their own dialog or channel.
 */
#include "dialogs/print/print_settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "config/ports_ini.h"
#include "config/user_settings.h"
#include "dialogs/common/hint_toggle.h"
#include "dialogs/grid/grid_print_jobs.h"
#include "dialogs/grid/record_grid_window.h"
#include "dialogs/print/serial_settings_dialog.h"
#include "forms/config_lists.h"
#include "forms/printer_reset_stream.h"
#include "i18n/message_format.h"
#include "output/spooler_queues.h"
#include "records/record_lines.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl {

QString record_grid_caption(const StringTable& strings, const LabelHeader& header) {
  return format_message(strings.text(kTextScreenEntryCaption),
                        {big5_to_qstring(field_text(header.directory)), big5_to_qstring(field_text(header.name))});
}

void show_record_grid(const std::filesystem::path& directory, Label& label, int language_offset, const QString& caption,
                      QWidget* parent) {
  const std::filesystem::path config_path = directory / "vardel.doc";
  auto config = KeyedRecordFile::open(config_path);
  // The print mode and record delimiter are derived from the label and vardel.doc at the moment
  // the window opens.
  RecordGrid grid(label, grid_print_mode(label, *config), record_delimiter(*config, label.header.delimiter));
  GridPrintContext context{*config, directory, language_offset, JobEnvironment{}, config_path};
  RecordGridWindow window(grid, context, parent);
  window.setWindowTitle(caption);
  // exec blocks until the window closes, so the grid, configuration and context, all locals here,
  // outlive every use the window makes of them.
  window.exec();
}

PrintSettingsDialog::PrintSettingsDialog(const std::filesystem::path& directory, const QString& caption, Label& label,
                                         int language_offset, QWidget* parent)
    : QDialog(parent), directory_(directory), label_(label), language_offset_(language_offset) {
  setObjectName("TForm10");
  setWindowTitle(caption);
  strings_ = StringTable::load("lblkit");
  strings_.set_offset(language_offset);
  config_ = KeyedRecordFile::open(directory / "vardel.doc");
  form_ = std::make_unique<PrintSettingsForm>(*config_, label.header, label.objects, label.count);
  // The default Execute action captures nothing and reads the directory, label and language offset
  // from the dialog passed in, so tests can swap it for one that opens no window.
  open_record_grid = [](PrintSettingsDialog& dialog) {
    show_record_grid(dialog.directory_, dialog.label_, dialog.language_offset_, dialog.grid_caption(), &dialog);
  };
  printer_entries = spooler_printer_entries;
  default_printer = default_spooler_entry;
  build();
  set_texts();
  show_state();
}

PrintSettingsDialog::~PrintSettingsDialog() = default;

void PrintSettingsDialog::build() {
  port_group_ = new QGroupBox(this);
  port_group_->setObjectName("RadioGroup2");
  ports_ = new QButtonGroup(this);
  auto* port_layout = new QGridLayout(port_group_);
  // The port number is the button id, so idClicked yields the port directly; port p sits at row p
  // / 2, column p % 2, so for example ports 4 and 5 share row 2.
  for (int p = kPortCom1; p <= kPortLocalLan; ++p) {
    auto* button =
        new QRadioButton(QString::fromLatin1(port_name(p).data(), qsizetype(port_name(p).size())), port_group_);
    button->setObjectName(QStringLiteral("RadioGroup2_%1").arg(p));
    ports_->addButton(button, p);
    port_layout->addWidget(button, p / 2, p % 2);
  }
  delimiter_label_ = new QLabel(this);
  delimiters_ = new QComboBox(this);
  delimiters_->setObjectName("ComboBox1");
  delimiters_->setMinimumContentsLength(12);
  delimiter_label_->setBuddy(delimiters_);
  blank_ = new QCheckBox(this);
  blank_->setObjectName("CheckBox1");
  printer_label_ = new QLabel(QStringLiteral("Local Lan Driver:"), this);
  printer_label_->setObjectName("Label2");
  printers_ = new QComboBox(this);
  printers_->setObjectName("ComboBox2");
  printers_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  printers_->setMinimumContentsLength(36);
  printer_label_->setBuddy(printers_);
  serial_ = new QPushButton(this);
  serial_->setObjectName("BitBtn1");
  reset_ = new QPushButton(this);
  reset_->setObjectName("BitBtn5");
  run_ = new QPushButton(this);
  run_->setObjectName("BitBtn3");
  run_->setDefault(true);
  cancel_ = new QPushButton(this);
  cancel_->setObjectName("BitBtn4");
  hints_ = new HintToggle(this);

  auto* delimiter_row = new QHBoxLayout;
  delimiter_row->addWidget(delimiter_label_);
  delimiter_row->addWidget(delimiters_, 1);
  auto* printer_row = new QHBoxLayout;
  printer_row->addWidget(printer_label_);
  printer_row->addWidget(printers_, 1);
  auto* side = new QVBoxLayout;
  side->addWidget(serial_);
  side->addWidget(reset_);
  side->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addWidget(port_group_, 1);
  top->addLayout(side);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(hints_);
  buttons->addStretch(1);
  buttons->addWidget(run_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(delimiter_row);
  layout->addWidget(blank_);
  layout->addLayout(printer_row);
  layout->addStretch(1);
  layout->addLayout(buttons);
  // The width is at least 440 pixels, more if the layout's preferred width is larger.
  setMinimumWidth(std::max(sizeHint().width(), 440));

  setTabOrder(ports_->button(0), serial_);
  setTabOrder(serial_, reset_);
  setTabOrder(reset_, delimiters_);
  setTabOrder(delimiters_, blank_);
  setTabOrder(blank_, printers_);
  setTabOrder(printers_, run_);
  setTabOrder(run_, cancel_);

  // Choosing a port can change which other controls apply, so show_state runs after every click.
  connect(ports_, &QButtonGroup::idClicked, this, [this](int id) {
    form_->choose_port(id);
    show_state();
  });
  connect(delimiters_, &QComboBox::activated, this, [this](int index) { form_->choose_delimiter(index); });
  connect(blank_, &QCheckBox::toggled, this, [this](bool on) { form_->set_blank_label(on); });
  // The chosen printer is written to LocalPrn.ini at once on activation, not on Execute; a failed
  // write only warns and the combo keeps the new choice.
  connect(printers_, &QComboBox::activated, this, [this](int) {
    const std::filesystem::path file = directory_ / "LocalPrn.ini";
    if (!write_local_printer(file, printers_->currentText().toStdString()))
      warn(this, strings_.text(kWarningTitle),
           format_message(strings_.text(kMsgFileNotWritten), {QFile::decodeName(file.c_str())}));
  });
  connect(serial_, &QPushButton::clicked, this, &PrintSettingsDialog::open_serial_settings);
  connect(reset_, &QPushButton::clicked, this, &PrintSettingsDialog::reset_printer);
  connect(run_, &QPushButton::clicked, this, &PrintSettingsDialog::run_record_grid);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void PrintSettingsDialog::set_texts() {
  port_group_->setTitle(strings_.text(kTextPortGroup));
  delimiter_label_->setText(strings_.text(kTextDelimiter));
  blank_->setText(strings_.text(kTextBlankLabel));
  serial_->setText(strings_.text(kTextSerialSettings));
  reset_->setText(strings_.text(kTextPrinterReset));
  run_->setText(strings_.text(kTextRun));
  cancel_->setText(strings_.text(kTextCancel));
  hints_->setText(strings_.text(kTextHints));
  hints_->set_hint(hints_, strings_.text(kHintHints));
  hints_->set_hint(port_group_, strings_.text(kHintPortGroup));
  hints_->set_hint(delimiters_, strings_.text(kHintDelimiter));
  hints_->set_hint(blank_, strings_.text(kHintBlankLabel));
  hints_->set_hint(serial_, strings_.text(kHintSerialSettings));
  hints_->set_hint(reset_, strings_.text(kHintPrinterReset));
  hints_->set_hint(cancel_, strings_.text(kHintCancel));
  // Filled here from the form, whose delimiter names are Big5 text and are converted one by one.
  for (const std::string& name : form_->delimiters()) delimiters_->addItem(big5_to_qstring(name));
  delimiters_->setCurrentIndex(form_->delimiter());
  blank_->setChecked(form_->blank_label());
}

void PrintSettingsDialog::show_state() {
  port_group_->setEnabled(form_->ports_enabled());
  // The stored port is checked only while the group is enabled, and a port with no button is
  // skipped.
  if (auto* p = ports_->button(form_->port()); p && form_->ports_enabled()) p->setChecked(true);
  reset_->setVisible(form_->reset_shown());
  reset_->setEnabled(form_->reset_enabled());
  serial_->setEnabled(form_->serial_settings_enabled());
  const bool printers = form_->printer_list_shown();
  printer_label_->setVisible(printers);
  printers_->setVisible(printers);
  // The list is refilled each time it is shown, so it reflects the spooler's queues at that
  // moment.
  if (printers) fill_printers();
}

void PrintSettingsDialog::fill_printers() {
  printers_->clear();
  for (const std::string& entry : printer_entries()) printers_->addItem(QString::fromStdString(entry));
  std::string chosen = read_local_printer(directory_ / "LocalPrn.ini");
  // An empty LocalPrn.ini entry falls back to the default printer; if the name is not in the list,
  // findText gives -1 and the combo shows no selection.
  if (chosen.empty()) chosen = default_printer();
  printers_->setCurrentIndex(printers_->findText(QString::fromStdString(chosen)));
}

void PrintSettingsDialog::open_serial_settings() {
  if (!form_->serial_settings_enabled()) return;
  // The serial form works on com_port.set for the port currently chosen in the form.
  SerialSettingsForm serial(directory_ / "com_port.set", form_->port());
  SerialSettingsDialog dialog(serial, language_offset_, parentWidget());
  // This dialog is hidden while the serial settings dialog runs, parented to this dialog's parent,
  // and shown again when it closes.
  hide();
  dialog.exec();
  show();
}

void PrintSettingsDialog::reset_printer() {
  if (!form_->reset_enabled()) return;
  JobChannelRequest request;
  request.port = label_.header.port;
  request.program_directory = directory_;
  request.document_suffix = strings_.text(kTextSpoolerDocument).toStdString();
  JobChannelOpen open = open_channel(request);
  if (!open.channel) {
    warn(this, strings_.text(kWarningTitle), QStringLiteral("Open Channel Error !!\n\n"));
    return;
  }
  // A negative printer type has no configuration section, so no Density values reach the reset
  // writes.
  const int type = label_.header.printer_type;
  const auto density = type >= 0 ? config_->values(type_section_first(type), type_section_last(type), "Density")
                                 : std::vector<std::string>{};
  const bool sent = send_printer_reset(*open.channel, printer_reset_writes(label_.header, density));
  // The channel is closed even when sending failed, and both results are checked together
  // afterwards.
  const bool closed = open.channel->close();
  // A stream that did not reach the printer is not passed over in silence.
  if (!sent || !closed) {
    const auto failure = open.channel->take_write_failure();
    warn(this, strings_.text(kWarningTitle),
         QString::fromStdString(failure ? *failure : open.name + ": the reset did not reach the printer"));
  }
}

void PrintSettingsDialog::run_record_grid() {
  // Hidden before the grid runs and accepted after it closes, so once Execute is pressed this
  // dialog does not show again.
  hide();
  open_record_grid(*this);
  accept();
}

}  // namespace lbl
