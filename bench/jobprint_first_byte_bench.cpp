// jobprint from process start to its first byte on the port: the program is
// started in a suite directory whose ports.ini maps COM1 to the near end of
// a pseudo-terminal; the far end is watched for the first byte. The job:
// the suite's sample label on an EPL printer (a language without a status
// query, so that nothing waits for the printer's answer) and three records.
// Each run reports the time to the first byte and to the end of the
// process; the table closes with the fastest and the median of the runs.
//   jobprint_first_byte_bench [--runs N] [JOBPRINT] [SUITE_DIR]
// QT_QPA_PLATFORM is set to offscreen unless it is set already. With
// JOBPRINT_FIRST_BYTE_BENCH_KEEP set, the suite directory stays.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/label_file.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The suite's sample label, sent to COM1 of an EPL printer.
bool write_label(const fs::path& suite, const fs::path& dir) {
  auto label = std::make_unique<lbl::Label>();
  if (lbl::read_label_file(suite / "sample.lei", dir / "vardel.doc", dir / "BP-PRINT.LST", *label) != lbl::kLabelRead)
    return false;
  label->header.port = lbl::kPortCom1;
  label->header.printer_type = 5;
  lbl::set_field(label->header.model, lbl::utf8_to_big5("ZEBRA LP 2844"));
  return lbl::write_label_file(dir / "bench.lei", label->header, label->layout, label->objects, label->count);
}

void write_file(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct Pty {
  int master = -1;
  std::string device;
};

Pty open_pty() {
  Pty pty;
  pty.master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (pty.master < 0 || ::grantpt(pty.master) != 0 || ::unlockpt(pty.master) != 0) return {};
  if (const char* name = ::ptsname(pty.master)) pty.device = name;
  termios raw{};
  if (::tcgetattr(pty.master, &raw) == 0) {
    ::cfmakeraw(&raw);
    ::tcsetattr(pty.master, TCSANOW, &raw);
  }
  return pty;
}

struct Timing {
  double first_byte_ms = -1;  // -1: nothing arrived
  double exit_ms = 0;
  long bytes = 0;
  int status = -1;
};

// One run of jobprint in directory, COM1 on a fresh pseudo-terminal. The far
// end is drained until the process has ended, so that a full buffer never
// holds the program up.
Timing run_once(const std::string& jobprint, const fs::path& directory) {
  Timing timing;
  Pty pty = open_pty();
  if (pty.master < 0) return timing;
  write_file(directory / "ports.ini", "COM1=" + pty.device + "\n");
  // The near end stays open here too, so that the far end never reads a
  // hang-up between the program's opens of the port.
  const int near = ::open(pty.device.c_str(), O_RDWR | O_NOCTTY);
  const Clock::time_point start = Clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pty.master);
    if (near >= 0) ::close(near);
    if (int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0) {
      ::dup2(quiet, STDOUT_FILENO);
      ::dup2(quiet, STDERR_FILENO);
    }
    if (::chdir(directory.c_str()) != 0) _exit(126);
    ::execl(jobprint.c_str(), jobprint.c_str(), "bench.lei", "records.txt", static_cast<char*>(nullptr));
    _exit(127);
  }
  auto since_start = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
  char buffer[4096];
  for (int status = 0;;) {
    pollfd watch{pty.master, POLLIN, 0};
    if (::poll(&watch, 1, 5) > 0 && (watch.revents & POLLIN)) {
      const ssize_t got = ::read(pty.master, buffer, sizeof buffer);
      if (got > 0) {
        if (timing.bytes == 0) timing.first_byte_ms = since_start();
        timing.bytes += got;
      }
    }
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      timing.exit_ms = since_start();
      timing.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      break;
    }
    if (since_start() > 60000) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      break;
    }
  }
  // What was still in flight when the process ended.
  for (pollfd watch{pty.master, POLLIN, 0}; ::poll(&watch, 1, 20) > 0 && (watch.revents & POLLIN);) {
    const ssize_t got = ::read(pty.master, buffer, sizeof buffer);
    if (got <= 0) break;
    timing.bytes += got;
  }
  if (near >= 0) ::close(near);
  ::close(pty.master);
  return timing;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> positional;
  int runs = 10;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc)
      runs = std::clamp(std::atoi(argv[++i]), 1, 1000);
    else
      positional.push_back(arg);
  }
  const std::string jobprint = positional.size() > 0 ? positional[0] : JOBPRINT;
  const fs::path suite = positional.size() > 1 ? positional[1] : SUITE_DIR;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);

  const fs::path dir = fs::temp_directory_path() / ("jobprint-first-byte-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const char* name : {"vardel.doc", "BP-PRINT.LST"}) {
    std::error_code ec;
    fs::copy_file(suite / name, dir / name, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      std::printf("%s: %s\n", (suite / name).c_str(), ec.message().c_str());
      fs::remove_all(dir);
      return 1;
    }
  }
  if (!write_label(suite, dir)) {
    std::printf("%s: cannot be read\n", (suite / "sample.lei").c_str());
    fs::remove_all(dir);
    return 1;
  }
  write_file(dir / "records.txt",
             "Reels of wire;RW-10-220;2;1;\r\nSpools of thread;ST-0042;1;1;\r\nBags of nails;BN-77;4;2;\r\n");

  std::printf("%5s %16s %10s %8s\n", "run", "first byte ms", "exit ms", "bytes");
  std::vector<double> first, ends;
  for (int run = 1; run <= runs; ++run) {
    const Timing t = run_once(jobprint, dir);
    if (t.status != 0 || t.first_byte_ms < 0) {
      std::printf("%5d   failed: status %d, %ld bytes on the port\n", run, t.status, t.bytes);
      continue;
    }
    std::printf("%5d %16.1f %10.1f %8ld\n", run, t.first_byte_ms, t.exit_ms, t.bytes);
    std::fflush(stdout);
    first.push_back(t.first_byte_ms);
    ends.push_back(t.exit_ms);
  }
  if (!first.empty())
    std::printf("first byte: fastest %.1f ms, median %.1f ms; exit: fastest %.1f ms, median %.1f ms\n",
                *std::min_element(first.begin(), first.end()), median(first),
                *std::min_element(ends.begin(), ends.end()), median(ends));
  if (std::getenv("JOBPRINT_FIRST_BYTE_BENCH_KEEP"))
    std::printf("kept in %s\n", dir.c_str());
  else
    fs::remove_all(dir);
  return first.empty() ? 1 : 0;
}
