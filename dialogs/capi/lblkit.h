#ifndef LBLKIT_H
#define LBLKIT_H
/* The entry points of the dialog library lblkit, with C linkage, for the
 * designer and any other program that loads the library by name. Each call
 * creates its dialog, shows it modally, copies the outcome into the caller's
 * memory and destroys the dialog; nothing is kept between calls.
 *
 * A caller without a Qt application of its own (a C program, say) gets one
 * for the duration of the call, on the display its environment names
 * (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM). A caller whose Qt
 * application has no widgets (a QCoreApplication) cannot show dialogs: the
 * calls then return 0 or do nothing.
 *
 * Texts (captions, filters) are Big5 byte strings; directory and file names
 * are in the file-name encoding of the system. Name buffers must hold
 * LBLKIT_NAME_BYTES bytes: a chosen name that does not fit is not written
 * and the call returns 0.
 *
 * The records are the label model's, passed by pointer with their fixed
 * layout (model/label_model.h): header = LabelHeader (348 bytes), layout =
 * SheetLayout (24 bytes), objects = an array of LabelObject (444 bytes each,
 * at most 200), fonts = the Windows font table of the rendering library.
 * language is 0 (Traditional Chinese), 400 (English) or 800 (Simplified
 * Chinese). */

#define LBLKIT_NAME_BYTES 260

#if defined(_WIN32)
#define LBLKIT_EXPORT __declspec(dllexport)
#else
#define LBLKIT_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Open a file with preview. On 1: name = the chosen name, picture_kind = 0
 * BMP, 1 PCX, 2 ETO, or for other files the kind of the last picture
 * previewed during the call (0 when none). */
LBLKIT_EXPORT unsigned char fileopen(const char* directory, char* name, int* picture_kind, const char* caption,
                                     const char* filter, int language);

/* Save under a name; the lists start in directory and the name box with the
 * name buffer's text. On 1 the buffer holds the full name. */
LBLKIT_EXPORT unsigned char savefileas(const char* directory, const char* caption, char* name, const char* filter,
                                       int language);

/* Delete label files with their previews. */
LBLKIT_EXPORT void filedelete(const char* directory, const char* caption, const char* filter, int language);

/* The about box. */
LBLKIT_EXPORT void sayright(int language, unsigned char show_message, unsigned char show_logo);

/* The label format dialog over the caller's LabelHeader. 1 when closed with
 * OK. The header takes the dialog's contents on every close, also on cancel
 * (pass a copy and keep it on 1 only); when the model list is empty or does
 * not hold the header's model, the dialog says so, closes at once, returns 0
 * and leaves the header as it was. */
LBLKIT_EXPORT unsigned char setform(const char* directory, const char* caption, void* header, int language);

/* The printer model picker: writes BP-PRINT.LST in directory on OK. */
LBLKIT_EXPORT void setprinter(const char* directory, int language);

/* The print settings dialog, then the record grid window and the print job.
 * The header's port, field delimiter and blank-label flag are edited in
 * place; the objects' values are kept as the record grid leaves them
 * (serial numbers advanced by printing). count is taken as 0 to 200. fonts
 * may be null: the jobs read the font list file of directory. */
LBLKIT_EXPORT void run_menu(const char* directory, const char* caption, void* objects, int count, void* header,
                            void* layout, void* fonts, int language);

/* The record grid window with the print settings loaded but not shown. */
LBLKIT_EXPORT void run_drive(const char* directory, const char* caption, void* objects, int count, void* header,
                             void* layout, void* fonts, int language);

/* The field editor: every object of the array in one list, their fields,
 * single and multi links and their order. The objects are edited in place
 * at once; there is no cancel (pass a copy to be able to throw the edits
 * away). count is taken as 0 to 200. The directory is not used. */
LBLKIT_EXPORT void setedit(const char* directory, const char* caption, void* objects, int count, int language);
/* The label layout dialog over the caller's SheetLayout (6 ints: group
 * numbering on, numbering order 0-7, labels across 1-20, across gap,
 * labels down 1-50, down gap, the gaps -500 to 500 dots). 1 when closed
 * with OK. The layout takes the dialog's contents on every close, also on
 * cancel, every value within its range. With offer_numbering 0 the group
 * numbering controls are hidden and numbering is written back as off. */
LBLKIT_EXPORT unsigned char setlabel(const char* directory, void* layout, unsigned char offer_numbering, int language);

/* The arrange dialog, opened at screen position *left, *top (moved to keep
 * it on the screen). On return *left is the chosen alignment and *top the
 * chosen spacing, 0 to 5 each, or -1 each unless closed with OK. */
LBLKIT_EXPORT void arrange(int* left, int* top, int language);

/* The line dialog: returns the line thickness in dots that its box holds
 * when it closes (1-9 when picked with its buttons, at most 99 typed), or
 * thickness itself when the box then holds no whole number from 1 to 99
 * (the dialog tells the user so). */
LBLKIT_EXPORT int lineuse(int thickness, int language);
/* ---- Object dialogs: text object and barcode. */

/* The text object dialog over the caller's LabelObject (a text in a printer
 * font or a Windows font), for printer type `type`. fonts is the Windows font
 * table (may be null: no Windows fonts). 1 when closed with OK; the object
 * takes the dialog's edits on every close, also on cancel. The preview
 * bitmap is written into directory. */
LBLKIT_EXPORT unsigned char setfont(const char* directory, const char* caption, void* object, void* fonts, int type,
                                    int language);

/* The barcode dialog over the caller's LabelObject, for a printer of the
 * given resolution (dots per inch) and type. 1 when closed with OK (data,
 * serial step, ratio and conversion checked); the object takes the dialog's
 * edits on every close, also on cancel. */
LBLKIT_EXPORT unsigned char setbarcode(const char* directory, const char* caption, void* object, int resolution,
                                       int type, int language);
/* Objects whose data is a text file named by their value (relative names
 * are taken in directory): the dialogs show the file, let the user browse
 * for another and edit and save it (written beside the old file and renamed
 * over it, so that a failed save loses nothing). */

/* The PDF417 dialog over the caller's LabelObject. 1 when closed with OK.
 * Security level, density, height and columns reach the object at each
 * change (also before a cancel), each kept within its range; the value
 * changes only by browsing or by the dialog's save button. */
LBLKIT_EXPORT unsigned char set2Dbarcode(const char* directory, const char* caption, void* object, int language);

/* The text block dialog over the caller's LabelObject, with the Windows
 * fonts of the caller's font table (null: the font list file myfont.fnt of
 * directory). 1 when closed with OK. The font and the style flags reach the
 * object at each choice; sizes, character and line gaps, alignment and the
 * file name of the name box on every close, also on cancel. */
LBLKIT_EXPORT unsigned char settextfont(const char* directory, const char* caption, void* object, void* fonts,
                                        int language);

/* Writes the font list file at path unless it exists. */
LBLKIT_EXPORT void GetFontInfo(const char* path);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* LBLKIT_H */
