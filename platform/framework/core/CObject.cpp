/*
 * Identifies, finds and creates objects through their classes' run-time records. AFX_CLASSINIT
 * statics build the list that FromName searches, while IsKindOf climbs the base links and needs no
 * list.
 */
#include "platform/framework/core/CObject.h"

#include "platform/framework/app/AfxAppState.h"
#include "platform/framework/exceptions/CMemoryException.h"

#include <cstring>

// Set before any constructor of a static runs, so records may link themselves from any file in any
// order.
CRuntimeClass* CRuntimeClass::pFirstClass = nullptr;

CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr, nullptr};
static const AFX_CLASSINIT _init_CObject(&CObject::classCObject);

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) {
    // A record is linked once, even when the program runs more than once in a process.
    for (CRuntimeClass* pClass = CRuntimeClass::pFirstClass; pClass; pClass = pClass->m_pNextClass) {
        // Linking the head record again would make it its own successor, and searches would never
        // end.
        if (pClass == pNewClass)
            return;
    }
    pNewClass->m_pNextClass = CRuntimeClass::pFirstClass;
    CRuntimeClass::pFirstClass = pNewClass;
}

BOOL CRuntimeClass::ConstructObject(void* pThis) {
    if (!m_pfnConstruct)
        return FALSE;
    m_pfnConstruct(pThis);
    return TRUE;
}

CObject* CRuntimeClass::CreateObject() {
    if (!m_pfnConstruct)
        return nullptr;
    void* p = CObject::operator new((size_t)m_nObjectSize);
    // Until the constructor finishes nobody owns the memory, so a throw frees it here and goes on.
    try {
        m_pfnConstruct(p);
    } catch (...) {
        CObject::operator delete(p);
        throw;
    }
    // Holds only while CObject lies at the very start of the object.
    return static_cast<CObject*>(p);
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    for (const CRuntimeClass* pClass = this; pClass; pClass = pClass->m_pBaseClass) {
        // A class counts as derived from itself.
        if (pClass == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName) {
    if (!lpszClassName)
        return nullptr;
    for (CRuntimeClass* pClass = pFirstClass; pClass; pClass = pClass->m_pNextClass) {
        if (std::strcmp(pClass->m_lpszClassName, lpszClassName) == 0)
            return pClass;
    }
    return nullptr;
}

CObject::CObject() = default;
CObject::~CObject() = default;

CRuntimeClass* CObject::GetRuntimeClass() const { return &CObject::classCObject; }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

void* CObject::operator new(size_t nSize) {
    // Tests make the framework's own allocations fail to exercise the memory paths.
    AfxAppState& state = afxAppState();
    // A count of 2 makes the next two allocations throw; the third succeeds.
    if (state.failObjectAllocations > 0) {
        --state.failObjectAllocations;
        AfxThrowMemoryException();
    }
    return ::operator new(nSize);
}

void CObject::operator delete(void* p) { ::operator delete(p); }
