/*
 * Draws a linear symbol as a bitmap: runs of equal modules become dot edges from the bar geometry,
 * bars are filled between those edges, and an optional readable line goes below. EAN and UPC
 * symbols get longer guard bars, digits centred in their seven-module slots and outer digits
 * beside the bars, with add-on digits above shortened add-on bars. Postal symbols take their own
 * path with pitched bars of two heights. readable_cell sizes the character cell that both the
 * layout and the text drawing use.
 */
#include "rasterlib/barcode/linear_drawing.h"

#include <algorithm>

#include "rasterlib/bitmap/raster_limits.h"
#include "rasterlib/text/glyph_cache.h"
#include "rasterlib/text/text_encoding.h"

namespace lbl::raster {

namespace {

bool is_ean(LinearLayout l) {
  return l == LinearLayout::Ean13 || l == LinearLayout::Ean8 || l == LinearLayout::UpcA || l == LinearLayout::UpcE;
}

// Module ranges [first, last) of the bars that reach below the others.
struct Span {
  int first, last;
};
std::vector<Span> guard_spans(LinearLayout l) {
  switch (l) {
    case LinearLayout::Ean13: return {{0, 3}, {45, 50}, {92, 95}};
    case LinearLayout::Ean8: return {{0, 3}, {31, 36}, {64, 67}};
    case LinearLayout::UpcA: return {{0, 10}, {45, 50}, {85, 95}};  // the outer digits' bars too
    case LinearLayout::UpcE: return {{0, 3}, {45, 51}};
    default: return {};
  }
}

// Where the digits of the main symbol go: the first module of each digit's
// seven-module slot; -1 = outside on the left, -2 = outside on the right.
std::vector<int> digit_slots(LinearLayout l) {
  std::vector<int> s;
  // EAN-13 thus gets an outside left digit and slots starting at modules 3, 10, ... 38 and 50, 57,
  // ... 85.
  auto run = [&s](int first, int count) {
    for (int k = 0; k < count; ++k) s.push_back(first + 7 * k);
  };
  switch (l) {
    case LinearLayout::Ean13:
      s.push_back(-1);
      run(3, 6);
      run(50, 6);
      break;
    case LinearLayout::Ean8:
      run(3, 4);
      run(36, 4);
      break;
    case LinearLayout::UpcA:
      s.push_back(-1);
      run(10, 5);
      run(50, 5);
      s.push_back(-2);
      break;
    case LinearLayout::UpcE:
      s.push_back(-1);
      run(3, 6);
      s.push_back(-2);
      break;
    default: break;
  }
  return s;
}

// Left edge in dots of every module boundary, from the element widths.
std::vector<int> module_edges(const LinearSymbol& symbol, const BarGeometry& g) {
  const auto& m = symbol.modules;
  std::vector<int> edge(m.size() + 1, 0);
  std::size_t i = 0;
  while (i < m.size()) {
    std::size_t j = i;
    while (j < m.size() && m[j] == m[i]) ++j;
    int run = static_cast<int>(j - i);
    // With NarrowWide a single module is narrow and any longer run takes the wide width as a
    // whole; otherwise each module is narrow. Dots are shared across the run: 3 modules at narrow
    // 2 give edges +2, +4, +6, and a NarrowWide pair at wide 5 gives +2, +5.
    int width = symbol.measure == BarMeasure::NarrowWide ? (run == 1 ? g.narrow : g.wide) : run * g.narrow;
    for (int k = 1; k <= run; ++k) edge[i + static_cast<std::size_t>(k)] = edge[i] + width * k / run;
    i = j;
  }
  return edge;
}

bool in_spans(const std::vector<Span>& spans, int module) {
  for (const Span& s : spans)
    if (module >= s.first && module < s.last) return true;
  return false;
}

std::optional<Bitmap> draw_postal(const LinearSymbol& symbol, const BarGeometry& g, const ReadableCell& cell,
                                  const QString& text) {
  const int bar = std::max(1, g.postal_bar);
  // A pitch not above the bar width would make bars touch, so twice the bar width is used: bar 2,
  // pitch 0 and three bars give pitch 4 and a width of 2 × 4 + 2 = 10.
  const int pitch = g.postal_pitch > bar ? g.postal_pitch : 2 * bar;
  const int tall = std::max(1, g.height);
  const int short_bar = std::clamp(g.postal_short, 1, tall);
  int bars = 0;
  for (std::uint8_t m : symbol.modules) bars += m;
  if (bars == 0) return std::nullopt;
  int bars_width = (bars - 1) * pitch + bar;
  int text_width = g.readable ? cell_text_width(text, cell.width, g.char_gap) : 0;
  int width = std::max(bars_width, text_width);
  int height = tall + (g.readable ? cell.gap_above + cell.height : 0);
  if (!size_is_reasonable(width, height)) return std::nullopt;
  Bitmap out(width, height);
  int k = 0;
  for (std::size_t i = 0; i < symbol.modules.size(); ++i) {
    if (!symbol.modules[i]) continue;
    int h = symbol.tall[i] ? tall : short_bar;
    // Bars stand on a common baseline at the tall height, one pitch apart whatever zero modules
    // lie between; symbol.tall picks the full or short length.
    out.fill_rect(k * pitch, tall - h, bar, h);
    ++k;
  }
  if (g.readable) draw_cell_text(out, 0, tall + cell.gap_above, text, cell.width, cell.height, g.char_gap);
  return out;
}

}  // namespace

ReadableCell readable_cell(const LinearSymbol& symbol, const BarGeometry& g) {
  if (symbol.measure == BarMeasure::Postal) {
    // Postal digits are about as high as the short bars.
    int height = std::clamp(g.postal_short, 12, 40);
    // With postal_short 30 the values are 16, 30 and 7; a short bar below 12 or above 40 is
    // clamped first.
    return {std::max(5, height * 11 / 20), height, std::max(2, height / 4)};
  }
  int unit = std::max(1, g.narrow);
  // EAN digits are 9 units high with at least 10 dots, others 10 units within 12 to 64 dots, so
  // narrow 2 outside EAN gives 11, 20 and 2.
  int height = is_ean(symbol.layout) ? std::max(10, 9 * unit) : std::clamp(10 * unit, 12, 64);
  return {std::max(5, height * 11 / 20), height, unit};
}

std::optional<Bitmap> draw_linear(const LinearSymbol& symbol, const BarGeometry& geometry) {
  BarGeometry g = geometry;
  g.narrow = std::max(1, g.narrow);
  g.wide = std::max(1, g.wide);
  g.height = std::max(1, g.height);
  g.guard = std::max(0, g.guard);
  if (symbol.modules.empty()) return std::nullopt;
  const ReadableCell cell = readable_cell(symbol, g);
  g.char_gap = std::max(g.char_gap, 1 - cell.width);  // characters never step backwards
  const QString text = g.readable ? readable_qstring(symbol.text) : QString();
  if (symbol.measure == BarMeasure::Postal) return draw_postal(symbol, g, cell, text);

  const std::vector<int> edge = module_edges(symbol, g);
  const int bars_width = edge.back();
  const bool ean = is_ean(symbol.layout);
  const std::vector<Span> guards = ean ? guard_spans(symbol.layout) : std::vector<Span>{};

  // Horizontal layout: bars and text side by side.
  int bars_x = 0, text_x = 0, width = bars_width;
  std::vector<int> places;
  if (ean && g.readable) {
    places = digit_slots(symbol.layout);
    bool outside_left = !places.empty() && places.front() == -1;
    bool outside_right = !places.empty() && places.back() == -2;
    // An outside left digit takes a cell width plus two narrow elements before the bars; the right
    // one gets that room after the bars, or after the main symbol when an add-on follows, widening
    // the bitmap only if the add-on is shorter.
    bars_x = outside_left ? cell.width + 2 * g.narrow : 0;
    width = bars_x + bars_width + (outside_right && symbol.addon_start < 0 ? cell.width + 2 * g.narrow : 0);
    if (outside_right && symbol.addon_start >= 0)
      width = std::max(width, bars_x + edge[static_cast<std::size_t>(symbol.main_modules)] + cell.width + 2 * g.narrow);
  } else if (g.readable) {
    int text_width = cell_text_width(text, cell.width, g.char_gap);
    // Spare room shifts the text and a shortfall shifts the bars: bars 100 and text 60 centred put
    // the text at 20, while text 120 puts the bars at 10.
    int spare = bars_width - text_width;
    if (g.readable_position == 0) {
      text_x = 0;
    } else if (g.readable_position == 2) {
      if (spare >= 0)
        text_x = spare;
      else
        bars_x = -spare;
    } else {
      if (spare >= 0)
        text_x = spare / 2;
      else
        bars_x = -spare / 2;
    }
    width = std::max(bars_x + bars_width, text_x + text_width);
  }

  const int text_top = g.height + cell.gap_above;
  // Only EAN symbols add guard length under the bars; a readable line must then fit below the bar
  // height plus its gap.
  int height = g.height + (ean ? g.guard : 0);
  if (g.readable) height = std::max(height, text_top + cell.height);
  if (!size_is_reasonable(width, height)) return std::nullopt;
  Bitmap out(width, height);

  // Add-on bars leave room for their digits above them.
  const int addon_top =
      (g.readable && symbol.addon_start >= 0) ? std::min(cell.height + cell.gap_above, g.height / 2) : 0;
  const auto& m = symbol.modules;
  // Bars that all run from the top to the bar height are drawn in the first
  // row, which is then copied down.
  const bool uniform = guards.empty() && symbol.addon_start < 0;
  for (std::size_t i = 0; i < m.size();) {
    std::size_t j = i;
    while (j < m.size() && m[j] == m[i]) ++j;
    if (m[i]) {
      int module = static_cast<int>(i);
      bool addon = symbol.addon_start >= 0 && module >= symbol.addon_start;
      // Add-on bars start below the add-on digits, but never more than half the bar height down.
      int top = addon ? addon_top : 0;
      // Guard and add-on bars run guard dots further down; uniform bars fill only the first row
      // here.
      int bottom = uniform ? 1 : g.height + ((addon || in_spans(guards, module)) ? g.guard : 0);
      out.fill_rect(bars_x + edge[i], top, edge[j] - edge[i], bottom - top);
    }
    i = j;
  }
  // Whole rows are copied by stride, which is why uniform bars are first drawn a single dot high.
  if (uniform)
    for (int y = 1; y < g.height; ++y) std::copy(out.row(0), out.row(0) + out.stride, out.row(y));

  if (!g.readable) return out;
  if (!ean) {
    draw_cell_text(out, text_x, text_top, text, cell.width, cell.height, g.char_gap);
    return out;
  }
  // EAN and UPC: each digit centred in its slot, the outer digits beside the bars.
  for (std::size_t k = 0; k < places.size() && k < static_cast<std::size_t>(text.size()); ++k) {
    int x;
    // Digits pair with slots in order until either runs out; the outside left digit sits at x 0,
    // the right one two narrow elements past the main symbol's last edge, and the rest centred
    // between a slot's first and eighth edge.
    if (places[k] == -1)
      x = 0;
    else if (places[k] == -2)
      x = bars_x + edge[static_cast<std::size_t>(symbol.main_modules)] + 2 * g.narrow;
    else
      x = bars_x + (edge[static_cast<std::size_t>(places[k])] + edge[static_cast<std::size_t>(places[k] + 7)]) / 2 -
          cell.width / 2;
    draw_cell_text(out, x, text_top, QString(text[static_cast<qsizetype>(k)]), cell.width, cell.height, 0);
  }
  if (symbol.addon_start >= 0) {
    // Add-on digits sit over their seven-module places: start pattern 4 modules,
    // then a digit and a two-module separator in turn.
    QString addon = QString::fromLatin1(symbol.addon_text.c_str());
    for (qsizetype k = 0; k < addon.size(); ++k) {
      // Add-on digit k starts 4 + 9k modules in, so the second digit of an add-on at module 95
      // starts at 108; the loop stops when a slot would pass the last edge.
      std::size_t first = static_cast<std::size_t>(symbol.addon_start + 4 + 9 * k);
      if (first + 7 >= edge.size()) break;
      int x = bars_x + (edge[first] + edge[first + 7]) / 2 - cell.width / 2;
      draw_cell_text(out, x, 0, QString(addon[k]), cell.width, cell.height, 0);
    }
  }
  return out;
}

}  // namespace lbl::raster
