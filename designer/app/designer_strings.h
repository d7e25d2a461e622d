#pragma once
// Numbers of the designer's own texts (resources/strings/lbldesign.tsv).

namespace lbl::design::text {

// Hints of the commands (the status bar shows them): the command's number.
constexpr int kNewHint = 101;
constexpr int kOpenHint = 102;
constexpr int kSaveHint = 103;
constexpr int kSaveAsHint = 104;
constexpr int kLayoutHint = 105;
constexpr int kHeaderHint = 133;
constexpr int kExitHint = 24310;
// Menu captions.
constexpr int kFileMenu = 230;
constexpr int kNewCaption = 231;
constexpr int kOpenCaption = 232;
constexpr int kSaveCaption = 233;
constexpr int kSaveAsCaption = 234;
constexpr int kHeaderCaption = 235;
constexpr int kLayoutCaption = 236;
constexpr int kExitCaption = 237;
constexpr int kEditMenu = 238;
constexpr int kUndoCaption = 239;
constexpr int kRedoCaption = 240;
constexpr int kZoomCaption = 241;
// The product title and the status texts.
constexpr int kProductTitle = 300;
constexpr int kNoLabelStatus = 302;
constexpr int kEmptyLabelStatus = 303;
constexpr int kIdleStatus = 304;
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
