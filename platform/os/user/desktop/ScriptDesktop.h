// The host::Desktop of the window manager: what the script runner asks.
#pragma once

#include "platform/os/private.h"

#include "platform/host/Host.h"

namespace user {

class ScriptDesktop final : public host::Desktop {
public:
    ScriptDesktop() = default;
    // Stops being the host's desktop.
    ~ScriptDesktop() override;
    ScriptDesktop(const ScriptDesktop&) = delete;
    ScriptDesktop& operator=(const ScriptDesktop&) = delete;

    bool findWindow(const std::string& name, host::Rect& screenRect) override;
    std::string dump() override;
    bool showWindow(const std::string& name, const std::string& state) override;
    bool closeWindow(const std::string& name) override;
};

} // namespace user
