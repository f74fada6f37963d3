/*
 * Gives CTestDoc the run-time class through which the document template creates it.
 */
#include "programs/viewstatus/TestDoc.h"

IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
