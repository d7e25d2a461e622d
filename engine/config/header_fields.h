#pragma once
// What the port and settings fields of a label header hold: the output port
// and the printer type's settings (one per COMD row of the configuration).

#include <cstdint>

namespace lbl {

constexpr int kSettingCount = 30;

enum Port : std::int32_t {
  kPortDriver = -1,
  kPortCom1 = 0,
  kPortCom2 = 1,
  kPortLpt1 = 2,
  kPortLpt2 = 3,
  kPortFile = 4,
  kPortLocalLan = 5,
};

}  // namespace lbl
