// The job runner window: captions, the channel, pause, abort, the close box
// and the printer's messages.

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "dialogs/job/job_animation.h"
#include "dialogs/job/job_runner_window.h"
#include "languages/language_registry.h"
#include "records/record_grid.h"
#include "tests/dialogs/ui_test_support.h"
#include "values/print_mode.h"

using namespace lbl;

// Each slot builds a Job, may change its label or environment, then calls window() and run();
// run() returns the outcome once the job ends.
class JobRunnerWindowTest : public QObject {
  Q_OBJECT

  struct Job {
    std::unique_ptr<Label> label = uitest::sample_label();
    std::shared_ptr<const KeyedRecordFile> config = uitest::suite_config();
    // window() passes this environment when it builds the window, so tests must change it before
    // calling window().
    JobEnvironment environment;
    std::string sent;
    // Handed to each MemoryChannel with sent and closed; the not-ready case fills it with reply
    // bytes, and closed records that the channel was closed.
    std::deque<int> replies;
    bool closed = false;
    int opened = 0;
    std::vector<QString> warnings;
    // Keeps the last request given to open_channel.
    JobChannelRequest request;

    Job() {
      environment.ask_output_file = [](QWidget*, const std::filesystem::path&, int) {
        return std::optional<std::string>("out.dat");
      };
      environment.open_channel = [this](const JobChannelRequest& r) {
        ++opened;
        request = r;
        return JobChannelOpen{std::make_unique<uitest::MemoryChannel>(&sent, &replies, &closed), r.file_name};
      };
      environment.warn = [this](QWidget*, const QString&, const QString& text) { warnings.push_back(text); };
      // A fixed clock and a 20 ms status wait keep the output the same each run and the waits
      // short.
      environment.clock = fixed_clock(LocalTime{});
      environment.status_wait_ms = 20;
    }
    // Builds records "Item i" and "C-i", each with both quantities 1, read through a
    // ListRecordSource; temp_directory_path is the directory the file prompt is given.
    std::unique_ptr<JobRunnerWindow> window(int records, bool multi = true, int language = 0) {
      std::vector<Record> list;
      for (int i = 0; i < records; ++i)
        list.push_back(Record{{"Item " + std::to_string(i), "C-" + std::to_string(i)}, 1, 1});
      JobRequest request{*label,
                         *config,
                         std::make_unique<ListRecordSource>(std::move(list)),
                         multi,
                         grid_print_mode(*label, *config),
                         std::filesystem::temp_directory_path(),
                         language,
                         uitest::suite_dir() / "vardel.doc"};
      return std::make_unique<JobRunnerWindow>(std::move(request), environment);
    }
    int labels_sent() const {
      int n = 0;
      // The ++pos step moves past each match, so one "PRINT " is never counted twice; n is the
      // number of labels composed.
      for (std::size_t pos = 0; (pos = sent.find("PRINT ", pos)) != std::string::npos; ++pos) ++n;
      return n;
    }
  };

 private slots:
  void captions_buttons_and_status_in_each_language() {
    // Indexed as captions[language / 400][multi], so 400 with multi true reads "Sending several
    // records".
    const char* captions[][2] = {{"單筆資料處理傳送框", "多筆資料處理傳送框"},
                                 {"Sending one record", "Sending several records"},
                                 {"单笔数据处理传送框", "多笔数据处理传送框"}};
    for (int language : {0, 400, 800}) {
      for (bool multi : {false, true}) {
        Job job;
        auto window = job.window(2, multi, language);
        QCOMPARE(window->windowTitle(), QString::fromUtf8(captions[language / 400][multi]));
        QString status, abort, pause;
        // A zero-delay timer runs inside run()'s loop and reads the captions while the job is
        // running.
        QTimer::singleShot(0, window.get(), [&] {
          status = window->status_line()->text();
          abort = window->abort_button()->text();
          pause = window->pause_button()->text();
        });
        QCOMPARE(window->run(), JobOutcome::kCompleted);
        // With two records, single mode still sends only one label.
        QCOMPARE(job.labels_sent(), multi ? 2 : 1);
        if (language == 0) {
          QCOMPARE(status, QStringLiteral("目前狀態:資料傳送中..."));
          QCOMPARE(abort, QStringLiteral("中斷(&Q)"));
          QCOMPARE(pause, QStringLiteral("暫停(&P)"));
        }
        QVERIFY(!status.startsWith(u'[') && !abort.startsWith(u'[') && !pause.startsWith(u'['));
        QVERIFY(job.closed);
        QCOMPARE(window->records_bar()->value(), 100);
      }
    }
  }

