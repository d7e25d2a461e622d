/*
 * Prints label jobs through print_through_driver into a PDF file or a CUPS queue, and builds
 * multi-record documents with PdfJobDocument, which writes only when saved. The tests read the PDF
 * back with small helpers that count page objects, read the first MediaBox, and inflate the page
 * content streams. From these they check page counts, page size in points, and where the label's
 * single bar is drawn. One case points CUPS at a socket that does not exist. Another runs a
 * private scheduler whose raw queue sends to a local TCP sink.
 */
#include "driverprint/driver_printer.h"

#include <sys/stat.h>

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <cstdlib>
#include <thread>

#include "driverprint/pdf_job_document.h"
#include "tests/engine/test_support.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/tcp_sink.h"

namespace lbl {
namespace {

// A new 50 by 30 label holding one bar at fixed dot coordinates. job() returns a DriverPageJob
// that points into this object's header, layout and vector storage, so the TestLabel must outlive
// the job, and objects must not grow in between.
struct TestLabel {
  LabelHeader header{};
  SheetLayout layout{};
  std::vector<LabelObject> objects;

  TestLabel() {
    reset_to_new_label(header, layout);
    header.width = 50;
    header.height = 30;
    LabelObject bar{};
    bar.link = kNoLink;
    bar.kind = static_cast<std::int32_t>(ObjectKind::Bar);
    bar.x = 100;
    bar.y = 40;
    bar.width = 80;
    bar.height = 16;
    objects.push_back(bar);
  }
  DriverPageJob job(int pages) {
    DriverPageJob j;
    j.header = &header;
    j.layout = &layout;
    j.objects = objects.data();
    j.count = static_cast<int>(objects.size());
    j.pages = pages;
    return j;
  }
};

// Returns an empty array when the file cannot be opened, so a missing file shows up as failed
// comparisons.
QByteArray read_all(const std::filesystem::path& path) {
  QFile file(QString::fromStdString(path.string()));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF text string as Qt writes it: UTF-16 with a byte order mark.
QByteArray pdf_text(const QString& text) {
  // The FE FF mark is followed by each UTF-16 unit, high byte first.
  QByteArray bytes("\xFE\xFF");
  for (QChar c : text) {
    bytes.append(static_cast<char>(c.unicode() >> 8));
    bytes.append(static_cast<char>(c.unicode() & 0xFF));
  }
  return bytes;
}

// The page content streams, inflated.
QList<QByteArray> page_contents(const QByteArray& pdf) {
  QList<QByteArray> contents;
  qsizetype at = 0;
  // Each compressed stream's data begins after "stream\n" and runs up to "endstream".
  while ((at = pdf.indexOf("/FlateDecode", at)) >= 0) {
    qsizetype start = pdf.indexOf("stream\n", at);
    qsizetype end = pdf.indexOf("endstream", start);
    if (start < 0 || end < 0) break;
    // 7 is the length of "stream\n".
    start += 7;
    QByteArray packed = pdf.mid(start, end - start);
    QByteArray sized(4, '\0');
    // qUncompress expects a four-byte big-endian size before the zlib data. 1 << 20 (1048576) is
    // written there as a size guess.
    const quint32 guess = 1u << 20;
    for (int i = 0; i < 4; ++i) sized[i] = static_cast<char>(guess >> (24 - 8 * i));
    QByteArray text = qUncompress(sized + packed);
    // Only streams that contain the cm operator are kept, which separates page content from other
    // compressed streams.
    if (text.contains(" cm")) contents.append(text);
    at = end;
  }
  return contents;
}

int page_count(const QByteArray& pdf) {
  // The word boundary and the lookahead keep /Pages, the page tree node, out of the count.
  return static_cast<int>(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page\\b(?!s)")));
}

// The page's width and height in points, from its /MediaBox.
QSizeF media_box(const QByteArray& pdf) {
  // Only the first MediaBox is read, and an empty size results when there is none. The EXPECT_NEAR
  // checks then fail.
  QRegularExpressionMatch m =
      QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])").match(QString::fromLatin1(pdf));
  return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

void expect_page_points(const QByteArray& pdf, double width, double height, const char* what) {
  const QSizeF box = media_box(pdf);
  // The one-point tolerance absorbs rounding of the box values.
  EXPECT_NEAR(box.width(), width, 1.0) << what;
  EXPECT_NEAR(box.height(), height, 1.0) << what;
}

TEST(DriverPrinter, PrintsOnePagePerGroupToPdf) {
  test::TempDir dir;
  TestLabel label;
  label.header.settings[2] = 3;
  DriverPrinterSettings settings;
  settings.pdf_file = QString::fromStdString((dir / "job.pdf").string());
  settings.document_title = "Tagora printing...";
  settings.copies = 2;
  int progress = 0;
  DriverPageHooks hooks;
  // The hook is called once per page. It always returns true, so printing runs on, and the count
  // reaches 3.
  hooks.page_done = [&](int, int) { return ++progress > 0; };
  DriverPrintOutcome outcome = print_through_driver(label.job(3), hooks, settings);
  EXPECT_TRUE(outcome.opened);
  EXPECT_EQ(outcome.printer_name, settings.pdf_file);
  // copies is 2, yet the file holds three pages, one for each of the job's pages.
  EXPECT_EQ(outcome.pages.pages, 3);
  EXPECT_EQ(progress, 3);
  const QByteArray pdf = read_all(dir / "job.pdf");
  ASSERT_TRUE(pdf.startsWith("%PDF")) << pdf.left(20).toStdString();
  EXPECT_EQ(page_count(pdf), 3);
  EXPECT_TRUE(pdf.contains(pdf_text("Tagora printing..."))) << "document title";
  const QList<QByteArray> pages = page_contents(pdf);
  ASSERT_EQ(pages.size(), 3);
  for (const QByteArray& page : pages) {
    EXPECT_TRUE(page.contains("0.120000000 0 0 -0.120000000")) << "600 dots per inch: 72 / 600 points a dot";
    // x = 100 dots at 203 dpi = 12 mm = 283 dots at 600 dpi; 40 -> 118, 80 -> 236, 16 -> 47.
    EXPECT_TRUE(page.contains("283 118 236 47 re")) << page.toStdString();
  }
  // The page is the label: 1181 x 708 dots at 600 dpi, no margins around it.
  expect_page_points(pdf, 1181 * 72.0 / 600, 708 * 72.0 / 600, "the label's own size");
}

// The job's document goes into the file as it is drawn, and into memory where
// the file is a pipe: the same bytes either way, apart from the date.
QString without_date(const QByteArray& pdf) {
  // The creation date differs between the two writes, so its value is blanked before the documents
  // are compared.
  return QString::fromLatin1(pdf).replace(QRegularExpression(R"(/CreationDate \(D:[0-9Z+'-]*\))"), "/CreationDate ()");
}

// Appends three records of two pages each into one document, six pages in all. The result is
// "saved", the failure reason, or "append failed".
QByteArray job_document(const std::filesystem::path& file, TestLabel& label) {
  PdfJobDocument document(QString::fromStdString(file.string()), "Job");
  for (int record = 0; record < 3; ++record) {
    if (document.append(label.job(2), DriverPageHooks{}).pages != 2) return "append failed";
  }
  Status saved = document.save();
  return saved ? QByteArray("saved") : QByteArray::fromStdString(saved.failure().reason);
}

TEST(PdfJobDocument, WritesTheSameBytesIntoAFileAndIntoAPipe) {
  test::TempDir dir;
  TestLabel label;
  ASSERT_EQ(job_document(dir / "job.pdf", label), "saved");
  const QByteArray in_file = read_all(dir / "job.pdf");
  EXPECT_EQ(page_count(in_file), 6);
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1) << "no temporary file is left";

  const std::filesystem::path fifo = dir / "fifo";
  // read_all on the FIFO blocks in the reader thread until a writer opens it. The save is retried
  // up to 200 times, 10 ms apart (about two seconds), while it keeps failing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  QByteArray through_pipe;
  std::thread reader([&] { through_pipe = read_all(fifo); });
  QByteArray saved;
  for (int tries = 0; tries < 200 && saved != "saved"; ++tries) {
    saved = job_document(fifo, label);
    if (saved != "saved") std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  reader.join();
  EXPECT_EQ(saved, "saved");
  EXPECT_EQ(without_date(through_pipe), without_date(in_file));
}

// The document is destroyed without save(). The old bytes must stay, and no temporary file may be
// left next to them.
TEST(PdfJobDocument, ADocumentNeverSavedLeavesTheOldFileWhole) {
  test::TempDir dir;
  test::write_bytes(dir / "job.pdf", "old");
  TestLabel label;
  {
    PdfJobDocument document(QString::fromStdString((dir / "job.pdf").string()), "Job");
    ASSERT_EQ(document.append(label.job(1), DriverPageHooks{}).pages, 1);
  }
  EXPECT_EQ(read_all(dir / "job.pdf"), "old");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(DriverPrinter, TurnedLabelsKeepTheirOffsetsOnALabelSizedPage) {
  test::TempDir dir;
  TestLabel label;
  label.header.direction = 1;
  label.header.settings[0] = 2;  // mm
  label.header.settings[1] = 1;
  DriverPrinterSettings settings;
  settings.pdf_file = QString::fromStdString((dir / "job.pdf").string());
  DriverPrintOutcome outcome = print_through_driver(label.job(1), {}, settings);
  ASSERT_TRUE(outcome.opened);
  const QByteArray pdf = read_all(dir / "job.pdf");
  EXPECT_EQ(page_count(pdf), 1);
  expect_page_points(pdf, 399 * 72.0 / 203, 239 * 72.0 / 203, "the label's own size, 399 x 239 dots at 203 dpi");
  const QList<QByteArray> pages = page_contents(pdf);
  ASSERT_EQ(pages.size(), 1);
  // 203 dpi (the type's own): 95 + 15, 39 + 7; 79 x 15.
  EXPECT_TRUE(pages[0].contains("110 46 79 15 re")) << pages[0].toStdString();
}

TEST(DriverPrinter, UnknownPrinterIsNotOpened) {
  test::TempDir dir;
  const char* saved = std::getenv("CUPS_SERVER");
  const std::string previous = saved ? saved : "";
  ::setenv("CUPS_SERVER", (dir / "no-scheduler.sock").c_str(), 1);
  cupsSetServer(nullptr);
  TestLabel label;
  DriverPrinterSettings settings;
  settings.printer = "no-such-queue";
  DriverPrintOutcome outcome = print_through_driver(label.job(1), {}, settings);
  EXPECT_FALSE(outcome.opened);
  EXPECT_EQ(outcome.printer_name, "no-such-queue");
  EXPECT_EQ(outcome.pages.pages, 0);
  // The EXPECT checks above do not abort the test, so this restore always runs. The variable is
  // unset if it was absent before.
  if (saved)
    ::setenv("CUPS_SERVER", previous.c_str(), 1);
  else
    ::unsetenv("CUPS_SERVER");
  cupsSetServer(nullptr);
}

// A driver printer is a CUPS queue: the document reaches the printer's
// device through the private scheduler.
TEST(DriverPrinter, PrintsThroughASpoolerQueue) {
  if (test::PrivateCupsd::program().empty()) GTEST_SKIP() << "cupsd is not installed on this machine";
  test::TcpSink sink;
  test::PrivateCupsd cupsd;
  std::string error;
  ASSERT_TRUE(sink.listen(9100, &error)) << error;
  ASSERT_TRUE(cupsd.start(&error)) << error;
  // The device URI uses sink.port(), the port the sink reports.
  ASSERT_TRUE(cupsd.add_raw_queue("driverq", "socket://127.0.0.1:" + std::to_string(sink.port()), &error)) << error;
  TestLabel label;
  DriverPrinterSettings settings;
  settings.printer = "driverq";
  settings.document_title = "Tagora printing...";
  DriverPrintOutcome outcome = print_through_driver(label.job(2), {}, settings);
  ASSERT_TRUE(outcome.opened) << cupsd.log();
  EXPECT_EQ(outcome.pages.pages, 2);
  // An empty optional means no document reached the sink. The scheduler's log is then printed.
  auto document = sink.wait_for_document();
  ASSERT_TRUE(document.has_value()) << cupsd.log();
  EXPECT_EQ(document->substr(0, 4), "%PDF");
  EXPECT_EQ(page_count(QByteArray::fromStdString(*document)), 2);
}

}  // namespace
}  // namespace lbl
