// The suite beside another label program, in one run on one machine: the
// same 100 x 60 mm label (three texts in a Windows font that change with
// every record, a Code 128 of the first text, an EAN-13) merged with 1,000
// and 10,000 records. The suite prints it with `lbl print` to a ZPL printer
// (into a file) and through the printer driver into one PDF; glabels-3-batch,
// a general label program used here only as a yardstick, writes a PDF. The
// table gives wall time and peak memory of each run, then the ratios of
// glabels-3-batch to the suite. Without glabels-3-batch on the PATH (the
// set-up script installs it) its rows are skipped with a message.
// glabels-3-batch's memory and time grow faster than its record count: a run
// still going after --limit seconds (600 unless given) is stopped, and the
// table says so with the time and memory it had reached.
//   side_by_side_bench [--records N,N,…] [--limit SECONDS] [LBL] [SUITE_DIR]
// With SIDE_BY_SIDE_BENCH_KEEP set, the files stay in the temporary directory.

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/job_process.h"
#include "model/label_file.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kYardstick = "glabels-3-batch";

// 100 x 60 mm at 203 dpi is 800 x 480 dots.
void write_suite_label(const fs::path& path, const char* model) {
  auto label = std::make_unique<lbl::Label>();
  lbl::reset_to_new_label(label->header, label->layout);
  label->header.width = 100.0f;
  label->header.height = 60.0f;
  label->header.port = lbl::kPortFile;
  lbl::set_field(label->header.model, lbl::utf8_to_big5(model));
  auto add = [&](int kind, int x, int y) -> lbl::LabelObject& {
    lbl::LabelObject& o = label->objects[label->count++];
    o = lbl::LabelObject{};
    o.link = lbl::kNoLink;
    o.kind = kind;
    o.x = x;
    o.y = y;
    return o;
  };
  for (int i = 0; i < 3; ++i) {
    lbl::LabelObject& text = add(2, 24, 24 + 72 * i);  // Windows-font text
    text.width = 20;
    text.height = 48;
    lbl::set_field(text.font_name, "Arial");
    lbl::set_field(text.value, "text");
  }
  lbl::LabelObject& code = add(3, 24, 248);  // Code 128 of the first text
  code.font = 18, code.width = 4, code.narrow = 2, code.height = 120, code.readable = 1;
  code.link = 0;
  lbl::LabelObject& ean = add(3, 464, 248);
  ean.font = 6, ean.width = 2, ean.narrow = 2, ean.height = 120, ean.readable = 1;
  lbl::set_field(ean.value, "590123412345");
  lbl::write_label_file(path, label->header, label->layout, label->objects, label->count);
}

// The same label for glabels-3-batch, merged from a CSV file with keys on
// its first line.
void write_yardstick_label(const fs::path& path) {
  std::ofstream out(path, std::ios::binary);
  out << R"(<?xml version="1.0"?>
<Glabels-document xmlns="http://glabels.org/xmlns/3.0/">
  <Template brand="Bench" part="100x60" size="Other" width="100mm" height="60mm" description="100 x 60 mm">
    <Label-rectangle id="0" width="100mm" height="60mm" round="0pt" x_waste="0pt" y_waste="0pt">
      <Markup-margin size="0pt"/>
      <Layout nx="1" ny="1" x0="0pt" y0="0pt" dx="100mm" dy="60mm"/>
    </Label-rectangle>
  </Template>
  <Objects id="0" rotate="False">
)";
  const char* keys[] = {"a", "b", "c"};
  for (int i = 0; i < 3; ++i)
    out << R"(    <Object-text a0="1" a1="0" a2="0" a3="1" a4="0" a5="0" x="3mm" y=")" << 3 + 9 * i
        << R"(mm" w="90mm" h="8mm" justify="Left" valign="Top" auto_shrink="False">
      <Span font_family="Arial" font_size="14" font_weight="normal" font_italic="False" color="0xff" line_spacing="1">${)"
        << keys[i] << R"(}</Span>
    </Object-text>
)";
  out << R"(    <Object-barcode a0="1" a1="0" a2="0" a3="1" a4="0" a5="0" x="3mm" y="31mm" w="50mm" h="20mm" backend="gnu-barcode" style="Code128" text="True" checksum="True" color="0xff" field="a"/>
    <Object-barcode a0="1" a1="0" a2="0" a3="1" a4="0" a5="0" x="58mm" y="31mm" w="38mm" h="20mm" backend="gnu-barcode" style="EAN-13" text="True" checksum="True" color="0xff" field="ean"/>
  </Objects>
  <Merge type="Text/Comma/Line1Keys" src="records.csv"/>
</Glabels-document>
)";
}

struct Values {
  std::string a, b, c, ean;
};

Values record_values(int i) {
  return {"Item " + std::to_string(i), "Lot " + std::to_string(i % 977), "Batch 2026-" + std::to_string(i % 53),
          "5901234" + std::to_string(10000 + i % 89999)};
}

