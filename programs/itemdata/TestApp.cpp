/*
 * Defines the application object and routes the help command to CWinApp::OnHelp.
 */
#include "programs/itemdata/TestApp.h"

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

CTestApp theApp;
