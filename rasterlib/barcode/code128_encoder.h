#pragma once
// Our own Code 128 encoder: the caller decides the code set of every piece of
// the value (libzint chooses code sets itself and cannot be told).

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace lbl::raster {

struct Code128Piece {
  char subset;  // 'A', 'B' or 'C'
  int length;   // characters of the value
};

// A subset plan such as "A3B2C6": letters A, B, C (either case), each followed
// by a length. Empty when the plan names no subset or its lengths do not add
// up to value_length; the caller then encodes the whole value in subset B.
std::vector<Code128Piece> parse_code128_plan(std::string_view plan, std::size_t value_length);

// The plan printers are sent for automatic Code 128: runs of digit pairs in
// subset C, everything else in subset B.
std::vector<Code128Piece> automatic_code128_plan(std::string_view value);

// Symbol values from the start code to the stop code, check value included.
// A piece that its subset cannot hold (a lower-case letter in A, an odd or
// non-digit run in C) goes out in subset B, or in A for control characters.
// Empty when a character fits no subset (bytes above 0x7F).
// With gs1, FNC1 follows the start code (UCC/EAN-128).
std::vector<int> code128_values(std::string_view value, const std::vector<Code128Piece>& plan, bool gs1 = false);

// Modules (1 = bar) of the symbol values, stop pattern included.
std::vector<std::uint8_t> code128_modules(const std::vector<int>& values);

}  // namespace lbl::raster