  void file_output_asks_for_the_file_and_a_cancel_opens_nothing() {
    Job job;
    std::filesystem::path asked_in;
    job.environment.ask_output_file = [&](QWidget*, const std::filesystem::path& dir, int) {
      asked_in = dir;
      // An empty optional stands for a cancelled prompt: the run ends as kCancelled, no channel is
      // opened and no warning is shown.
      return std::optional<std::string>();
    };
    auto window = job.window(1);
    QCOMPARE(window->run(), JobOutcome::kCancelled);
    QCOMPARE(asked_in, std::filesystem::temp_directory_path());
    QCOMPARE(job.opened, 0);
    QVERIFY2(job.warnings.empty(), "a cancelled save dialog is no error");
  }

  void a_channel_that_cannot_open_shows_message_214() {
    Job job;
    job.label->header.port = kPortCom2;
    // A null channel with the name "COM2" makes the run fail, and the warning quotes that name.
    job.environment.open_channel = [](const JobChannelRequest&) { return JobChannelOpen{nullptr, "COM2"}; };
    auto window = job.window(1);
    QCOMPARE(window->run(), JobOutcome::kChannelFailed);
    QCOMPARE(job.warnings.size(), std::size_t(1));
    QCOMPARE(job.warnings[0], QStringLiteral("傳輸管道 < COM2 > 開啟失敗 !!\n\n請確認!!\n"));
  }

  void a_printer_type_printed_through_the_driver_prints_its_pages_without_a_channel() {
    QTemporaryDir dir;
    Job job;
    int driver_type = -1;
    // Scans printer types 0 to 39 for the first one that prints through the driver.
    for (int type = 0; type < 40 && driver_type < 0; ++type)
      if (printer_type_language(*job.config, type).prints_through_driver) driver_type = type;
    QVERIFY(driver_type >= 0);
    job.label->header.printer_type = driver_type;
    job.label->header.port = kPortDriver;
    job.environment.driver_printer.pdf_file = dir.path() + "/job.pdf";
    auto window = job.window(2);
    QCOMPARE(window->run(), JobOutcome::kCompleted);
    QCOMPARE(job.opened, 0);
    QVERIFY(job.warnings.empty());
    // Driver printing goes to the PDF file without opening a channel, and both records' pages land
    // in that one file.
    QVERIFY(uitest::read_file((dir.path() + "/job.pdf").toStdString()).starts_with("%PDF"));
    QVERIFY2(!QFile::exists(dir.path() + "/job-2.pdf"), "both records' pages are in the job's one document");
  }

  void a_driver_printer_that_cannot_start_shows_message_214() {
    Job job;
    int driver_type = -1;
    for (int type = 0; type < 40 && driver_type < 0; ++type)
      if (printer_type_language(*job.config, type).prints_through_driver) driver_type = type;
    job.label->header.printer_type = driver_type;
    job.environment.driver_printer.pdf_file = "/nonexistent-dir/job.pdf";
    auto window = job.window(1);
    QCOMPARE(window->run(), JobOutcome::kChannelFailed);
    QCOMPARE(job.warnings.size(), std::size_t(1));
    // The driver failure uses the same channel message, with the path as its name and the system
    // error text after it.
    QCOMPARE(
        job.warnings[0],
        QStringLiteral("傳輸管道 < /nonexistent-dir/job.pdf > 開啟失敗 !!\n\n請確認!!\nNo such file or directory"));
  }

  void the_default_channel_writes_file_output_and_names_the_ports_it_cannot_reach() {
    QTemporaryDir dir;
    auto request = [](int port, const std::string& file, const std::string& directory = ".") {
      JobChannelRequest r;
      r.port = port;
      r.file_name = file;
      r.program_directory = directory;
      return r;
    };
    // ports.ini in the program directory maps LPT1 to a device that does not exist, so opening
    // LPT1 fails.
    uitest::write_file((dir.path() + "/ports.ini").toStdString(), "LPT1=./no-such-device\n");
    JobChannelOpen file = open_job_channel(request(kPortFile, (dir.path() + "/o.dat").toStdString()));
    QVERIFY(file.channel);
    // Text and single bytes reach the file in order, so "AB" then 'C' reads back as "ABC".
    file.channel->write_text("AB");
    file.channel->write_byte('C');
    QVERIFY(file.channel->close());
    QCOMPARE(uitest::read_file((dir.path() + "/o.dat").toStdString()), std::string("ABC"));
    QVERIFY(!open_job_channel(request(kPortFile, "/nonexistent-dir/o.dat")).channel);
    JobChannelOpen lpt = open_job_channel(request(kPortLpt1, "", dir.path().toStdString()));
    QVERIFY(!lpt.channel);
    // A failed open still returns the port name, so the warning can name it.
    QCOMPARE(lpt.name, std::string("LPT1"));
  }

