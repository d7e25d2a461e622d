// lbl print: the file-driven job of jobprint without windows. Records are
// read as jobprint reads them, every record is sent through the job runner,
// a progress bar shows on a terminal and Ctrl-C aborts as the abort button
// does. Exit status 0 only when every record was sent.

#include <unistd.h>

#include <QFile>
#include <csignal>
#include <cstdio>
#include <thread>

#include "driverprint/job_driver_print.h"
#include "job/job_runner.h"
#include "languages/language_registry.h"
#include "output/job_channel.h"
#include "output/output_stop.h"
#include "tools/lbl/application.h"
#include "tools/lbl/commands.h"
#include "tools/lbl/label_loading.h"
#include "values/print_mode.h"

namespace lbl::tool {

namespace {

// The signal that asked the job to stop (SIGINT, SIGTERM), 0 while none did.
volatile std::sig_atomic_t interrupted = 0;
extern "C" void on_stop_signal(int signal) {
  interrupted = signal;
  request_output_stop();
}

// Without SA_RESTART a write that waits for a device returns when the signal
// comes, so that the job can stop as the abort button stops it.
void stop_on_signals() {
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// Progress on standard error: a bar when it is a terminal, nothing otherwise.
class TerminalProgress : public JobObserver {
 public:
  explicit TerminalProgress(std::size_t records) : records_(records), tty_(isatty(STDERR_FILENO)) {}
  void record_done(int record, int labels) override {
    done_ = record;
    labels_ += labels;
    draw();
  }
  void record_refused(std::size_t record, const std::string& problem) override {
    if (tty_) std::fputc('\n', stderr);
    std::fprintf(stderr, "lbl: record %zu: %s: not printed\n", record, problem.c_str());
  }
  void record_passed_over(std::size_t record, int quantity) override {
    if (tty_) std::fputc('\n', stderr);
    std::fprintf(stderr, "lbl: record %zu: quantity %d asks for no labels: not printed\n", record, quantity);
    ++passed_over_;
  }
  std::size_t passed_over() const { return passed_over_; }
  void printer_message(const std::string& message) override {
    if (!tty_ && !message.empty() && message != message_) std::fprintf(stderr, "printer: %s\n", message.c_str());
    message_ = message;
    draw();
  }
  void end() {
    if (tty_) std::fputc('\n', stderr);
  }

 private:
  void draw() {
    if (!tty_) return;
    const int width = 30;
    int filled = records_ ? static_cast<int>(done_ * width / static_cast<long long>(records_)) : width;
    std::fprintf(stderr, "\r[%-*.*s] %d/%zu records, %lld labels %s\033[K", width, filled,
                 "##############################", done_, records_, labels_, message_.c_str());
    std::fflush(stderr);
  }
  std::size_t records_;
  bool tty_;
  int done_ = 0;
  std::size_t passed_over_ = 0;
  long long labels_ = 0;
  std::string message_;
};

}  // namespace

int print_command(const Args& args, const std::filesystem::path& default_suite) {
  // From the start: a signal while the records are read stops the job before
  // its first label.
  stop_on_signals();
  std::string problem;
  std::optional<CommandLine> line = CommandLine::parse(args, {"suite", "out", "port", "printer", "now"}, &problem);
  if (!line) return usage("print", problem);
  if (line->positional.size() != 2) return usage("print", "print takes a LABEL and its RECORDS");
  const std::filesystem::path suite = line->suite(default_suite);
  const std::vector<std::string>& paths = line->positional;
  const std::string out_file = line->value("out"), port = line->value("port"), printer = line->value("printer");
  const std::optional<LocalTime> now = line->now(&problem);
  const bool fixed_time = line->has("now");
  if (!now) return usage("print", problem);
  if ((!out_file.empty() + !port.empty() + !printer.empty()) > 1)
    return usage("print", "--out, --port and --printer exclude each other");
  if (!port.empty() && port != "COM1" && port != "COM2" && port != "LPT1" && port != "LPT2")
    return usage("print", "--port " + port + ": not COM1, COM2, LPT1 or LPT2");

  LoadedLabel loaded;
  if (!load_label(paths[0], suite, loaded)) return 1;
  Label& label = *loaded.label;
  auto config = KeyedRecordFile::open(suite / "vardel.doc");
  const StringTable strings = suite_strings(suite);
  const std::vector<int> inputs = input_list(label.objects, label.count);
  const int mode = label_print_mode(label, *config);

  std::unique_ptr<RecordSource> records =
      FileRecordSource::open(paths[1], record_delimiter(*config, label.header.delimiter), label.objects, inputs, mode);
  if (!records) {
    print_message(strings, kMsgRecordFileCannotOpen, paths[1]);
    return 1;
  }

  const bool through_driver = label_language(label, *config).prints_through_driver;
  // A job into a file that draws nothing needs no GUI application: it is
  // raised before the job when the job may draw, and in any case on the
  // first drawing. The driver needs it from the start, and so do ports
  // whose devices are Qt objects that must not outlive the application they
  // were made under.
  const bool to_file = !out_file.empty() || (port.empty() && printer.empty() && label.header.port == kPortFile);
  const bool gui_when_drawing = to_file && !through_driver;
  if (!gui_when_drawing) use_gui_application();
  // The channel: the option's, else the label's own port. The driver prints
  // to a queue (--printer, else the default) or into a PDF file (--out).
  const std::size_t record_count = records->size();
  std::unique_ptr<JobChannel> channel = std::make_unique<NullJobChannel>();
  // Where the job goes, for the report of a stopped job.
  std::string destination = !out_file.empty() ? out_file : !printer.empty() ? printer : "the default printer";
  if (!through_driver) {
    JobChannelRequest request;
    request.program_directory = suite;
    request.document_suffix = strings.text(kTextSpoolerDocument).toStdString();
    if (!out_file.empty()) {
      request.port = kPortFile;
      request.file_name = out_file;
    } else if (!port.empty()) {
      request.port = (port[0] == 'C' ? kPortCom1 : kPortLpt1) + (port[3] - '1');
    } else if (!printer.empty()) {
      request.port = kPortLocalLan;
      request.printer_entry = printer;
    } else if (label.header.port == kPortFile) {
      request.port = kPortFile;
      request.file_name = "sample.dat";
    } else {
      request.port = label.header.port;
    }
    // An output that is one of the job's own files would destroy it.
    request.inputs = {paths[0], paths[1], suite / "vardel.doc", suite / "BP-PRINT.LST"};
    JobChannelOpen opened = open_job_channel(request);
    if (!opened.channel) {
      print_message(strings, kMsgChannelCannotOpen, opened.name, opened.reason);
      return 1;
    }
    channel = std::move(opened.channel);
    destination = opened.name;
    label.header.port = request.port;
  }

  TerminalProgress progress(records->size());
  PrintSessionOptions options;
  std::error_code ec;
  options.program_directory = std::filesystem::current_path(ec);
  options.print_mode = mode;
  options.dialect = program_dialect(PrintingProgram::kPrintRunner);  // jobprint's job
  if (fixed_time) options.clock = fixed_clock(*now);
  options.wait = [](int ms) {
    for (int waited = 0; waited < ms && !interrupted; waited += 50)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  };
  Failure failed_printer;
  PrintBackendOptions backend;
  backend.program_directory = options.program_directory;
  backend.config_path = suite / "vardel.doc";
  backend.printer.printer = QString::fromStdString(printer);
  backend.printer.pdf_file = QFile::decodeName(out_file.c_str());
  backend.printer.document_title = strings.text(kTextSpoolerDocument);
  backend.keep_going = [] { return !interrupted; };
  backend.failed_printer = &failed_printer;
  PrintBackends backends = suite_print_backends(label, *config, backend);
  if (gui_when_drawing)
    backends.render = [render = std::move(backends.render)](const LabelObject& object) {
      use_gui_application();
      return render(object);
    };
  PrintSession session(label, *config, std::move(records), *channel, std::move(backends), std::move(options),
                       &progress);
  JobRunner& runner = session.runner();
  // A job that draws starts the GUI now rather than between two labels.
  if (gui_when_drawing && runner.may_render()) use_gui_application();
  if (!runner.can_print()) {
    const LanguageTraits& language = runner.language();
    std::fprintf(stderr, "lbl: %s: printer type %d speaks %s (language %d), which cannot be printed yet\n",
                 paths[0].c_str(), label.header.printer_type, std::string(language.name).c_str(), language.code);
    return 1;
  }
  runner.start();
  while (!runner.finished()) {
    if (interrupted) {
      runner.abort();
      break;
    }
    if (!runner.step()) break;
  }
  runner.finish();
  progress.end();
  if (failed_printer.message != 0) {
    print_message(strings, kMsgChannelCannotOpen, failed_printer.argument, failed_printer.reason);
    return 1;
  }
  channel->close();
  if (interrupted) {
    // The label being written went out whole: the loop stops between labels.
    std::fprintf(stderr, "lbl: stopped by %s after %d of %zu record(s), %lld label(s) sent to %s\n",
                 interrupted == SIGINT ? "Ctrl-C" : "SIGTERM", runner.records_sent(), record_count,
                 runner.labels_sent(), destination.c_str());
    return 128 + interrupted;
  }
  // A printer that stopped taking data ended a command; say so and fail.
  if (std::optional<std::string> failure = channel->take_write_failure()) {
    std::fprintf(stderr, "lbl: %s\n", failure->c_str());
    return 1;
  }
  if (!runner.completed()) return 1;
  // What happened, on standard error so that pipes stay clean.
  std::fprintf(stderr, "lbl: %d record(s), %lld label(s) sent to %s\n", runner.records_sent(), runner.labels_sent(),
               destination.c_str());
  // Records passed over were named as they came: the job was not printed whole.
  return progress.passed_over() == 0 ? 0 : 1;
}

}  // namespace lbl::tool
