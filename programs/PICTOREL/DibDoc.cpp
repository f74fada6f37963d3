/*
 * Defines the runtime class through which document templates create CDibDoc objects.
 */
#include "programs/PICTOREL/DibDoc.h"

IMPLEMENT_DYNCREATE(CDibDoc, CDocument)
