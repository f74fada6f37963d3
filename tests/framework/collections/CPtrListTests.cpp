/*
 * Checks the pointer list by applying random operations to it and to a std::list together, then by
 * removing elements during a walk, using an empty list and making an allocation fail. Two helpers
 * copy the list from head to tail and from tail to head. Comparing both directions matters because
 * a broken link one way would not show in a walk the other way.
 */
#include "platform/framework/afxwin.h"

#include <gtest/gtest.h>

#include <list>
#include <random>
#include <vector>

namespace {

// Turns a small number into a pointer value to compare. It points to nothing and must not be
// dereferenced.
void* pointer(int n) { return reinterpret_cast<void*>((intptr_t)n); }

std::vector<void*> forward(const CPtrList& list) {
    std::vector<void*> elements;
    // The loop has no step of its own: GetNext returns the element and moves the position, which
    // becomes null after the tail.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        elements.push_back(list.GetNext(pos));
    return elements;
}

std::vector<void*> backward(const CPtrList& list) {
    std::vector<void*> elements;
    for (POSITION pos = list.GetTailPosition(); pos;)
        elements.push_back(list.GetPrev(pos));
    return elements;
}

TEST(CPtrListTest, ManyOperationsAgainstAPlainList) {
    CPtrList list(4);
    std::list<void*> reference;
    std::mt19937 random(5);
    for (int step = 0; step < 20000; ++step) {
        // Adding 1 keeps the value from being null, so a null answer can only mean an empty list.
        // Just 50 different values are used, which makes repeats common.
        void* value = pointer((int)(random() % 50) + 1);
        switch (random() % 6) {
        case 0:
            list.AddHead(value);
            reference.push_front(value);
            break;
        case 1:
            list.AddTail(value);
            reference.push_back(value);
            break;
        case 2:
            // The removal is called even when the list is empty and must then answer null; the
            // reference needs its own guard, since front and pop_front are not allowed on an empty
            // std::list.
            EXPECT_EQ(list.RemoveHead(), reference.empty() ? nullptr : reference.front());
            if (!reference.empty())
                reference.pop_front();
            break;
        case 3:
            EXPECT_EQ(list.RemoveTail(), reference.empty() ? nullptr : reference.back());
            if (!reference.empty())
                reference.pop_back();
            break;
        // Two of the six choices end here. When the value is absent, Find gives null and RemoveAt
        // must take that without changing the list.
        default: {
            // The first element that holds the value goes.
            list.RemoveAt(list.Find(value));
            auto it = std::find(reference.begin(), reference.end(), value);
            if (it != reference.end())
                reference.erase(it);
        }
        }
        ASSERT_EQ(list.GetCount(), (int)reference.size());
        ASSERT_EQ(list.GetHead(), reference.empty() ? nullptr : reference.front());
        ASSERT_EQ(list.GetTail(), reference.empty() ? nullptr : reference.back());
        if (step % 1000 == 0) {
            std::vector<void*> expected(reference.begin(), reference.end());
            ASSERT_EQ(forward(list), expected);
            ASSERT_EQ(backward(list), std::vector<void*>(expected.rbegin(), expected.rend()));
        }
    }
}

TEST(CPtrListTest, RemovingDuringAWalkAndFindingRepeats) {
    CPtrList list;
    for (int i = 0; i < 100; ++i)
        list.AddTail(pointer(i % 10));
    // The platform's idiom: the position moves on before its element goes.
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        // Keeps the element's own position, because GetNext moves pos on before the removal.
        // Removing at pos would take the following element.
        POSITION at = pos;
        if ((intptr_t)list.GetNext(pos) % 2)
            list.RemoveAt(at);
    }
    // The values 0 to 9 were added ten times over. Dropping the odd ones leaves 5 x 10 = 50
    // elements, ten of which are 4.
    EXPECT_EQ(list.GetCount(), 50);
    int repeats = 0;
    // The search goes on after the given position; if it included that element, the loop would
    // find the same one forever.
    for (POSITION at = list.Find(pointer(4)); at; at = list.Find(pointer(4), at))
        ++repeats;
    EXPECT_EQ(repeats, 10);
    EXPECT_EQ(list.Find(pointer(3)), nullptr);

    POSITION head = list.GetHeadPosition();
    // Only the local position moves on. The assignment goes through the returned reference into
    // the first element.
    list.GetNext(head) = pointer(99);
    EXPECT_EQ(list.GetHead(), pointer(99)) << "GetNext gives the element itself";
    while (!list.IsEmpty())
        list.RemoveHead();
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(list.GetTailPosition(), nullptr);
    list.AddHead(pointer(1));
    EXPECT_EQ(forward(list), std::vector<void*>{pointer(1)}) << "an emptied list works on";
}

TEST(CPtrListTest, AnEmptyListAnswersNull) {
    CPtrList list;
    // The empty list still returns something that can be written to, but the value must not come
    // back from the next call.
    list.GetHead() = pointer(7);
    EXPECT_EQ(list.GetHead(), nullptr) << "what is stored through the empty answer is no element";
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.RemoveHead(), nullptr);
    EXPECT_EQ(list.RemoveTail(), nullptr);
    POSITION none = NULL;
    // A null position is accepted and stays null, so a loop that tests it ends.
    EXPECT_EQ(list.GetNext(none), nullptr);
    EXPECT_EQ(none, nullptr);
    list.RemoveAt(NULL);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(CPtrListTest, AFailedAllocationLeavesTheListAsItWas) {
    // With a block size of 2 the two elements use up the first block, and the third has to
    // allocate.
    CPtrList list(2);
    list.AddTail(pointer(1));
    list.AddTail(pointer(2));
    afx::testing::failNextObjectAllocations(1);
    bool thrown = false;
    try {
        list.AddHead(pointer(3));
    } catch (CMemoryException* e) {
        e->Delete();
        thrown = true;
    }
    EXPECT_TRUE(thrown);
    // Both directions are compared, so a half-linked element at the head would be noticed.
    EXPECT_EQ(forward(list), (std::vector<void*>{pointer(1), pointer(2)}));
    EXPECT_EQ(backward(list), (std::vector<void*>{pointer(2), pointer(1)}));
    list.AddHead(pointer(3));
    EXPECT_EQ(list.GetCount(), 3);
}

} // namespace
