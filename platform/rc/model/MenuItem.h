// One item of a menu; a popup holds its own items.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

namespace menuflag {
constexpr uint16_t Grayed = 0x0001;
constexpr uint16_t Inactive = 0x0002;
constexpr uint16_t Checked = 0x0008;
constexpr uint16_t Popup = 0x0010;
constexpr uint16_t MenuBarBreak = 0x0020;
constexpr uint16_t MenuBreak = 0x0040;
constexpr uint16_t End = 0x0080;
constexpr uint16_t Help = 0x4000;
} // namespace menuflag

struct MenuItem {
    uint16_t flags = 0;
    uint16_t id = 0;
    std::string text;
    std::vector<MenuItem> children; // only for popups
};

} // namespace rc
