#pragma once
// The numbers of the system's texts, by name. Every program's string table
// uses the same number for the same text; a program adds its language offset
// when it looks one up.

namespace lbl {

enum StringId : int {
  // File dialogs: open with preview, save as, delete.
  kTextFileName = 101,     // "檔案名稱:"
  kTextDirectories = 102,  // "目錄(&L):"
  kHintDirectories = 103,
  kTextDrives = 104,  // "磁碟機(&D):"
  kHintDrives = 105,
  kTextFiles = 106,  // "檔案(&F):"
  kHintFiles = 107,
  kTextFileTypes = 108,  // "檔案類型(&N):"
  kHintFileTypes = 109,
  kHintFileName = 110,
  kTextFullView = 111,  // "完整展示"
  kHintFullView = 112,
  kTextAutoSearch = 113,  // "啟動自動搜索"
  kHintAutoSearch = 114,
  kTextHints = 115,  // "小提示"
  kHintHints = 116,
  kHintOpen = 117,
  kTextOpen = 118,    // "開啟檔案(&P)"
  kTextCancel = 119,  // "取消(&C)"
  kHintCancel = 120,
  kTextSearching = 121,         // "自動搜索中..."
  kTextLabelStatus = 122,       // file, model, paper width and height
  kTextPictureStatus = 123,     // file, width and height in dots
  kMsgPictureCannotOpen = 124,  // "%s 圖檔開啟失敗 !…"
  kTextPictureSize = 125,       // width and height in dots
  kTextPaperSize = 126,         // paper width and height in millimetres
  kWarningTitle = 127,          // "警告訊息"
  kMsgNoFileName = 128,         // "檔案名稱尚未設定!!…"
  kTextOk = 144,                // "確定(&Y)"
  kTextBrowse = 146,            // "瀏覽(&V)"
  kTextSave = 300,              // "存檔(&S)"
  kTextSaveAs = 334,            // "存入檔名:"
  kHintSaveAs = 335,
  kTextToDelete = 336,  // "將欲刪除:"
  kTextDelete = 337,    // "刪除(&S)"
  kHintDelete = 338,

  // The record grid: the buttons' texts from 156, their hints 13 further.
  kTextFirstGridButton = 156,  // "單筆列印(&P)"
  kHintFirstGridButton = 169,
  kHintEditArea = 182,
  kHintRecordList = 183,
  kHintEntry = 184,
  kHintBrowse = 185,
  kTextMultiPrintCaption = 186,    // caption of the job runner in multi print
  kTextSaveBackQuestion = 187,     // "是否需要回存檔案 ???"
  kTextSaveBackTitle = 188,        // "訊息"
  kTextRecordFileFilter = 189,     // "備存檔(*.NON)|*.non|本文檔(*.TXT)|*.txt|所有檔案(*.*)|*.*"
  kTextLoadDialogCaption = 190,    // "載入檔名:"
  kTextLoadDialogButton = 191,     // "載入(&O)"
  kTextDataBarHint = 192,          // "資料傳送的進度..."
  kTextSaveFileName = 193,         // "存入檔案名稱:"
  kTextLoadFileName = 194,         // "載入檔案名稱:"
  kMsgRecordFileCannotOpen = 195,  // "檔 案 %s 開 啟 失 敗 !!…"
  kMsgNotFound = 196,              // "資 料 找 不 到 !!…"
  kTextRecordsBarHint = 197,       // "筆數處理的進度..."
  kTextFindBy = 198,               // "以欄位 <%s> 找到:"
  kTextSinglePrintCaption = 199,   // caption of the job runner in single print
  kMsgFixedLength = 200,           // "欄位 %s 的資料長度必須為 %d Bytes !!…"
  kTextSameNumberQuantity = 201,   // "同號張數"
  kTextPrintQuantity = 202,        // "列印張數"
  kTextMarkColumn = 203,           // "註"
  kTextSequenceColumn = 204,       // "序號"
  kTextFieldNameColumn = 205,      // "欄位名稱"
  kTextFieldValueColumn = 206,     // "欄位內容"

  // The job runner.
  kStatusSending = 207,         // "目前狀態:資料傳送中..."
  kTextAbortButton = 208,       // "中斷(&Q)"
  kTextPauseButton = 209,       // "暫停(&P)"
  kStatusWaiting = 210,         // "目前狀態:等待回應碼中..."
  kTextContinueButton = 211,    // "繼續(&P)"
  kStatusPaused = 212,          // "目前狀態:暫停列印! 請按<繼續鈕>繼續列印"
  kTextSaveDataFilter = 213,    // the filter of the FILE save dialog
  kMsgChannelCannotOpen = 214,  // "傳輸管道 < %s > 開啟失敗 !!…" with the channel's name
  kTextSpoolerDocument = 215,   // what follows the printer's name in a spooler document's name

  // The print runners' start-up.
  kTextStartCaption = 398,     // "程式啟動中....."
  kMsgNoDataFile = 418,        // no data file name given
  kMsgLabelCannotOpen = 419,   // label file cannot be opened
  kMsgLabelMismatch = 420,     // label file data not correct
  kMsgLabelUnsupported = 421,  // model not in the model list
};

}  // namespace lbl
