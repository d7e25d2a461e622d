/* A C program without any Qt of its own that loads the dialog library by
 * name and calls its entry points: the library must create an application
 * for each call, show the dialog and return what the entry point promises.
 * The dialogs are closed by the library's LBLKIT_CLOSE_DIALOG hook, which
 * the test sets to "accept" or "reject" per call.
 *
 * Usage: lblkit_c_caller SUITE_DIR WORK_DIR */

#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

/* The label header as the label model lays it out. */
struct label_header {
  /* The numbers take 156 bytes (one int, three floats, five ints, thirty ints) and the strings 191
     more, 347 in all; 4-byte alignment pads that to the 348 that main checks before any call. */
  int32_t printer_type;
  float width, height, gap;
  int32_t direction, port, delimiter, blank_label, reverse_page;
  int32_t settings[30];
  char directory[121];
  char model[40];
  char name[30];
};

/* A label object as the label model lays it out: 39 integers (link, kind,
 * font, ...), the strings, 13 link items of three bytes. */
struct label_object {
  /* Each integer sits at four times its index, so numbers[1] is the kind at offset 4; the 156
     bytes of integers put value at 156 and, after 121+41+41 bytes, font_name at 359, matching
     kValueAt and kFontNameAt, and 443 bytes pad to 444. */
  int32_t numbers[39];
  char value[121];
  char serial_alphabet[41];
  char template_text[41];
  char font_name[24];
  char field_name[21];
  int8_t items[39];
};

/* dlsym returns an untyped pointer, so each of these types has to match the entry point of that
   name by hand; nothing checks the argument lists. */
typedef unsigned char (*setform_fn)(const char*, const char*, void*, int);
typedef void (*setprinter_fn)(const char*, int);
typedef void (*sayright_fn)(int, unsigned char, unsigned char);
typedef void (*getfontinfo_fn)(const char*);
typedef void (*setedit_fn)(const char*, const char*, void*, int, int);
/* run_menu and run_drive share one signature, so both are cast to this type. */
typedef void (*run_fn)(const char*, const char*, void*, int, void*, void*, void*, int);
typedef unsigned char (*setlabel_fn)(const char*, void*, unsigned char, int);
typedef void (*arrange_fn)(int*, int*, int);
typedef int (*lineuse_fn)(int, int);
typedef unsigned char (*setfont_fn)(const char*, const char*, void*, void*, int, int);
typedef unsigned char (*setbarcode_fn)(const char*, const char*, void*, int, int, int);

/* A label object as the label model lays it out: 444 bytes, the fields used
 * here at their offsets. */
enum {
  /* Integer offsets are four times their index in label_object.numbers, e.g. kSerialStepAt 116 is
     numbers[29]; kValueAt and kFontNameAt point at the strings after the 39 integers. */
  kObjectBytes = 444,
  kLinkAt = 0,
  kKindAt = 4,
  kFontAt = 8,
  kWidthAt = 12,
  kHeightAt = 16,
  kGapAt = 48,
  kNarrowAt = 80,
  kSerialOnAt = 112,
  kSerialStepAt = 116,
  kValueAt = 156,
  kFontNameAt = 359
};

/* memcpy instead of a pointer cast lets an int be read or written at any offset of a byte buffer
   without alignment or aliasing concerns, in host byte order. */
static void put_int(unsigned char* object, int at, int32_t value) { memcpy(object + at, &value, sizeof value); }
static int32_t get_int(const unsigned char* object, int at) {
  int32_t value;
  memcpy(&value, object + at, sizeof value);
  return value;
}

/* Clears all 444 bytes first, so every field not set here, including the serial switch and the
   gap, starts at 0; font_name must fit in 24 bytes and value in 121, since strcpy does no bounds
   check. */
