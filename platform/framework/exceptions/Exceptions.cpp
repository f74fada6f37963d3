// The run-time records and throw functions of the framework's exception classes.
#include "platform/framework/exceptions/CMemoryException.h"
#include "platform/framework/exceptions/CNotSupportedException.h"
#include "platform/framework/exceptions/CResourceException.h"
#include "platform/framework/exceptions/CUserException.h"
#include "platform/os/windows.h"

IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)

void AfxThrowMemoryException() {
    // FALSE turns Delete into a no-op for this object, so the end of a CATCH handler leaves the
    // static storage alone and a later throw can use the same object again.
    static CMemoryException memoryException(FALSE);
    throw &memoryException;
}

// Auto-delete keeps its default of TRUE, so the CATCH handler frees this object.
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }

void AfxThrowResourceException() { throw new CResourceException; }

void AfxThrowUserException() { throw new CUserException; }
