// Shows one of aliasprint's windows over the suite's sample (label, job
// file, SQLite database) and saves a picture of it:
//   database_gallery main|settings|records|search|sort|start|datalink|open OFFSET PNG [link]
// OFFSET is the front ends' language offset (0, 200, 400); "link" shows
// linkprint's form. Run in a suite directory. Not a test: a developer's
// tool for checking layouts and texts.

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

#include "apps/database/data_form.h"
#include "apps/database/data_link_form.h"
#include "apps/database/exec_form.h"
#include "apps/database/main_form.h"
#include "apps/database/run_form.h"
#include "apps/database/search_form.h"
#include "apps/database/sort_form.h"

using namespace lbl;
using namespace lbl::database;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: database_gallery main|settings|records|search|sort|start|datalink|open OFFSET PNG [link]\n");
    return 2;
  }
  const QString which = argv[1];
  FrontEnd front_end;
  front_end.kind = argc > 4 ? JobKind::kConnectionString : JobKind::kAlias;
  front_end.program_directory = QDir::currentPath().toStdString();
  front_end.strings = StringTable::load("database");
  front_end.strings.set_offset(QString(argv[2]).toInt());
  front_end.warn = [](QWidget*, const QString&, const QString& text) {
    std::fprintf(stderr, "warning: %s\n", qPrintable(text));
  };
  front_end.launch = [](const QString&, const QStringList&, const QString&) { return true; };
  Result<FrontEndLabel> label = load_front_end_label(front_end, "sample.lei");
  if (!label) return 1;
  std::unique_ptr<TMainForm> owner;  // the main window behind the open dialog
  std::unique_ptr<QWidget> window;
  if (which == "main") {
    auto main = std::make_unique<TMainForm>(front_end);
    main->load_label("sample.lei");
    window = std::move(main);
  } else if (which == "search" || which == "sort") {
    QStringList headers = {QString::fromUtf8("品名<=name"), QString::fromUtf8("條碼<=code")};
    if (which == "search")
      window = std::make_unique<TDataSeekForm>(front_end, headers);
    else
      window = std::make_unique<TSortForm>(front_end, headers);
  } else if (which == "start") {
    window = std::make_unique<TRunForm>(front_end, QString());
  } else if (which == "datalink") {
    window = std::make_unique<TDataLinkForm>(front_end, label->settings.connection_string);
  } else if (which == "open") {
    owner = std::make_unique<TMainForm>(front_end);
    window = owner->make_open_dialog();
  } else if (which == "settings") {
    window = std::make_unique<TDataForm>(front_end, *label);
  } else {
    auto records = std::make_unique<TExecForm>(front_end, *label);
    records->open_data();
    records->transfer_all();
    records->set_current_row(1);
    window = std::move(records);
  }
  window->show();
  QTimer::singleShot(300, [&] {
    window->grab().save(argv[3]);
    app.quit();
  });
  return app.exec();
}
