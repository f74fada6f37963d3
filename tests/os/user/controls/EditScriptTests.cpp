// An edit driven by a script as a tester drives a program: text put on
// the clipboard by "another program", typing, Ctrl+V, the dump, and `wait`
// blinking the caret at exactly its times.
#include "EditFixture.h"

#include "platform/host/script/ScriptParser.h"
#include "platform/host/script/ScriptRunner.h"
#include "platform/os/user/timer/Timers.h"

#include <sstream>

using namespace dlgtest;

namespace {

class EditScript : public EditFixture {
protected:
    // Runs the script to its end with a plain message loop; answers the
    // times of the caret's blinks.
    std::vector<uint32_t> run(const std::string& text, std::ostringstream& out) {
        host::Script script;
        std::string error;
        EXPECT_TRUE(host::ScriptParser::parse(text, "edit.script", script, error)) << error;
        host().setScript(std::make_unique<host::ScriptRunner>(std::move(script), out));
        std::vector<uint32_t> blinks;
        try {
            MSG msg;
            while (GetMessage(&msg, 0, 0, 0)) {
                if (msg.message == WM_SYSTIMER && msg.wParam == user::kCaretBlinkTimer)
                    blinks.push_back(host().now());
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        } catch (const host::ScriptExit&) {
        }
        return blinks;
    }
};

} // namespace

TEST_F(EditScript, AScriptTypesPastesAndBlinksTheCaretByItsClock) {
    HWND e = makeEdit(WS_BORDER | ES_AUTOHSCROLL, "");
    std::ostringstream out;
    std::vector<uint32_t> blinks = run(R"(
        clipboard-text "from elsewhere"
        type "ab "
        key Ctrl+V
        key Shift+Home
        dump
        wait 1060
        wait 529
        wait 1
    )",
                                       out);
    EXPECT_EQ(textOf(e), "ab from elsewhere");
    EXPECT_NE(out.str().find("text=\"ab from elsewhere\" selection=0-17\n"), std::string::npos) << out.str();
    const uint32_t blink = GetCaretBlinkTime();
    EXPECT_EQ(blinks, (std::vector<uint32_t>{blink, 2 * blink, 3 * blink}));
}