static void new_object(unsigned char* object, int kind, int font, const char* font_name, const char* value) {
  memset(object, 0, kObjectBytes);
  put_int(object, kLinkAt, 99);
  put_int(object, kKindAt, kind);
  put_int(object, kFontAt, font);
  put_int(object, kWidthAt, 2);
  put_int(object, kHeightAt, 24);
  put_int(object, kNarrowAt, 2);
  put_int(object, kSerialStepAt, 1);
  strcpy((char*)object + kFontNameAt, font_name);
  strcpy((char*)object + kValueAt, value);
}
typedef unsigned char (*set2dbarcode_fn)(const char*, const char*, void*, int);
typedef unsigned char (*settextfont_fn)(const char*, const char*, void*, void*, int);

/* The label object is 444 bytes; the fields used here, by byte offset. */
enum {
  /* These match the k-prefixed offsets wherever both name a field (width 12, height 16, gap 48,
     narrow 80, value 156); rotation, line spacing and alignment are numbers[9], [13] and [37]. */
  OBJECT_BYTES = 444,
  OBJECT_KIND = 4,
  OBJECT_WIDTH = 12,
  OBJECT_HEIGHT = 16,
  OBJECT_ROTATION = 36,
  OBJECT_GAP = 48,
  OBJECT_LINE_SPACING = 52,
  OBJECT_ALIGNMENT = 148,
  OBJECT_NARROW = 80,
  OBJECT_VALUE = 156
};

/* Counts failed CHECKs; main stops early after a failed lookup and otherwise exits with 1 whenever
   this is non-zero. */
static int failures = 0;

/* The do/while(0) wrapper makes the macro a single statement, so it works under an unbraced if; a
   pass is printed to stdout, a failure to stderr. */
#define CHECK(condition, what)               \
  do {                                       \
    if (!(condition)) {                      \
      fprintf(stderr, "FAILED: %s\n", what); \
      ++failures;                            \
    } else {                                 \
      printf("ok: %s\n", what);              \
    }                                        \
  } while (0)

/* Zeroes the whole header, so printer_type, direction and the settings start at 0; model must be
   shorter than 40 bytes. */
static void new_header(struct label_header* h, const char* model) {
  memset(h, 0, sizeof *h);
  h->width = 100.0f;
  h->height = 60.0f;
  h->gap = 3.0f;
  h->port = 4;
  strcpy(h->model, model);
  strcpy(h->name, "shelf.lei");
}

/* Gives -1 when stat fails, which lets the checks tell a missing file from an empty one. */
static long file_size(const char* path) {
  struct stat st;
  return stat(path, &st) == 0 ? (long)st.st_size : -1;
}

