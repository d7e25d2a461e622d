/*
 * Runs a private CUPS scheduler for tests and gives it queues. start() makes a temporary root
 * directory, writes cups-files.conf and cupsd.conf that keep every path inside it and listen only
 * on a domain socket, then spawns cupsd in the foreground. It polls the socket until the scheduler
 * answers, and only then points this process's CUPS clients at it by saving and replacing four
 * environment variables. stop() undoes all of this in reverse: it signals and reaps the process,
 * restores the saved variables and deletes the directory. add_raw_queue and set_default_queue send
 * IPP admin requests through whichever server the environment currently names.
 */
#include "tests/support/private_cupsd.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

// Handed to posix_spawn so that cupsd inherits this process's whole environment.
extern char** environ;

namespace lbl::test {

namespace {

// Probes whether something accepts connections on the socket path; the probe socket is closed
// again at once.
bool can_connect(const std::string& path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The zero-initialised address keeps sun_path terminated; a path longer than sun_path is cut
  // short and would then name a different file.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return ok;
}

bool write_text(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::trunc);
  // Reports failure when the stream could not open or the write failed; the file is flushed and
  // closed when out leaves scope.
  return static_cast<bool>(out << text);
}

std::string printer_uri(const std::string& name) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", name.c_str());
  return uri;
}

bool run_request(ipp_t* request, const char* resource, std::string* error) {
  // cupsDoRequest frees the request, and the response is only needed for its status, so it is
  // deleted at once.
  ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, resource));
  // Every successful IPP status lies at or below IPP_STATUS_OK_EVENTS_COMPLETE, so a request
  // counts as done only then.
  if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) return true;
  if (error) *error = cupsLastErrorString();
  return false;
}

}  // namespace

// The first executable candidate wins; an empty result tells start() that CUPS is missing.
std::string PrivateCupsd::program() {
  for (const char* candidate : {"/usr/sbin/cupsd", "/usr/local/sbin/cupsd"})
    if (::access(candidate, X_OK) == 0) return candidate;
  return {};
}

PrivateCupsd::~PrivateCupsd() { stop(); }

bool PrivateCupsd::start(std::string* error) {
  const std::string cupsd = program();
  if (cupsd.empty()) {
    if (error) *error = "cupsd is not installed";
    return false;
  }
  // mkdtemp replaces the XXXXXX in place, so pattern must be a writable array and not a literal.
  char pattern[] = "/tmp/lblcups-XXXXXX";
  if (!::mkdtemp(pattern)) {
    if (error) *error = "cannot create a directory for cupsd";
    return false;
  }
  root_ = pattern;
  // The scheduler runs its backends as an unprivileged user when it runs
  // as root: they must be able to reach the spool below this directory.
  ::chmod(root_.c_str(), 0755);
  for (const char* dir : {"spool", "tmp", "cache", "state", "log"}) std::filesystem::create_directories(root_ / dir);
  socket_ = (root_ / "cups.sock").string();

  // cups-files.conf: each directory and log the scheduler writes lives under root_, while
  // ServerBin and DataDir use the system's CUPS programs and data.
  std::string files = "ServerRoot " + root_.string() + "\n" + "RequestRoot " + (root_ / "spool").string() + "\n" +
                      "TempDir " + (root_ / "tmp").string() + "\n" + "CacheDir " + (root_ / "cache").string() + "\n" +
                      "StateDir " + (root_ / "state").string() + "\n" + "ErrorLog " +
                      (root_ / "log/error_log").string() + "\n" + "AccessLog " + (root_ / "log/access_log").string() +
                      "\n" + "PageLog " + (root_ / "log/page_log").string() + "\n" + "Printcap " +
                      (root_ / "printcap").string() + "\n" + "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\n";
  // When run as root, no User or Group line is written and the scheduler keeps its own defaults.
  if (::geteuid() != 0) {
    // Not root: the scheduler stays the current user and group.
    if (const passwd* user = ::getpwuid(::geteuid())) files += std::string("User ") + user->pw_name + "\n";
    if (const group* group = ::getgrgid(::getegid())) files += std::string("Group ") + group->gr_name + "\n";
  }
  // cupsd.conf listens on the socket only and sets no authentication, so the admin requests below
  // go through with nothing but a user name.
  const std::string scheduler =
      "Listen " + socket_ + "\n" +
      "LogLevel info\nBrowsing Off\nWebInterface No\nDefaultAuthType None\nMaxJobs 0\n"
      "DefaultPolicy open\n<Policy open>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"
      "<Location />\n  Order deny,allow\n</Location>\n";
  if (!write_text(root_ / "cups-files.conf", files) || !write_text(root_ / "cupsd.conf", scheduler)) {
    if (error) *error = "cannot write the cupsd configuration";
    return false;
  }

  const std::string conf = (root_ / "cupsd.conf").string();
  const std::string files_conf = (root_ / "cups-files.conf").string();
  const std::string output = (root_ / "log/cupsd.out").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // stdin comes from /dev/null, and stdout and stderr both go to log/cupsd.out, which log() reads
  // back.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // -f keeps cupsd in the foreground, so pid_ is the scheduler itself, which stop() can signal and
  // reap.
  const char* argv[] = {cupsd.c_str(), "-f", "-c", conf.c_str(), "-s", files_conf.c_str(), nullptr};
  // posix_spawn returns its error number instead of setting errno, which is why spawned goes to
  // strerror.
  int spawned = ::posix_spawn(&pid_, cupsd.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    pid_ = -1;
    if (error) *error = std::string("cannot start cupsd: ") + std::strerror(spawned);
    return false;
  }
  // Guard against a scheduler that never comes up; not a timing check.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Checks every 50 ms; reaping with WNOHANG notices a scheduler that exited, such as one
  // rejecting its configuration.
  while (!can_connect(socket_)) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      // The log is read here while root_ still exists; the directory is removed later by stop() or
      // the destructor.
      if (error) *error = "cupsd ended at start: " + log();
      return false;
    }
    if (std::chrono::steady_clock::now() > give_up) {
      // The message is built before stop(), because stop() deletes the directory holding the logs.
      if (error) *error = "cupsd did not open its socket: " + log();
      stop();
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // The environment is changed only once the scheduler answers, so a failed start leaves clients
  // as they were.
  point_clients_here();
  return true;
}

