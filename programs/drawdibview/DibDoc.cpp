/*
 * Lets the document template create CDibDoc from its run-time class.
 */
#include "programs/drawdibview/DibDoc.h"

IMPLEMENT_DYNCREATE(CDibDoc, CDocument)
