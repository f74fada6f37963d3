/*
 * Checks the two halves of key handling in scripts: parseKeyName turns a written name into a
 * KeyStroke, and keyStrokeText turns a KeyStroke into the characters it types. Both tests are
 * tables of plain values with no shared state, so a new key or rule needs only a new row.
 */
#include "platform/host/VirtualKeys.h"
#include "platform/host/script/KeyNames.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// Names match in either case, and the order of prefixes does not matter. The stroke's flags after
// the key stand for Ctrl, Shift and Alt in that order, so {VK_F4, false, false, true} is Alt+F4.
TEST(KeyNames, MapsNamesAndPrefixesToVirtualKeys) {
    const struct {
        const char* name;
        KeyStroke stroke;
    } cases[] = {
        {"Enter", {VK_RETURN}},
        {"escape", {VK_ESCAPE}},
        {"Tab", {VK_TAB}},
        {"Space", {VK_SPACE}},
        {"Backspace", {VK_BACK}},
        {"Delete", {VK_DELETE}},
        {"Insert", {VK_INSERT}},
        {"Home", {VK_HOME}},
        {"End", {VK_END}},
        {"Up", {VK_UP}},
        {"Down", {VK_DOWN}},
        {"Left", {VK_LEFT}},
        {"Right", {VK_RIGHT}},
        {"PageUp", {VK_PRIOR}},
        {"PageDown", {VK_NEXT}},
        {"F1", {VK_F1}},
        {"f12", {VK_F12}},
        {"CapsLock", {VK_CAPITAL}},
        {"NumLock", {VK_NUMLOCK}},
        {"ScrollLock", {VK_SCROLL}},
        {"a", {'A'}},
        {"Z", {'Z'}},
        {"7", {'7'}},
        {"Ctrl+c", {'C', true}},
        {"Shift+Tab", {VK_TAB, false, true}},
        {"Alt+F4", {VK_F4, false, false, true}},
        {"alt+ctrl+shift+Delete", {VK_DELETE, true, true, true}},
        // The modifiers pressed alone, and one modifier held with another.
        {"Alt", {VK_MENU}},
        {"ctrl", {VK_CONTROL}},
        {"SHIFT", {VK_SHIFT}},
        {"Ctrl+Alt", {VK_MENU, true}},
        {"Shift+Ctrl", {VK_CONTROL, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stroke = parseKeyName(c.name);
        ASSERT_TRUE(stroke.has_value());
        EXPECT_EQ(*stroke, c.stroke);
    }
    // F0 and F13 lie just outside F1 to F12. A modifier may not be repeated, even with another
    // between, and a key such as Enter cannot serve as a prefix.
    for (const char* bad :
         {"", "Ctrl+", "Alt+Alt", "Ctrl+Shift+Ctrl", "F0", "F13", "ab", "+", "Shift+Shift", "Win+a", "Enter+a", "é"})
        EXPECT_FALSE(parseKeyName(bad).has_value()) << bad;
}

// Caps Lock reverses Shift for letters only: with both on, A types "a" but 0 still types ")". Ctrl
// suppresses the text, while Alt leaves it.
TEST(KeyNames, TypesWhatAUsKeyboardWouldType) {
    const struct {
        KeyStroke stroke;
        bool capsLock;
        const char* text;
    } cases[] = {
        {{'A'}, false, "a"},
        {{'A', false, true}, false, "A"},
        {{'A'}, true, "A"},
        {{'A', false, true}, true, "a"},
        {{'A', true}, false, ""},
        {{'A', false, false, true}, false, "a"},
        {{'1'}, false, "1"},
        {{'1', false, true}, false, "!"},
        {{'0', false, true}, true, ")"},
        {{VK_SPACE}, false, " "},
        {{VK_RETURN}, false, ""},
        {{VK_TAB}, false, ""},
        {{VK_ESCAPE}, false, ""},
        {{VK_F1}, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyStrokeText(c.stroke, c.capsLock), c.text) << c.stroke.virtualKey << " caps " << c.capsLock;
}

} // namespace
} // namespace host
