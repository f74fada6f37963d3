// A framework window to make controls in, for the tests of the control
// classes.
#pragma once

#include "tests/framework/FrameworkFixture.h"

#include <string>

namespace fwtest {

class ControlFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, 0, 0));
    }
    void TearDown() override {
        if (m_parent.m_hWnd)
            m_parent.DestroyWindow();
        FrameworkFixture::TearDown();
    }

    static std::string textOf(HWND hWnd) {
        char text[256] = {};
        ::GetWindowText(hWnd, text, (INT)sizeof text);
        return text;
    }

    CWnd m_parent;
};

} // namespace fwtest
