#pragma once
// Whole-job benchmarks: a program run as a child process, timed on the wall
// clock, with the peak memory the kernel counted for it.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct Run {
  double seconds = 0;
  long peak_kb = 0;
  int status = -1;
  bool timed_out = false;  // stopped after the time limit
};

// limit_seconds 0: no limit. A child still running at the limit is killed.
template <typename Child>
Run run_child(Child&& child, double limit_seconds = 0) {
  auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  pid_t pid = fork();
  if (pid == 0) _exit(child());
  int status = 0;
  rusage usage{};
  bool timed_out = false;
  if (limit_seconds > 0) {
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
      if (elapsed() > limit_seconds) {
        ::kill(pid, SIGKILL);
        timed_out = true;
        wait4(pid, &status, 0, &usage);
        break;
      }
      ::usleep(20000);
    }
  } else {
    wait4(pid, &status, 0, &usage);
  }
  return {elapsed(), usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1, timed_out};
}

// Runs program with its arguments in directory (empty: here), its standard
// output and error thrown away so that they do not break up the table.
inline Run run_program(const std::vector<std::string>& command, const std::filesystem::path& directory = {},
                       double limit_seconds = 0) {
  return run_child(
      [&] {
        if (int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0) {
          ::dup2(quiet, STDOUT_FILENO);
          ::dup2(quiet, STDERR_FILENO);
        }
        if (!directory.empty() && ::chdir(directory.c_str()) != 0) return 126;
        std::vector<char*> argv;
        for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        return 127;
      },
      limit_seconds);
}

}  // namespace bench
