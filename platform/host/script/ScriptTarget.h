// What the script runner needs of the host it drives.
#pragma once

#include "platform/host/Host.h"

#include <cstdint>
#include <string>

namespace host {

class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;

    virtual Host& scriptHost() = 0;
    // Queue input as if the user made it; the host delivers it in order.
    virtual void queueEvent(const Event& event) = 0;
    // `wait MS`: let that much time pass before the next command.
    virtual void beginWait(uint32_t milliseconds) = 0;
    virtual bool saveScreenshot(const std::string& path, std::string& error) = 0;
    // Where the mouse is, counting the moves queued so far.
    virtual void mousePosition(int& x, int& y) = 0;
};

} // namespace host
