// VERSIONINFO statements: the fixed part, then BLOCK and VALUE entries.
#include "platform/rc/parser/Parser.h"
#include "platform/rc/writers/ByteWriter.h"
#include "platform/rc/writers/VersionWriter.h"

namespace rc {

void Parser::parseVersionInfo(const ResourceName& name, const Location& where) {
    VersionInfo info;
    const uint16_t flags = parseMemoryOptions(memory::Default);
    // Takes one to four comma-separated words; those left out stay 0. "1,2,3,4" gives ms
    // 0x00010002 and ls 0x00030004, while "5" gives ms 0x00050000 and ls 0.
    auto parseVersion = [&](uint32_t& ms, uint32_t& ls) {
        uint16_t parts[4] = {0, 0, 0, 0};
        parts[0] = parseWord("version number");
        for (int i = 1; i < 4 && accept(TokenKind::Comma); ++i)
            parts[i] = parseWord("version number");
        ms = static_cast<uint32_t>(parts[0]) << 16 | parts[1];
        ls = static_cast<uint32_t>(parts[2]) << 16 | parts[3];
    };
    // The fixed entries may come in any order or be missing, and a repeated one replaces the
    // earlier value. The first token that is none of them ends the loop and must open the block
    // that parseVersionNodes reads.
    for (;;) {
        if (acceptKeyword("FILEVERSION"))
            parseVersion(info.fileVersionMS, info.fileVersionLS);
        else if (acceptKeyword("PRODUCTVERSION"))
            parseVersion(info.productVersionMS, info.productVersionLS);
        else if (acceptKeyword("FILEFLAGSMASK"))
            info.fileFlagsMask = parseExpression().value;
        else if (acceptKeyword("FILEFLAGS"))
            info.fileFlags = parseExpression().value;
        else if (acceptKeyword("FILEOS"))
            info.fileOS = parseExpression().value;
        else if (acceptKeyword("FILETYPE"))
            info.fileType = parseExpression().value;
        else if (acceptKeyword("FILESUBTYPE"))
            info.fileSubtype = parseExpression().value;
        else
            break;
    }
    info.children = parseVersionNodes();
    std::vector<uint8_t> bytes = writeVersionInfo(info);
    // A version block stores its length in a 16-bit field, so a larger one could not be described.
    if (bytes.size() > 0xFFFF)
        throw CompileError(where, "version block is larger than 65535 bytes");
    addResource(ResourceName::integer(type::Version), name, flags, std::move(bytes), where);
}

// Reads one BEGIN to END level and calls itself for the contents of each BLOCK, so the result is a
// tree in script order. The nesting count raised here is lowered again once END has been read.
std::vector<VersionNode> Parser::parseVersionNodes() {
    enterNesting(peek());
    expectBegin("the version block");
    std::vector<VersionNode> nodes;
    while (!atEnd()) {
        const Token t = next();
        VersionNode node;
        if (t.isKeyword("BLOCK")) {
            node.key = parseString("the block's name");
            node.children = parseVersionNodes();
        } else if (t.isKeyword("VALUE")) {
            node.key = parseString("the value's name");
            // A string value keeps its terminator; numbers are 16-bit words, or 32 bits with L.
            ByteWriter value;
            // Each item needs a comma before it, and all items of one VALUE are appended to the
            // same buffer. A VALUE with a name alone keeps an empty value.
            while (accept(TokenKind::Comma)) {
                if (peek().is(TokenKind::String)) {
                    value.putString(next().text);
                } else {
                    const Token at = peek();
                    Value v = parseExpression();
                    if (v.isLong) {
                        value.put32(v.value);
                    } else {
                        // Negative numbers arrive wrapped to 32 bits, so both ends of the range
                        // are allowed: 0xFFFFFFFF (-1) is stored as 0xFFFF and 0xFFFF8000 (-32768)
                        // as 0x8000, but 0x10000 and 0xFFFF7FFF (-32769) are refused.
                        if (v.value > 0xFFFF && v.value < 0xFFFF8000u)
                            fail(at, "value does not fit in 16 bits; write it with L");
                        value.put16(static_cast<uint16_t>(v.value));
                    }
                }
            }
            node.value = value.take();
        } else if (t.is(TokenKind::EndOfInput)) {
            // Reported apart from the general case below, so that a missing END is named as the
            // cause.
            fail(t, "version block is not closed with END");
        } else {
            fail(t, "expected BLOCK or VALUE, found '" + t.text + "'");
        }
        nodes.push_back(std::move(node));
    }
    expectEnd("the version block");
    leaveNesting();
    return nodes;
}

} // namespace rc
