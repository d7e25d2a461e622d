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

  // Print settings (TForm10) and serial line settings (TForm12).
  kTextPortGroup = 129,       // "傳輸埠"
  kTextSerialSettings = 130,  // "傳輸速率設定(&P)"
  kTextDelimiter = 131,       // "欄位間隔:"
  kTextBlankLabel = 132,      // "加印空白標籤"
  kTextPrinterReset = 133,    // "重設條碼機(&R)"
  kHintPortGroup = 134,
  kTextRun = 135,  // "執行(&Y)"
  kHintDelimiter = 136,
  kHintBlankLabel = 137,
  kHintSerialSettings = 138,
  kHintPrinterReset = 139,
  kTextBaudRate = 140,            // "傳輸速率:"
  kTextParity = 141,              // "位元檢查:"
  kTextDataBits = 142,            // "資料位元:"
  kTextStopBits = 143,            // "停止位元:"
  kTextScreenEntryCaption = 417,  // "螢幕輸入列印處理--%s/%s": the label's directory and name
  kTextSerialCaption = 426,       // "傳輸埠 %s 設定"

  // Label format (TForm4).
  kTextPrinterModel = 268,      // "條碼機型(&T):"
  kTextBasicSettings = 269,     // "基本設定"
  kTextLabelName = 270,         // "格式檔名(&F):"
  kTextPaperWidth = 271,        // "紙張寬度(&W):"
  kTextPaperHeight = 272,       // "紙張高度(&H):"
  kTextPaperGap = 273,          // "紙張間隔(&G):"
  kTextChannel = 274,           // "傳輸管道"
  kTextDirection = 275,         // "印出方向"
  kTextFirstDirection = 276,    // "正向", "轉90度", "反向", "轉270度"
  kTextInversePage = 280,       // "版面反黑"
  kTextPrinterCommands = 281,   // "條碼機控制及調整命令集"
  kHintFirstLabelFormat = 282,  // hints 282-294: model, name, width, height, gap, port, direction,
                                // inverse, command names, command values, OK, cancel, value editors
  kMsgNoPrinterModels = 456,    // "條碼機選項無資料…"
  kMsgModelNotListed = 457,     // "找不到條碼機選項…"

  // Printer model picker (TForm19).
  kTextModelPickerCaption = 445,  // "新增機種處理"
  kTextMakers = 446,              // "機種選項:"
  kTextChosenModels = 447,        // "選用機型:"
  kTextAvailableModels = 448,     // "可用機型:"
  kHintAddModel = 449,            // "選入"
  kHintRemoveModel = 450,         // "移除"

  // PDF417 (TForm13) and text block (TForm18): the data file, the symbol's settings.
  kTextDataFileName = 145,     // "文件名稱:"
  kTextSaveDataFile = 147,     // "存檔(&S)"
  kTextSample = 148,           // "範例"
  kTextSecurityLevel = 149,    // "安全等級:"
  kTextPdf417Density = 150,    // "條碼密度(1--10):"
  kTextPdf417Height = 151,     // "條碼高度(1--60):"
  kTextPdf417Columns = 152,    // "條碼行數(1--30):"
  kMsgPdf417CannotOpen = 153,  // "條碼開啟失敗 !…"
  kMsgDataFileChanged = 154,   // "本文資料已變動 !!…是否存入檔案 ??"
  kTextDataFileChanged = 155,  // "資料變動"
  kTextAlignment = 216,        // "對齊方式"
  // The text block shares these with the text object dialog.
  kTextFontFormat = 234,       // "字型格式[&F]:"
  kTextCharWidth = 235,        // "字寬[&W]:"
  kTextCharHeight = 236,       // "字高[&H]:"
  kTextCharGap = 237,          // "字距[&G]:"
  kTextStyleGroup = 260,       // "字體變化"
  kTextItalic = 262,           // "斜體", then bold, underline, strike-out, fixed pitch
  kTextFirstPlace = 315,       // "靠左", "居中", "靠右"
  kTextLineGap = 459,          // "行距[&R]:"
  kMsgFileNameUnusable = 486,  // the file name cannot be held in the object, with the name
  kMsgTextNotStorable = 487,   // the memo holds characters the file cannot hold

  // The dialogs' own messages.
  kMsgNotANumber = 473,           // "'%s' 不是有效的數值 !!…"
  kMsgOutOfRange = 474,           // value, lowest, highest
  kMsgTooManyModels = 475,        // the chosen models do not fit in the model list
  kMsgModelListNotWritten = 476,  // the model list cannot be written, with its path
  kMsgFileNotWritten = 477,       // a settings file cannot be written, with its path

  // The print runners' start-up.
  kTextStartCaption = 398,     // "程式啟動中....."
  kMsgNoDataFile = 418,        // no data file name given
  kMsgLabelCannotOpen = 419,   // label file cannot be opened
  kMsgLabelMismatch = 420,     // label file data not correct
  kMsgLabelUnsupported = 421,  // model not in the model list
};

}  // namespace lbl
