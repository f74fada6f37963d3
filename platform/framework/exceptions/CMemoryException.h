// Thrown when memory runs out: by the framework's new handler and by every
// framework operation whose allocation fails.
#pragma once

#include "platform/framework/exceptions/CException.h"

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    explicit CMemoryException(BOOL bAutoDelete = TRUE) : CException(bAutoDelete) {}
};

// Throws the one memory exception kept in static storage: when memory has
// run out, a new exception object could not be allocated either.
[[noreturn]] void AfxThrowMemoryException();
