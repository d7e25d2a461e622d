#pragma once
// The entry points of the dialog library lblkit, with C linkage, for the
// designer and any other program that loads the library by name. Each call
// creates its dialog, shows it modally, copies the outcome into the caller's
// memory and destroys the dialog; nothing is kept between calls. The caller
// must have created its QApplication.
//
// Texts (captions, filters) are Big5 byte strings; directory and file names
// are in the file-name encoding of the system. Name buffers must hold
// LBLKIT_NAME_BYTES bytes: a chosen name that does not fit is not written
// and the call returns 0.

#define LBLKIT_NAME_BYTES 260

#if defined(_WIN32)
#define LBLKIT_EXPORT __declspec(dllexport)
#else
#define LBLKIT_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

// Open a file with preview. On 1: name = the chosen name, picture_kind = 0
// BMP, 1 PCX, 2 ETO, or for other files the kind of the last picture
// previewed during the call (0 when none).
LBLKIT_EXPORT unsigned char fileopen(const char* directory, char* name, int* picture_kind, const char* caption,
                                     const char* filter, int language);

// Save under a name; the lists start in directory and the name box with the
// name buffer's text. On 1 the buffer holds the full name.
LBLKIT_EXPORT unsigned char savefileas(const char* directory, const char* caption, char* name, const char* filter,
                                       int language);

// Delete label files with their previews.
LBLKIT_EXPORT void filedelete(const char* directory, const char* caption, const char* filter, int language);

// The about box.
LBLKIT_EXPORT void sayright(int language, unsigned char show_message, unsigned char show_logo);

}  // extern "C"
