// DIALOG statements: the header, its options and the control statements.
#include "platform/rc/BuiltinSymbols.h"
#include "platform/rc/parser/Parser.h"
#include "platform/rc/writers/DialogWriter.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace rc {

namespace {

// The starting style of every control, 0x50000000 in all; a script drops one of the bits with NOT.
constexpr uint32_t kChildVisible = 0x40000000 | 0x10000000; // WS_CHILD | WS_VISIBLE
constexpr uint32_t kGroup = 0x00020000;
constexpr uint32_t kTabStop = 0x00010000;
constexpr uint32_t kBorder = 0x00800000;
constexpr uint32_t kCaption = 0x00C00000;
constexpr uint32_t kDefaultDialogStyle = 0x80000000 | 0x00800000 | 0x00080000; // WS_POPUP | WS_BORDER | WS_SYSMENU
// The 16-bit template stores the number of controls, and the size of each control's creation data,
// in one byte.
constexpr size_t kMaxItems = 255;
constexpr size_t kMaxCreationData = 255;

// The order in which parseControl reads the operands. The id comes straight after any text, and
// only Generic puts the class and style before the rectangle.
enum class Operands {
    TextIdRect,     // text, id, x, y, cx, cy [, style]
    IdRect,         // id, x, y, cx, cy [, style]
    TextIdPosition, // text, id, x, y [, cx, cy [, style]]
    Generic,        // text, id, class, style, x, y, cx, cy
};

struct ControlKind {
    const char* keyword;
    Operands operands;
    uint8_t controlClass;
    uint32_t style; // added to WS_CHILD | WS_VISIBLE
};

// The low bits choose the variant within a class, and the k constants add to them: LTEXT ends up
// with 0x50000000 | 0x00020000 = 0x50020000. CONTROL has class 0 and no added style because its
// statement gives both.
constexpr ControlKind kControls[] = {
    {"LTEXT", Operands::TextIdRect, controlclass::Static, 0x0 | kGroup},
    {"CTEXT", Operands::TextIdRect, controlclass::Static, 0x1 | kGroup},
    {"RTEXT", Operands::TextIdRect, controlclass::Static, 0x2 | kGroup},
    {"PUSHBUTTON", Operands::TextIdRect, controlclass::Button, 0x0 | kTabStop},
    {"DEFPUSHBUTTON", Operands::TextIdRect, controlclass::Button, 0x1 | kTabStop},
    {"CHECKBOX", Operands::TextIdRect, controlclass::Button, 0x2 | kTabStop},
    {"AUTOCHECKBOX", Operands::TextIdRect, controlclass::Button, 0x3 | kTabStop},
    {"RADIOBUTTON", Operands::TextIdRect, controlclass::Button, 0x4 | kTabStop},
    {"GROUPBOX", Operands::TextIdRect, controlclass::Button, 0x7},
    {"AUTORADIOBUTTON", Operands::TextIdRect, controlclass::Button, 0x9 | kTabStop},
    {"EDITTEXT", Operands::IdRect, controlclass::Edit, 0x0 | kBorder | kTabStop},
    {"LISTBOX", Operands::IdRect, controlclass::ListBox, 0x1 | kBorder},
    {"COMBOBOX", Operands::IdRect, controlclass::ComboBox, 0x1 | kTabStop},
    {"SCROLLBAR", Operands::IdRect, controlclass::ScrollBar, 0x0},
    {"ICON", Operands::TextIdPosition, controlclass::Static, 0x3},
    {"CONTROL", Operands::Generic, 0, 0},
};

struct ClassName {
    const char* name;
    uint8_t value;
};

constexpr ClassName kClassNames[] = {
    {"button", controlclass::Button},   {"edit", controlclass::Edit},           {"static", controlclass::Static},
    {"listbox", controlclass::ListBox}, {"scrollbar", controlclass::ScrollBar}, {"combobox", controlclass::ComboBox},
};

// A reader takes a leading 0xFF as the ordinal form, and a leading 0x80 to
// 0x85 in a class as a predefined class, so such strings cannot be written.
void checkTemplateString(const Token& at, const std::string& s, bool isClass) {
    if (s.empty())
        return;
    // Where char is signed, the byte 0xFF reads as -1 and would never equal 0xFF without this
    // cast.
    const uint8_t first = static_cast<uint8_t>(s[0]);
    if (first == 0xFF || (isClass && first >= 0x80 && first <= 0x85))
        throw CompileError(at.where, "a template string cannot begin with the byte " + std::to_string(first));
}

const ControlKind* findControl(const Token& t) {
    for (const ControlKind& k : kControls)
        if (t.isKeyword(k.keyword))
            return &k;
    return nullptr;
}

// toupper is defined only for unsigned char values and EOF, so the lambda takes its argument as
// unsigned char; a negative char would be undefined behaviour.
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

} // namespace

