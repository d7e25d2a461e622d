#include "app/design_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <cstring>

#include "app/designer_strings.h"
#include "canvas/screen_scale.h"
#include "config/keyed_record_file.h"
#include "config/ports_ini.h"
#include "document/label_files.h"
#include "i18n/message_format.h"
#include "languages/language_registry.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl::design {

namespace {

QMessageBox::StandardButton show_message_box(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                             const QString& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, title, text, buttons, parent);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

std::string file_name_bytes(const std::filesystem::path& path) {
  return QFile::encodeName(QString::fromStdString(path.string())).toStdString();
}

QString path_text(const std::filesystem::path& path) { return QFile::decodeName(path.string().c_str()); }

}  // namespace

DesignFrame::DesignFrame(DesignEnvironment environment, LblkitEntryPoints kit, int language, QWidget* parent)
    : QMainWindow(parent),
      environment_(std::move(environment)),
      config_(KeyedRecordFile::open(environment_.config_path())),
      kit_(kit),
      strings_(StringTable::load(QStringLiteral("lbldesign"))),
      document_(environment_),
      canvas_(new DesignCanvas(&document_, this)),
      message_box_(show_message_box) {
  strings_.set_offset(language);
  setCentralWidget(canvas_);
  canvas_->set_title(strings_.text(text::kProductTitle));
  build_menus();

  status_text_ = new QLabel(this);
  position_ = new QLabel(this);
  position_->setFrameShape(QFrame::Panel);
  position_->setFrameShadow(QFrame::Sunken);
  position_->setMinimumWidth(position_->fontMetrics().horizontalAdvance(strings_.text(text::kPosition)) + 60);
  statusBar()->addWidget(status_text_, 1);
  statusBar()->addPermanentWidget(position_);

  connect(canvas_, &DesignCanvas::pointerMoved, this, &DesignFrame::show_position);
  connect(canvas_, &DesignCanvas::zoomChanged, this, [this](int zoom) {
    QSignalBlocker quiet(zoom_list_);
    zoom_list_->setCurrentIndex(zoom - kMinZoom);
  });
  connect(&document_, &LabelDocument::headerChanged, this, &DesignFrame::update_title);
  connect(&document_, &LabelDocument::fileChanged, this, &DesignFrame::update_title);
  connect(&document_, &LabelDocument::objectsChanged, this, &DesignFrame::update_commands);
  connect(&document_, &LabelDocument::dirtyChanged, this, &DesignFrame::update_commands);
  connect(&document_, &LabelDocument::fileChanged, this, &DesignFrame::update_commands);
  update_title();
  update_commands();
}

