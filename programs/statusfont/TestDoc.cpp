/*
 * Implements the run-time class through which the framework can create the document.
 */
#include "programs/statusfont/TestDoc.h"

IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
