// The whole platform on the headless host, with the framework started for a
// test application of the test's own.
#pragma once

#include "platform/framework/afxwin.h"
#include "platform/host/headless/HeadlessHost.h"
#include "tests/framework/FrameworkTestIds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fwtest {

class TestApp : public CWinApp {
public:
    TestApp() : CWinApp(nullptr) {}
};

class FrameworkFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Host input, taken when the platform next waits.
    void press(uint16_t vk);
    // Dispatches what is queued without waiting.
    void pump();

    // The texts of the windows created from now on (a message box's text among them).
    void recordCreatedWindows();
    const std::vector<std::string>& createdWindowTexts() const;
    bool created(const std::string& text) const;

    std::string windowsDirectory() const { return m_windir; }
    std::string profilePath() const { return m_windir + "/framework_tests.INI"; }
    host::HeadlessHost& host() { return *m_host; }

    std::unique_ptr<TestApp> m_app;

private:
    std::unique_ptr<host::HeadlessHost> m_host;
    std::string m_windir;
};

} // namespace fwtest