void DesignFrame::build_menus() {
  auto make = [this](int caption, int hint, QKeySequence key = {}) {
    auto* action = new QAction(strings_.text(caption), this);
    if (hint >= 0) action->setStatusTip(strings_.text(hint));
    if (!key.isEmpty()) action->setShortcut(key);
    return action;
  };
  new_ = make(text::kNewCaption, text::kNewHint, QKeySequence(Qt::ALT | Qt::Key_N));
  open_ = make(text::kOpenCaption, text::kOpenHint, QKeySequence(Qt::Key_F3));
  save_ = make(text::kSaveCaption, text::kSaveHint, QKeySequence(Qt::Key_F2));
  save_as_ = make(text::kSaveAsCaption, text::kSaveAsHint, QKeySequence(Qt::ALT | Qt::Key_S));
  header_ = make(text::kHeaderCaption, text::kHeaderHint);
  layout_ = make(text::kLayoutCaption, text::kLayoutHint);
  exit_ = make(text::kExitCaption, text::kExitHint, QKeySequence(Qt::ALT | Qt::Key_X));
  undo_ = make(text::kUndoCaption, -1);
  undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  redo_ = make(text::kRedoCaption, -1);
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

  connect(new_, &QAction::triggered, this, &DesignFrame::new_label);
  connect(open_, &QAction::triggered, this, &DesignFrame::open_from_dialog);
  connect(save_, &QAction::triggered, this, [this] { save(); });
  connect(save_as_, &QAction::triggered, this, &DesignFrame::save_as);
  connect(header_, &QAction::triggered, this, &DesignFrame::change_header);
  connect(layout_, &QAction::triggered, this, &DesignFrame::change_layout);
  connect(exit_, &QAction::triggered, this, &QWidget::close);
  QUndoStack* stack = document_.undo_stack();
  connect(undo_, &QAction::triggered, stack, &QUndoStack::undo);
  connect(redo_, &QAction::triggered, stack, &QUndoStack::redo);
  connect(stack, &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
  connect(stack, &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
  undo_->setEnabled(stack->canUndo());
  redo_->setEnabled(stack->canRedo());

  QMenu* file = menuBar()->addMenu(strings_.text(text::kFileMenu));
  file->addAction(new_);
  file->addAction(open_);
  file->addAction(save_);
  file->addSeparator();
  file->addAction(save_as_);
  file->addSeparator();
  file->addAction(header_);
  file->addSeparator();
  file->addAction(layout_);
  file->addSeparator();
  file->addAction(exit_);
  QMenu* edit = menuBar()->addMenu(strings_.text(text::kEditMenu));
  edit->addAction(undo_);
  edit->addAction(redo_);

  QToolBar* bar = addToolBar(strings_.text(text::kZoomCaption));
  bar->setMovable(false);
  zoom_list_ = new QComboBox(bar);
  for (int zoom = kMinZoom; zoom <= kMaxZoom; ++zoom) zoom_list_->addItem(QStringLiteral("%1%").arg(zoom * 10));
  zoom_list_->setCurrentIndex(canvas_->zoom() - kMinZoom);
  zoom_list_->setMinimumWidth(zoom_list_->sizeHint().width());
  zoom_list_->setToolTip(strings_.text(text::kZoomCaption));
  bar->addWidget(zoom_list_);
  connect(zoom_list_, &QComboBox::currentIndexChanged, this, [this](int item) { canvas_->set_zoom(item + kMinZoom); });
}

int DesignFrame::kit_language() const { return strings_.text(text::kLanguageOffset).toInt(); }

QString DesignFrame::config_text(const char* key) const {
  return big5_to_qstring(trim_right(key_value(environment_.config_path(), kGlobalFirst, kGlobalLast, key, 0)));
}

QMessageBox::StandardButton DesignFrame::ask(QMessageBox::Icon icon, const QString& title, const QString& text,
                                             QMessageBox::StandardButtons buttons) {
  return message_box_(this, icon, title, text, buttons);
}

QString DesignFrame::title_line() const {
  const QString product = strings_.text(text::kProductTitle);
  if (!document_.loaded()) return product;
  const LabelHeader& h = document_.header();
  const QString directory = big5_to_qstring(field_text(h.directory));
  const QString name = big5_to_qstring(field_text(h.name));
  const QString model = big5_to_qstring(field_text(h.model));
  if (printer_type_language(*config_, h.printer_type).prints_through_driver)
    return format_message(u"%s    [%s/%s][%.1fmm X %.1fmm][For %s On Driver]",
                          {product, directory, name, double(h.width), double(h.height), model});
  const std::string_view port_text = port_name(h.port);
  const QString port = QString::fromLatin1(port_text.data(), static_cast<qsizetype>(port_text.size()));
  return format_message(u"%s    [%s/%s] [%.1fmm X %.1fmm] [For %s On %s]",
                        {product, directory, name, double(h.width), double(h.height), model, port});
}

void DesignFrame::update_title() { setWindowTitle(title_line()); }

QString DesignFrame::status_text() const {
  if (!document_.loaded()) return strings_.text(text::kNoLabelStatus);
  return strings_.text(document_.count() > 0 ? text::kIdleStatus : text::kEmptyLabelStatus);
}

void DesignFrame::update_commands() {
  const bool objects = document_.loaded() && document_.count() > 0;
  save_->setEnabled(objects);
  save_as_->setEnabled(objects);
  header_->setEnabled(document_.loaded());
  layout_->setEnabled(document_.loaded());
  status_text_->setText(status_text());
}

void DesignFrame::show_position(QPoint pixel) {
  const int zoom = canvas_->zoom();
  const int x = pixel.x() >= kLabelOrigin ? pixels_to_dots(pixel.x() - kRulerSize, zoom) + canvas_->scroll_x() : 0;
  const int y = pixel.y() >= kLabelOrigin ? pixels_to_dots(pixel.y() - kRulerSize, zoom) + canvas_->scroll_y() : 0;
  position_->setText(format_message(strings_.text(text::kPosition), {(long long)x, (long long)y}));
  status_text_->setText(status_text());
}

bool DesignFrame::open_label(const std::filesystem::path& path) {
  std::filesystem::path full = path;
  if (!path.has_parent_path()) full = environment_.program_directory / path;
  const int result = document_.open(full);
  canvas_->reset_view();
  update_title();
  update_commands();
  if (result == 100) return true;
  const int message = result == 1 ? text::kNotALabel : result == 2 ? text::kModelNotSupported : text::kCannotOpen;
  ask(QMessageBox::Warning, strings_.text(text::kWarningCaption),
      format_message(strings_.text(message), {path_text(full.parent_path()), path_text(full.filename())}),
      QMessageBox::Ok);
  return false;
}

bool DesignFrame::ask_to_save() {
  if (!document_.loaded() || document_.count() == 0 || !document_.dirty()) return true;
  const QString name = big5_to_qstring(field_text(document_.header().name));
  const auto answer = ask(QMessageBox::Question, config_text("SAVE"), format_message(config_text("SAVE?"), {name}),
                          QMessageBox::Yes | QMessageBox::No);
  return answer != QMessageBox::Yes || write(false);
}

bool DesignFrame::write(bool ask_overwrite) {
  const std::filesystem::path path = document_.file_path();
  if (ask_overwrite && std::filesystem::exists(path) &&
      ask(QMessageBox::Question, config_text("SAVE"), format_message(config_text("OVER?"), {path_text(path)}),
          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return false;
  const SaveOutcome outcome = document_.save();
  if (!outcome.label) {
    ask(QMessageBox::Critical, config_text("EXIT"), format_message(config_text("OPER"), {path_text(path)}),
        QMessageBox::Ok);
    return false;
  }
  if (!outcome.preview)
    ask(QMessageBox::Warning, QStringLiteral("Warning"), QStringLiteral("Cannot create DIB !!!"), QMessageBox::Ok);
  return true;
}

bool DesignFrame::save() {
  if (!document_.loaded() || document_.count() == 0) return false;
  return write(false);
}

void DesignFrame::new_label() {
  if (!kit_.setform) return;
  LabelHeader header = new_label_header(std::filesystem::current_path());
  const std::string directory = file_name_bytes(environment_.program_directory);
  const std::string caption = qstring_to_big5(strings_.text(text::kNewLabelCaption));
  if (!kit_.setform(directory.c_str(), caption.c_str(), &header, kit_language())) return;
  if (!ask_to_save()) return;
  document_.start_new(header, environment_.program_directory);
  canvas_->reset_view();
  update_title();
  update_commands();
}

void DesignFrame::open_from_dialog() {
  if (!kit_.fileopen) return;
  status_text_->setText(strings_.text(text::kOpenStatus));
  char name[LBLKIT_NAME_BYTES] = {};
  int picture_kind = 0;
  const std::string directory = file_name_bytes(environment_.program_directory);
  const std::string caption = qstring_to_big5(strings_.text(text::kOpenDialogCaption));
  const std::string filter = qstring_to_big5(strings_.text(text::kLabelFilter));
  const bool chosen =
      kit_.fileopen(directory.c_str(), name, &picture_kind, caption.c_str(), filter.c_str(), kit_language());
  if (!chosen) {
    update_commands();
    return;
  }
  name[LBLKIT_NAME_BYTES - 1] = '\0';
  if (!ask_to_save()) return;
  open_label(QFile::decodeName(name).toStdString());
}

void DesignFrame::save_as() {
  if (!kit_.savefileas || !document_.loaded() || document_.count() == 0) return;
  status_text_->setText(strings_.text(text::kSaveAsStatus));
  char name[LBLKIT_NAME_BYTES] = {};
  copy_to_field(name, sizeof name, file_name_bytes(document_.file_path().filename()));
  const std::string directory = file_name_bytes(document_.file_path().parent_path());
  const std::string caption = qstring_to_big5(strings_.text(text::kSaveAsDialogCaption));
  const std::string filter = qstring_to_big5(strings_.text(text::kLabelFilter));
  const bool chosen = kit_.savefileas(directory.c_str(), caption.c_str(), name, filter.c_str(), kit_language());
  update_commands();
  if (!chosen) return;
  name[LBLKIT_NAME_BYTES - 1] = '\0';
  std::filesystem::path path = QFile::decodeName(name).toStdString();
  if (!path.has_parent_path()) path = document_.file_path().parent_path() / path;
  if (std::filesystem::exists(path) &&
      ask(QMessageBox::Question, config_text("SAVE"), format_message(config_text("OVER?"), {path_text(path)}),
          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  const SaveOutcome outcome = document_.save_as(path);
  update_title();
  if (!outcome.label)
    ask(QMessageBox::Critical, config_text("EXIT"), format_message(config_text("OPER"), {path_text(path)}),
        QMessageBox::Ok);
  else if (!outcome.preview)
    ask(QMessageBox::Warning, QStringLiteral("Warning"), QStringLiteral("Cannot create DIB !!!"), QMessageBox::Ok);
}

void DesignFrame::change_header() {
  if (!kit_.setform || !document_.loaded()) return;
  LabelHeader copy = document_.header();
  const std::string directory = file_name_bytes(environment_.program_directory);
  const std::string caption = qstring_to_big5(strings_.text(text::kHeaderDialogCaption));
  if (!kit_.setform(directory.c_str(), caption.c_str(), &copy, kit_language())) return;
  // The label's own directory stays: the dialog does not choose it.
  std::memcpy(copy.directory, document_.header().directory, sizeof copy.directory);
  document_.change_header(copy);
  canvas_->reset_view();
  update_title();
}

void DesignFrame::change_layout() {
  if (!kit_.setlabel || !document_.loaded()) return;
  SheetLayout copy = document_.layout();
  bool numbering = false;
  for (int i = 0; i < document_.count(); ++i) numbering = numbering || document_.object(i).serial_on == 1;
  const std::string directory = file_name_bytes(environment_.program_directory);
  if (!kit_.setlabel(directory.c_str(), &copy, numbering, kit_language())) return;
  document_.change_layout(copy);
}

void DesignFrame::closeEvent(QCloseEvent* event) {
  if (document_.loaded() && document_.dirty()) {
    const auto answer =
        ask(QMessageBox::Question, strings_.text(text::kChangedCaption), strings_.text(text::kExitQuestion),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // A label that could not be written keeps the program open.
    if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !write(false))) {
      event->ignore();
      return;
    }
  }
  event->accept();
}

}  // namespace lbl::design
