/*
 * Delete frees an exception only while its auto-delete flag is set; others stay allocated.
 */
#include "platform/framework/exceptions/CException.h"

IMPLEMENT_DYNAMIC(CException, CObject)

CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete) {}

CException::~CException() = default;

void CException::Delete() {
    if (m_bAutoDelete)
        delete this;
}
