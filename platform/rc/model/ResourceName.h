// A resource type or name: an integer (id != 0) or an upper-case string.
#pragma once

#include <cstdint>
#include <string>

namespace rc {

struct ResourceName {
    uint16_t id = 0;
    std::string name;

    static ResourceName integer(uint16_t id) { return {id, {}}; }
    bool operator==(const ResourceName&) const = default;
    auto operator<=>(const ResourceName&) const = default;
    std::string describe() const { return id ? std::to_string(id) : name; }
};

// The integer resource types the compiler writes.
namespace type {
constexpr uint16_t Cursor = 1;
constexpr uint16_t Bitmap = 2;
constexpr uint16_t Icon = 3;
constexpr uint16_t Menu = 4;
constexpr uint16_t Dialog = 5;
constexpr uint16_t String = 6;
constexpr uint16_t Accelerator = 9;
constexpr uint16_t RawData = 10;
constexpr uint16_t GroupCursor = 12;
constexpr uint16_t GroupIcon = 14;
constexpr uint16_t Version = 16;
constexpr uint16_t DialogInit = 240;
} // namespace type

// Load and memory options, as the script's PRELOAD, MOVEABLE, ... set them.
namespace memory {
constexpr uint16_t Moveable = 0x0010;
constexpr uint16_t Pure = 0x0020;
constexpr uint16_t Preload = 0x0040;
constexpr uint16_t Discardable = 0x1000;
// Without options a resource is moveable and pure; icons and cursors may also be discarded.
constexpr uint16_t Default = Moveable | Pure;
constexpr uint16_t DefaultImage = Moveable | Pure | Discardable;
} // namespace memory

} // namespace rc
