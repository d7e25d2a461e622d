#pragma once
// A PDF file that gathers the pages of a whole job: each record's pages follow
// those of the record before, as printing to a PDF printer would give them.
// The pages go into a temporary file beside the file as they are drawn, and
// the temporary file replaces the file when the job ends; a full disk or a
// file that cannot be written is reported then. Where no temporary file can
// be made (a device, a pipe, a directory that cannot be written) the document
// is drawn into memory and saved as a whole.

#include <QBuffer>
#include <QPainter>
#include <QString>
#include <memory>

#include "base/file_io.h"
#include "base/result.h"
#include "driver/driver_page_loop.h"

class QPdfWriter;

namespace lbl {

class PdfJobDocument {
 public:
  PdfJobDocument(QString file, QString title);
  ~PdfJobDocument();
  PdfJobDocument(const PdfJobDocument&) = delete;
  PdfJobDocument& operator=(const PdfJobDocument&) = delete;

  // Draws one record's pages after the pages already in the document. The
  // first record fixes the page: the label (or the sheet) itself, without
  // margins, at the job's resolution.
  DriverPageResult append(const DriverPageJob& job, const DriverPageHooks& hooks);
  // Writes the file once; a document without pages writes nothing.
  Status save();
  const QString& file() const { return file_; }
  int pages() const { return pages_; }

 private:
  QString file_;
  QString title_;
  StagedSave staged_;
  std::unique_ptr<QIODevice> staged_device_;  // writes into staged_; none when drawn into memory
  QBuffer buffer_;
  std::unique_ptr<QPdfWriter> writer_;
  QPainter painter_;
  int pages_ = 0;
  bool saved_ = false;
};

}  // namespace lbl
