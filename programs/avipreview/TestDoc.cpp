/*
 * Defines the runtime class that CTestApp names for its documents.
 */
#include "programs/avipreview/TestDoc.h"

IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
