// Run-time class records: identification, the class list and dynamic creation.
#include "platform/framework/afxwin.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Builds a small shape hierarchy under CObject and checks the class records that the DECLARE and
// IMPLEMENT macros give it: kind tests, lookup by name and creation. CShape has the DYNAMIC pair,
// so it can be identified but not created, while CCircle and CSquare have the DYNCREATE pair. The
// count of constructed circles is shared by the tests and not reset, so the creation test compares
// it with the value read at its start.
class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CCircle : public CShape {
    DECLARE_DYNCREATE(CCircle)
public:
    CCircle() { ++constructed; }
    int m_radius = 7;
    static inline int constructed = 0;
};
IMPLEMENT_DYNCREATE(CCircle, CShape)

class CSquare : public CShape {
    DECLARE_DYNCREATE(CSquare)
public:
    // This member makes CSquare larger than CShape, so a record carrying the base's size would
    // fail the size check.
    double m_side = 2.5;
};
IMPLEMENT_DYNCREATE(CSquare, CShape)

TEST(RuntimeClass, IsKindOfFollowsTheBaseRecords) {
    CCircle circle;
    CSquare square;
    CWnd window;
    struct Case {
        const CObject* object;
        CRuntimeClass* cls;
        bool expected;
    };
    // IsKindOf climbs from the object's own class to its bases: a circle is a CShape but not its
    // sibling CSquare, and a plain CWnd is not the derived CDialog.
    const Case cases[] = {
        {&circle, RUNTIME_CLASS(CCircle), true},  {&circle, RUNTIME_CLASS(CShape), true},
        {&circle, RUNTIME_CLASS(CObject), true},  {&circle, RUNTIME_CLASS(CSquare), false},
        {&square, RUNTIME_CLASS(CCircle), false}, {&window, RUNTIME_CLASS(CCmdTarget), true},
        {&window, RUNTIME_CLASS(CShape), false},  {&window, RUNTIME_CLASS(CDialog), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.object->IsKindOf(c.cls) != 0, c.expected)
            << c.object->GetRuntimeClass()->m_lpszClassName << " of " << c.cls->m_lpszClassName;
}

TEST(RuntimeClass, RecordsCarryNameSizeSchemaAndAreListedOnce) {
    const CRuntimeClass* record = RUNTIME_CLASS(CSquare);
    EXPECT_STREQ(record->m_lpszClassName, "CSquare");
    EXPECT_EQ(record->m_nObjectSize, (int)sizeof(CSquare));
    EXPECT_EQ(record->m_wSchema, 0xFFFF);
    EXPECT_EQ(record->m_pBaseClass, RUNTIME_CLASS(CShape));
    EXPECT_EQ(RUNTIME_CLASS(CShape)->m_pfnConstruct, nullptr) << "identified only";
    EXPECT_EQ(CRuntimeClass::FromName("CSquare"), record);
    EXPECT_EQ(CRuntimeClass::FromName("CWnd"), RUNTIME_CLASS(CWnd));
    EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
    // Counts name matches over the whole list, since FromName would not reveal a record linked in
    // twice.
    int seen = 0;
    for (const CRuntimeClass* c = CRuntimeClass::pFirstClass; c; c = c->m_pNextClass)
        seen += std::strcmp(c->m_lpszClassName, "CSquare") == 0;
    EXPECT_EQ(seen, 1);
}

TEST(RuntimeClass, CreateObjectConstructsCreatableClassesOnly) {
    const int before = CCircle::constructed;
    CObject* object = RUNTIME_CLASS(CCircle)->CreateObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(CCircle::constructed, before + 1);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CCircle)));
    // The 7 comes from the member initialiser, so it shows that the constructor ran on the new
    // memory.
    EXPECT_EQ(static_cast<CCircle*>(object)->m_radius, 7);
    // The caller owns what CreateObject returns; deleting it through CObject relies on the virtual
    // destructor.
    delete object;

    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr);
    // The construction function leaves a null pointer alone.
    CCircle::Construct(nullptr);
    EXPECT_EQ(CCircle::constructed, before + 1);
}

} // namespace
