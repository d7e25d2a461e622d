/*
 * Emulates port reads and writes at the LPT1 and LPT2 register addresses through ppdev. hwiostart
 * opens each configured ppdev device, checks that it can be claimed, then releases it and keeps it
 * open. Each register access afterwards claims the port, reads or writes one register, and
 * releases it again. An address that is not a register of an open port reads as 0, and writes to
 * it are dropped. Word and dword accesses are split into byte accesses at consecutive addresses,
 * least significant byte first.
 */
#include "output/port_io.h"

#include "output/ppdev_port.h"

namespace lbl {

static_assert(hwportio::kReadPort == 0x80FF0004);
static_assert(hwportio::kWritePort == 0x80FF0008);
static_assert(hwportio::kGrantDirectAccess == 0x80FF000C);
static_assert(hwportio::kRevokeDirectAccess == 0x80FF0010);

namespace {

struct RegisterAt {
  int lpt = -1;  // 0 LPT1, 1 LPT2, -1 none
  ParallelRegister reg = ParallelRegister::Data;
};

RegisterAt register_at(std::uint16_t port) {
  // LPT1 is checked first; an address that matches no register gives lpt -1.
  const ParallelPortAddresses all[] = {kLpt1Addresses, kLpt2Addresses};
  for (int lpt = 0; lpt < 2; ++lpt) {
    if (port == all[lpt].data) return {lpt, ParallelRegister::Data};
    if (port == all[lpt].status) return {lpt, ParallelRegister::Status};
    if (port == all[lpt].control) return {lpt, ParallelRegister::Control};
  }
  return {};
}

int byte_count(std::uint32_t size) {
  if (size == hwportio::kSizeWord) return 2;
  if (size == hwportio::kSizeDword) return 4;
  // Any size other than word or dword counts as a single byte.
  return 1;
}

}  // namespace

PortIo::PortIo(std::string lpt1_device, std::string lpt2_device)
    : devices_{std::move(lpt1_device), std::move(lpt2_device)} {}

PortIo::~PortIo() { hwiostop(); }

bool PortIo::hwiostart() {
  // Starting again drops the ports of an earlier start, so a device that no longer opens is not
  // kept.
  hwiostop();
  for (int lpt = 0; lpt < 2; ++lpt) {
    if (devices_[lpt].empty() || !is_ppdev_device(devices_[lpt])) continue;
    Result<std::unique_ptr<PpdevPort>> port = PpdevPort::open(devices_[lpt]);
    // A port that cannot be opened or claimed is skipped; the layer counts as started once at
    // least one port came up.
    if (!port || !(*port)->claim()) continue;
    (*port)->release();
    ports_[lpt] = std::move(*port);
    started_ = true;
  }
  return started_;
}

void PortIo::hwiostop() {
  for (auto& port : ports_) port.reset();
  started_ = false;
}

// Does nothing here: access is gained per register through the claim in each read or write.
void PortIo::hwiosetiopm(bool) {}

std::uint8_t PortIo::read_byte_register(std::uint16_t port) {
  RegisterAt at = register_at(port);
  if (!started_ || at.lpt < 0 || !ports_[at.lpt]) return 0;
  PpdevPort& p = *ports_[at.lpt];
  if (!p.claim()) return 0;
  // A read that fails gives 0.
  std::uint8_t value = p.read(at.reg).value_or(0);
  p.release();
  return value;
}

void PortIo::write_byte_register(std::uint16_t port, std::uint8_t value) {
  RegisterAt at = register_at(port);
  if (!started_ || at.lpt < 0 || !ports_[at.lpt]) return;
  PpdevPort& p = *ports_[at.lpt];
  if (!p.claim()) return;
  p.write(at.reg, value);
  p.release();
}

std::uint32_t PortIo::hwioportread(std::uint16_t port, std::uint32_t size) {
  std::uint32_t value = 0;
  for (int i = 0; i < byte_count(size); ++i)
    value |= static_cast<std::uint32_t>(read_byte_register(static_cast<std::uint16_t>(port + i))) << (8 * i);
  return value;
}

void PortIo::hwioportwrite(std::uint16_t port, std::uint32_t size, std::uint32_t value) {
  for (int i = 0; i < byte_count(size); ++i)
    write_byte_register(static_cast<std::uint16_t>(port + i), static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace lbl