void PrivateCupsd::point_clients_here() {
  for (const char* name : {"CUPS_SERVER", "CUPS_SERVERROOT", "LPDEST", "PRINTER"}) {
    const char* value = std::getenv(name);
    // An unset variable is saved as nullopt, so that restoring it unsets it again instead of
    // setting it empty.
    saved_environment_[name] = value ? std::optional<std::string>(value) : std::nullopt;
  }
  ::setenv("CUPS_SERVER", socket_.c_str(), 1);
  ::setenv("CUPS_SERVERROOT", root_.c_str(), 1);
  ::unsetenv("LPDEST");
  ::unsetenv("PRINTER");
  // Passing null makes the CUPS library choose its server again, which picks up the CUPS_SERVER
  // just set.
  cupsSetServer(nullptr);  // forget any server and connection chosen before
}

void PrivateCupsd::restore_client_environment() {
  for (const auto& [name, value] : saved_environment_) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
  saved_environment_.clear();
  // Likewise makes the library forget the private socket and read the restored variables.
  cupsSetServer(nullptr);
}

// Can be called any number of times: each part checks for its own state and clears it afterwards.
void PrivateCupsd::stop() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    // waitpid returns 0 while the child still runs; once it has been reaped, or on an error, the
    // loop ends.
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      // After 20 s without exiting, SIGKILL follows and a blocking wait reaps the child.
      if (std::chrono::steady_clock::now() > give_up) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid_ = -1;
  }
  if (!saved_environment_.empty()) restore_client_environment();
  if (!root_.empty()) {
    std::error_code ec;
    // The error_code overload reports failure instead of throwing, which matters when stop() runs
    // from the destructor.
    std::filesystem::remove_all(root_, ec);
    root_.clear();
  }
}

std::string PrivateCupsd::log() const {
  std::string text;
  // cupsd's own output comes first, then the scheduler's error log; a file that does not exist
  // adds nothing.
  for (const char* name : {"log/cupsd.out", "log/error_log"}) {
    std::ifstream in(root_ / name);
    text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return text;
}

bool PrivateCupsd::add_raw_queue(const std::string& name, const std::string& device_uri, std::string* error) {
  // Creates the queue, or changes it if it exists, with only a device URI, started idle and
  // accepting jobs.
  ipp_t* request = ippNewRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer_uri(name).c_str());
  // The user name comes from cupsUser(); the open policy makes no further checks.
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, device_uri.c_str());
  ippAddInteger(request, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
  ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
  return run_request(request, "/admin/", error);
}

bool PrivateCupsd::set_default_queue(const std::string& name, std::string* error) {
  // Makes the named queue the scheduler's default, which clients use when no LPDEST or PRINTER is
  // set.
  ipp_t* request = ippNewRequest(IPP_OP_CUPS_SET_DEFAULT);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer_uri(name).c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  return run_request(request, "/admin/", error);
}

}  // namespace lbl::test
