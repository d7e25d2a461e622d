#pragma once
// LOCAL LAN: a RAW job on a CUPS queue. The job is created when the channel
// opens, every write is streamed into its one document, and the document is
// finished when the channel closes; the queue sends the bytes unchanged to
// its device (for a network label printer, socket://host:9100).

#include <string>

#include "output/channel_device.h"

namespace lbl {

// Starts a RAW document named document_name on the queue. The job is
// cancelled again when the document cannot be started.
DeviceOpen open_spooler_device(const std::string& queue, const std::string& document_name);

}  // namespace lbl
