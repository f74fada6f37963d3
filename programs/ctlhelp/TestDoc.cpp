#include "programs/ctlhelp/TestDoc.h"

IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
