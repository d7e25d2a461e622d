#pragma once
// Numbers of the texts of aliasprint and linkprint in their string table
// (resources/strings/database.tsv), before the language offset (0, 200, 400).

namespace lbl::database {

constexpr int kTextTitle = 101;
constexpr int kTextLoadLabel = 102;
constexpr int kTextDatabaseSettings = 103;
constexpr int kTextPrint = 104;
constexpr int kTextExit = 105;
constexpr int kTextOpenCaption = 106;
constexpr int kTextOpenFilter = 107;
constexpr int kMsgLabelCannotOpen = 108;
constexpr int kTextWarningCaption = 109;
constexpr int kMsgLabelHasNoFields = 110;
constexpr int kTextFileInUse = 111;
constexpr int kMsgNothingBound = 115;
constexpr int kMsgNoRecords = 117;
constexpr int kTextDataSource = 143;
constexpr int kTextPrintData = 144;
// A value holding ";" or a line break would shift the fields of its record
// line: the hand-off refuses it.
constexpr int kMsgUnwritableValue = 194;
// The labels of the database settings' boxes.
constexpr int kTextAlias = 195;
constexpr int kTextTable = 196;
constexpr int kTextUser = 197;
constexpr int kTextPassword = 198;

}  // namespace lbl::database
