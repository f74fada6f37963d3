// The whole platform on the headless host, with the framework started for a
// test application of the test's own.
#pragma once

#include "platform/framework/afxwin.h"
#include "platform/host/headless/HeadlessHost.h"
#include "tests/framework/FrameworkTestIds.h"
#include "tests/support/PlatformTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fwtest {

class TestApp : public CWinApp {
public:
    TestApp() : CWinApp(nullptr) {}
};

// Host input and pump() come from PlatformTest.
class FrameworkFixture : public sixteen::testing::PlatformTest {
protected:
    sixteen::testing::PlatformSetup platformSetup() const override;
    void SetUp() override;
    void TearDown() override;

    // The texts of the windows created from now on (a message box's text among them).
    void recordCreatedWindows();
    const std::vector<std::string>& createdWindowTexts() const;
    bool created(const std::string& text) const;

    std::string profilePath() const { return windowsDirectory() + "/framework_tests.INI"; }

    std::unique_ptr<TestApp> m_app;
};

} // namespace fwtest
