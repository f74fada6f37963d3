// One entry of an accelerator table.
#pragma once

#include <cstdint>

namespace rc {

namespace accelflag {
constexpr uint8_t VirtKey = 0x01;
constexpr uint8_t NoInvert = 0x02;
constexpr uint8_t Shift = 0x04;
constexpr uint8_t Control = 0x08;
constexpr uint8_t Alt = 0x10;
constexpr uint8_t Last = 0x80;
} // namespace accelflag

struct Accelerator {
    uint8_t flags = 0;
    uint16_t key = 0;
    uint16_t command = 0;
};

} // namespace rc
