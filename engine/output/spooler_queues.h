#pragma once
// The CUPS queues that stand in for the system's printer list.

#include <cups/cups.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lbl {

// The queue name of a printer list entry. An entry reads "queue on
// device-uri" and is cut before its first " on"; an entry without " on" is
// reduced to the part after its last backslash (the whole entry when it
// holds none).
std::string spooler_queue_name(std::string_view entry);

// The name of the default queue; empty when there is none or no spooler.
std::string default_spooler_queue();

// A printer list entry: "queue on device-uri" (the queue alone when the
// spooler names no device).
std::string spooler_printer_entry(std::string_view queue, std::string_view device_uri);
// The system's printers as list entries, in the spooler's order.
std::vector<std::string> spooler_printer_entries();
// The default printer's entry; empty when there is none.
std::string default_spooler_entry();

// True while the queue is processing a job (printer-state 4).
bool spooler_queue_printing(const std::string& queue);

struct DestListDeleter {
  int count = 0;
  void operator()(cups_dest_t* dests) const { cupsFreeDests(count, dests); }
};
using DestList = std::unique_ptr<cups_dest_t, DestListDeleter>;

// Every destination the spooler knows, freed with the list.
DestList all_destinations();
// A destination of the list by name (null: the default one); null when absent.
const cups_dest_t* find_destination(const DestList& list, const char* name);

}  // namespace lbl
