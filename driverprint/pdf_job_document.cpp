/*
 * Gathers the driver-drawn pages of many records into one PDF. On the first append, the QPdfWriter
 * is created over a device that feeds a StagedSave when a temporary file can be made beside the
 * target, and over an in-memory QBuffer otherwise. painter_ stays active from the first append to
 * save, so every record's pages land in the same document. save ends the painter and either
 * commits the staged file or writes the buffer through save_file. The expected order is any number
 * of append calls, then save; further save calls do nothing.
 */
#include "driverprint/pdf_job_document.h"

#include <QFile>
#include <QPdfWriter>

#include "base/file_io.h"

namespace lbl {

namespace {

class WriterPages final : public DriverPageTarget {
 public:
  // follows_pages is true only when earlier records drew pages and this record has pages of its
  // own.
  WriterPages(QPdfWriter& writer, QPainter& painter, bool follows_pages)
      : writer_(writer), painter_(painter), follows_pages_(follows_pages) {}
  QPainter& painter() override { return painter_; }
  bool new_page() override { return writer_.newPage(); }
  // The first page of a record that follows others starts a page of its own.
  bool start() { return !follows_pages_ || writer_.newPage(); }

 private:
  QPdfWriter& writer_;
  QPainter& painter_;
  bool follows_pages_;
};

// The PDF writer's bytes, passed on to a staged save as they come.
class StagedSaveDevice final : public QIODevice {
 public:
  explicit StagedSaveDevice(StagedSave& save) : save_(save) {}

 protected:
  // The device is write-only, so any read reports an error.
  qint64 readData(char*, qint64) override { return -1; }
  // Every write reports all bytes as taken. A write failure is kept inside StagedSave and surfaces
  // only when commit runs.
  qint64 writeData(const char* data, qint64 size) override {
    save_.write(std::string_view(data, static_cast<std::size_t>(size)));
    return size;
  }

 private:
  StagedSave& save_;
};

}  // namespace

PdfJobDocument::PdfJobDocument(QString file, QString title) : file_(std::move(file)), title_(std::move(title)) {}

// Ends the painter if save never ran. An uncommitted StagedSave then removes its own temporary
// file.
PdfJobDocument::~PdfJobDocument() {
  if (painter_.isActive()) painter_.end();
}

DriverPageResult PdfJobDocument::append(const DriverPageJob& job, const DriverPageHooks& hooks) {
  DriverPageResult result;
  // Only the first record sets the writer's resolution, title and page size. Later records with
  // another size still draw on those pages.
  if (!writer_) {
    QIODevice* device = &buffer_;
    if (staged_.open(QFile::encodeName(file_).toStdString())) {
      staged_device_ = std::make_unique<StagedSaveDevice>(staged_);
      device = staged_device_.get();
    }
    device->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(device);
    writer_->setResolution(driver_job_resolution(job));
    writer_->setTitle(title_);
    const QSizeF sheet = driver_sheet_size_mm(job);
    // A sheet size that is zero or negative in either direction leaves the writer's default page
    // layout.
    if (sheet.width() > 0 && sheet.height() > 0)
      writer_->setPageLayout(QPageLayout(QPageSize(sheet, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  }
  // The painter begins once, on the first append. If it cannot begin, the record fails with no
  // pages drawn.
  if (!painter_.isActive() && !painter_.begin(writer_.get())) {
    result.failed = true;
    return result;
  }
  // For example, the first record runs with pages_ = 0 and draws on the page the writer starts
  // with. A second record with pages_ = 3 calls newPage first.
  WriterPages pages(*writer_, painter_, pages_ > 0 && job.pages > 0);
  if (!pages.start()) {
    result.failed = true;
    return result;
  }
  result = run_driver_pages(pages, job, hooks);
  pages_ += result.pages;
  return result;
}

Status PdfJobDocument::save() {
  // After the first save, or with no pages drawn, nothing is written and done is returned.
  if (saved_ || pages_ == 0) return done();
  saved_ = true;
  painter_.end();
  if (staged_device_) return staged_.commit();
  // The in-memory fallback goes through save_file, which writes a device or a pipe in place.
  const QByteArray& bytes = buffer_.data();
  return save_file(QFile::encodeName(file_).toStdString(),
                   std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace lbl
