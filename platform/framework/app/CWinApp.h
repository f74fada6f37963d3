// The application object: the program's one instance of a CWinApp class.
//
// Its constructor makes it the framework's current application. The
// framework's AfxWinMain then runs InitApplication, InitInstance and either
// Run (the message loop, which ends when the main window is destroyed) or,
// when InitInstance answers FALSE, ExitInstance at once. ExitInstance writes
// the standard profile settings back.
#pragma once

#include "platform/framework/cmdtarget/CCmdTarget.h"
#include "platform/framework/collections/Position.h"
#include "platform/framework/string/CString.h"
#include "platform/os/windows.h"

class CDocManager;
class CDocTemplate;
class CDocument;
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
    // The name at nIndex leaves the list; the names after it move up.
    void RemoveFromRecentFileList(UINT nIndex);

    // Document templates: the application owns them from here on.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    // Opens the file (or brings its window forward when it is open
    // already); nullptr after the user was told why it did not open.
    virtual CDocument* OpenDocumentFile(LPCSTR lpszFileName);
    // Asks the user for a file name to open (bOpenFileDialog) or save to,
    // starting from fileName; FALSE when cancelled.
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, BOOL bOpenFileDialog, CDocTemplate* pTemplate);
    // The save prompts of every modified document; FALSE when one was cancelled.
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);

    // The standard commands: File New (a choice of type when several
    // templates offer one), File Open, Exit, and the recent files.
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    BOOL OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    // Every dialog and message box of the program gets this background and text colour.
    void SetDialogBkColor(COLORREF clrCtlBk = RGB(192, 192, 192), COLORREF clrCtlText = RGB(0, 0, 0));

    // The ID_HELP command. There is no help system on this platform, so the
    // user is told that help could not be started.
    void OnHelp();

    // TRUE while Run's message loop runs.
    BOOL IsRunningMessageLoop() const { return m_bRunning; }

    // How many BeginWaitCursor calls are not yet ended; a message handler
    // unwound by an exception ends those it began (EndWaitCursorsAbove).
    int GetWaitCursorCount() const { return m_nWaitCursorCount; }
    void EndWaitCursorsAbove(int nCount);

    enum { maxRecentFiles = 4 };
    CString m_strRecentFiles[maxRecentFiles];
    UINT m_nMaxMRU;
    UINT m_nNumPreviewPages;

    CDocManager* m_pDocManager;

protected:
    BOOL PumpMessage();

    DECLARE_MESSAGE_MAP()

private:
    friend BOOL AfxWinInit(HINSTANCE, HINSTANCE, LPSTR, INT);
    friend void AfxWinTerm();
    // Sets the names of a new run and forgets everything of the last one.
    void ResetForRun(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
    // The templates go at the end of a run, with the menus they hold.
    void DeleteDocManager();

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
    // The text of the File menu's place for the recent-file list.
    CString m_strRecentFilePlaceholder;
};
