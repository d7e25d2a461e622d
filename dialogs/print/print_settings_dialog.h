#pragma once
// The print settings dialog (TForm10) over PrintSettingsForm: port, field
// delimiter, blank label, the local network printer, the serial settings
// (TForm12), the printer reset of the one model that has it, and execute,
// which opens the record grid window over the label.
//
// Controls: RadioGroup2 (ports), ComboBox1 (field delimiter), CheckBox1
// (blank label), Label2 and ComboBox2 (system printers, for LOCAL LAN),
// BitBtn1 (serial settings), BitBtn5 (printer reset), BitBtn3 (execute),
// BitBtn4 (cancel), and the "小提示" label.

#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>

#include "dialogs/common/message_boxes.h"
#include "forms/print_settings_form.h"
#include "i18n/string_table.h"
#include "output/job_channel.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace lbl {

class HintToggle;

// The record grid window over label, with the print settings' caption; the
// window's jobs read the configuration of directory. Returns when it closes.
void show_record_grid(const std::filesystem::path& directory, Label& label, int language_offset, const QString& caption,
                      QWidget* parent = nullptr);

// Caption 417 of the record grid window: the label's directory and name.
QString record_grid_caption(const StringTable& strings, const LabelHeader& header);

class PrintSettingsDialog : public QDialog {
  Q_OBJECT
 public:
  // directory is the program directory (vardel.doc, com_port.set,
  // LocalPrn.ini); label holds the caller's header, layout and objects.
  PrintSettingsDialog(const std::filesystem::path& directory, const QString& caption, Label& label, int language_offset,
                      QWidget* parent = nullptr);
  ~PrintSettingsDialog() override;

  PrintSettingsForm& form() { return *form_; }
  Label& label() { return label_; }
  QString grid_caption() const { return record_grid_caption(strings_, label_.header); }

  // Execute: the record grid window; tests replace it.
  std::function<void(PrintSettingsDialog&)> open_record_grid;
  // The system's printers and the default one, as "queue on device-uri".
  std::function<std::vector<std::string>()> printer_entries;
  std::function<std::string()> default_printer;
  // The channel the printer reset is sent through.
  std::function<JobChannelOpen(const JobChannelRequest&)> open_channel = open_job_channel;
  WarningSink warn = warn_with_beep;

  void run_record_grid();
  void reset_printer();
  void open_serial_settings();

 private:
  void build();
  void set_texts();
  void show_state();
  void fill_printers();

  std::filesystem::path directory_;
  Label& label_;
  int language_offset_;
  std::shared_ptr<const KeyedRecordFile> config_;
  std::unique_ptr<PrintSettingsForm> form_;
  StringTable strings_;
  QGroupBox* port_group_;
  QButtonGroup* ports_;
  QLabel* delimiter_label_;
  QComboBox* delimiters_;
  QCheckBox* blank_;
  QLabel* printer_label_;
  QComboBox* printers_;
  QPushButton* serial_;
  QPushButton* reset_;
  QPushButton* run_;
  QPushButton* cancel_;
  HintToggle* hints_;
};

}  // namespace lbl
