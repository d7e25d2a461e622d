#pragma once
// The rendering library's named entry points, with C linkage.
//
// Bitmap producers return a block of rows, one bit per dot, rows padded to
// whole bytes (the row length in bytes goes to *row_bytes), most significant
// bit leftmost, 1 = black, and write the bitmap's width and height in dots
// into the object's x_end and y_end. A blank value, a file that cannot be
// read or data the symbology refuses gives null. The block comes from malloc:
// release it with FreeBits (or free). With to_file = 1 the bitmap is written
// to "cdefghij.bmp" (see bitmap_image.h) in the program directory, or in the
// current directory where no directory is passed, and null is returned.
//
// Text needs a QGuiApplication in the calling program (offscreen platform
// where there is no display); without one, text gives null and barcodes lose
// their human-readable line. Fonts and encoders are set up once per process.

#include "model/label_model.h"
#include "rasterlib/text/windows_font_table.h"

extern "C" {

// Text objects: kinds 0 (printer font), 2 (Windows font) and 5 (text block).
unsigned char* SendFontBits(lbl::LabelObject* object, const lbl::raster::WindowsFontTable* fonts, int* row_bytes,
                            int to_file);
// Barcodes (kind 3).
unsigned char* SendBarBits(lbl::LabelObject* object, int* row_bytes, int to_file);
// Pictures (kind 4): BMP, PCX or ETO.
unsigned char* SendMapBits(lbl::LabelObject* object, int* row_bytes, int to_file);
// PDF417 (kind 1); the object's value names the data file, relative to the
// program directory.
unsigned char* Pdf417(const char* program_directory, lbl::LabelObject* object, int* row_bytes, int to_file);

// A whole label of width by height dots. section_start is the first record of
// the printer type's section of the configuration file (type × 100 + 200);
// turned = 1 for labels printed in direction 1 or 3. The last two arguments
// are unused.
unsigned char* TotalMap(const char* config_path, int section_start, lbl::LabelObject* objects, int count,
                        int width_dots, int height_dots, int turned, const char* program_directory, int* width,
                        int* height, int* row_bytes, int unused1, int unused2);

// Field 56 of a barcode object := the width in dots of the bitmap that
// SendBarBits gives (turned by the rotation); returns it, 0 when the barcode
// cannot be drawn.
int CntBarCode(lbl::LabelObject* object);

// Loads the Windows font table from the font list file; returns the count.
int ReadWinFont(const char* path, lbl::raster::WindowsFontTable* table);

// Previews: write "cdefghij.bmp" into directory; 1 = written, 0 = failure.
int ReadPcx(const char* directory, const char* picture_path);
int ReadEto(const char* directory, const char* picture_path);
int ReadFont(const char* directory, lbl::LabelObject* object, const lbl::raster::WindowsFontTable* fonts);
// A printer-font text drawn with the renderer's own font.
int ReadAllEgo(const char* directory, lbl::LabelObject* object);
// return_bitmap 0: preview file, non-null on success. 1: the barcode's bitmap
// block (row length (x_end + 7) / 8), to be released with FreeBits.
unsigned char* GetBarBits(lbl::LabelObject* object, const char* directory, int return_bitmap);

void FreeBits(unsigned char* bits);

}  // extern "C"
