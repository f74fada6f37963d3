// A parsed script: one command per line of the file, in order.
#pragma once

#include "platform/host/Host.h"
#include "platform/host/script/KeyNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct ScriptCommand {
    enum class Kind {
        Move,
        Down,
        Up,
        Click,
        DoubleClick,
        Drag,
        Key,
        KeyDown,
        KeyUp,
        Type,
        Wait,
        Shot,
        Dump,
        Drop,
        ClipboardText,
        Show,
        Close,
        Quit,
    };

    Kind kind = Kind::Quit;
    int line = 0;
    // The quoted window name of move, click, dblclick, show and close, in
    // code page 1252; empty when the command gives coordinates.
    std::optional<std::string> window;
    int x = 0, y = 0, x2 = 0, y2 = 0;
    MouseButton button = MouseButton::Left;
    KeyStroke key;
    // type and clipboard-text: the text (code page 1252); shot and dump: the
    // file (empty for a dump to standard output); show: the state.
    std::string text;
    std::vector<std::string> paths; // drop
    uint32_t milliseconds = 0;      // wait
};

struct Script {
    std::string fileName;
    std::vector<ScriptCommand> commands;
};

} // namespace host
