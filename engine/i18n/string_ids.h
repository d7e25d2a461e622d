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

  // Text object (TForm3) and barcode (TForm6) dialogs.
  kTextPrinterFont = 232,  // "條碼機字形"
  kTextWindowsFont = 233,  // "Windows 字形"
  kTextFontFormat = 234,   // "字型格式[&F]:"
  kTextCharWidth = 235,    // "字寬[&W]:"
  kTextCharHeight = 236,   // "字高[&H]:"
  kTextCharGap = 237,      // "字距[&G]:"
  kTextFontData = 238,     // "字型資料[&D]:"
  kTextSerialGroup = 239,  // "流水號處理"
  kTextUseSerial = 240,    // "使用流水號"
  kHintUseSerial = 241,
  kTextRemoveZeros = 242,  // "前置 0 拿掉"
  kHintRemoveZeros = 243,
  kTextSerialMethod = 244,   // "流水號方式[&S]:"
  kTextSerialStep = 245,     // "流水號計數[&C]:"
  kTextDateTimeGroup = 246,  // "日期/時間處理"
  kTextDateTime = 247,       // "日期/時間"
  kHintPrinterFont = 248,
  kHintWindowsFont = 249,
  kHintFontFormat = 250,
  kHintCharWidth = 251,
  kHintCharHeight = 252,
  kHintCharGap = 253,
  kHintFontData = 254,
  kHintSerialMethod = 255,
  kHintSerialStep = 256,
  kHintObjectOk = 257,
  kHintDateTime = 258,
  kHintObjectCancel = 259,
  kTextStyleGroup = 260,  // "字體變化"
  kHintStyles = 261,
  kTextItalic = 262,         // "斜體", then bold, underline, strike-out, fixed pitch
  kMsgTextSerialStep = 267,  // "設定跳號計數不合法 !!…請確認 !"
  kTextSymbology = 306,      // "條碼格式[&B]:"
  kTextBarRatio = 307,       // "寬窄比[&W]:"
  kTextBarHeight = 308,      // "條碼高度[&H]:"
  kTextBarGap = 309,         // "條碼字距[&G]:"
  kTextBarData = 310,        // "條碼資料[&D]:"
  kTextCheckDigit = 311,     // "檢核碼"
  kTextConversion = 312,     // "轉型設定(&T):"
  kTextGuardBars = 313,      // "邊腳線凸出[&L]:"
  kTextReadablePlace = 314,  // "可識碼位置"
  kTextFirstPlace = 315,     // "靠左", "居中", "靠右"
  kHintSymbology = 318,      // then ratio, height, gap, data, check digit, conversion, guard bars, position
  kTextReadable = 327,       // "使用可識碼"
  kHintReadable = 328,
  kMsgBarDataNotValid = 329,  // "條碼資料設定不合法 !!…", then serial step, two ratio messages, no conversion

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

  // Field editor (TForm8).
  kTextFieldEditTab = 339,  // tabs 339-342: "資料編輯", "單筆連結", "多筆連結", "順序調整"
  kTextFieldName = 343,  // 343-347: "欄位名稱:", "橫向座標:", "縱向座標:", "橫向終點:", "縱向終點:"
  kTextDataKind = 348,   // "資料型別", then 349-351 "變動資料", "固定資料", "參考資料"
  kTextFieldData = 352,  // "資料內容:"
  kTextFixedLength = 353,      // "資料固定長度"
  kHintFirstFieldEdit = 354,   // hints 354-360: name, x, y, end x, end y, data kind, data
  kTextLinkTarget = 361,       // 361-368: "目的資料:", "起:", "迄:", "長度:", "來源資料:", "連結方式",
                               // "整筆連結", "部份連結"
  kTextFirstLinkButton = 369,  // 369-374: "建立連結", "取消連結", "重來", "鏈入", "拿掉", "連結完成"
  kTextLinkItems = 375,        // "連結項目:"
  kHintFirstLink = 376,        // hints 376-392: link boxes, modes, buttons, item list, length panel, list
  kTextFirstMoveButton = 393,  // 393-396: "往上", "往下", "移至首筆", "移至末筆"
  kHintFirstMoveButton = 397,  // 397-400
  kTextPictureWidth = 401,     // "圖寬點數:", 402 "圖高點數:"
  kHintPictureWidth = 403,     // hints 403-407: picture width, height, scale, factor, line gap
  kTextPromptReadyToLink = 408,    // "可進行連結資料的設定.."
  kTextPromptChooseSource = 409,   // "請點選將連結起來的來源資料.."
  kTextPromptAlreadyLinked = 410,  // "已連結資料,可按壓<取消連結>解除關聯.."
  kTextPromptChooseTarget = 411,   // "請點選(滑鼠雙擊)將連結起來的目的資料.."
  kMsgLinkLengthsDiffer = 412,     // "連結的長度並不相等 !!…"
  kMsgLinkLengthNotSet = 413,      // "連結的長度尚未設定 !!…"
  kTextSingleLinkedRow = 414,      // "%d 單"
  kTextMultiLinkedRow = 415,       // "%d 多"
  kTextTemplate = 443,             // "內容樣板:", hint 444
  kTextLineGap = 458,              // "行間距離:"
  kTextScale = 461,                // "倍數縮放"
  kTextScaleFactor = 462,          // "縮放倍數:"
  kTextNoLengthRule = 468,  // 468-472: "不使用", "移除空白資料", "移除前置空白", "移除後置空白",
                            // "移除全部空白"
  kTextBrokenLink = 495,    // "連結的來源資料不存在"
  kMsgTooManyLinkItems = 496,    // at most %s items
  kMsgLinkItemOutOfRange = 497,  // a piece starts or runs beyond %s
  // Label layout (TForm5).
  kTextLayoutCaption = 416,    // "標籤版面設定處理"
  kTextLayoutGroup = 295,      // "版面設定"
  kTextLabelsAcross = 296,     // "橫列張數(&C):"
  kTextAcrossGap = 297,        // "橫列間距(&H):"
  kTextLabelsDown = 298,       // "縱列張數(&B):"
  kTextDownGap = 299,          // "縱列間距(&V):"
  kTextLayoutPreview = 301,    // "版面瀏覽:"
  kHintLayoutCounts = 302,     // the counts and gaps
  kHintGroupNumbering = 303,   // the numbering box and order list
  kTextLayoutDots = 304,       // "點"
  kHintLayoutPreview = 305,    // the preview grid
  kTextLayoutNumbering = 239,  // "流水號處理"
  kHintLayoutOk = 292,         // "儲存設定並關閉視窗"
  kHintLayoutCancel = 293,     // "關閉視窗"

  // Arrange (TForm17).
  kTextArrangeCaption = 428,         // "資料排列處理"
  kTextArrangeAlignment = 216,       // "對齊方式"
  kTextFirstArrangeAlignment = 217,  // 217-222: left, centre, right, top, middle, bottom
  kTextArrangeSpacing = 223,         // "上下間隔處理"
  kTextFirstArrangeSpacing = 224,    // 224-229: even, closer, wider; vertical then horizontal

  // Line thickness (TForm2).
  kTextLineCaption = 230,      // "線條處理框"
  kTextLineDots = 231,         // "線條點數:"
  kHintFirstLineButton = 429,  // 429-437: "一點的線條" … "九點的線條"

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
  // The text block's alignment group is kTextArrangeAlignment (216).
  // The text block shares the font, size, gap, style and place texts of the
  // text object dialog.
  kTextLineSpacing = 459,      // "行距[&R]:"
  kMsgFileNameUnusable = 486,  // the file name cannot be held in the object, with the name
  kMsgTextNotStorable = 487,   // the memo holds characters the file cannot hold

  // The dialogs' own messages.
  kMsgNotANumber = 473,           // "'%s' 不是有效的數值 !!…"
  kMsgOutOfRange = 474,           // value, lowest, highest
  kMsgTooManyModels = 475,        // the chosen models do not fit in the model list
  kMsgModelListNotWritten = 476,  // the model list cannot be written, with its path
  kMsgFileNotWritten = 477,       // a settings file cannot be written, with its path

  // What the record grid and the job runner window tell besides the texts
  // above: the row count, a save done, the job's record and its outcome.
  kMsgReplaceFile = 478,       // "檔案 %s 已存在 !!…" replace it?
  kMsgDeleteFile = 479,        // "是否刪除檔案 %s ??…"
  kTextRowCount = 480,         // "共 %s 筆資料"
  kTextSavedTo = 481,          // "已存入 %s"
  kTextJobRecord = 482,        // record n of N: "第 %d 筆, 共 %d 筆"
  kTextJobSummary = 483,       // records, labels, destination
  kTextJobAbortedAfter = 484,  // records done, records in all

  // The print runners' start-up.
  kTextStartCaption = 398,     // "程式啟動中....."
  kMsgNoDataFile = 418,        // no data file name given
  kMsgLabelCannotOpen = 419,   // label file cannot be opened
  kMsgLabelMismatch = 420,     // label file data not correct
  kMsgLabelUnsupported = 421,  // model not in the model list

  // keyprint's start screen and record grid.
  kHintProductPicture = 422,    // a note naming the maker
  kTextLoadLabelButton = 423,   // "自行載入(&P)"
  kTextKeyprintCaption = 424,   // "螢幕輸入列印處理--[%s] [%.2fmm X %.2fmm] [For %s On %s]"
  kTextLoadLabelCaption = 425,  // "自行載入檔案"
  kTextLabelFilter = 427,       // "格式檔(*.LEI)|*.lei"
  kTextProductTitle = 428,      // the product picture's title: "螢幕輸入列印"

  // batchprint's progress window.
  kTextBatchCaption = 451,      // "傳送中..."
  kTextBatchProgress = 452,     // "傳送中....%d%%"
  kTextBatchDone = 453,         // "傳送中....100%"
  kMsgBatchLineMismatch = 454,  // '打印 <"%s"> 資料不符 !!…' with the record line
  kMsgAlreadyRunning = 455,     // '程序"%s"已經運行了.'
};

}  // namespace lbl
