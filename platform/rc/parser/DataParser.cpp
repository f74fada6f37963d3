// Raw data: RCDATA and integer-typed resources such as the dialog
// initialisation data (type 240), and the creation data of a control.
#include "platform/rc/parser/Parser.h"
#include "platform/rc/writers/ByteWriter.h"

namespace rc {

namespace {

// Dialog-initialisation data is a list of {id, message, 32-bit length, data}
// ending with a 0 control id; a script that breaks the list is refused here
// rather than by the program at run time.
bool isWellFormedDialogInit(const std::vector<uint8_t>& b, std::string& problem) {
    size_t pos = 0;
    auto word = [&](size_t at) { return static_cast<uint32_t>(b[at] | b[at + 1] << 8); };
    while (pos + 2 <= b.size()) {
        if (word(pos) == 0) {
            if (pos + 2 != b.size()) {
                problem = "data follows the end record (control id 0)";
                return false;
            }
            return true;
        }
        if (b.size() - pos < 8) {
            problem = "a record is cut short";
            return false;
        }
        uint32_t length = word(pos + 4) | word(pos + 6) << 16;
        if (length > b.size() - pos - 8) {
            problem = "a record's length runs past the end of the data";
            return false;
        }
        pos += 8 + length;
    }
    problem = "the data does not end with a record whose control id is 0";
    return false;
}

} // namespace

std::vector<uint8_t> Parser::parseDataItems(const char* what) {
    // Items are numbers (16 bits, or 32 with L) and strings (their bytes, no
    // terminator), separated by commas or just by spaces.
    ByteWriter out;
    while (!atEnd()) {
        const Token at = peek();
        if (at.is(TokenKind::EndOfInput))
            fail(at, std::string(what) + " is not closed with END");
        if (at.is(TokenKind::String)) {
            next();
            out.putBytes(std::vector<uint8_t>(at.text.begin(), at.text.end()));
        } else {
            Value v = parseExpression();
            if (v.isLong) {
                out.put32(v.value);
            } else {
                if (v.value > 0xFFFF && v.value < 0xFFFF8000u)
                    fail(at, "number does not fit in 16 bits; write it with L");
                out.put16(static_cast<uint16_t>(v.value));
            }
        }
        accept(TokenKind::Comma);
    }
    return out.take();
}

void Parser::parseRawData(const ResourceName& type, const ResourceName& name, const Location& where) {
    const uint16_t flags = parseMemoryOptions(memory::Default);
    expectBegin("the data");
    std::vector<uint8_t> bytes = parseDataItems("the data");
    expectEnd("the data");
    std::string problem;
    if (type.id == type::DialogInit && !isWellFormedDialogInit(bytes, problem))
        throw CompileError(where, "dialog-initialisation data: " + problem);
    addResource(type, name, flags, std::move(bytes), where);
}

} // namespace rc
