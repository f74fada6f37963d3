// A graphics object the window manager makes on first use and keeps for its
// run (the icon titles' font, the halftone brush of drag outlines): the
// system's own, so the leak report leaves it out, deleted with the state.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

namespace user {

class KeptObject {
public:
    KeptObject() = default;
    ~KeptObject();
    KeptObject(const KeptObject&) = delete;
    KeptObject& operator=(const KeptObject&) = delete;

    // The object, made by make() the first time; 0 while it cannot be made
    // (no handle left), and make() is tried again on the next call.
    HGDIOBJ get(HGDIOBJ (*make)());

private:
    HGDIOBJ object_ = 0;
};

} // namespace user