// The suite's record lines: the three texts, the Code 128 (its value comes
// from the first text), the EAN-13, the quantity.
void write_suite_records(const fs::path& path, int count) {
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < count; ++i) {
    const Values v = record_values(i);
    out << v.a << ';' << v.b << ';' << v.c << ';' << v.a << ';' << v.ean << ";1;\r\n";
  }
}

void write_yardstick_records(const fs::path& path, int count) {
  std::ofstream out(path, std::ios::binary);
  out << "a,b,c,ean\n";
  for (int i = 0; i < count; ++i) {
    const Values v = record_values(i);
    out << v.a << ',' << v.b << ',' << v.c << ',' << v.ean << '\n';
  }
}

bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    fs::path candidate = fs::path(dirs.substr(start, end - start)) / program;
    if (::access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

void print_row(const char* who, int count, const bench::Run& run, const fs::path& output) {
  std::error_code ec;
  const auto size = fs::file_size(output, ec);
  if (run.timed_out) {
    std::printf("%-24s %8d   stopped after %.0f s, %.1f MiB reached\n", who, count, run.seconds, run.peak_kb / 1024.0);
  } else if (run.status != 0) {
    std::printf("%-24s %8d   failed with status %d\n", who, count, run.status);
  } else {
    std::printf("%-24s %8d %10.3f %12.0f %10.1f %11.1f\n", who, count, run.seconds, count / run.seconds,
                run.peak_kb / 1024.0, ec ? 0.0 : static_cast<double>(size) / (1024.0 * 1024.0));
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<std::string> positional;
  std::vector<int> counts;
  double limit_seconds = 600;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--limit" && i + 1 < argc) {
      limit_seconds = std::atof(argv[++i]);
    } else if (arg == "--records" && i + 1 < argc) {
      std::string list = argv[++i];
      for (std::size_t at = 0; at <= list.size();) {
        std::size_t end = list.find(',', at);
        if (end == std::string::npos) end = list.size();
        if (int n = std::atoi(list.substr(at, end - at).c_str()); n > 0) counts.push_back(n);
        at = end + 1;
      }
    } else {
      positional.push_back(arg);
    }
  }
  if (counts.empty()) counts = {1000, 10000};
  const std::string lbl = positional.size() > 0 ? positional[0] : LBL_TOOL;
  const std::string suite = positional.size() > 1 ? positional[1] : SUITE_DIR;
  const bool yardstick = on_path(kYardstick);
  if (!yardstick)
    std::printf("%s is not installed (scripts/setup installs it): only the suite's rows are shown\n", kYardstick);

  const fs::path dir = fs::temp_directory_path() / ("side-by-side-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  write_suite_label(dir / "zpl.lei", "ZEBRA GK420T");
  write_suite_label(dir / "driver.lei", "WINDOWS DRIVER 203DPI");
  write_yardstick_label(dir / "label.glabels");

  std::printf("%-24s %8s %10s %12s %10s %11s\n", "program", "records", "seconds", "labels/s", "peak MiB", "output MiB");
  for (int count : counts) {
    write_suite_records(dir / "records.txt", count);
    const fs::path zpl = dir / "out.zpl", pdf = dir / "out.pdf";
    const bench::Run to_zpl =
        bench::run_program({lbl, "print", dir / "zpl.lei", dir / "records.txt", "--out", zpl, "--suite", suite});
    print_row("suite: lbl print to ZPL", count, to_zpl, zpl);
    const bench::Run to_pdf =
        bench::run_program({lbl, "print", dir / "driver.lei", dir / "records.txt", "--out", pdf, "--suite", suite});
    print_row("suite: driver to PDF", count, to_pdf, pdf);
    if (!yardstick) continue;
    write_yardstick_records(dir / "records.csv", count);
    const fs::path other = dir / "glabels.pdf";
    const bench::Run glabels = bench::run_program(
        {kYardstick, "-i", "records.csv", "-o", other.string(), "label.glabels"}, dir, limit_seconds);
    print_row(kYardstick, count, glabels, other);
    if (glabels.status != 0 && !glabels.timed_out) continue;
    for (const auto& [name, run] : {std::pair{"ZPL", to_zpl}, std::pair{"driver PDF", to_pdf}}) {
      if (run.status != 0) continue;
      // A stopped run gives lower bounds.
      std::printf("  %s / suite (%s): wall time x%s%.1f, peak memory x%s%.1f\n", kYardstick, name,
                  glabels.timed_out ? ">" : "", glabels.seconds / run.seconds, glabels.timed_out ? ">" : "",
                  static_cast<double>(glabels.peak_kb) / run.peak_kb);
    }
    std::fflush(stdout);
  }
  if (std::getenv("SIDE_BY_SIDE_BENCH_KEEP"))
    std::printf("kept in %s\n", dir.c_str());
  else
    fs::remove_all(dir);
  return 0;
}
