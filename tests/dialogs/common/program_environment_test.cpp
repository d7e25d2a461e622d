// Qt's own texts follow the suite's language; a missing display is noticed
// before Qt would abort.

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "dialogs/common/program_environment.h"

class ProgramEnvironmentTest : public QObject {
  Q_OBJECT

 private slots:
  void standard_buttons_speak_the_suite_language() {
    struct Case {
      int offset, step;
      const char* cancel;
    };
    const Case cases[] = {{0, 400, "取消"}, {400, 400, "Cancel"}, {800, 400, "取消"}, {200, 200, "Cancel"}};
    for (const Case& c : cases) {
      lbl::use_qt_translations(c.offset, c.step);
      QMessageBox box(QMessageBox::Question, "t", "x", QMessageBox::Ok | QMessageBox::Cancel);
      QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), QString::fromUtf8(c.cancel));
    }
    // Simplified and Traditional Chinese differ where their scripts do.
    lbl::use_qt_translations(0);
    const QString traditional = QCoreApplication::translate("QPlatformTheme", "Save");
    lbl::use_qt_translations(800);
    const QString simplified = QCoreApplication::translate("QPlatformTheme", "Save");
    QVERIFY2(traditional != simplified, qPrintable(traditional + " / " + simplified));
    lbl::use_qt_translations(400);
  }

  void a_display_is_found_from_the_environment() {
    QVERIFY(lbl::display_available());  // the tests run with QT_QPA_PLATFORM set
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM"), display = qgetenv("DISPLAY"),
                     wayland = qgetenv("WAYLAND_DISPLAY");
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    const bool without = lbl::display_available();
    const std::string said = lbl::no_display_message("jobprint");
    qputenv("DISPLAY", "printhost:0");  // a remote display: the connection will tell
    const bool with_x = lbl::display_available();
    qputenv("DISPLAY", ":987");  // a local display whose socket is not there
    const bool missing_socket = lbl::display_available();
    qputenv("QT_QPA_PLATFORM", platform);
    if (display.isEmpty())
      qunsetenv("DISPLAY");
    else
      qputenv("DISPLAY", display);
    if (!wayland.isEmpty()) qputenv("WAYLAND_DISPLAY", wayland);
    QVERIFY(!without);
    QCOMPARE(said, std::string("jobprint: no display to show its windows on (DISPLAY is not set); start it in a "
                               "desktop session, or with xvfb-run"));
    QVERIFY(with_x);
    QVERIFY(!missing_socket);
  }
};

QTEST_MAIN(ProgramEnvironmentTest)
#include "program_environment_test.moc"
