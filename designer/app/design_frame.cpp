/*
 * Builds and runs the designer's main window around one label document, canvas and interaction
 * object. The constructor makes the document, canvas and interaction, then turns the command table
 * into actions, menus, two tool bars, a status bar and canvas-only keys. After that it connects
 * the document, canvas and interaction signals to the title, command-state and status refreshers.
 * Each command action's trigger goes into run_command, which dispatches on the id and then
 * re-reads command_facts so the enabled and pressed states follow. File and print commands call
 * the dialog library through kit_ only when that entry point is non-null, passing Big5 texts and
 * locally encoded directory bytes. Every question and warning passes through the replaceable
 * message_box_.
 */
#include "app/design_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <vector>

#include "app/command_glyphs.h"
#include "app/designer_strings.h"
#include "app/selection_tool_bar.h"
#include "canvas/screen_scale.h"
#include "config/keyed_record_file.h"
#include "config/ports_ini.h"
#include "document/label_files.h"
#include "i18n/message_format.h"
#include "languages/language_registry.h"
#include "rules/status_text.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl::design {

namespace {

// Runs a modal box and casts the value returned by exec back to the standard button that was
// chosen.
QMessageBox::StandardButton show_message_box(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                             const QString& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, title, text, buttons, parent);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The default help viewer: openUrl reports false when no program takes the local file.
bool open_with_desktop(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

// Gives the path as bytes in the local file-name encoding, which is the form the dialog library's
// C strings take.
std::string file_name_bytes(const std::filesystem::path& path) {
  return QFile::encodeName(QString::fromStdString(path.string())).toStdString();
}

// Reverses file_name_bytes: decodes locally encoded path bytes for display in messages.
QString path_text(const std::filesystem::path& path) { return QFile::decodeName(path.string().c_str()); }

// keys is a semicolon-separated list in portable text, so "Ctrl+N;F2" gives two sequences. Empty
// parts are skipped, so an empty string gives no shortcut at all.
QList<QKeySequence> key_sequences(std::string_view keys) {
  QList<QKeySequence> list;
  const QString text = QString::fromLatin1(keys.data(), static_cast<qsizetype>(keys.size()));
  for (const QString& part : text.split(u';', Qt::SkipEmptyParts))
    list << QKeySequence::fromString(part, QKeySequence::PortableText);
  return list;
}

// A menu caption as a tool tip: without the shortcut text after the tab and
// without the mnemonic ("[&N]", "(&D)", a bare "&").
QString plain_caption(QString caption) {
  // For example, "Save (&S)\tCtrl+S" keeps "Save (&S)". The pattern then removes "(&S)" and
  // trimming leaves "Save". The pattern matches an opening bracket or parenthesis, "&", one
  // character, and a closing bracket, parenthesis or brace.
  caption = caption.section(u'\t', 0, 0);
  static const QRegularExpression mnemonic(QStringLiteral("[\\[(]&.[\\])}]"));
  caption.remove(mnemonic);
  caption.remove(u'&');
  return caption.trimmed();
}

// Two-state buttons and the marks' menu items show their pressed rule;
// command buttons do not.
bool checkable(const CommandEntry& entry) {
  // The five mark kinds are checkable whatever the table says; every other entry follows its
  // two_state flag.
  switch (entry.pressed) {
    case Pressed::FramesMark:
    case Pressed::NumbersMark:
    case Pressed::DataKindsMark:
    case Pressed::SingleLinksMark:
    case Pressed::MultiLinksMark: return true;
    default: return entry.two_state;
  }
}

}  // namespace

// environment_ is declared first, so config_ and document_ read it after it has been moved in.
// document_ comes before canvas_ because the canvas is given its address.
DesignFrame::DesignFrame(DesignEnvironment environment, LblkitEntryPoints kit, int language, QWidget* parent)
    : QMainWindow(parent),
      environment_(std::move(environment)),
      config_(KeyedRecordFile::open(environment_.config_path())),
      kit_(kit),
      strings_(StringTable::load(QStringLiteral("lbldesign"))),
      document_(environment_),
      canvas_(new DesignCanvas(&document_, this)),
      interaction_(nullptr),
      message_box_(show_message_box),
      help_viewer_(open_with_desktop) {
  // Set before any lookup so that every caption built below comes from the chosen language's block
  // of strings.
  strings_.set_offset(language);
  // Created before the builders, because the selection tool bar and the canvas keys take
  // interaction_.
  interaction_ = new DesignInteraction(&document_, canvas_, &strings_, kit_, this);
  setCentralWidget(canvas_);
  setWindowIcon(command_glyph(kCmdBarcodeTool));
  canvas_->set_title(strings_.text(text::kProductTitle));
  // The order matters: build_menus looks up the actions and undo_/redo_, tool bar 2 copies tool
  // bar 1's font, and the statusMessage connection below needs status_text_.
  build_actions();
  build_menus();
  build_tool_bar_1();
  build_selection_tool_bar();
  build_status_bar();
  bind_idle_keys();

  connect(canvas_, &DesignCanvas::pointerMoved, this, &DesignFrame::show_position);
  // The list index is zoom - kMinZoom. The blocker stops currentIndexChanged from calling set_zoom
  // back into the canvas.
  connect(canvas_, &DesignCanvas::zoomChanged, this, [this](int zoom) {
    QSignalBlocker quiet(zoom_list_);
    zoom_list_->setCurrentIndex(zoom - kMinZoom);
    update_commands();
  });
  connect(interaction_, &DesignInteraction::modeChanged, this, &DesignFrame::update_commands);
  connect(interaction_, &DesignInteraction::modeChanged, this, &DesignFrame::update_status);
  connect(interaction_, &DesignInteraction::statusMessage, status_text_, &QLabel::setText);
  connect(&document_, &LabelDocument::headerChanged, this, &DesignFrame::update_title);
  // A header change may switch the printer model, so the line rules are applied again.
  connect(&document_, &LabelDocument::headerChanged, this, &DesignFrame::follow_printer_model);
  connect(&document_, &LabelDocument::fileChanged, this, &DesignFrame::update_title);
  for (auto signal : {&LabelDocument::objectsChanged, &LabelDocument::selectionChanged, &LabelDocument::fileChanged})
    connect(&document_, signal, this, &DesignFrame::update_commands);
  connect(&document_, &LabelDocument::dirtyChanged, this, &DesignFrame::update_commands);
  // Nothing emits during construction, so the title, the command states, the status text and the
  // line rules are set once here.
  follow_printer_model();
  update_title();
  update_commands();
  update_status();
}

DesignFrame::~DesignFrame() {
  // interaction_ was given canvas_, so it is deleted first.
  delete interaction_;
  delete canvas_;
}

QAction* DesignFrame::action(int id) const {
  const auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

// ---- building ----

void DesignFrame::build_actions() {
  // One action per table entry. Its object name is "command" plus the id (id 5 gives "command5"),
  // which lets it be found by name. Only entries placed on a bar get a picture.
  for (const CommandEntry& entry : command_table()) {
    auto* a = new QAction(strings_.text(entry.caption), this);
    a->setObjectName(QStringLiteral("command%1").arg(entry.id));
    if (entry.hint) a->setStatusTip(strings_.text(entry.hint));
    // The tool tip is derived from the already translated caption.
    a->setToolTip(plain_caption(a->text()));
    a->setShortcuts(key_sequences(entry.keys));
    if (entry.bar != CommandBar::None) a->setIcon(command_glyph(entry.id));
    a->setCheckable(checkable(entry));
    // Each trigger routes the captured id into run_command.
    connect(a, &QAction::triggered, this, [this, id = entry.id] { run_command(id); });
    actions_[entry.id] = a;
  }
  // Undo and Redo are not in the command table. Their enabled state follows the stack's signals,
  // which fire only on change, so the state is also set once at the end.
  undo_ = new QAction(strings_.text(caption::kUndo), this);
  undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  redo_ = new QAction(strings_.text(caption::kRedo), this);
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  QUndoStack* stack = document_.undo_stack();
  connect(undo_, &QAction::triggered, stack, &QUndoStack::undo);
  connect(redo_, &QAction::triggered, stack, &QUndoStack::redo);
  connect(stack, &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
  connect(stack, &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
  undo_->setEnabled(stack->canUndo());
  redo_->setEnabled(stack->canRedo());
}

// Menus are created lazily at first use, so the menu bar's order follows the order of first
// appearance in the command table.
void DesignFrame::build_menus() {
  std::map<CommandMenu, QMenu*> menus;
  QMenu* edit = nullptr;
  auto menu_of = [&](CommandMenu which) -> QMenu* {
    if (auto it = menus.find(which); it != menus.end()) return it->second;
    QMenu* menu = nullptr;
    switch (which) {
      case CommandMenu::File: menu = menuBar()->addMenu(strings_.text(caption::kFileMenu)); break;
      case CommandMenu::Edit:
        // Undo, Redo and a separator always head the Edit menu.
        menu = edit = menuBar()->addMenu(strings_.text(caption::kEditMenu));
        edit->addAction(undo_);
        edit->addAction(redo_);
        edit->addSeparator();
        break;
      // The submenu hangs from edit, so the table must list an Edit entry before any EditText
      // entry; otherwise edit is still null.
      case CommandMenu::EditText: menu = edit->addMenu(strings_.text(caption::kTextMenu)); break;
      case CommandMenu::Object: menu = menuBar()->addMenu(strings_.text(caption::kObjectMenu)); break;
      case CommandMenu::Window: menu = menuBar()->addMenu(strings_.text(caption::kWindowMenu)); break;
      default: break;
    }
    menus[which] = menu;
    return menu;
  };
  for (const CommandEntry& entry : command_table()) {
    if (entry.menu == CommandMenu::None) continue;
    if (entry.menu == CommandMenu::MenuBar) {
      // The menu bar shows the caption; the command's own action carries
      // the button's picture, which a menu bar would show instead.
      QAction* command = action(entry.id);
      // The mirror item forwards its trigger to the command and copies the command's enabled state
      // each time it changes; until the first change it stays enabled.
      QAction* item = menuBar()->addAction(command->text());
      item->setObjectName(command->objectName() + QStringLiteral("Menu"));
      item->setStatusTip(command->statusTip());
      connect(item, &QAction::triggered, command, &QAction::trigger);
      connect(command, &QAction::enabledChanged, item, &QAction::setEnabled);
      continue;
    }
    // A menu kind that reaches the default case maps to a null menu, so every entry's menu kind
    // must be one of the five cases handled.
    menu_of(entry.menu)->addAction(action(entry.id));
    // After the nested popup's last item the separator goes into its parent.
    if (entry.separator_after) (entry.menu == CommandMenu::EditText ? edit : menu_of(entry.menu))->addSeparator();
  }
}

void DesignFrame::add_gap(QToolBar* bar, int pixels) {
  // An empty fixed-width widget, owned by the bar, serves as a spacer.
  auto* gap = new QWidget(bar);
  gap->setFixedWidth(pixels);
  bar->addWidget(gap);
}

void DesignFrame::build_tool_bar_1() {
  QFont gadget_font = font();
  gadget_font.setPointSize(10);
  tool_bar_1_ = addToolBar(QStringLiteral("1"));
  tool_bar_1_->setObjectName(QStringLiteral("toolBar1"));
  // The bar cannot be moved or floated, and its disabled toggle action keeps it from being hidden
  // through the context menu.
  tool_bar_1_->setMovable(false);
  tool_bar_1_->setFloatable(false);
  tool_bar_1_->toggleViewAction()->setEnabled(false);
  tool_bar_1_->setIconSize(QSize(kGlyphSize, kGlyphSize));
  tool_bar_1_->setFont(gadget_font);

  zoom_list_ = new QComboBox(tool_bar_1_);
  zoom_list_->setObjectName(QStringLiteral("zoomList"));
  // Each zoom step is shown as ten times its value, so zoom 10 reads "100%". Item i stands for
  // zoom kMinZoom + i.
  for (int zoom = kMinZoom; zoom <= kMaxZoom; ++zoom) zoom_list_->addItem(QStringLiteral("%1%").arg(zoom * 10));
  zoom_list_->setCurrentIndex(canvas_->zoom() - kMinZoom);
  zoom_list_->setFixedWidth(60);
  zoom_list_->setToolTip(strings_.text(caption::kZoomList));
  zoom_list_->setFocusPolicy(Qt::ClickFocus);
  connect(zoom_list_, &QComboBox::currentIndexChanged, this, [this](int item) {
    // The index is -1 when the list has no current item; that case is ignored.
    if (item >= 0) canvas_->set_zoom(item + kMinZoom);
  });

  // Negative ids are gaps of -id pixels, so -6 gives a 6-pixel gap. kCmdZoomList places the combo
  // box; every other id places that command's action.
  for (int id : tool_bar_1_layout()) {
    if (id < 0)
      add_gap(tool_bar_1_, -id);
    else if (id == kCmdZoomList)
      tool_bar_1_->addWidget(zoom_list_);
    else
      tool_bar_1_->addAction(action(id));
  }
}

void DesignFrame::build_selection_tool_bar() {
  // The break puts tool bar 2 on its own row below tool bar 1.
  addToolBarBreak();
  // The style buttons use the same actions as the menu items, so their pressed states stay in
  // step.
  tool_bar_2_ = new SelectionToolBar(interaction_, {action(kCmdBold), action(kCmdItalic), action(kCmdUnderline),
                                                   action(kCmdStrikeOut), action(kCmdCentred)},
                                     this);
  tool_bar_2_->setObjectName(QStringLiteral("toolBar2"));
  tool_bar_2_->setMovable(false);
  tool_bar_2_->setFloatable(false);
  tool_bar_2_->toggleViewAction()->setEnabled(false);
  tool_bar_2_->setIconSize(QSize(kGlyphSize, kGlyphSize));
  tool_bar_2_->setFont(tool_bar_1_->font());
  addToolBar(tool_bar_2_);
}

void DesignFrame::build_status_bar() {
  status_text_ = new QLabel(this);
  status_text_->setObjectName(QStringLiteral("statusText"));
  position_ = new QLabel(this);
  position_->setObjectName(QStringLiteral("positionField"));
  position_->setFrameShape(QFrame::Panel);
  position_->setFrameShadow(QFrame::Sunken);
  // Nine characters of the designer's own script, and never narrower than
  // a position of four digits each way.
  const QFontMetrics metrics = position_->fontMetrics();
  // The widest expected position is four digits in each direction.
  const QString widest = format_message(strings_.text(text::kPosition), {8888LL, 8888LL});
  // The width is the larger of nine script characters and the widest text plus 8 pixels. If a
  // character is 12 pixels and the text 70, the field gets max(108, 78) = 108.
  position_->setFixedWidth(
      std::max(9 * metrics.horizontalAdvance(QStringLiteral(u"\u5ea7")), metrics.horizontalAdvance(widest) + 8));
  // Stretch 1 gives the status text the remaining width; the position field stays fixed at the
  // right.
  statusBar()->addWidget(status_text_, 1);
  statusBar()->addPermanentWidget(position_);
}

void DesignFrame::bind_idle_keys() {
  for (const IdleKey& key : idle_keys()) {
    // The actions belong to the canvas with WidgetWithChildrenShortcut, so the keys act only while
    // the canvas or one of its children has focus.
    auto* idle = new QAction(canvas_);
    idle->setObjectName(QStringLiteral("command%1").arg(key.id));
    idle->setShortcuts(key_sequences(key.keys));
    idle->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    canvas_->addAction(idle);
    // The arrow keys move a selection by one dot; Enter does nothing.
    const int dx = key.id == kArrowLeft ? -1 : key.id == kArrowRight ? 1 : 0;
    const int dy = key.id == kArrowUp ? -1 : key.id == kArrowDown ? 1 : 0;
    if (dx || dy) connect(idle, &QAction::triggered, interaction_, [this, dx, dy] { interaction_->nudge(dx, dy); });
  }
}

// ---- rules ----

CommandFacts DesignFrame::command_facts() const {
  // A snapshot of the document, interaction and canvas states; both update_commands and
  // update_status read it.
  CommandFacts f;
  f.loaded = document_.loaded();
  f.objects = document_.count();
  f.mode = interaction_->mode();
  f.active = interaction_->active_command();
  f.zoom = canvas_->zoom();
  const CanvasMarks& marks = canvas_->marks();
  f.frames = marks.frames;
  f.numbers = marks.numbers;
  f.data_kinds = marks.data_kinds;
  f.single_links = marks.single_links;
  f.multi_links = marks.multi_links;
  const LabelObject& selection = interaction_->selection_record();
  f.selection_kind = selection.kind;
  f.group_editable = document_.group_editable();
  f.bold = selection.bold;
  f.italic = selection.readable_position;
  f.underline = selection.readable;
  f.strike_out = selection.guard;
  f.centred = selection.centred;
  return f;
}

void DesignFrame::update_commands() {
  const CommandFacts facts = command_facts();
  for (const CommandEntry& entry : command_table()) {
    // build_actions made one action for each table entry, so the lookup never fails here.
    QAction* a = action(entry.id);
    a->setEnabled(command_enabled(entry, facts));
    // Only checkable actions take the pressed rule; for others setChecked would have no meaning.
    if (a->isCheckable()) a->setChecked(command_pressed(entry, facts));
  }
}

void DesignFrame::update_status() {
  const CommandFacts f = command_facts();
  // A result of 0 leaves the current text in place, for example a message posted by the
  // interaction.
  const int number = status_text_number({f.loaded, f.objects, f.mode, f.active, interaction_->left_button_down()});
  if (number) status_text_->setText(strings_.text(number));
}

QString DesignFrame::status_text() const { return status_text_->text(); }

void DesignFrame::follow_printer_model() {
  // The printer model decides the line mode and whether only straight lines may be drawn.
  interaction_->set_line_rules(document_.printer().line_mode, document_.printer().straight_lines_only);
}

// ---- commands ----

void DesignFrame::run_command(int id) {
  // The file and dialog commands run inside with_dialog_mode. The rest call the interaction, the
  // canvas or the frame directly. Unknown ids do nothing.
  switch (id) {
    case kCmdNew: with_dialog_mode(kActiveNew, [this] { new_label(); }); break;
    case kCmdOpen: with_dialog_mode(kActiveOpen, [this] { open_from_dialog(); }); break;
    case kCmdSave: with_dialog_mode(kActiveSave, [this] { save(); }); break;
    case kCmdSaveAs: with_dialog_mode(kActiveSaveAs, [this] { save_as(); }); break;
    case kCmdHeader: with_dialog_mode(kActiveHeader, [this] { change_header(); }); break;
    case kCmdLayout: with_dialog_mode(kActiveLayout, [this] { change_layout(); }); break;
    case kCmdDeleteFiles: delete_label_files(); break;
    case kCmdAddPrinter: add_printer(); break;
    case kCmdExit: close(); break;
    case kCmdDelete: interaction_->delete_selection(); break;
    case kCmdFieldEditor: interaction_->edit_fields(); break;
    case kCmdCopy: interaction_->copy_selection(); break;
    case kCmdRotate: interaction_->rotate(); break;
    case kCmdReverse: interaction_->reverse(); break;
    case kCmdDataKind: interaction_->data_kind(); break;
    case kCmdSelectAll: interaction_->select_all(); break;
    case kCmdBold:
    case kCmdItalic:
    case kCmdUnderline:
    case kCmdStrikeOut:
    case kCmdCentred: interaction_->toggle_style(id); break;
    case kCmdPdf417Tool:
    case kCmdBarcodeTool:
    case kCmdTextBlockTool:
    case kCmdTextTool:
    case kCmdLineTool:
    case kCmdBoxTool:
    case kCmdPictureTool: interaction_->start_tool(id); break;
    case kCmdSingleLinkMark:
    case kCmdMultiLinkMark:
    case kCmdDataKindMark:
    case kCmdFramesMark:
    case kCmdNumbersMark: toggle_mark(id); break;
    case kCmdLineThickness: choose_line_thickness(); break;
    case kCmdZoomIn: zoom_in(); break;
    case kCmdZoomOut: zoom_out(); break;
    case kCmdPrint: print(); break;
    case kCmdHelp: help(); break;
    default: break;
  }
  // Also when nothing changed: a pressed button that was clicked shows its
  // rule again.
  update_commands();
  update_status();
}

void DesignFrame::with_dialog_mode(int code, const std::function<void()>& dialog) {
  // Ends any running mode (a tool being drawn, for example) first. The mode and the active command
  // then both take code, so the command's rules see it as running while the dialog is open.
  interaction_->end_mode();
  interaction_->set_mode(code, code);
  dialog();
  // Reached also when the dialog lambda returns early, so the frame always goes back to no mode.
  interaction_->end_mode();
}

// The language sent to the library is read from the string table, so it follows the offset set in
// the constructor. A non-numeric entry gives 0.
int DesignFrame::kit_language() const { return strings_.text(text::kLanguageOffset).toInt(); }

// The library takes Big5 bytes, so each caption is converted.
std::string DesignFrame::kit_text(int number) const { return qstring_to_big5(strings_.text(number)); }

std::string DesignFrame::kit_directory() const { return file_name_bytes(environment_.program_directory); }

QString DesignFrame::config_text(const char* key) const {
  // Reads the key from the global range of the configuration file, drops trailing blanks, and
  // decodes the Big5 result.
  return big5_to_qstring(trim_right(key_value(environment_.config_path(), kGlobalFirst, kGlobalLast, key, 0)));
}

QMessageBox::StandardButton DesignFrame::ask(QMessageBox::Icon icon, const QString& title, const QString& text,
                                             QMessageBox::StandardButtons buttons) {
  return message_box_(this, icon, title, text, buttons);
}

// Without a label the title is just the product name. Otherwise the header's Big5 fields are
// decoded and the size is shown to one decimal, so 100 by 50.5 reads "[100.0mm X 50.5mm]".
QString DesignFrame::title_line() const {
  const QString product = strings_.text(text::kProductTitle);
  if (!document_.loaded()) return product;
  const LabelHeader& h = document_.header();
  const QString directory = big5_to_qstring(field_text(h.directory));
  const QString name = big5_to_qstring(field_text(h.name));
  const QString model = big5_to_qstring(field_text(h.model));
  // Printers driven through their driver show "On Driver" in place of a port name.
  if (printer_type_language(*config_, h.printer_type).prints_through_driver)
    return format_message(u"%s    [%s/%s][%.1fmm X %.1fmm][For %s On Driver]",
                          {product, directory, name, double(h.width), double(h.height), model});
  const std::string_view port_text = port_name(h.port);
  const QString port = QString::fromLatin1(port_text.data(), static_cast<qsizetype>(port_text.size()));
  return format_message(u"%s    [%s/%s] [%.1fmm X %.1fmm] [For %s On %s]",
                        {product, directory, name, double(h.width), double(h.height), model, port});
}

void DesignFrame::update_title() { setWindowTitle(title_line()); }

void DesignFrame::show_position(QPoint pixel) {
  const int zoom = canvas_->zoom();
  // Pixels before kLabelOrigin count as 0. Otherwise the ruler width is taken off, the result is
  // converted to dots at the current zoom, and the scroll offset is added.
  const int x = pixel.x() >= kLabelOrigin ? pixels_to_dots(pixel.x() - kRulerSize, zoom) + canvas_->scroll_x() : 0;
  const int y = pixel.y() >= kLabelOrigin ? pixels_to_dots(pixel.y() - kRulerSize, zoom) + canvas_->scroll_y() : 0;
  position_->setText(format_message(strings_.text(text::kPosition), {(long long)x, (long long)y}));
  // The status text is recomputed, because the status rule also looks at the left button state.
  update_status();
}

void DesignFrame::start_up(const std::optional<std::filesystem::path>& label) {
  setWindowTitle(strings_.text(text::kProductTitle));
  if (label) open_label(*label);
  // The about box is shown only when the library provides it.
  if (kit_.sayright) kit_.sayright(kit_language(), 1, 0);
}

bool DesignFrame::open_label(const std::filesystem::path& path) {
  std::filesystem::path full = path;
  // A bare name such as "a.lbl" becomes program_directory/a.lbl.
  if (!path.has_parent_path()) full = environment_.program_directory / path;
  const int result = document_.open(full);
  // The view and the states are refreshed whatever the result, because a failed open leaves no
  // label.
  canvas_->reset_view();
  update_title();
  update_commands();
  update_status();
  if (result == 100) return true;
  // 100 means success, 1 means not a label, and 2 means the model is not supported; any other
  // value gives the cannot-open message, filled with the directory and the file name.
  const int message = result == 1 ? text::kNotALabel : result == 2 ? text::kModelNotSupported : text::kCannotOpen;
  ask(QMessageBox::Warning, strings_.text(text::kWarningCaption),
      format_message(strings_.text(message), {path_text(full.parent_path()), path_text(full.filename())}),
      QMessageBox::Ok);
  return false;
}

bool DesignFrame::ask_to_save() {
  // No question is asked when there is no label, the label has no objects, or it is unchanged. An
  // answer of No lets the caller go on and drops the changes.
  if (!document_.loaded() || document_.count() == 0 || !document_.dirty()) return true;
  const QString name = big5_to_qstring(field_text(document_.header().name));
  const auto answer = ask(QMessageBox::Question, config_text("SAVE"), format_message(config_text("SAVE?"), {name}),
                          QMessageBox::Yes | QMessageBox::No);
  return answer != QMessageBox::Yes || write(false);
}

bool DesignFrame::write(bool ask_overwrite) {
  const std::filesystem::path path = document_.file_path();
  // When asked for, an existing file whose overwrite question is not answered Yes is left alone,
  // and false is returned.
  if (ask_overwrite && std::filesystem::exists(path) &&
      ask(QMessageBox::Question, config_text("SAVE"), format_message(config_text("OVER?"), {path_text(path)}),
          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return false;
  const SaveOutcome outcome = document_.save();
  // A failed label write is an error and returns false. A failed preview only warns, and the save
  // still counts as done.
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
  // Without a label, or with an empty label, nothing is written.
  if (!document_.loaded() || document_.count() == 0) return false;
  return write(false);
}

void DesignFrame::new_label() {
  if (!kit_.setform) return;
  // The library edits header in place and returns false on cancel. The save question comes after
  // the dialog, so a cancelled dialog leaves the current label untouched.
  LabelHeader header = new_label_header(std::filesystem::current_path());
  const std::string directory = kit_directory();
  const std::string caption = kit_text(text::kNewLabelCaption);
  if (!kit_.setform(directory.c_str(), caption.c_str(), &header, kit_language())) return;
  if (!ask_to_save()) return;
  document_.start_new(header, environment_.program_directory);
  canvas_->reset_view();
  update_title();
}

void DesignFrame::open_from_dialog() {
  if (!kit_.fileopen) return;
  status_text_->setText(strings_.text(text::kOpenStatus));
  // The buffer is zeroed, and after the dialog its last byte is forced to NUL so decoding stops
  // inside the buffer.
  char name[LBLKIT_NAME_BYTES] = {};
  int picture_kind = 0;
  const std::string directory = kit_directory();
  const std::string caption = kit_text(text::kOpenDialogCaption);
  const std::string filter = kit_text(text::kLabelFilter);
  const bool chosen =
      kit_.fileopen(directory.c_str(), name, &picture_kind, caption.c_str(), filter.c_str(), kit_language());
  if (!chosen) return;
  name[LBLKIT_NAME_BYTES - 1] = '\0';
  if (!ask_to_save()) return;
  open_label(QFile::decodeName(name).toStdString());
}

void DesignFrame::save_as() {
  // The dialog starts in the label's own directory with its current file name filled in.
  if (!kit_.savefileas || !document_.loaded() || document_.count() == 0) return;
  status_text_->setText(strings_.text(text::kSaveAsStatus));
  char name[LBLKIT_NAME_BYTES] = {};
  copy_to_field(name, sizeof name, file_name_bytes(document_.file_path().filename()));
  const std::string directory = file_name_bytes(document_.file_path().parent_path());
  const std::string caption = kit_text(text::kSaveAsDialogCaption);
  const std::string filter = kit_text(text::kLabelFilter);
  const bool chosen = kit_.savefileas(directory.c_str(), caption.c_str(), name, filter.c_str(), kit_language());
  if (!chosen) return;
  name[LBLKIT_NAME_BYTES - 1] = '\0';
  std::filesystem::path path = QFile::decodeName(name).toStdString();
  // A bare name chosen in the dialog goes into the current label's directory.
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
  // The dialog edits a copy, so a cancelled dialog changes nothing.
  LabelHeader copy = document_.header();
  const std::string directory = kit_directory();
  const std::string caption = kit_text(text::kHeaderDialogCaption);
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
  // The dialog is told whether any object has its serial number turned on (serial_on == 1).
  for (int i = 0; i < document_.count(); ++i) numbering = numbering || document_.object(i).serial_on == 1;
  const std::string directory = kit_directory();
  if (!kit_.setlabel(directory.c_str(), &copy, numbering, kit_language())) return;
  document_.change_layout(copy);
}

void DesignFrame::delete_label_files() {
  if (!kit_.filedelete) return;
  const std::string directory = kit_directory();
  const std::string caption = kit_text(text::kDeleteFilesCaption);
  const std::string filter = kit_text(text::kLabelFilter);
  kit_.filedelete(directory.c_str(), caption.c_str(), filter.c_str(), kit_language());
}

void DesignFrame::add_printer() {
  // The running mode ends even when the library does not provide the dialog.
  interaction_->end_mode();
  if (!kit_.setprinter) return;
  const std::string directory = kit_directory();
  kit_.setprinter(directory.c_str(), kit_language());
}

// The zoom list follows the canvas through zoomChanged.
void DesignFrame::zoom_in() { canvas_->set_zoom(canvas_->zoom() + 1); }

void DesignFrame::zoom_out() { canvas_->set_zoom(canvas_->zoom() - 1); }

void DesignFrame::print() {
  interaction_->end_mode();
  if (!document_.loaded() || document_.count() == 0) return;
  // The mode stays idle while the active print command shows the print button as pressed.
  interaction_->set_mode(kModeIdle, kActivePrint);
  // The dialogs work on copies; the document takes back what they leave.
  std::vector<LabelObject> objects(document_.objects(), document_.objects() + kMaxObjects);
  LabelHeader header = document_.header();
  SheetLayout layout = document_.layout();
  const bool driver = printer_type_language(*config_, header.printer_type).prints_through_driver;
  // A driver printer uses run_drive and any other printer uses run_menu. When that entry point is
  // missing, nothing is printed or taken back.
  const auto run = driver ? kit_.run_drive : kit_.run_menu;
  if (run) {
    const std::string directory = kit_directory();
    const std::string caption = kit_text(text::kPrintCaption);
    run(directory.c_str(), caption.c_str(), objects.data(), document_.count(), &header, &layout,
        const_cast<raster::WindowsFontTable*>(environment_.fonts), kit_language());
    // The document takes the objects and the header as the print dialog left them.
    document_.take_printed(objects.data(), header);
  }
  interaction_->end_mode();
}

void DesignFrame::help() {
  interaction_->end_mode();
  interaction_->set_mode(kModeIdle, kActiveHelp);
  // The help file is looked for in the current directory, not in the program directory.
  const QFileInfo file(QDir::current(), QStringLiteral("Tg2Help.chm"));
  // A help file that no viewer can show gives the about box as well.
  if (!file.exists() || !help_viewer_ || !help_viewer_(file.absoluteFilePath())) {
    if (kit_.sayright) kit_.sayright(kit_language(), 1, 0);
  }
  // Only the active command is cleared here; the mode was already set to idle.
  interaction_->set_active_command(kActiveNone);
}

void DesignFrame::choose_line_thickness() {
  interaction_->end_mode();
  interaction_->set_mode(kActiveLineThickness, kActiveLineThickness);
  if (kit_.lineuse) {
    const int dots = kit_.lineuse(interaction_->default_line_thickness(), kit_language());
    // Only 1 to 99 dots are accepted, so 0 or 120 leaves the default thickness unchanged.
    if (dots >= 1 && dots <= 99) interaction_->set_default_line_thickness(dots);
  }
  interaction_->end_mode();
}

void DesignFrame::toggle_mark(int command) {
  // Flips one mark on a copy and hands the copy back to the canvas. An id that is not a mark
  // returns with no change.
  CanvasMarks marks = canvas_->marks();
  switch (command) {
    case kCmdFramesMark: marks.frames = !marks.frames; break;
    case kCmdNumbersMark: marks.numbers = !marks.numbers; break;
    case kCmdDataKindMark: marks.data_kinds = !marks.data_kinds; break;
    case kCmdSingleLinkMark: marks.single_links = !marks.single_links; break;
    case kCmdMultiLinkMark: marks.multi_links = !marks.multi_links; break;
    default: return;
  }
  canvas_->set_marks(marks);
  update_commands();
}

void DesignFrame::closeEvent(QCloseEvent* event) {
  // Only a loaded, changed label asks, even one with no objects. No closes without saving, and
  // Cancel keeps the window open.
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
