// Thrown when a resource cannot be found or loaded, or a window or graphics
// object cannot be made.
#pragma once

#include "platform/framework/exceptions/CException.h"

class CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)
public:
    CResourceException() = default;
};

[[noreturn]] void AfxThrowResourceException();
