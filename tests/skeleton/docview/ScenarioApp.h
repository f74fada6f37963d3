// The program's own application class with what a scenario needs that the
// user's screen does not show: answers for the file-name prompt (the file
// dialog's place, so that a scenario names its files without driving the
// dialog), a record of the prompts asked, and the lock-key indicators of the
// status bar as they were after each idle update.
//
// Made on the test's stack before runScript, it is the application the run
// starts (the last one made); the program's theApp is current again once it
// is gone.
#pragma once

#include "platform/framework/afxwin.h"
#include "platform/os/windows.h"

#include <deque>
#include <string>
#include <vector>

namespace skeletontest {

struct FilePrompt {
    bool open; // the open dialog's place, else the save dialog's
    std::string startName;
    std::string defaultExt; // the extension of the prompt's document type
};

// A window as it was being made: its class, its id (a child's), the class
// of its parent, and whether its top-level window was on the screen then.
struct MadeWindow {
    std::string className;
    int id = 0;
    std::string parentClass;
    bool topLevelVisible = false;
};

template <class TApp> class ScenarioApp : public TApp {
public:
    // Names, in the Windows directory, for the next prompts; an empty name
    // answers "cancelled", and so does a prompt once the names have run out.
    std::deque<std::string> fileNames;
    std::vector<FilePrompt> prompts;
    // The indicators of the lock keys that were on ("CAP NUM SCRL"), each
    // time they changed.
    std::vector<std::string> indicatorStates;
    // Every window made while the program ran.
    static inline std::vector<MadeWindow> madeWindows;
    // The child window id whose windows the platform refuses to make, as when
    // memory runs out (0: none); the run clears it.
    static inline int refusedWindowId = 0;

    static std::string windowsDirectory() {
        char directory[260] = {};
        ::GetWindowsDirectory(directory, (INT)sizeof(directory));
        return directory;
    }

    BOOL InitInstance() override {
        madeWindows.clear();
        s_hook = ::SetWindowsHookEx(WH_CBT, RecordMadeWindow, 0, 0);
        return Start();
    }

    // The program's start; a test may start it otherwise.
    virtual BOOL Start() { return TApp::InitInstance(); }

    int ExitInstance() override {
        ::UnhookWindowsHookEx(s_hook);
        refusedWindowId = 0;
        return TApp::ExitInstance();
    }

    BOOL DoPromptFileName(CString& fileName, UINT, BOOL bOpenFileDialog, CDocTemplate* pTemplate) override {
        CString defaultExt;
        if (pTemplate)
            pTemplate->GetDocString(defaultExt, CDocTemplate::filterExt);
        prompts.push_back({bOpenFileDialog != FALSE, std::string((LPCSTR)fileName), std::string((LPCSTR)defaultExt)});
        if (fileNames.empty())
            return FALSE;
        const std::string name = fileNames.front();
        fileNames.pop_front();
        if (name.empty())
            return FALSE;
        fileName = (windowsDirectory() + "/" + name).c_str();
        return TRUE;
    }

    BOOL OnIdle(LONG lCount) override {
        const BOOL bMore = TApp::OnIdle(lCount);
        if (lCount == 0)
            RecordIndicators();
        return bMore;
    }

private:
    static inline HHOOK s_hook = 0;

    static std::string classOf(HWND hWnd) {
        char name[64] = {};
        ::GetClassName(hWnd, name, (INT)sizeof(name));
        return name;
    }

    static LRESULT RecordMadeWindow(INT code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND) {
            const CREATESTRUCT* lpcs = user::pointerFromParam<CBT_CREATEWND>(lParam)->lpcs;
            MadeWindow made;
            made.className = classOf((HWND)wParam);
            made.id = (lpcs->style & WS_CHILD) ? (int)(UINT)lpcs->hMenu : 0;
            if (HWND hWndTop = lpcs->hwndParent) {
                made.parentClass = classOf(hWndTop);
                while (::GetParent(hWndTop))
                    hWndTop = ::GetParent(hWndTop);
                made.topLevelVisible = ::IsWindowVisible(hWndTop) != FALSE;
            }
            madeWindows.push_back(made);
            if (refusedWindowId && made.id == refusedWindowId)
                return 1;
        }
        return ::CallNextHookEx(s_hook, code, wParam, lParam);
    }

    void RecordIndicators() {
        CWnd* pMain = this->m_pMainWnd;
        CWnd* pBar = pMain ? pMain->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE) : nullptr;
        if (!pBar || !pBar->IsKindOf(RUNTIME_CLASS(CStatusBar)))
            return;
        auto* pStatusBar = static_cast<CStatusBar*>(pBar);
        std::string state;
        const struct {
            UINT nID;
            const char* name;
        } indicators[] = {{ID_INDICATOR_CAPS, "CAP"}, {ID_INDICATOR_NUM, "NUM"}, {ID_INDICATOR_SCRL, "SCRL"}};
        for (const auto& indicator : indicators) {
            const int nIndex = pStatusBar->CommandToIndex(indicator.nID);
            if (nIndex < 0)
                continue;
            UINT nID = 0, nStyle = 0;
            int cxWidth = 0;
            pStatusBar->GetPaneInfo(nIndex, nID, nStyle, cxWidth);
            if (!(nStyle & SBPS_DISABLED))
                state += state.empty() ? indicator.name : std::string(" ") + indicator.name;
        }
        if (indicatorStates.empty() || indicatorStates.back() != state)
            indicatorStates.push_back(state);
    }
};

} // namespace skeletontest
