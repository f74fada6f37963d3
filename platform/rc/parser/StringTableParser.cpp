// STRINGTABLE statements. Strings are collected from every table of the
// script and written at the end as blocks of 16: string n lives in block
// (n >> 4) + 1 at place n & 15.
#include "platform/rc/parser/Parser.h"

namespace rc {

namespace {
constexpr size_t kMaxStringLength = 255;
}

void Parser::parseStringTable(const Location& where) {
    const uint16_t flags = parseMemoryOptions(memory::Default);
    expectBegin("the string table");
    while (!atEnd()) {
        const Token at = peek();
        if (at.is(TokenKind::EndOfInput))
            fail(at, "string table is not closed with END");
        const uint16_t id = parseWord("string id");
        accept(TokenKind::Comma);
        std::string text = parseString("the string");
        if (text.size() > kMaxStringLength)
            fail(at, "string " + std::to_string(id) + " is longer than 255 characters");
        // m_stringIds covers the whole script, so an id repeated in another table is caught here
        // before the earlier string could be overwritten.
        if (auto earlier = m_stringIds.find(id); earlier != m_stringIds.end())
            fail(at, "string " + std::to_string(id) + " is defined twice (first at line " +
                         std::to_string(earlier->second.line) + ")");
        m_stringIds[id] = at.where;

        // String 35 goes to block (35 >> 4) + 1 = 3 at place 35 & 15 = 3. The highest id, 65535,
        // gives block 4096, so the cast loses nothing.
        const uint16_t block = static_cast<uint16_t>((id >> 4) + 1);
        auto [it, inserted] = m_stringBlocks.try_emplace(block);
        // The table that first touches a block fixes its memory flags and location. A later table
        // with strings for the same block only adds them, and its own flags have no effect there.
        if (inserted) {
            it->second.memoryFlags = flags;
            it->second.where = where;
        }
        it->second.strings[id & 15] = std::move(text);
    }
    expectEnd("the string table");
}

void Parser::emitStringBlocks() {
    // The map is ordered by block number, so blocks come out ascending whatever the order of the
    // tables.
    for (auto& [block, pending] : m_stringBlocks)
        addResource(ResourceName::integer(type::String), ResourceName::integer(block), pending.memoryFlags,
                    writeStringBlock(pending.strings), pending.where);
}

} // namespace rc
