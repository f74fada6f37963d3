// The whole platform on the headless host, with the framework started for a
// test application of the test's own.
#pragma once

#include "platform/framework/afxwin.h"
#include "platform/host/headless/HeadlessHost.h"
#include "tests/framework/FrameworkTestIds.h"
#include "tests/support/PlatformTest.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace fwtest {

// What the command handlers of the test classes ran, in order.
std::vector<std::string>& commandLog();

class TestApp : public CWinApp {
public:
    TestApp() : CWinApp(nullptr) {}

    // The names the file prompt answers, one per prompt; none left: the
    // user cancels. What each prompt was asked is kept.
    std::deque<std::string> fileNameAnswers;
    struct Prompt {
        std::string startName;
        BOOL bOpen;
    };
    std::vector<Prompt> prompts;

    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, BOOL bOpenFileDialog, CDocTemplate* pTemplate) override;

    void OnTestApp() { commandLog().push_back("app"); }
    void OnTestAll() { commandLog().push_back("app all"); }

    DECLARE_MESSAGE_MAP()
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
