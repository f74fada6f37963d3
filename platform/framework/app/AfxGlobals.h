// The framework's global functions: the current application, its main
// window and modules, message boxes, and the start and end of a run.
#pragma once

#include "platform/os/types.h"

class CWinApp;
class CWnd;

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
// The module that holds the program's resources.
HINSTANCE AfxGetResourceHandle();
// The module that holds a resource: the program first, then the framework's
// own resources; 0 when neither has it.
HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType);

// A message box with the application's name as caption, owned by the main
// window while it exists. The id form shows a string resource.
int AfxMessageBox(LPCSTR lpszText, UINT nType = 0, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = 0, UINT nIDHelp = (UINT)-1);

// Ends the message loop with the exit code.
void AfxPostQuitMessage(int nExitCode);

// The framework's main routine, called by the platform's main after the
// kernel, graphics and window manager have started; answers the exit code.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, INT nCmdShow);
// The two halves of the framework's own start and end of a run. AfxWinInit
// resets everything a previous run left, stores the instance, command line
// and show state, sets the application's names and installs the new
// handler; AfxWinTerm frees what the run made (temporary objects, hooks,
// the dialog brush, the framework's window classes).
BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, INT nCmdShow);
void AfxWinTerm();

// The framework's new handler: a failed allocation throws the memory exception.
void AfxNewHandler();

namespace afx::testing {
// The next n allocations of framework objects (CObject's operator new) fail
// as if memory had run out; 0 clears.
void failNextObjectAllocations(int n);
} // namespace afx::testing
