// The root of the framework's classes: run-time class identification.
#pragma once

#include "platform/framework/core/CRuntimeClass.h"
#include "platform/os/types.h"

#include <new>

class CObject {
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();

    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    // Objects made by CRuntimeClass::CreateObject are allocated as raw memory
    // of the record's size and constructed in place; this operator delete
    // frees both kinds alike.
    static void* operator new(size_t nSize);
    static void* operator new(size_t, void* p) { return p; }
    static void operator delete(void* p);
    static void operator delete(void*, void*) {}

    static CRuntimeClass classCObject;

protected:
    CObject();

private:
    CObject(const CObject&) = delete;
    void operator=(const CObject&) = delete;
};
