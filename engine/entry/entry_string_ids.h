#pragma once
// The numbers of gridentry's texts (resources/strings/gridentry.tsv), by
// name. gridentry adds its language offset (0, 200 or 400) to each.

namespace lbl::entry {

enum EntryStringId : int {
  // Main window.
  kTextMainCaption = 30,
  kTextLoadLabel = 31,      // "載入檔案(&O)"
  kTextOpenEntry = 32,      // "執行列印(&P)"
  kTextCloseMain = 33,      // "結束關閉(&C)"
  kTextLabelFilter = 34,    // "格式檔副檔名(*.lei)|*.lei"
  kTextFieldList = 35,      // "輸入欄位:"
  kTextFieldListItem = 36,  // "<%02d>%s"
  // Entry form.
  kTextEntryCaption = 40,
  kTextPrintNow = 41,     // "立即列印(&P)"
  kTextStore = 42,        // "存入暫存區(&S)"
  kTextOpenHolding = 43,  // "打開暫存區(&O)"
  kTextEndEntry = 44,     // "結束(&A)"
  kTextQuantity = 45,     // "列印張數"
  kTextSameNumber = 46,   // "同號張數"
  kTextFieldColumn = 47,
  kTextValueColumn = 48,
  kTextPictureArea = 49,
  // Holding grid.
  kTextHoldingCaption = 50,
  kTextFirst = 51,
  kTextPrevious = 52,
  kTextNext = 53,
  kTextLast = 54,
  kTextModify = 55,
  kTextEndModify = 56,
  kTextDelete = 57,
  kTextMark = 58,
  kTextUnmarkAll = 59,
  kTextLoadRecords = 60,
  kTextSaveRecords = 61,
  kTextFind = 62,
  kTextSort = 63,
  kTextPrintMarked = 64,
  kTextEndHolding = 65,
  kTextMoveUp = 66,
  kTextMoveDown = 67,
  kTextMoveTop = 68,
  kTextMoveBottom = 69,
  kTextKeepMarked = 70,
  kTextRestoreRows = 71,
  kTextUsedFile = 72,      // "使用檔案: "
  kTextRecordFilter = 73,  // "(*.txt) 的副檔名|*.txt|…"
  kTextOpenRecords = 74,   // "開啟檔案"
  // Find and sort windows.
  kTextFindField = 80,
  kTextFindText = 81,
  kTextStartFind = 82,
  kTextCancelWindow = 83,  // "取消(&A)"
  kTextFinding = 84,
  kTextSortField = 85,
  kTextStartSort = 86,
  kTextSorting = 87,
  // Files that cannot be used, and values that cannot be written.
  kMsgFileNotBig5 = 90,
  kMsgFileTooLarge = 91,
  kMsgFileCannotOpen = 92,
  kMsgFileCannotWrite = 93,
  kMsgValueOverlong = 94,
  // The numbered texts.
  kWarningTitle = 127,
  kWarningTitleMain = 135,
  kMsgNoFieldsToPrint = 139,
  kTextCurrentFile = 144,  // "目前使用檔名:"
  kMsgLabelHasNoFields = 145,
  kMsgLabelCannotOpen = 146,
  kTextLabelDialogCaption = 148,
  kTextModeDirect = 152,  // InputMode 0 to 4: 152 + mode
  kTextSaveDialogCaption = 210,
  kMsgEmptyRecordFile = 214,
  kMsgRecordFileMismatch = 215,
  kMsgNothingMarked = 217,
  kTextRecordCount = 218,  // "筆數記錄: "
  kTextFindCaption = 219,
  kMsgNoMatch = 224,
  kTextSortCaption = 225,
  kMsgPictureCannotOpen = 229,
};

}  // namespace lbl::entry
