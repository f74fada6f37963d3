// A host with a settable clock that records beeps: all the kernel asks of one.
#pragma once

#include "platform/host/Host.h"

#include <vector>

class FakeHost : public host::Host {
public:
    uint32_t clock = 0;
    std::vector<unsigned> beeps;

    host::Surface& screen() override { return surface_; }
    void setSystemPalette(const host::PaletteEntry*, int) override {}
    void present(const host::Rect&) override {}
    uint32_t now() override { return clock; }
    bool waitEvent(host::Event&, uint32_t) override { return false; }
    void setCursor(const uint32_t*, int, int, int, int) override {}
    void beep(unsigned type) override { beeps.push_back(type); }
    bool clipboardText(std::string&) override { return false; }
    void setClipboardText(const std::string&) override {}

private:
    host::Surface surface_;
};
