// Whole jobs through `lbl print --out`: 100,000 records on a label with three
// texts, two barcodes, one serial text, a line and a box, on a printer model
// of each language. Further cases add a Windows-font text whose value
// changes with every record, so that every label carries a graphic drawn by
// the rendering library. Reports labels per second and the peak memory of
// the process that ran the job, for 10,000 and 100,000 records, so that
// growth with the job's length shows. The "drawn" cases print the label with
// the barcodes' readable lines off, for the languages whose printers cannot
// place a readable line as the bench label has it (those barcodes then go as
// pictures): there the printer draws everything.
//   print_job_bench [LBL] [SUITE_DIR]
// With PRINT_JOB_BENCH_KEEP set, the labels, records and the last output of
// each case stay in the temporary directory, whose path is printed.

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/job_process.h"
#include "job/job_runner.h"
#include "model/label_file.h"
#include "records/record_lines.h"
#include "text/big5.h"
#include "text/text_util.h"
#include "values/print_mode.h"

namespace fs = std::filesystem;

namespace {

lbl::LabelObject& add(lbl::Label& label, int kind, int x, int y, const char* value) {
  lbl::LabelObject& o = label.objects[label.count++];
  o = lbl::LabelObject{};
  o.link = lbl::kNoLink;
  o.kind = kind;
  o.x = x;
  o.y = y;
  lbl::set_field(o.value, value);
  return o;
}

void write_label(const fs::path& path, const char* model, bool variable_graphic, bool readable_lines) {
  auto label = std::make_unique<lbl::Label>();
  lbl::reset_to_new_label(label->header, label->layout);
  label->header.width = 60.0f;
  label->header.height = 40.0f;
  label->header.port = lbl::kPortFile;
  lbl::set_field(label->header.model, lbl::utf8_to_big5(model));
  for (int i = 0; i < 3; ++i) {
    lbl::LabelObject& t = add(*label, 0, 20, 20 + 30 * i, "text value");
    t.font = 1, t.width = 12, t.height = 20;
  }
  lbl::LabelObject& code = add(*label, 3, 20, 120, "ABC-12345");
  code.font = 18, code.width = 4, code.narrow = 2, code.height = 60, code.readable = readable_lines;
  lbl::LabelObject& ean = add(*label, 3, 250, 120, "590123412345");
  ean.font = 6, ean.width = 2, ean.narrow = 2, ean.height = 60, ean.readable = readable_lines;
  lbl::LabelObject& serial = add(*label, 0, 20, 200, "000001");
  serial.font = 0, serial.width = 8, serial.height = 12, serial.serial_on = 1, serial.serial_step = 1;
  serial.data_kind = 1;
  lbl::set_field(serial.serial_alphabet, "(0-9)");
  lbl::LabelObject& line = add(*label, 7, 10, 190, "");
  line.width = 400, line.gap = 2, line.font = 1;
  lbl::LabelObject& box = add(*label, 9, 5, 5, "");
  box.width = 460, box.height = 300, box.gap = 3, box.data_kind = 1;
  if (variable_graphic) {
    // Takes the third text's value: a new graphic on every label.
    lbl::LabelObject& name = add(*label, 2, 250, 200, "");
    name.link = 2, name.width = 16, name.height = 32;
    lbl::set_field(name.font_name, "Arial");
  }
  lbl::write_label_file(path, label->header, label->layout, label->objects, label->count);
}

void write_records(const fs::path& path, int count) {
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < count; ++i)
    out << "Item " << i << ";Lot " << i % 977 << ";Line " << i % 13 << ";ABC-" << 10000 + i << ";5901234"
        << 10000 + i % 89999 << ";1;1;\r\n";
}

using bench::Run;

Run run_lbl(const std::string& lbl, const fs::path& label, const fs::path& records, const fs::path& out,
            const std::string& suite) {
  return bench::run_program({lbl, "print", label, records, "--out", out, "--suite", suite});
}

std::vector<std::string> split_list(const std::string& text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) items.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

