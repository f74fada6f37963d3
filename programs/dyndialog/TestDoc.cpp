/*
 * Implements the run-time class through which the framework can create the document.
 */
#include "programs/dyndialog/TestDoc.h"

IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
