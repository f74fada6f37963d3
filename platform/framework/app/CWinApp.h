// The application object: the program's one instance of a CWinApp class.
//
// Its constructor makes it the framework's current application. The
// framework's AfxWinMain then runs InitApplication, InitInstance and either
// Run (the message loop, which ends when the main window is destroyed) or,
// when InitInstance answers FALSE, ExitInstance at once. ExitInstance writes
// the standard profile settings back.
#pragma once

#include "platform/framework/cmdtarget/CCmdTarget.h"
#include "platform/framework/string/CString.h"
#include "platform/os/windows.h"

class CException;
class CWnd;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // The name is the caption of the program's message boxes; null takes it
    // from string 57344 or else the executable's name.
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // Set by the framework before InitInstance.
    LPCSTR m_pszAppName;
    HINSTANCE m_hInstance;
    HINSTANCE m_hPrevInstance;
    LPSTR m_lpCmdLine;
    int m_nCmdShow;
    LPCSTR m_pszExeName;      // the executable's name without path and extension
    LPCSTR m_pszHelpFilePath; // the executable's path with ".HLP"
    LPCSTR m_pszProfileName;  // the executable's name with ".INI"

    // The main window; the framework clears it when the window is destroyed.
    CWnd* m_pMainWnd;

    // The message being processed by Run.
    MSG m_msgCur;

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Idle-time work: lCount 0 updates the user interface, lCount 1 frees the
    // temporary objects. TRUE asks for more idle calls.
    virtual BOOL OnIdle(LONG lCount);
    // Answers the program's exit code.
    virtual int ExitInstance();
    // The handling of an exception that a message handler let escape.
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);
    // Shows every message box of the framework.
    virtual int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    // 1 shows the wait cursor, -1 ends one level of it, 0 shows it again after a message box.
    virtual void DoWaitCursor(int nCode);

    // Resources.
    HCURSOR LoadCursor(LPCSTR lpszResourceName) const;
    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(LPCSTR lpszCursorName) const;
    HICON LoadIcon(LPCSTR lpszResourceName) const;
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadStandardIcon(LPCSTR lpszIconName) const;

    // The program's profile file.
    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
    CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);

    // The recent-file list (up to four names) and the print-preview page
    // count, read from the profile and written back by ExitInstance.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    virtual void AddToRecentFileList(LPCSTR lpszPathName);

    // Every dialog and message box of the program gets this background and text colour.
    void SetDialogBkColor(COLORREF clrCtlBk = RGB(192, 192, 192), COLORREF clrCtlText = RGB(0, 0, 0));

    // The ID_HELP command. There is no help system on this platform, so the
    // user is told that help could not be started.
    void OnHelp();

    // TRUE while Run's message loop runs.
    BOOL IsRunningMessageLoop() const { return m_bRunning; }

    enum { maxRecentFiles = 4 };
    CString m_strRecentFiles[maxRecentFiles];
    UINT m_nMaxMRU;
    UINT m_nNumPreviewPages;

protected:
    BOOL PumpMessage();

    DECLARE_MESSAGE_MAP()

private:
    friend BOOL AfxWinInit(HINSTANCE, HINSTANCE, LPSTR, INT);
    friend void AfxWinTerm();
    // Sets the names of a new run and forgets everything of the last one.
    void ResetForRun(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);

    CString m_strAppNameGiven;
    bool m_bAppNameGiven;
    CString m_strAppName;
    CString m_strExeName;
    CString m_strHelpFilePath;
    CString m_strProfileName;
    CString m_strCmdLine;
    BOOL m_bRunning;
    int m_nWaitCursorCount;
    HCURSOR m_hcurWaitCursorRestore;
};