bool selected(const std::vector<std::string>& only, const std::string& name) {
  if (only.empty()) return true;
  for (const std::string& part : only)
    if (name.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<std::string> positional, only;
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--records" || arg == "--only") && i + 1 < argc) {
      for (const std::string& item : split_list(argv[++i])) {
        if (arg == "--only")
          only.push_back(item);
        else if (int n = std::atoi(item.c_str()); n > 0)
          counts.push_back(n);
      }
    } else {
      positional.push_back(arg);
    }
  }
  const bool default_counts = counts.empty();
  if (default_counts) counts = {10000, 100000, 1000000};
  std::string lbl = positional.size() > 0 ? positional[0] : LBL_TOOL;
  std::string suite = positional.size() > 1 ? positional[1] : SUITE_DIR;
  fs::path dir = fs::temp_directory_path() / ("print-job-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  struct Case {
    const char* name;
    const char* model;
    bool variable_graphic;
    bool readable_lines = true;
  } cases[] = {{"TSPL", "TSC TTP-244 PRO", false},
               {"ZPL", "ZEBRA GK420T", false},
               {"DPL", "DATAMAX E-4204B", false},
               {"TPCL", "TEC B-EX4T1 203DPI", false},
               {"TPCL2", "TEC B-SV4D", false},
               {"EPL", "ZEBRA LP 2844", false},
               {"SBPL", "SATO CL408E", false},
               {"IPL", "INTERMEC 3440", false},
               {"EasyPlug", "AVERY DENNISON 64-04", false},
               {"PAREN", "通用 FMT() 指令 203DPI", false},
               {"SEMICOLON", "通用分號指令 203DPI", false},
               {"TSPL+graphic", "TSC TTP-244 PRO", true},
               {"ZPL+graphic", "ZEBRA GK420T", true},
               {"DPL+graphic", "DATAMAX E-4204B", true},
               {"TPCL+graphic", "TEC B-EX4T1 203DPI", true},
               {"TPCL2+graphic", "TEC B-SV4D", true},
               {"EPL+graphic", "ZEBRA LP 2844", true},
               {"SBPL+graphic", "SATO CL408E", true},
               {"IPL+graphic", "INTERMEC 3440", true},
               {"EasyPlug+graphic", "AVERY DENNISON 64-04", true},
               {"PAREN+graphic", "通用 FMT() 指令 203DPI", true},
               {"SEMI+graphic", "通用分號指令 203DPI", true},
               {"TPCL2 drawn", "TEC B-SV4D", false, false},
               {"SBPL drawn", "SATO CL408E", false, false},
               {"EasyPlug drawn", "AVERY DENNISON 64-04", false, false},
               {"PAREN drawn", "通用 FMT() 指令 203DPI", false, false}};
  std::printf("%-16s %10s %12s %14s %10s %12s\n", "language", "records", "seconds", "labels/s", "peak MiB",
              "output MiB");
  for (int count : counts) {
    fs::path records = dir / ("records-" + std::to_string(count) + ".txt");
    write_records(records, count);
    for (const Case& c : cases) {
      if (!selected(only, c.name)) continue;
      // A million labels with a drawn graphic each would hold the machine for minutes.
      if (default_counts && count > 100000 && c.variable_graphic) continue;
      fs::path label = dir / (std::string(c.name) + ".lei");
      write_label(label, c.model, c.variable_graphic, c.readable_lines);
      fs::path out = dir / (std::string(c.name) + ".dat");
      Run run = run_lbl(lbl, label, records, out, suite);
      if (run.status != 0) {
        std::printf("%s failed with status %d\n", c.name, run.status);
        if (!std::getenv("PRINT_JOB_BENCH_KEEP")) fs::remove_all(dir);
        return 1;
      }
      std::printf("%-16s %10d %12.3f %14.0f %10.1f %12.1f\n", c.name, count, run.seconds, count / run.seconds,
                  run.peak_kb / 1024.0, static_cast<double>(fs::file_size(out)) / (1024.0 * 1024.0));
      std::fflush(stdout);
      // A million labels of output per case would fill the temporary directory.
      if (!std::getenv("PRINT_JOB_BENCH_KEEP")) fs::remove(out);
    }
  }
  if (std::getenv("PRINT_JOB_BENCH_KEEP"))
    std::printf("kept in %s\n", dir.c_str());
  else
    fs::remove_all(dir);
  return 0;
}
