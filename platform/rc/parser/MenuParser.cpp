// MENU statements: POPUP and MENUITEM, nested to any depth.
#include "platform/rc/parser/Parser.h"
#include "platform/rc/writers/MenuWriter.h"

namespace rc {

namespace {

struct MenuOption {
    const char* keyword;
    uint16_t flag;
};

// Popup and End have no keyword here; parseMenuItems adds Popup itself.
constexpr MenuOption kMenuOptions[] = {
    {"GRAYED", menuflag::Grayed},       {"INACTIVE", menuflag::Inactive},
    {"CHECKED", menuflag::Checked},     {"MENUBARBREAK", menuflag::MenuBarBreak},
    {"MENUBREAK", menuflag::MenuBreak}, {"HELP", menuflag::Help},
};

const MenuOption* findOption(const Token& t) {
    for (const MenuOption& o : kMenuOptions)
        if (t.isKeyword(o.keyword))
            return &o;
    return nullptr;
}

} // namespace

void Parser::parseMenu(const ResourceName& name, const Location& where) {
    const uint16_t flags = parseMemoryOptions(memory::Default);
    std::vector<MenuItem> items = parseMenuItems("the menu");
    addResource(ResourceName::integer(type::Menu), name, flags, writeMenuTemplate(items), where);
}

// Options follow an item, separated by commas or by spaces.
uint16_t Parser::parseMenuOptions() {
    uint16_t flags = 0;
    for (;;) {
        // The comma is taken only after a look at the token behind it. If that is not an option,
        // the comma is stepped over so that the error points at the wrong word.
        if (peek().is(TokenKind::Comma) && findOption(peek(1))) {
            next();
        } else if (peek().is(TokenKind::Comma)) {
            next();
            fail(peek(), "unknown menu option '" + peek().text + "'");
        }
        const MenuOption* option = findOption(peek());
        if (!option)
            return flags;
        next();
        flags |= option->flag;
    }
}

// Calls itself for each popup, with the depth bounded by enterNesting, whose counter expressions
// use too. The owner text serves only the messages. A menu or popup without items is refused.
std::vector<MenuItem> Parser::parseMenuItems(const char* owner) {
    const Token begin = peek();
    expectBegin(owner);
    enterNesting(begin);
    std::vector<MenuItem> items;
    while (!atEnd()) {
        const Token t = next();
        MenuItem item;
        if (t.isKeyword("MENUITEM")) {
            if (acceptKeyword("SEPARATOR")) {
                // A separator is a default item: no text, id 0, flags 0. No options are read for
                // it, so a word such as GRAYED after it is refused as neither MENUITEM nor POPUP.
                items.push_back(item);
                continue;
            }
            item.text = parseString("the item's text");
            expectComma("the command id");
            item.id = parseWord("command id");
            item.flags = parseMenuOptions();
        } else if (t.isKeyword("POPUP")) {
            item.text = parseString("the popup's text");
            // The options stand between the text and BEGIN, so they are read before the children.
            // GRAYED gives 0x0001 | 0x0010 = 0x0011.
            item.flags = static_cast<uint16_t>(parseMenuOptions() | menuflag::Popup);
            item.children = parseMenuItems("the popup");
        } else if (t.is(TokenKind::EndOfInput)) {
            fail(t, std::string(owner) + " is not closed with END");
        } else {
            fail(t, "expected MENUITEM or POPUP, found '" + t.text + "'");
        }
        items.push_back(std::move(item));
    }
    if (items.empty())
        fail(begin, std::string(owner) + " has no items");
    expectEnd(owner);
    leaveNesting();
    return items;
}

} // namespace rc
