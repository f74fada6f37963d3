// A started kernel and graphics layer on a small headless screen
// (PlatformTest without the window manager).
#pragma once

#include "platform/host/headless/HeadlessHost.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/kernel/internal.h"
#include "tests/support/PlatformTest.h"

#include <gtest/gtest.h>

#include <memory>

class GdiFixture : public sixteen::testing::PlatformTest {
protected:
    // Starts afresh with the kernel and the graphics layer on a screen of
    // this format and size.
    void startWith(host::PixelFormat format, int width = 64, int height = 48) {
        screenDC_ = 0;
        sixteen::testing::PlatformSetup setup;
        setup.width = width;
        setup.height = height;
        setup.format = format;
        setup.layers = sixteen::PlatformLayers::Graphics;
        startPlatform(setup);
    }
    void SetUp() override { startWith(host::PixelFormat::Rgb32); }

    // A memory DC holding a new bitmap of the screen's format (or
    // monochrome), filled white; the bitmap is deselected and freed by
    // release().
    HDC memoryDC(int width, int height, bool mono = false) {
        HDC dc = CreateCompatibleDC(0);
        HBITMAP bitmap =
            mono ? CreateBitmap(width, height, 1, 1, nullptr) : CreateCompatibleBitmap(screen(), width, height);
        old_ = SelectObject(dc, bitmap);
        RECT all{0, 0, static_cast<INT>(width), static_cast<INT>(height)};
        FillRect(dc, &all, GetStockObject(WHITE_BRUSH));
        return dc;
    }
    void release(HDC dc) {
        HBITMAP bitmap = SelectObject(dc, old_);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    // A screen DC over the whole screen.
    HDC screen() {
        if (!screenDC_) {
            const host::Surface& s = host_->screen();
            screenDC_ = gdi::openScreenDC(0, POINT{0, 0}, gdi::Region(gdi::IntRect{0, 0, s.width, s.height}));
        }
        return screenDC_;
    }

    HDC screenDC_ = 0;
    HGDIOBJ old_ = 0;
};