// Reads the position and size, then the options, then one control per keyword until END. The style
// is settled only after all options are in, because CAPTION and FONT add bits to it and may stand
// before or after STYLE.
void Parser::parseDialog(const ResourceName& name, const Location& where) {
    DialogTemplate dialog;
    const uint16_t flags = parseMemoryOptions(memory::Default);
    dialog.x = parseCoordinate("dialog x");
    expectComma("the dialog's y");
    dialog.y = parseCoordinate("dialog y");
    expectComma("the dialog's width");
    dialog.cx = parseCoordinate("dialog width");
    expectComma("the dialog's height");
    dialog.cy = parseCoordinate("dialog height");

    // STYLE 0 is a valid choice, so a separate flag, not a zero style, tells whether the default
    // applies.
    bool styleGiven = false;
    parseDialogOptions(dialog, styleGiven);
    if (!styleGiven)
        dialog.style = kDefaultDialogStyle;
    // A caption adds its bits to a given style as well as to the default, which goes from
    // 0x80880000 to 0x80C80000.
    if (!dialog.caption.empty())
        dialog.style |= kCaption;
    // A template has font fields exactly when DS_SETFONT is set, so the bit and the FONT statement
    // must agree: FONT sets the bit, and the bit alone is refused.
    if (dialog.hasFont)
        dialog.style |= kDialogSetFont;
    else if (dialog.style & kDialogSetFont)
        throw CompileError(where, "the style has DS_SETFONT but the dialog has no FONT statement");

    expectBegin("the dialog's controls");
    while (!atEnd()) {
        const Token keyword = peek();
        if (keyword.is(TokenKind::EndOfInput))
            fail(keyword, "dialog is not closed with END");
        // Tested before the control is read, so the 255th is taken and the 256th refused.
        if (dialog.items.size() == kMaxItems)
            fail(keyword, "a dialog holds at most 255 controls");
        dialog.items.push_back(parseControl(keyword));
    }
    expectEnd("the dialog");
    addResource(ResourceName::integer(type::Dialog), name, flags, writeDialogTemplate(dialog), where);
}

// Options come in any order, and a repeated one replaces the earlier value; STYLE starts again
// from 0 each time. The first token that is not an option ends the loop and is left for
// expectBegin.
void Parser::parseDialogOptions(DialogTemplate& dialog, bool& styleGiven) {
    for (;;) {
        if (acceptKeyword("STYLE")) {
            dialog.style = parseStyle(0);
            styleGiven = true;
        } else if (acceptKeyword("EXSTYLE")) {
            dialog.exStyle = parseStyle(0);
        } else if (acceptKeyword("CAPTION")) {
            dialog.caption = parseString("the caption");
        } else if (acceptKeyword("FONT")) {
            dialog.pointSize = parseWord("font size");
            expectComma("the typeface");
            dialog.typeface = parseString("the typeface");
            dialog.hasFont = true;
        } else if (acceptKeyword("MENU")) {
            const Token t = peek();
            // A word in the built-in table is left for the last branch, which reads it as a
            // number. Other words and strings are put in upper case to match the names
            // parseResourceName makes.
            if (t.is(TokenKind::Identifier) && !builtinSymbol(t.text)) {
                next();
                dialog.menu = NameOrOrdinal::string(upper(t.text));
            } else if (t.is(TokenKind::String)) {
                next();
                dialog.menu = NameOrOrdinal::string(upper(t.text));
            } else {
                dialog.menu = NameOrOrdinal::number(parseWord("menu id"));
            }
        } else if (acceptKeyword("CLASS")) {
            if (peek().is(TokenKind::String)) {
                checkTemplateString(peek(), peek().text, false);
                dialog.className = NameOrOrdinal::string(next().text);
            } else
                dialog.className = NameOrOrdinal::number(parseWord("class id"));
        } else {
            return;
        }
    }
}

