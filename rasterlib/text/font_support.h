#pragma once
// Faces and the one-time font set-up of the renderer. Fonts need a
// QGuiApplication; programs that render text create one before the first
// call (the offscreen platform, QT_QPA_PLATFORM=offscreen, where there is no
// display). Without it every text renders nothing and barcodes go without
// their human-readable line.

#include <QString>
#include <QStringList>

namespace lbl::raster {

// Traditional Chinese characters that a face lacks are taken from this face.
inline constexpr const char* kCjkFallbackFace = "Noto Sans CJK TC";
// Stand-in for printer-resident fonts that have no Windows face of their own:
// monospaced, two-byte characters twice as wide as one-byte ones.
inline constexpr const char* kPrinterFontFace = "Noto Sans Mono CJK TC";
// The human-readable line under barcodes.
inline constexpr const char* kReadableFace = "Liberation Mono";

// True when a QGuiApplication exists; the first false answer is reported once
// on standard error.
bool fonts_available();

// The face that draws a requested face name: the face itself when the system
// has it, a Traditional Chinese face for the common Chinese Windows faces,
// otherwise what fontconfig substitutes (Arial becomes Liberation Sans).
QString resolve_face(const QString& face);

// The resolved face followed by the CJK fallback.
QStringList face_families(const QString& face);

}  // namespace lbl::raster
