/*
 * Lists CUPS destinations as "queue on device-uri" entries and maps such entries back to queue
 * names. Every lookup fetches a fresh destination list through all_destinations(), whose deleter
 * carries the count that cupsFreeDests and cupsGetDest need.
 */
#include "output/spooler_queues.h"

#include <cstring>

namespace lbl {

std::string spooler_queue_name(std::string_view entry) {
  std::size_t on = entry.find(" on");
  if (on != std::string_view::npos) return std::string(entry.substr(0, on));
  std::size_t backslash = entry.rfind('\\');
  if (backslash != std::string_view::npos) return std::string(entry.substr(backslash + 1));
  return std::string(entry);
}

DestList all_destinations() {
  cups_dest_t* dests = nullptr;
  int count = cupsGetDests(&dests);
  // The count rides in the deleter, and find_destination and spooler_printer_entries read it back
  // with get_deleter().
  return DestList(dests, DestListDeleter{count});
}

const cups_dest_t* find_destination(const DestList& list, const char* name) {
  return cupsGetDest(name, nullptr, list.get_deleter().count, list.get());
}

std::string default_spooler_queue() {
  DestList list = all_destinations();
  // A null name makes cupsGetDest return the default destination.
  const cups_dest_t* dest = find_destination(list, nullptr);
  return dest ? dest->name : std::string();
}

std::string spooler_printer_entry(std::string_view queue, std::string_view device_uri) {
  std::string entry(queue);
  if (!device_uri.empty()) entry += " on " + std::string(device_uri);
  return entry;
}

std::vector<std::string> spooler_printer_entries() {
  DestList list = all_destinations();
  std::vector<std::string> entries;
  const cups_dest_t* dests = list.get();
  for (int i = 0; i < list.get_deleter().count; ++i) {
    if (dests[i].instance) continue;  // instances share their queue's entry
    const char* uri = cupsGetOption("device-uri", dests[i].num_options, dests[i].options);
    entries.push_back(spooler_printer_entry(dests[i].name, uri ? uri : ""));
  }
  return entries;
}

std::string default_spooler_entry() {
  DestList list = all_destinations();
  const cups_dest_t* dest = find_destination(list, nullptr);
  if (!dest) return {};
  const char* uri = cupsGetOption("device-uri", dest->num_options, dest->options);
  return spooler_printer_entry(dest->name, uri ? uri : "");
}

bool spooler_queue_printing(const std::string& queue) {
  DestList list = all_destinations();
  // An empty queue name asks about the default destination.
  const cups_dest_t* dest = find_destination(list, queue.empty() ? nullptr : queue.c_str());
  if (!dest) return false;
  const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
  // printer-state is an IPP enum sent as text: 3 idle, 4 processing, 5 stopped, so only an active
  // job gives true.
  return state && std::strcmp(state, "4") == 0;
}

}  // namespace lbl
