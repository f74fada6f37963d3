/*
 * Lets the document template create the document from its run-time class.
 */
#include "programs/dialogmode/TestDoc.h"

IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
