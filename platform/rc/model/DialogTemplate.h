// A dialog as the script describes it, before it is written as a template.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

// A name in a template: a string, or 0xFF and a 16-bit number.
struct NameOrOrdinal {
    bool isOrdinal = false;
    uint16_t ordinal = 0;
    std::string text;

    static NameOrOrdinal string(std::string s) { return {false, 0, std::move(s)}; }
    static NameOrOrdinal number(uint16_t n) { return {true, n, {}}; }
};

// The predefined control classes of a template, written as one byte.
namespace controlclass {
constexpr uint8_t Button = 0x80;
constexpr uint8_t Edit = 0x81;
constexpr uint8_t Static = 0x82;
constexpr uint8_t ListBox = 0x83;
constexpr uint8_t ScrollBar = 0x84;
constexpr uint8_t ComboBox = 0x85;
} // namespace controlclass

struct DialogItem {
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    uint16_t id = 0;
    uint32_t style = 0;
    uint8_t predefinedClass = 0; // one of controlclass, or 0 when className is used
    std::string className;
    NameOrOrdinal text;
    std::vector<uint8_t> creationData;
};

struct DialogTemplate {
    uint32_t style = 0;
    uint32_t exStyle = 0; // accepted for scripts that give it; the 16-bit template has no field for it
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    NameOrOrdinal menu;
    NameOrOrdinal className;
    std::string caption;
    bool hasFont = false;
    uint16_t pointSize = 0;
    std::string typeface;
    std::vector<DialogItem> items;
};

} // namespace rc
