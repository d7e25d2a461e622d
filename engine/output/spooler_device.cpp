#include "output/spooler_device.h"

#include <cups/cups.h>

#include <memory>

#include "output/spooler_queues.h"

namespace lbl {

namespace {

struct HttpCloser {
  void operator()(http_t* http) const { httpClose(http); }
};
using HttpConnection = std::unique_ptr<http_t, HttpCloser>;

// The job runs on a connection of its own, so that other spooler requests
// of the program (the printer list, the default queue) cannot cut into the
// document that is being streamed.
HttpConnection connect_to_spooler() {
  return HttpConnection(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr));
}

std::string last_spooler_error(const char* what) {
  const char* detail = cupsLastErrorString();
  return detail && *detail ? std::string(what) + ": " + detail : std::string(what);
}

class SpoolerDevice final : public ChannelDevice {
 public:
  SpoolerDevice(HttpConnection http, std::string queue, int job)
      : http_(std::move(http)), queue_(std::move(queue)), job_(job) {}
  ~SpoolerDevice() override { finish(); }

  DeviceWrite write(std::string_view bytes) override {
    if (finished_) return {0, "the print job is finished"};
    if (bytes.empty()) return {};
    if (cupsWriteRequestData(http_.get(), bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE)
      return {0, last_spooler_error("cannot send to the print job")};
    sent_ += bytes.size();
    return {bytes.size(), {}};
  }

  std::string finish() override {
    if (finished_) return {};
    finished_ = true;
    ipp_status_t status = cupsFinishDocument(http_.get(), queue_.c_str());
    if (sent_ == 0) {
      // A job with nothing to print (every record asked for no labels) is
      // cancelled quietly instead of waiting in the queue or failing.
      cupsCancelJob2(http_.get(), queue_.c_str(), job_, 0);
      http_.reset();
      return {};
    }
    http_.reset();
    return status <= IPP_STATUS_OK_EVENTS_COMPLETE ? std::string() : last_spooler_error("cannot finish the print job");
  }

 private:
  HttpConnection http_;
  std::string queue_;
  int job_ = 0;
  std::size_t sent_ = 0;
  bool finished_ = false;
};

}  // namespace

DeviceOpen open_spooler_device(const std::string& queue, const std::string& document_name) {
  if (queue.empty()) return device_failure("no print queue");
  std::string name;
  {
    DestList list = all_destinations();
    const cups_dest_t* dest = find_destination(list, queue.c_str());
    if (!dest) return device_failure("no print queue named " + queue);
    name = dest->name;
  }
  HttpConnection http = connect_to_spooler();
  if (!http) return device_failure(last_spooler_error("cannot reach the spooler"));
  int job = cupsCreateJob(http.get(), name.c_str(), document_name.c_str(), 0, nullptr);
  if (job == 0) return device_failure(last_spooler_error("cannot create the print job"));
  if (cupsStartDocument(http.get(), name.c_str(), job, document_name.c_str(), CUPS_FORMAT_RAW, 1) !=
      HTTP_STATUS_CONTINUE) {
    std::string error = last_spooler_error("cannot start the document");
    cupsCancelJob2(http.get(), name.c_str(), job, 0);
    return device_failure(error);
  }
  return std::make_unique<SpoolerDevice>(std::move(http), std::move(name), job);
}

}  // namespace lbl
