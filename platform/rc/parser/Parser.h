// Reads the preprocessed tokens of a script statement by statement and writes
// every resource in the platform's binary format. Each statement kind has its
// own source file (DialogParser.cpp, MenuParser.cpp, ...).
#pragma once

#include "platform/rc/lexer/Token.h"
#include "platform/rc/model/CompiledModule.h"
#include "platform/rc/model/DialogTemplate.h"
#include "platform/rc/model/MenuItem.h"
#include "platform/rc/model/VersionInfo.h"
#include "platform/rc/writers/StringTableWriter.h"

#include <filesystem>
#include <map>
#include <vector>

namespace rc {

class Parser {
public:
    Parser(std::vector<Token> tokens, std::vector<std::filesystem::path> searchDirs);

    // Parses every statement; the module's dependencies list the image files read.
    CompiledModule parse();

private:
    struct Value {
        uint32_t value = 0;
        bool isLong = false;
    };
    struct PendingStringBlock {
        StringBlock strings;
        uint16_t memoryFlags = 0;
        Location where;
    };

    // Token cursor.
    const Token& peek(size_t ahead = 0) const;
    Token next();
    bool accept(TokenKind kind);
    bool acceptKeyword(const char* keyword);
    void expect(TokenKind kind, const char* what);
    [[noreturn]] void fail(const Token& at, const std::string& what) const;
    bool atBegin() const;
    bool atEnd() const;
    void expectBegin(const char* what);
    void expectEnd(const char* what);

    // Constant expressions (Expression.cpp).
    Value parseExpression();
    Value parseAnd();
    Value parseAdditive();
    Value parseUnary();
    uint32_t parseStyle(uint32_t base);
    uint16_t parseWord(const char* what);
    int16_t parseCoordinate(const char* what);
    bool atExpressionStart() const;

    // Shared pieces of statements (Parser.cpp).
    void parseStatement();
    ResourceName parseResourceName();
    uint16_t parseMemoryOptions(uint16_t flags);
    std::string parseString(const char* what);
    void expectComma(const char* before);
    void addResource(ResourceName type, ResourceName name, uint16_t flags, std::vector<uint8_t> bytes,
                     const Location& where);
    std::filesystem::path findFile(const std::string& name, const Location& where) const;

    // One function per statement kind.
    void parseDialog(const ResourceName& name, const Location& where);
    void parseDialogOptions(DialogTemplate& dialog, bool& styleGiven);
    DialogItem parseControl(const Token& keyword);
    NameOrOrdinal parseTextOrOrdinal(const char* what);
    void parseMenu(const ResourceName& name, const Location& where);
    std::vector<MenuItem> parseMenuItems(const char* owner);
    uint16_t parseMenuOptions();
    void parseAccelerators(const ResourceName& name, const Location& where);
    void parseStringTable(const Location& where);
    void emitStringBlocks();
    void parseVersionInfo(const ResourceName& name, const Location& where);
    std::vector<VersionNode> parseVersionNodes();
    void parseRawData(const ResourceName& type, const ResourceName& name, const Location& where);
    std::vector<uint8_t> parseDataItems(const char* what);
    void parseImage(uint16_t kind, const ResourceName& name, const Location& where);

    // Expressions, menus and version blocks nest; a bound (Limits.h) keeps a broken script from exhausting the stack.
    void enterNesting(const Token& at);
    void leaveNesting() { --m_nesting; }

    std::vector<Token> m_tokens;
    size_t m_pos = 0;
    int m_nesting = 0;
    std::vector<std::filesystem::path> m_searchDirs;
    CompiledModule m_module;
    std::map<uint16_t, PendingStringBlock> m_stringBlocks;
    std::map<uint16_t, Location> m_stringIds;
    uint16_t m_nextIconImage = 1;
    uint16_t m_nextCursorImage = 1;
};

} // namespace rc
