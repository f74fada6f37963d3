// ACCELERATORS statements: "a", "^C" or a key code, the command, then options.
#include "platform/rc/model/Accelerator.h"
#include "platform/rc/parser/Parser.h"
#include "platform/rc/writers/AcceleratorWriter.h"

#include <cctype>

namespace rc {

// Each entry is read as key, command id, then options. A quoted key stays text until its options
// are known, because VIRTKEY changes the value it stands for. An empty table is refused; otherwise
// the list goes through writeAcceleratorTable to addResource.
void Parser::parseAccelerators(const ResourceName& name, const Location& where) {
    const uint16_t flags = parseMemoryOptions(memory::Default);
    const Token begin = peek();
    expectBegin("the accelerator table");
    std::vector<Accelerator> entries;
    while (!atEnd()) {
        const Token event = peek();
        if (event.is(TokenKind::EndOfInput))
            fail(event, "accelerator table is not closed with END");
        Accelerator entry;
        bool fromString = event.is(TokenKind::String);
        uint32_t key = 0;
        // The string is only stepped over here; event keeps its text for the conversion after the
        // options. A numeric key gets its value at once.
        if (fromString)
            next();
        else
            key = parseWord("key code");
        expectComma("the command id");
        entry.command = parseWord("command id");

        // ASCII sets no flag, since an entry without VirtKey is a character key already. It is
        // remembered only to refuse it together with VIRTKEY.
        bool ascii = false;
        while (accept(TokenKind::Comma)) {
            const Token option = next();
            if (option.isKeyword("VIRTKEY"))
                entry.flags |= accelflag::VirtKey;
            else if (option.isKeyword("ASCII"))
                ascii = true;
            else if (option.isKeyword("NOINVERT"))
                entry.flags |= accelflag::NoInvert;
            else if (option.isKeyword("SHIFT"))
                entry.flags |= accelflag::Shift;
            else if (option.isKeyword("CONTROL"))
                entry.flags |= accelflag::Control;
            else if (option.isKeyword("ALT"))
                entry.flags |= accelflag::Alt;
            else
                fail(option, "unknown accelerator option '" + option.text + "'");
        }
        const bool virtKey = entry.flags & accelflag::VirtKey;
        if (ascii && virtKey)
            fail(event, "an accelerator cannot be both ASCII and VIRTKEY");
        // ALT is left out of this test, so character keys may have it too.
        if (!virtKey && (entry.flags & (accelflag::Shift | accelflag::Control)))
            fail(event, "SHIFT and CONTROL apply only to VIRTKEY accelerators");

        if (fromString) {
            const std::string& s = event.text;
            if (s.size() == 2 && s[0] == '^') {
                if (virtKey)
                    fail(event, "a control character (\"^X\") cannot be a VIRTKEY accelerator");
                // "^c" and "^C" both give 'C' - 'A' + 1 = 3. The range test keeps the result
                // within 1 to 26.
                char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
                if (c < 'A' || c > 'Z')
                    fail(event, "\"^\" must be followed by a letter");
                key = static_cast<uint32_t>(c - 'A' + 1);
            } else if (s.size() == 1) {
                // Going through unsigned char keeps a byte such as 0xE9 at 233, where a signed
                // char would make it negative. "a" gives 0x61, or 0x41 with VIRTKEY.
                unsigned char c = static_cast<unsigned char>(s[0]);
                // A virtual key for a letter is its upper-case character.
                key = virtKey ? static_cast<uint32_t>(std::toupper(c)) : c;
            } else {
                fail(event, "an accelerator key is one character or \"^\" and a letter");
            }
        }
        entry.key = static_cast<uint16_t>(key);
        entries.push_back(entry);
    }
    if (entries.empty())
        fail(begin, "accelerator table has no entries");
    expectEnd("the accelerator table");
    addResource(ResourceName::integer(type::Accelerator), name, flags, writeAcceleratorTable(entries), where);
}

} // namespace rc
