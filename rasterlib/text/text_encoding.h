#pragma once
// Big5 bytes of the label model to the text the renderer draws.

#include <QString>
#include <string_view>

namespace lbl::raster {

// ASCII is taken as it is; anything else goes through the Big5 decoder.
QString readable_qstring(std::string_view big5);

// Lines of a value or a text file: split at LF, a CR before it dropped.
QStringList text_lines(std::string_view big5);

// True when the text is empty or only blanks.
bool is_blank(std::string_view text);

}  // namespace lbl::raster