int main(int argc, char** argv) {
  /* Exit code 2 marks a usage error, 1 a failed load or check. */
  if (argc < 3) {
    fprintf(stderr, "usage: lblkit_c_caller SUITE_DIR WORK_DIR\n");
    return 2;
  }
  const char* suite = argv[1];
  const char* work = argv[2];
  /* RTLD_NOW resolves every symbol of the library at load, so an unresolved dependency fails here
     rather than at the first call; a bare name is searched on the loader's usual path. */
  void* library = dlopen("liblblkit.so", RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    fprintf(stderr, "dlopen: %s\n", dlerror());
    return 1;
  }
  setform_fn setform = (setform_fn)dlsym(library, "setform");
  setprinter_fn setprinter = (setprinter_fn)dlsym(library, "setprinter");
  sayright_fn sayright = (sayright_fn)dlsym(library, "sayright");
  getfontinfo_fn getfontinfo = (getfontinfo_fn)dlsym(library, "GetFontInfo");
  set2dbarcode_fn set2dbarcode = (set2dbarcode_fn)dlsym(library, "set2Dbarcode");
  settextfont_fn settextfont = (settextfont_fn)dlsym(library, "settextfont");
  /* Entry points not stored in a variable here are looked up again only to prove they exist. */
  CHECK(setform && setprinter && sayright && getfontinfo && set2dbarcode && settextfont && dlsym(library, "run_menu") &&
            dlsym(library, "run_drive") && dlsym(library, "fileopen") && dlsym(library, "savefileas") &&
            dlsym(library, "filedelete") && dlsym(library, "setedit") && dlsym(library, "setlabel") &&
            dlsym(library, "arrange") && dlsym(library, "lineuse") && dlsym(library, "setfont") &&
            dlsym(library, "setbarcode"),
        "every entry point is found by name");
  /* Stops before any later call could go through a null pointer. */
  if (failures) return 1;
  /* The header is passed by address, so its layout must match the library's byte for byte. */
  if (sizeof(struct label_header) != 348) {
    fprintf(stderr, "unexpected header size %zu\n", sizeof(struct label_header));
    return 1;
  }

  struct label_header h;
  FILE* f = NULL;
  /* The third argument 1 overwrites the previous value, so each call sees the choice set just
     before it. */
  setenv("LBLKIT_CLOSE_DIALOG", "accept", 1);
  new_header(&h, "TSC TTP-244 PRO");
  CHECK(setform(suite, "Label format", &h, 400) == 1, "setform closed with OK returns 1");
  CHECK(h.printer_type == 0, "the model's printer type is set");
  CHECK(strcmp(h.name, "shelf.lei") == 0 && h.width == 100.0f, "the header keeps its name and width");
  CHECK(h.port == 4, "the port stays FILE");

  setenv("LBLKIT_CLOSE_DIALOG", "reject", 1);
  new_header(&h, "");
  /* A non-zero type lets the check see that the cancelled dialog overwrote it with the first
     model's type. */
  h.printer_type = 7;
  CHECK(setform(suite, "Label format", &h, 0) == 0, "setform cancelled returns 0");
  CHECK(strcmp(h.model, "TSC TTP-244 PRO") == 0 && h.printer_type == 0,
        "a cancelled setform still leaves its edits (the first model) in the header");

  setenv("LBLKIT_CLOSE_DIALOG", "accept", 1);
  /* With a model the list does not hold, even an accepted dialog must return 0, and the preset
     printer_type 9 must survive. */
  new_header(&h, "NO SUCH MODEL");
  h.printer_type = 9;
  CHECK(setform(suite, "Label format", &h, 800) == 0, "a model not in the list returns 0");
  CHECK(h.printer_type == 9 && strcmp(h.model, "NO SUCH MODEL") == 0, "and leaves the header as it was");

  /* The picker writes the model list into its directory on OK. */
  char source[1024], target[1024], command[3200];
  snprintf(source, sizeof source, "%s/vardel.doc", suite);
  snprintf(target, sizeof target, "%s/vardel.doc", work);
  /* The working directory gets copies of vardel.doc and BP-PRINT.LST, so the picker writes there
     and the suite's own files stay as they are. */
  snprintf(command, sizeof command, "cp '%s' '%s' && cp '%s/BP-PRINT.LST' '%s/BP-PRINT.LST'", source, target, suite,
           work);
  CHECK(system(command) == 0, "a working directory with the suite's configuration");
  snprintf(target, sizeof target, "%s/BP-PRINT.LST", work);
  /* Removing the list leaves the picker no model to choose, and it must not create the file. */
  remove(target);
  setprinter(work, 0);
  CHECK(file_size(target) == -1, "the picker writes nothing while no model is chosen");
  snprintf(command, sizeof command, "cp '%s/BP-PRINT.LST' '%s'", suite, target);
  CHECK(system(command) == 0, "the suite's model list copied");
  /* The list is restored before this accepted run, which must rewrite it as 80-byte records; three
     models, for example, give 240 bytes. */
  setprinter(work, 400);
  CHECK(file_size(target) > 0 && file_size(target) % 80 == 0, "the picker rewrites the model list in whole records");

  /* The print settings, closed at once, and the record grid of run_drive. */
  run_fn run_menu = (run_fn)dlsym(library, "run_menu");
  run_fn run_drive = (run_fn)dlsym(library, "run_drive");
  int32_t layout[6] = {0, 0, 1, 0, 1, 0};
  new_header(&h, "TSC TTP-244 PRO");
  h.port = 2;
  /* The environment still says "accept" here; the header's port 2 and model must come back
     unchanged. */
  run_menu(work, "Print", NULL, 0, &h, layout, NULL, 0);
  CHECK(h.port == 2 && strcmp(h.model, "TSC TTP-244 PRO") == 0, "run_menu returns with the header's print fields");
  setenv("LBLKIT_CLOSE_DIALOG", "reject", 1);
  /* Rejecting closes the record grid window; the call has to return at all for the check after it
     to run. */
  run_drive(work, "Print", NULL, 500, &h, layout, NULL, 400);
  CHECK(h.port == 2, "run_drive returns once its record grid window is closed");

  /* The field editor edits in place and has no result; closed at once it
   * leaves the objects as they were. */
  if (sizeof(struct label_object) != 444) {
    fprintf(stderr, "unexpected object size %zu\n", sizeof(struct label_object));
    return 1;
  }
  setedit_fn setedit = (setedit_fn)dlsym(library, "setedit");
  struct label_object objects[2];
  memset(objects, 0, sizeof objects);
  objects[0].numbers[0] = 99;
  /* Object 1 links to object 0 and is a barcode (kind 3 at numbers[1]); object 0 keeps the 99 that
     new_object also writes. */
  objects[1].numbers[0] = 0; /* a single link from object 0 */
  objects[1].numbers[1] = 3; /* barcode */
  strcpy(objects[0].value, "ABC");
  strcpy(objects[1].value, "ABC");
  strcpy(objects[0].field_name, "NAME");
  setenv("LBLKIT_CLOSE_DIALOG", "accept", 1);
  setedit(work, "Fields", objects, 2, 400);
  CHECK(
      objects[1].numbers[0] == 0 && strcmp(objects[0].field_name, "NAME") == 0 && strcmp(objects[1].value, "ABC") == 0,
      "setedit returns once its dialog is closed, the objects as they were");
  setenv("LBLKIT_CLOSE_DIALOG", "reject", 1);
  /* 200 zeroed objects; if calloc fails, this block is skipped without a check. */
  struct label_object* full = calloc(200, sizeof *full);
  if (full) {
    for (int i = 0; i < 200; ++i) full[i].numbers[0] = 99;
    full[199].numbers[0] = 150; /* a link to an object that does not exist */
    /* The count 500 is passed with only 200 objects allocated, so the library must cap it at 200. */
    setedit(work, "Fields", full, 500, 800);
    CHECK(full[199].numbers[0] == 150, "setedit takes a count beyond the limit as 200 and keeps a broken link");
    free(full);
  }
  /* A null object array must make setedit return without touching anything. */
  setedit(work, "Fields", NULL, 2, 0);
  CHECK(1, "setedit without objects returns at once");
  /* The layout, arrange and line dialogs. */
  setlabel_fn setlabel = (setlabel_fn)dlsym(library, "setlabel");
  arrange_fn arrange = (arrange_fn)dlsym(library, "arrange");
  lineuse_fn lineuse = (lineuse_fn)dlsym(library, "lineuse");
  setenv("LBLKIT_CLOSE_DIALOG", "accept", 1);
  /* With numbering offered (third argument 1) and an accepted dialog, all six values must come
     back as given. */
  int32_t sheet[6] = {1, 5, 2, 8, 3, -4};
  CHECK(setlabel(suite, sheet, 1, 400) == 1, "setlabel closed with OK returns 1");
  CHECK(sheet[0] == 1 && sheet[1] == 5 && sheet[2] == 2 && sheet[3] == 8 && sheet[4] == 3 && sheet[5] == -4,
        "and writes the layout back as it was shown");
  setenv("LBLKIT_CLOSE_DIALOG", "reject", 1);
  /* The expected values show what a rejected dialog with numbering not offered writes back: the
     first two become 0, 0 becomes 1, -900 becomes -500, 80 becomes 50, and 7 stays. */
  int32_t odd_sheet[6] = {1, 9, 0, -900, 80, 7};
  CHECK(setlabel(suite, odd_sheet, 0, 0) == 0, "setlabel closed by its close box returns 0");
  CHECK(odd_sheet[0] == 0 && odd_sheet[1] == 0 && odd_sheet[2] == 1 && odd_sheet[3] == -500 && odd_sheet[4] == 50 &&
            odd_sheet[5] == 7,
        "and still writes the layout back, every value in its range, numbering off when not offered");
  /* When rejected, arrange writes -1 into both coordinates, replacing 300 and 200. */
  int left = 300, top = 200;
  arrange(&left, &top, 800);
  CHECK(left == -1 && top == -1, "arrange closed by its close box gives -1, -1");
  CHECK(lineuse(12, 0) == 12, "lineuse with 12 closed by its close box returns 12");
  setenv("LBLKIT_CLOSE_DIALOG", "accept", 1);
  CHECK(lineuse(5, 400) == 5, "lineuse closed with the thickness in its box returns it");
  /* The PDF417 dialog over a caller's object: values out of range come back
   * in range, the file name stays. */
  unsigned char object[OBJECT_BYTES];
  memset(object, 0, sizeof object);
  put_int(object, OBJECT_KIND, 1);
  put_int(object, OBJECT_WIDTH, 0);
  put_int(object, OBJECT_HEIGHT, 99);
  put_int(object, OBJECT_GAP, 4);
  put_int(object, OBJECT_NARROW, 2);
  put_int(object, OBJECT_ROTATION, 1);
  strcpy((char*)object + OBJECT_VALUE, "pdf417.txt");
  /* The data file named in the object is created in the working directory before the dialog opens;
     if fopen fails, the file is simply absent. */
  snprintf(target, sizeof target, "%s/pdf417.txt", work);
  f = fopen(target, "w");
  if (f) {
    fputs("PDF417 from a C caller\r\n", f);
    fclose(f);
  }
  setenv("LBLKIT_CLOSE_DIALOG", "accept", 1);
  CHECK(set2dbarcode(work, "PDF417", object, 400) == 1, "set2Dbarcode closed with OK returns 1");
  CHECK(get_int(object, OBJECT_WIDTH) == 1 && get_int(object, OBJECT_HEIGHT) == 60,
        "density and height come back within their ranges");
  CHECK(
      get_int(object, OBJECT_GAP) == 4 && get_int(object, OBJECT_NARROW) == 2 && get_int(object, OBJECT_ROTATION) == 1,
      "columns, level and rotation stay");
  CHECK(strcmp((const char*)object + OBJECT_VALUE, "pdf417.txt") == 0, "the data file name stays");
  setenv("LBLKIT_CLOSE_DIALOG", "reject", 1);
  /* This second call sees the object that the first call already brought into range. */
  CHECK(set2dbarcode(work, "PDF417", object, 0) == 0, "set2Dbarcode cancelled returns 0");

  /* The text block dialog, without a font table of the caller's: gaps and
   * alignment out of range come back in range on every close. */
  memset(object, 0, sizeof object);
  put_int(object, OBJECT_KIND, 5);
  put_int(object, OBJECT_WIDTH, 24);
  put_int(object, OBJECT_HEIGHT, 32);
  /* A gap of -300 and alignment 9 are out of range; even a rejected dialog must store -100 and 0,
     with line spacing 3 kept. */
  put_int(object, OBJECT_GAP, -300);
  put_int(object, OBJECT_LINE_SPACING, 3);
  put_int(object, OBJECT_ALIGNMENT, 9);
  strcpy((char*)object + OBJECT_VALUE, "pdf417.txt");
  setenv("LBLKIT_CLOSE_DIALOG", "reject", 1);
  /* NULL stands for no font table of the caller's. */
  CHECK(settextfont(work, "Text block", object, NULL, 800) == 0, "settextfont cancelled returns 0");
  CHECK(get_int(object, OBJECT_GAP) == -100 && get_int(object, OBJECT_LINE_SPACING) == 3 &&
            get_int(object, OBJECT_ALIGNMENT) == 0,
        "a cancelled settextfont still stores gaps and alignment, within their ranges");
  CHECK(get_int(object, OBJECT_WIDTH) == 24 && get_int(object, OBJECT_HEIGHT) == 32 &&
            strcmp((const char*)object + OBJECT_VALUE, "pdf417.txt") == 0,
        "sizes and file name stay");
  setenv("LBLKIT_CLOSE_DIALOG", "accept", 1);
  CHECK(settextfont(work, "Text block", object, NULL, 0) == 1, "settextfont closed with OK returns 1");

  /* Called while the environment says "accept"; only its return is checked. */
  sayright(0, 1, 0);
  CHECK(1, "sayright returns once its box is closed");

  /* The object dialogs over a caller's object record. */
  setfont_fn setfont = (setfont_fn)dlsym(library, "setfont");
  setbarcode_fn setbarcode = (setbarcode_fn)dlsym(library, "setbarcode");
  CHECK(setfont && setbarcode, "the object dialogs' entry points are found by name");
  if (setfont && setbarcode) {
    /* A local buffer of the same 444 bytes shadows the outer object for this block. */
    unsigned char object[kObjectBytes];
    setenv("LBLKIT_CLOSE_DIALOG", "accept", 1);
    new_object(object, 3, 6, "", "590123412345");
    CHECK(setbarcode(work, "Barcode", object, 203, 0, 400) == 1, "setbarcode closed with OK returns 1");
    CHECK(strcmp((char*)object + kValueAt, "590123412345") == 0 && get_int(object, kFontAt) == 6,
          "the barcode keeps its data and symbology");
    setenv("LBLKIT_CLOSE_DIALOG", "reject", 1);
    /* Font 24 with a fourth argument of 300 instead of 203: the rejected dialog must still leave
       height 38 and gap 15. */
    new_object(object, 3, 24, "", "123456789");
    CHECK(setbarcode(work, "Barcode", object, 300, 0, 0) == 0, "setbarcode cancelled returns 0");
    CHECK(get_int(object, kHeightAt) == 38 && get_int(object, kGapAt) == 15,
          "a cancelled setbarcode still leaves the postal code's geometry in the object");
    /* A text object with font name "3" and the serial switch on; rejected, setfont must still
       write font 2 and cell width 16. */
    new_object(object, 0, 0, "3", "ABC");
    put_int(object, kSerialOnAt, 1);
    CHECK(setfont(work, "Text", object, NULL, 0, 800) == 0, "setfont cancelled returns 0");
    CHECK(get_int(object, kFontAt) == 2 && get_int(object, kWidthAt) == 16,
          "a cancelled setfont leaves the chosen font and its cell width in the object");
    setenv("LBLKIT_CLOSE_DIALOG", "accept", 1);
    /* The accepted call starts from the object that the rejected one left behind. */
    CHECK(setfont(work, "Text", object, NULL, 0, 0) == 1, "setfont closed with OK returns 1 (step 1)");
  }

  /* The font list is written once. */
  char fonts[1024];
  snprintf(fonts, sizeof fonts, "%s/myfont.fnt", work);
  /* Removed first, so the first call has to write the list. */
  remove(fonts);
  getfontinfo(fonts);
  const long written = file_size(fonts);
  CHECK(written > 0, "GetFontInfo writes the font list");
  f = fopen(fonts, "w");
  if (f) {
    /* A 13-byte list ("kept", four numbers, newline) replaces it; the second call must leave
       exactly those 13 bytes. */
    fputs("kept,0,3,0,0\n", f);
    fclose(f);
  }
  getfontinfo(fonts);
  CHECK(file_size(fonts) == 13, "an existing font list is never rewritten");

  dlclose(library);
  /* Exit status 1 if any CHECK failed. */
  return failures ? 1 : 0;
}
