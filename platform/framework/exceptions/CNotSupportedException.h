// Thrown when an operation that the object does not support is asked of it.
#pragma once

#include "platform/framework/exceptions/CException.h"

class CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    CNotSupportedException() = default;
};

[[noreturn]] void AfxThrowNotSupportedException();
