/*
 * Makes the document creatable from its run-time class and keeps the About command enabled.
 */
#include "programs/ctlhelp/TestDoc.h"

IMPLEMENT_DYNCREATE(CTestDoc, CDocument)

BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
ON_UPDATE_COMMAND_UI(ID_APP_ABOUT, OnUpdateAppAbout)
END_MESSAGE_MAP()

void CTestDoc::OnUpdateAppAbout(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