NameOrOrdinal Parser::parseTextOrOrdinal(const char* what) {
    if (peek().is(TokenKind::String))
        return NameOrOrdinal::string(next().text);
    // Without this test an unquoted word such as app would reach parseUnary and be reported as an
    // unknown symbol; here the message names both accepted forms.
    if (!atExpressionStart())
        fail(peek(), std::string("expected ") + what + " in quotes or a number, found '" + peek().text + "'");
    return NameOrOrdinal::number(parseWord(what));
}

// Steps past the keyword only once the table knows it, then reads the operands in the order its
// kind sets. The finished item has either a predefinedClass or a className, not both.
DialogItem Parser::parseControl(const Token& keyword) {
    const ControlKind* kind = findControl(keyword);
    if (!kind)
        fail(keyword, "unknown control statement '" + keyword.text + "'");
    next();

    DialogItem item;
    item.predefinedClass = kind->controlClass;
    uint32_t style = kChildVisible | kind->style;
    switch (kind->operands) {
    case Operands::TextIdRect:
        item.text = NameOrOrdinal::string(parseString("the control's text"));
        expectComma("the control id");
        break;
    case Operands::IdRect:
        item.text = NameOrOrdinal::string("");
        break;
    case Operands::TextIdPosition:
        item.text = parseTextOrOrdinal("the icon name");
        expectComma("the control id");
        break;
    case Operands::Generic:
        item.text = parseTextOrOrdinal("the control's text");
        expectComma("the control id");
        break;
    }
    if (!item.text.isOrdinal)
        checkTemplateString(keyword, item.text.text, false);
    item.id = parseWord("control id");

    if (kind->operands == Operands::Generic) {
        expectComma("the class name");
        const Token cls = next();
        if (!cls.is(TokenKind::String) && !cls.is(TokenKind::Identifier))
            fail(cls, "expected a class name, found '" + cls.text + "'");
        // A match leaves className empty. Without one predefinedClass is still 0, and the text
        // itself is checked and stored as the class.
        for (const ClassName& c : kClassNames)
            if (strcasecmp(c.name, cls.text.c_str()) == 0)
                item.predefinedClass = c.value;
        if (!item.predefinedClass) {
            if (cls.text.empty())
                fail(cls, "the class name is empty");
            checkTemplateString(cls, cls.text, true);
            item.className = cls.text;
        }
        expectComma("the style");
        style = parseStyle(style);
    }

    expectComma("x");
    item.x = parseCoordinate("x");
    expectComma("y");
    item.y = parseCoordinate("y");
    const bool sizeOptional = kind->operands == Operands::TextIdPosition;
    // ICON may stop after y, which leaves cx and cy at 0. A comma there commits the script to both
    // width and height, so a style can follow only when the size is given. The other kinds must
    // have the comma.
    if (!sizeOptional || accept(TokenKind::Comma)) {
        if (!sizeOptional)
            expectComma("the width");
        item.cx = parseCoordinate("width");
        expectComma("the height");
        item.cy = parseCoordinate("height");
    }
    if (kind->operands != Operands::Generic && accept(TokenKind::Comma))
        style = parseStyle(style);
    item.style = style;

    // Creation data for the control may follow in its own BEGIN ... END.
    if (atBegin()) {
        // The opening token is kept so that the size error points at the start of the data. The
        // limit counts bytes, not items: 1, 2L, "ab" takes 2 + 4 + 2 = 8.
        const Token at = next();
        item.creationData = parseDataItems("creation data");
        expectEnd("the creation data");
        if (item.creationData.size() > kMaxCreationData)
            fail(at, "creation data holds at most 255 bytes");
    }
    return item;
}

} // namespace rc
