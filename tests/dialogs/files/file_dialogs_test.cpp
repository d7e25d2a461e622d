// The file dialogs, the about box and the dialog library's entry points.

#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "dialogs/common/about_box.h"
#include "dialogs/files/delete_files_dialog.h"
#include "dialogs/files/file_browser.h"
#include "dialogs/files/file_open_dialog.h"
#include "dialogs/files/preview_image.h"
#include "dialogs/files/save_as_dialog.h"
#include "rasterlib/picture/eto_format.h"
#include "tests/dialogs/ui_test_support.h"

using namespace lbl;

namespace {

// Writes a white BMP of the given size. QVERIFY works in this void helper, but a failure only
// returns from the helper, not from the test.
void write_bitmap(const QString& path, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QVERIFY(image.save(path, "BMP"));
}

// Position of a name in the browser's listed files, or -1 when the file is not listed.
int index_of(FileBrowser* browser, const QString& name) { return static_cast<int>(browser->files().indexOf(name)); }

}  // namespace

// Each test function gets the same temporary directory, filled by init() beforehand.
class FileDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs init() before every test function. dir_ is created once with the test object, so
  // each test sees files left by the earlier ones, with the fixtures laid over them.
  void init() {
    QVERIFY(dir_.isValid());
    root_ = dir_.path();
    // QFile::copy does not overwrite an existing file, so a label deleted by an earlier test is
    // copied back while existing labels stay as they are.
    QFile::copy(QString::fromStdString((uitest::suite_dir() / "sample.lei").string()), root_ + "/label1.lei");
    write_bitmap(root_ + "/label1.umx", 40, 30);
    QFile::copy(QString::fromStdString((uitest::suite_dir() / "sample.lei").string()), root_ + "/label2.lei");
    write_bitmap(root_ + "/pic.bmp", 20, 10);
    // These files have picture or text extensions but contents that cannot be read as a picture.
    uitest::write_file((root_ + "/broken.bmp").toStdString(), "not a picture");
    uitest::write_file((root_ + "/pic.pcx").toStdString(), "not a picture either");
    uitest::write_file((root_ + "/notes.txt").toStdString(), "x;12.5;7;\n");
  }

  // The first argument is the directory the dialog takes its configuration from. label1.lei has
  // label1.umx beside it, and that bitmap is the preview; label2.lei has none.
  void opening_a_label_previews_its_umx_and_reports_picture_kind_0() {
    FileOpenDialog dialog(root_.toStdString(), "Open", "All|*.*", 0);
    QVERIFY(dialog.browser()->set_directory(root_));
    dialog.browser()->select_file(index_of(dialog.browser(), "label1.lei"));
    QCOMPARE(dialog.name(), root_ + "/label1.lei");
    QCOMPARE(dialog.preview()->image().size(), QSize(40, 30));
    // Language 0 gives these status texts; the paper size comes from the label file.
    QCOMPARE(dialog.status_text(), QStringLiteral("紙寬:60.0MM  紙高:40.0MM"));
    QCOMPARE(dialog.picture_kind(), 0);

    dialog.browser()->select_file(index_of(dialog.browser(), "label2.lei"));
    QVERIFY2(!dialog.preview()->has_image(), "without a configuration, a label without a preview shows none");

    // With the suite's configuration the label is drawn as it prints: 60 x 40 mm.
    FileOpenDialog suite(uitest::suite_dir(), "Open", "All|*.*", 0);
    // With the suite's configuration the label is drawn; 60 mm by 40 mm gives a width-to-height
    // ratio of 1.5.
    QVERIFY(suite.browser()->set_directory(root_));
    suite.browser()->select_file(index_of(suite.browser(), "label2.lei"));
    const QImage drawn = suite.preview()->image();
    QVERIFY(!drawn.isNull());
    QVERIFY2(std::abs(double(drawn.width()) / drawn.height() - 1.5) < 0.01, "the label's proportions");
    DeleteFilesDialog remove(uitest::suite_dir(), "Delete", "", 0);
    remove.browser()->set_directory(root_);
    remove.browser()->select_file(index_of(remove.browser(), "label2.lei"));
    // The delete dialog draws the same label with the same configuration and gets an identical
    // image.
    QCOMPARE(remove.preview()->image(), drawn);
  }

  void pictures_show_their_size_and_set_the_kind() {
    FileOpenDialog dialog(root_.toStdString(), "Open", "All|*.*", 400);
    std::vector<QString> warnings;
    // Warnings are captured, so an unreadable picture adds a text instead of opening a box.
    dialog.warn = [&](QWidget*, const QString&, const QString& text) { warnings.push_back(text); };
    dialog.browser()->set_directory(root_);
    dialog.browser()->select_file(index_of(dialog.browser(), "pic.bmp"));
    // pic.bmp is 20 by 10, and language 400 gives the English status.
    QCOMPARE(dialog.status_text(), QStringLiteral("Width:  20 dots  Height:  10 dots"));
    QCOMPARE(dialog.picture_kind(), 0);

    // Without the rendering library (or with a file it cannot read) a PCX has no preview.
    dialog.browser()->select_file(index_of(dialog.browser(), "pic.pcx"));
    // A PCX sets picture kind 1; this file cannot be read, so there is no preview and exactly one
    // warning.
    QCOMPARE(dialog.picture_kind(), 1);
    QVERIFY(!dialog.preview()->has_image());
    QCOMPARE(warnings.size(), std::size_t(1));
    QCOMPARE(warnings[0], QStringLiteral("The picture pic.pcx cannot be opened !\n\n Please check !!!"));

    dialog.browser()->select_file(index_of(dialog.browser(), "broken.bmp"));
    // broken.bmp warns again, which makes two.
    QCOMPARE(warnings.size(), std::size_t(2));

    dialog.browser()->select_file(index_of(dialog.browser(), "label1.lei"));
    // A label does not set the kind, so it stays at the kind broken.bmp set.
    QCOMPARE(dialog.picture_kind(), 0);  // a label keeps the kind of the last picture (broken.bmp)
    dialog.browser()->select_file(index_of(dialog.browser(), "notes.txt"));
    // notes.txt holds "x;12.5;7;", which is read as paper width 12.5 and height 7, shown as 12.5MM
    // and 7.0MM.
    QCOMPARE(dialog.status_text(), QStringLiteral("Paper width:12.5MM  Paper height:7.0MM"));
  }

  // An ETO picture sets kind 2. It is drawn into the configuration directory given to the dialog,
  // here a separate temporary directory, and then previewed at its 24 by 8 size.
  void an_eto_picture_is_drawn_by_the_rendering_library() {
    Bitmap bitmap(24, 8);
    uitest::write_file((root_ + "/mark.eto").toStdString(), raster::write_eto(bitmap));
    QTemporaryDir previews;
    FileOpenDialog dialog(previews.path().toStdString(), "Open", "All|*.*", 0);
    QString caption;
    // The hook receives the full-view window instead of showing it, so the test reads its caption
    // without a modal window.
    dialog.show_window = [&](QDialog& window) { caption = window.windowTitle(); };
    dialog.browser()->set_directory(root_);
    dialog.browser()->select_file(index_of(dialog.browser(), "mark.eto"));
    QCOMPARE(dialog.picture_kind(), 2);
    QCOMPARE(dialog.preview()->image().size(), QSize(24, 8));
    QVERIFY2(QFile::exists(previews.path() + "/cdefghij.bmp"), "drawn into the preview directory");
    QCOMPARE(dialog.status_text(), QStringLiteral("寬度:  24點  高度:   8點"));
    dialog.show_full_view();
    QCOMPARE(caption, QStringLiteral("檔名:<mark.eto>   寬度:  24點  高度:   8點"));
  }

  void full_view_is_captioned_with_the_file_and_its_size() {
    FileOpenDialog dialog(root_.toStdString(), "Open", "All|*.*", 0);
    QString caption;
    QSize shown;
    // The hook also checks the window's name and reads the size of the picture shown in Image1.
    dialog.show_window = [&](QDialog& window) {
      caption = window.windowTitle();
      shown = window.findChild<QLabel*>("Image1")->pixmap().size();
      QCOMPARE(window.objectName(), QStringLiteral("TForm16"));
    };
    dialog.browser()->set_directory(root_);
    dialog.browser()->select_file(index_of(dialog.browser(), "pic.bmp"));
    dialog.show_full_view();
    QCOMPARE(caption, QStringLiteral("檔名:<pic.bmp>   寬度:  20點  高度:  10點"));
    // The full view shows the picture at its own 20 by 10 size.
    QCOMPARE(shown, QSize(20, 10));
  }

  // The filter "Labels|*.lei" lists only the two labels. OK with no file chosen warns and keeps
  // the dialog open.
  void open_needs_a_name_and_a_double_click_chooses() {
    FileOpenDialog dialog(root_.toStdString(), "Open", "Labels|*.lei", 0);
    std::vector<QString> warnings;
    dialog.warn = [&](QWidget*, const QString&, const QString& text) { warnings.push_back(text); };
    dialog.browser()->set_directory(root_);
    QCOMPARE(dialog.browser()->files(), (QStringList{"label1.lei", "label2.lei"}));  // the type filter
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChild<QPushButton*>("BitBtn1")->click();
    QCOMPARE(warnings.size(), std::size_t(1));
    QCOMPARE(warnings[0], QStringLiteral("檔案名稱尚未設定!!\n\n請確認!!\n"));
    QVERIFY(dialog.isVisible());
    QListWidget* files = dialog.browser()->file_list();
    const QPoint at = files->visualItemRect(files->item(1)).center();
    // The click before the double click gives the list the press it expects, so the double click
    // lands on item 1.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at);
    // Double-clicking a file accepts the dialog with that file's full path.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.name(), root_ + "/label2.lei");
  }

  void auto_search_previews_file_after_file_and_stops_at_the_last() {
    FileOpenDialog dialog(root_.toStdString(), "Open", "Labels|*.lei", 0);
    dialog.browser()->set_directory(root_);
    QPushButton* search = dialog.findChild<QPushButton*>("SpeedButton2");
    // Auto search moves through the listed files by itself and relabels its button while it runs.
    search->click();
    QVERIFY(dialog.auto_search_running());
    QCOMPARE(search->text(), QStringLiteral("自動搜索中..."));
    // QTRY polls for up to 5000 ms until the second and last label is current. By then the search
    // has stopped, and the button text is back.
    QTRY_COMPARE_WITH_TIMEOUT(dialog.browser()->current_file(), 1, 5000);
    QVERIFY(!dialog.auto_search_running());
    QCOMPARE(search->text(), QStringLiteral("啟動自動搜索"));
    QCOMPARE(dialog.name(), root_ + "/label2.lei");
  }

  // Moving through directories changes only the browser's own directory; QDir::currentPath is the
  // same before and after.
  void browsing_never_changes_the_working_directory() {
    const QString before = QDir::currentPath();
    FileOpenDialog dialog(root_.toStdString(), "Open", "All|*.*", 0);
    dialog.browser()->set_directory(root_);
    QListWidget* dirs = dialog.browser()->directory_list();
    // Item 0 of the directory list is the root.
    emit dirs->itemActivated(dirs->item(0));  // the root
    QCOMPARE(dialog.browser()->directory(), QStringLiteral("/"));
    QCOMPARE(QDir::currentPath(), before);
    // The browser's last directory is recorded for the whole program, so the next dialog opens at
    // "/".
    QCOMPARE(FileBrowser::last_directory(), QStringLiteral("/"));  // the next dialog starts where this one stood
  }

  // A plain name is joined to the directory shown, giving root_/out.lei.
  void save_as_joins_the_name_to_the_directory_shown() {
    SaveAsDialog dialog(root_.toStdString(), "Save", "sample.dat", "Data|*.dat", 0);
    QCOMPARE(dialog.browser()->directory(), root_);
    QCOMPARE(dialog.name_box()->text(), QStringLiteral("sample.dat"));
    dialog.name_box()->setText("out.lei");
    dialog.confirm();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.name(), root_ + "/out.lei");

    SaveAsDialog typed(root_.toStdString(), "Save", "", "Data|*.dat", 0);
    // A typed absolute path is used as it stands, with its doubled slashes collapsed to
    // "/tmp/x/out.lei".
    typed.name_box()->setText("//tmp//x//out.lei");
    typed.confirm();
    QCOMPARE(typed.name(), QStringLiteral("/tmp/x/out.lei"));

    // An empty name gives one warning and the dialog is not accepted.
    SaveAsDialog empty(root_.toStdString(), "Save", "", "Data|*.dat", 0);
    std::vector<QString> warnings;
    empty.warn = [&](QWidget*, const QString&, const QString& text) { warnings.push_back(text); };
    empty.confirm();
    QCOMPARE(warnings.size(), std::size_t(1));
    QVERIFY(empty.result() != int(QDialog::Accepted));
  }

  void save_as_asks_before_replacing_a_file() {
    SaveAsDialog dialog(root_.toStdString(), "Save", "notes.txt", "All|*.*", 400);
    QStringList asked;
    bool answer = false;
    // The ask hook records each question and returns the current answer, so the same dialog is
    // confirmed once with no and once with yes.
    dialog.ask = [&](QWidget*, const QString&, const QString& text) {
      asked << text;
      return answer;
    };
    dialog.confirm();
    QCOMPARE(asked,
             QStringList{QStringLiteral("The file %1/notes.txt exists already !!\n\nReplace it ??\n").arg(root_)});
    // Answering no to replacing notes.txt leaves the dialog open and not accepted.
    QVERIFY(dialog.result() != int(QDialog::Accepted));
    answer = true;
    dialog.confirm();
    QCOMPARE(dialog.name(), root_ + "/notes.txt");

    // Picking a file to read asks nothing.
    SaveAsDialog load(root_.toStdString(), "Load", "notes.txt", "All|*.*", 0);
    // With replace checks off, the ask hook, which would refuse, is never used, so the name is
    // taken at once.
    load.set_confirm_replace(false);
    load.ask = [&](QWidget*, const QString&, const QString&) { return false; };
    load.confirm();
    QCOMPARE(load.name(), root_ + "/notes.txt");
  }

  // Selecting a file in the browser copies its bare name into the name box.
  void choosing_a_file_in_save_as_copies_its_name() {
    SaveAsDialog dialog(root_.toStdString(), "Save", "", "All|*.*", 0);
    dialog.browser()->select_file(index_of(dialog.browser(), "notes.txt"));
    QCOMPARE(dialog.name_box()->text(), QStringLiteral("notes.txt"));
  }

  // Language 800. Without a filter the delete dialog lists *.lei files.
  void deleting_a_label_removes_its_preview_and_the_dialog_stays() {
    DeleteFilesDialog dialog(root_.toStdString(), "Delete", "", 800);
    QCOMPARE(dialog.browser()->files(), (QStringList{"label1.lei", "label2.lei"}));  // *.lei by default
    dialog.browser()->select_file(0);
    QCOMPARE(dialog.preview()->image().size(), QSize(40, 30));
    QCOMPARE(dialog.status_text(), QStringLiteral("纸宽:60.0MM  纸高:40.0MM"));
    dialog.browser()->select_file(1);
    // label2.lei has no preview, so the preview is empty and the status line is cleared.
    QVERIFY(!dialog.preview()->has_image());
    QCOMPARE(dialog.status_text(), QString());  // no preview clears the status line

    dialog.show();
    dialog.browser()->select_file(0);
    // Deleting asks first; cancel keeps both files.
    QStringList asked;
    bool answer = false;
    dialog.ask = [&](QWidget*, const QString&, const QString& text) {
      asked << text;
      return answer;
    };
    // The delete button asks first; with the answer no, both files remain.
    dialog.findChild<QPushButton*>("BitBtn1")->click();
    QCOMPARE(asked, QStringList{QStringLiteral("是否删除文件 %1/label1.lei ??\n").arg(root_)});
    QVERIFY(QFile::exists(root_ + "/label1.lei"));
    answer = true;
    dialog.findChild<QPushButton*>("BitBtn1")->click();
    // Answering yes removes label1.lei together with its label1.umx preview; label2.lei stays, the
    // list is refreshed, and the dialog stays open.
    QVERIFY(!QFile::exists(root_ + "/label1.lei"));
    QVERIFY(!QFile::exists(root_ + "/label1.umx"));
    QVERIFY(QFile::exists(root_ + "/label2.lei"));
    QCOMPARE(dialog.browser()->files(), (QStringList{"label2.lei"}));
    QVERIFY(dialog.isVisible());

    std::vector<QString> warnings;
    dialog.warn = [&](QWidget*, const QString&, const QString& text) { warnings.push_back(text); };
    // Deleting with no file left selected gives one warning.
    dialog.findChild<QPushButton*>("BitBtn1")->click();
    QCOMPARE(warnings.size(), std::size_t(1));  // nothing chosen: message 128
  }

  // The second constructor argument decides whether the message picture shows. The third makes the
  // box load logo.tab from the working directory.
  void the_about_box_hides_the_message_and_loads_the_logo() {
    AboutBox full(400, true, false);
    QVERIFY(!full.message_picture()->isHidden());
    AboutBox quiet(0, false, false);
    QVERIFY(quiet.message_picture()->isHidden());

    const QString before = QDir::currentPath();
    write_bitmap(root_ + "/logo.tab", 64, 16);
    // logo.tab is read from the working directory while the box is built, so that directory is
    // switched only around the constructor and restored before any check can fail.
    QDir::setCurrent(root_);
    AboutBox logo(800, true, true);
    QDir::setCurrent(before);
    QCOMPARE(logo.logo_picture()->pixmap().size(), QSize(64, 16));

    quiet.show();
    // One click anywhere on the about box closes it.
    QTest::mouseClick(&quiet, Qt::LeftButton);
    QVERIFY2(!quiet.isVisible(), "a click closes it");
  }

  // Loads the built library and calls its exported entry points with plain C buffers, as an
  // outside caller does; the four symbols must all resolve.
  void the_entry_points_fill_the_callers_buffers() {
    QLibrary library(QString::fromStdString((uitest::suite_dir() / "liblblkit").string()));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    using SaveFileAs = unsigned char (*)(const char*, const char*, char*, const char*, int);
    using FileOpen = unsigned char (*)(const char*, char*, int*, const char*, const char*, int);
    auto savefileas = reinterpret_cast<SaveFileAs>(library.resolve("savefileas"));
    auto fileopen = reinterpret_cast<FileOpen>(library.resolve("fileopen"));
    QVERIFY(savefileas && fileopen && library.resolve("filedelete") && library.resolve("sayright"));

    // The directory is passed in the local 8-bit file name encoding.
    const QByteArray dir = QFile::encodeName(root_);
    // The same 260-byte buffer carries the suggested name in and the chosen path out.
    char name[260] = "out.lei";
    // savefileas runs its dialog modally, so the zero-delay timer fires inside that dialog's loop,
    // checks that the dialog is TForm7 and presses OK.
    QTimer::singleShot(0, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog && dialog->objectName() == "TForm7");
      dialog->findChild<QPushButton*>("BitBtn1")->click();
    });
    // OK returns 1 and writes root_/out.lei into the buffer.
    QCOMPARE(savefileas(dir.constData(), "\xA6\x73\xC0\xC9", name, "*.lei|*.lei", 0), 1);
    QCOMPARE(QString::fromUtf8(name), root_ + "/out.lei");

    // A name that does not fit the caller's buffer is not written.
    std::string long_name(300, 'n');
    // A 300-character name cannot fit in the 260-byte buffer.
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      dialog->findChild<QLineEdit*>("Edit1")->setText(QString::fromStdString(long_name));
      dialog->findChild<QPushButton*>("BitBtn1")->click();
    });
    // The call returns 0 and the buffer still holds the previous path.
    QCOMPARE(savefileas(dir.constData(), "", name, "", 0), 0);
    QCOMPARE(QString::fromUtf8(name), root_ + "/out.lei");

    int kind = -1;
    // BitBtn2 cancels the open dialog, so fileopen returns 0.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->findChild<QPushButton*>("BitBtn2")->click(); });
    QCOMPARE(fileopen(dir.constData(), name, &kind, "", "", 0), 0);
    QCOMPARE(kind, -1);  // cancel leaves the caller's memory alone
  }

 private:
  // Created once with the test object and removed with it.
  QTemporaryDir dir_;
  QString root_;
};

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