  void escape_pauses_and_continues_with_the_same_record() {
    Job job;
    auto window = job.window(3000);
    int sent_while_paused = -1;
    QString paused_status, paused_button;
    // The first Escape pauses; 50 ms later the sent count must not have grown, and a second Escape
    // resumes.
    QTimer::singleShot(30, window.get(), [&] {
      QTest::keyClick(window.get(), Qt::Key_Escape);
      QVERIFY(window->paused());
      paused_status = window->status_line()->text();
      paused_button = window->pause_button()->text();
      const int before = window->runner()->records_sent();
      QTest::qWait(50);
      sent_while_paused = window->runner()->records_sent() - before;
      QTest::keyClick(window.get(), Qt::Key_Escape);
    });
    QCOMPARE(window->run(), JobOutcome::kCompleted);
    QCOMPARE(sent_while_paused, 0);
    QCOMPARE(paused_status, QStringLiteral("目前狀態:暫停列印! 請按<繼續鈕>繼續列印"));
    QCOMPARE(paused_button, QStringLiteral("繼續(&P)"));
    QCOMPARE(job.labels_sent(), 3000);  // every record once: none lost or repeated by the pause
  }

  void the_close_box_stops_the_loop_as_abort_does() {
    Job job;
    auto window = job.window(100000);
    // Closing after 30 ms ends a 100000-record job part way, as kAborted with the channel closed.
    QTimer::singleShot(30, window.get(), [&] { window->close(); });
    QCOMPARE(window->run(), JobOutcome::kAborted);
    QVERIFY(job.closed);
    const int sent = job.labels_sent();
    QVERIFY(sent > 0 && sent < 100000);
    QCoreApplication::processEvents();
    QCOMPARE(job.labels_sent(), sent);  // nothing is composed after the close
  }

  void the_abort_button_ends_the_job() {
    Job job;
    auto window = job.window(100000);
    // The abort button gives the same outcome, and the runner reports itself aborted.
    QTimer::singleShot(30, window.get(), [&] { window->abort_button()->click(); });
    QCOMPARE(window->run(), JobOutcome::kAborted);
    QVERIFY(window->runner()->aborted());
    QVERIFY(job.closed);
  }

  void a_printer_that_is_not_ready_shows_its_message_until_it_is() {
    Job job;
    job.label->header.port = kPortCom1;
    job.replies = {0x04, 0x04};  // out of paper twice, then ready
    auto window = job.window(2);
    QStringList seen;
    QTimer poll;
    // A 1 ms poll stores each new status text, so a short-lived message is still caught.
    connect(&poll, &QTimer::timeout, window.get(), [&] {
      if (seen.isEmpty() || seen.back() != window->status_line()->text()) seen << window->status_line()->text();
    });
    poll.start(1);
    QCOMPARE(window->run(), JobOutcome::kCompleted);
    QCOMPARE(job.labels_sent(), 2);
    QVERIFY2(std::any_of(seen.begin(), seen.end(), [](const QString& s) { return s.contains("Paper"); }),
             qPrintable(seen.join(" | ")));
  }

  void the_animation_runs_while_sending() {
    Job job;
    auto window = job.window(20000);
    bool running = false;
    // After 20 ms the animation must be running; abort_job then ends the run, and the animation is
    // stopped once run() returns.
    QTimer::singleShot(20, window.get(), [&] {
      running = window->animation()->running();
      window->abort_job();
    });
    window->run();
    QVERIFY(running);
    QVERIFY(!window->animation()->running());
  }
};

// The same runner as the grid test, with the moc include for this file's Q_OBJECT class.
QTEST_MAIN(JobRunnerWindowTest)
#include "job_runner_window_test.moc"
