// Shows one of gridentry's windows over the suite's sample label for a look
// at it, and saves a picture of it:
//   gridentry_gallery main|entry|holding|find|sort OFFSET PNG
// OFFSET is gridentry's language offset (0, 200, 400). Run in a suite
// directory. Not a test: a developer's tool for checking layouts and texts.

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

#include "apps/gridentry/entry_form.h"
#include "apps/gridentry/find_window.h"
#include "apps/gridentry/holding_grid_window.h"
#include "apps/gridentry/main_window.h"
#include "apps/gridentry/sort_window.h"
#include "text/big5.h"

using namespace lbl;
using namespace lbl::entry;

// QApplication is built before argc is checked because its constructor removes the Qt options it
// recognises from argv and lowers argc. Only the three arguments of the usage line are left to
// count.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: gridentry_gallery main|entry|holding|find|sort OFFSET PNG\n");
    return 2;
  }
  const QString which = argv[1];
  EntryEnvironment environment;
  environment.program_directory = QDir::currentPath().toStdString();
  environment.strings = StringTable::load("gridentry");
  // QString::toInt gives 0 for text that is not a number, so a mistyped OFFSET shows the windows
  // with offset 0.
  environment.set_offset(QString(argv[2]).toInt());
  // Dialogs are never opened and warnings go to stderr, so nothing can block the window before its
  // picture is taken.
  environment.show_modal = [](QDialog&) {};
  environment.warn = [](QWidget*, const QString&, const QString& text) {
    std::fprintf(stderr, "warning: %s\n", qPrintable(text));
  };
  // The label is looked up in the current directory; if it cannot be loaded the tool exits with 1
  // and prints nothing.
  Result<EntryLabel> label = load_entry_label("sample.lei", environment.program_directory);
  if (!label) return 1;
  HoldingGrid grid(label->data_columns());
  const char* names[] = {"Sample item", "\xAB\x7E\xA6\x57", "Widget", "Gear"};
  // Twelve rows cycle through the four names with codes ABC-12345 to ABC-12356 and quantities 1,
  // 2, 3. For example, i = 5 gives names[1], "ABC-12350", "3", "1".
  for (int i = 0; i < 12; ++i)
    grid.append({names[i % 4], "ABC-" + std::to_string(12345 + i), std::to_string(1 + i % 3), "1"});
  // Two rows are marked so that the picture shows how marked records look.
  grid.toggle_mark(1);
  grid.toggle_mark(4);

  std::unique_ptr<QWidget> window;
  if (which == "main") {
    auto main = std::make_unique<MainWindow>(environment);
    main->load_label("sample.lei");
    window = std::move(main);
  } else if (which == "entry") {
    window = std::make_unique<EntryForm>(environment, *label, grid);
  } else if (which == "holding") {
    auto holding = std::make_unique<HoldingGridWindow>(environment, *label, grid);
    holding->select_rows(2, 3);
    window = std::move(holding);
  } else if (which == "find") {
    QStringList fields;
    for (const InputField& field : label->fields) fields << big5_to_qstring(field.name);
    window = std::make_unique<FindWindow>(environment, grid, fields);
  } else if (which == "sort") {
    QStringList fields;
    for (const InputField& field : label->fields) fields << big5_to_qstring(field.name);
    window = std::make_unique<SortWindow>(environment, grid, fields);
  } else {
    return 2;
  }
  window->show();
  const QString png = argv[3];
  // The grab waits 600 ms so the event loop can lay out and paint the window first. The lambda
  // captures main's locals by reference, and they stay in scope while app.exec() runs.
  QTimer::singleShot(600, [&] {
    window->grab().save(png);
    app.quit();
  });
  return app.exec();
}
