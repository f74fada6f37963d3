// Feeds arbitrary text to the script parser: it must answer a command list
// or a short, printable message naming a line, and never read out of bounds.
#include "platform/host/script/ScriptParser.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    host::Script script;
    std::string error;
    const bool parsed = host::ScriptParser::parse(text, "fuzz", script, error);
    if (!parsed && error.rfind("fuzz:", 0) != 0)
        std::abort();
    // A message quotes a short excerpt of the input, control bytes escaped,
    // so it stays short and shows on a terminal as it is.
    if (error.size() > 512)
        std::abort();
    for (const char c : error) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            std::abort();
    }
    for (const host::ScriptCommand& command : script.commands) {
        if (command.line < 1 || command.milliseconds > host::ScriptParser::maxWait)
            std::abort();
    }
    return 0;
}
