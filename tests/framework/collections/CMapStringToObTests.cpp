/*
 * Checks the string-to-object map by running it beside a std::map and comparing the two, then by
 * changing it during a walk and by making its allocations fail. A helper walks the map by position
 * and returns a plain copy, which the tests compare whole. The map holds bare pointers, so the
 * items are declared before it and outlive it.
 */
#include "platform/framework/afxwin.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

struct Item : CObject {};

// Every association of the map, as a plain map; a key seen twice fails the test.
std::map<std::string, CObject*> walk(const CMapStringToOb& map) {
    std::map<std::string, CObject*> seen;
    // GetNextAssoc moves the position on and leaves it null after the last association, which ends
    // the loop; an empty map gives null at once.
    POSITION pos = map.GetStartPosition();
    CString key;
    CObject* value = nullptr;
    while (pos) {
        map.GetNextAssoc(pos, key, value);
        EXPECT_TRUE(seen.emplace((LPCSTR)key, value).second) << "walked twice: " << (LPCSTR)key;
    }
    return seen;
}

TEST(CMapStringToObTest, ManyKeysAgainstAPlainMap) {
    auto items = std::make_unique<Item[]>(64);
    CMapStringToOb map(3);
    EXPECT_EQ(map.GetHashTableSize(), 17u);
    std::map<std::string, CObject*> reference;
    // A fixed seed repeats the same sequence of operations in each run, so a failure can be
    // reproduced.
    std::mt19937 random(17);
    for (int step = 0; step < 20000; ++step) {
        // Keys that differ in case only, prefixes of each other and the empty key.
        static const char* const stems[] = {"", "a", "A", "ab", "Ab", "abc", "Margins", "margins"};
        // Eight stems and 600 numbers give 4800 different keys. With 20000 steps many keys come
        // back, so replacing, removing and finding existing entries are all exercised.
        std::string key = stems[random() % 8] + std::to_string(random() % 600);
        CObject* value = &items[random() % 64];
        // Half of the steps store, a quarter remove and a quarter look up, so the map grows while
        // its entries still come and go.
        switch (random() % 4) {
        case 0:
        case 1:
            map[key.c_str()] = value;
            reference[key] = value;
            break;
        case 2:
            EXPECT_EQ(map.RemoveKey(key.c_str()), reference.erase(key) == 1 ? TRUE : FALSE) << key;
            break;
        default: {
            // Starts as null so that a miss, which leaves it alone, compares equal to the null
            // expected below.
            CObject* found = nullptr;
            auto it = reference.find(key);
            EXPECT_EQ(map.Lookup(key.c_str(), found), it != reference.end() ? TRUE : FALSE) << key;
            EXPECT_EQ(found, it != reference.end() ? it->second : nullptr) << key;
        }
        }
        ASSERT_EQ(map.GetCount(), (int)reference.size());
        // A full walk on every step would be slow; the count is compared each time and the
        // contents at every 2500th step.
        if (step % 2500 == 0) {
            ASSERT_EQ(walk(map), reference);
        }
    }
    map.InitHashTable(101);
    EXPECT_EQ(map.GetHashTableSize(), 101u);
    EXPECT_EQ(walk(map), reference) << "a new table keeps every association";
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    CObject* untouched = &items[0];
    EXPECT_FALSE(map.Lookup("a1", untouched));
    EXPECT_EQ(untouched, &items[0]) << "a failed lookup leaves the value";
}

TEST(CMapStringToObTest, TheWalkSurvivesRemovingWhatItGave) {
    Item item;
    CMapStringToOb map;
    for (int i = 0; i < 500; ++i)
        map.SetAt(("key" + std::to_string(i)).c_str(), nullptr);
    int walked = 0;
    POSITION pos = map.GetStartPosition();
    CString key;
    CObject* value;
    while (pos) {
        // The position has already moved on when the key is removed or set again, so neither
        // change disturbs the rest of the walk.
        map.GetNextAssoc(pos, key, value);
        ++walked;
        // Odd steps remove and even steps give an existing key a new value. Of 500 keys 250
        // remain, each with the item in place of null.
        if (walked % 2)
            EXPECT_TRUE(map.RemoveKey(key));
        else
            map[key] = &item;
    }
    EXPECT_EQ(walked, 500);
    EXPECT_EQ(map.GetCount(), 250);
    for (const auto& [name, kept] : walk(map))
        EXPECT_EQ(kept, &item) << name;

    pos = map.GetStartPosition();
    while (pos) {
        map.GetNextAssoc(pos, key, value);
        map.RemoveKey(key);
    }
    EXPECT_TRUE(map.IsEmpty());
    map["again"] = &item;
    EXPECT_EQ(walk(map), (std::map<std::string, CObject*>{{"again", &item}})) << "an emptied map works on";
}

TEST(CMapStringToObTest, AFailedAllocationLeavesTheMapAsItWas) {
    Item item;
    CMapStringToOb map(2);
    // The first insertion makes the table, the third a second block of associations.
    for (int failing : {0, 2}) {
        // Fills the map up to the count at which the next insertion must allocate: none in the
        // first round, two in the second, where the block size of 2 is used up.
        for (int i = map.GetCount(); i < failing; ++i)
            map[("key" + std::to_string(i)).c_str()] = &item;
        afx::testing::failNextObjectAllocations(1);
        bool thrown = false;
        try {
            map["new"] = &item;
        } catch (CMemoryException* e) {
            e->Delete();
            thrown = true;
        }
        EXPECT_TRUE(thrown) << failing;
        EXPECT_EQ(map.GetCount(), failing);
        CObject* found = nullptr;
        EXPECT_FALSE(map.Lookup("new", found));
        map["new"] = &item;
        EXPECT_TRUE(map.Lookup("new", found)) << "the next allocation succeeds";
        // Takes the key out again so that the next round starts from a known count.
        EXPECT_TRUE(map.RemoveKey("new"));
    }
    afx::testing::failNextObjectAllocations(0);
}

} // namespace
