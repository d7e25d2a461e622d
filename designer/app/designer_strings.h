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

}  // namespace lbl::design::text
