// Thrown to stop an operation after the user has been told why (a failed
// dialog data validation): the framework catches it without a further message.
#pragma once

#include "platform/framework/exceptions/CException.h"

class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
public:
    CUserException() = default;
};

[[noreturn]] void AfxThrowUserException();
