// The start window of jobprint: progress, caption and the warnings that end a run.

#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "apps/jobprint/start_window.h"

// Runs StartWindow::run with its warn hook swapped for a lambda that records the title and text,
// so each test checks the exact warning without a dialog being shown. Every test runs with the
// member temporary directory as the current directory, so the relative file names the window reads
// and writes land there. init switches into it and cleanup switches back.
class JobprintStartWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Saving the current directory before switching lets cleanup restore it even when a QVERIFY in a
  // test returns early.
  void init() {
    previous_ = std::filesystem::current_path();
    QVERIFY(dir_.isValid());
    std::filesystem::current_path(dir_.path().toStdString());
  }
  void cleanup() { std::filesystem::current_path(previous_); }

  void single_argument_warns_with_message_418() {
    lbl::StartWindow window;
    QString title, text;
    window.warn = [&](const QString& t, const QString& m) { title = t, text = m; };
    lbl::RunnerModel model;
    QVERIFY(!window.run({"a.lei"}, model));
    // No vardel.doc here: WORDS is missing, so the third language block is used.
    QCOMPARE(title, QStringLiteral("警告信息"));
    QCOMPARE(text, QStringLiteral("没有给予数据文件名,打开失败 !!\n\n请确认!!\n"));
  }

  void unreadable_label_names_its_path() {
    // A label file holding only "3;100.0" is too short to read, so run must refuse it with the
    // data-mismatch message.
    std::ofstream("bad label.lei") << "3;100.0";
    lbl::StartWindow window;
    QString text;
    window.warn = [&](const QString&, const QString& m) { text = m; };
    lbl::RunnerModel model;
    // The label name containing a space arrives split as "bad" and "label.lei", and the expected
    // message shows them joined back into one path.
    QVERIFY(!window.run({"bad", "label.lei", "aa.txt"}, model));
    QCOMPARE(text, QStringLiteral("格式文件 < bad label.lei > 数据不符 !!\n\n请确认!!\n"));
    // A bar left at 6 and the start-up caption show the run stopped during start-up, before any
    // record was read.
    QCOMPARE(window.progress_bar()->value(), 6);
    QCOMPARE(window.windowTitle(), QStringLiteral("程序启动中....."));
  }

 private:
  QTemporaryDir dir_;
  std::filesystem::path previous_;
};

QTEST_MAIN(JobprintStartWindowTest)
#include "jobprint_window_test.moc"
