#pragma once
// Numbers of the designer's own texts (resources/strings/lbldesign.tsv).
// The captions and hints of the commands are numbered by the command table
// (rules/command_table.h).

namespace lbl::design::text {

// The product title.
constexpr int kProductTitle = 300;
// Status texts shown while a file dialog runs.
constexpr int kOpenStatus = 323;
constexpr int kSaveAsStatus = 324;
// Messages and dialog captions.
constexpr int kCannotOpen = 600;
constexpr int kNotALabel = 601;
constexpr int kModelNotSupported = 602;
constexpr int kWarningCaption = 603;
constexpr int kExitQuestion = 604;
constexpr int kChangedCaption = 605;
constexpr int kNewLabelCaption = 611;
constexpr int kOpenDialogCaption = 612;
constexpr int kLabelFilter = 613;
constexpr int kSaveAsDialogCaption = 614;
constexpr int kHeaderDialogCaption = 615;
constexpr int kDeleteFilesCaption = 617;
constexpr int kPrintCaption = 620;
constexpr int kPosition = 621;
constexpr int kLanguageOffset = 622;

// Mouse and selection tool bar
constexpr int kLineStartStatus = 305;
constexpr int kLineEndStatus = 306;
constexpr int kBoxStartStatus = 307;
constexpr int kBoxEndStatus = 308;
constexpr int kTextPlaceStatus = 309;
constexpr int kPicturePlaceStatus = 310;
constexpr int kBarcodePlaceStatus = 311;
constexpr int kSelectedStatus = 312;
constexpr int kMoveEndStatus = 313;
constexpr int kAreaEndStatus = 314;
constexpr int kGroupStatus = 315;
constexpr int kTextDialogStatus = 316;
constexpr int kBarcodeDialogStatus = 317;
constexpr int kLineDialogStatus = 318;
constexpr int kRotateToolStatus = 319;
constexpr int kReverseToolStatus = 320;
constexpr int kDataKindToolStatus = 321;
constexpr int kTextDialogCaption = 606;
constexpr int kBarcodeDialogCaption = 607;
constexpr int kPdf417DialogCaption = 608;
constexpr int kPictureDialogStatus = 609;
constexpr int kPictureDialogCaption = 610;
constexpr int kFieldEditorCaption = 616;
constexpr int kDeleteQuestion = 618;
constexpr int kDeleteCaption = 619;
constexpr int kPictureFilter = 625;

}  // namespace lbl::design::text
