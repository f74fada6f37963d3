// Run-time class records.
//
// Every class declared with DECLARE_DYNAMIC or DECLARE_DYNCREATE owns one
// record: its name, object size, schema, construction function (none for
// classes that are only identified), base record and the link of the
// framework's class list. The records link themselves into the list during
// static initialisation, before the program's start-up runs.
#pragma once

#include "platform/os/types.h"

class CObject;

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema; // 0xFFFF: not serialisable
    void (*m_pfnConstruct)(void* p);
    CRuntimeClass* m_pBaseClass;
    CRuntimeClass* m_pNextClass;

    // A new object of the class, made with the framework's allocation and
    // constructed by the record's construction function; nullptr for a class
    // that is only identified.
    CObject* CreateObject();
    BOOL ConstructObject(void* pThis);
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

    // The head of the class list: the record linked last.
    static CRuntimeClass* pFirstClass;
    // The record of the class with that name, or nullptr.
    static CRuntimeClass* FromName(LPCSTR lpszClassName);
};

// Links a record into the class list when a static of this type is built.
struct AFX_CLASSINIT {
    explicit AFX_CLASSINIT(CRuntimeClass* pNewClass);
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                                    \
public:                                                                                                                \
    static CRuntimeClass class##class_name;                                                                            \
    virtual CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(class_name)                                                                                  \
    DECLARE_DYNAMIC(class_name)                                                                                        \
    static void Construct(void* p);

#define _IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnConstruct)                                    \
    CRuntimeClass class_name::class##class_name = {                                                                    \
        #class_name, sizeof(class_name), wSchema, pfnConstruct, RUNTIME_CLASS(base_class_name), nullptr};              \
    static const AFX_CLASSINIT _init_##class_name(&class_name::class##class_name);                                     \
    CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                                 \
    _IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

// The construction function runs the constructor on memory the framework
// allocated with the record's size; a null pointer constructs nothing.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                               \
    void class_name::Construct(void* p) {                                                                              \
        if (p)                                                                                                         \
            new (p) class_name;                                                                                        \
    }                                                                                                                  \
    _IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::Construct)
