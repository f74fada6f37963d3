// The handle map against a plain map of the same operations, with handles
// spread over every page.
#include "platform/framework/window/CHandleMap.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

// Drives CHandleMap through 20000 random operations and mirrors each change in two std::maps, one
// for permanent and one for temporary entries, so that both lookups can be compared with the model
// after each step. The generator has a fixed seed, so a failure comes back at the same step, which
// the assertions print. After the loop the counts, the visit of the permanent entries and Reset
// are checked against the same model.
struct Stand {
    HANDLE h = 0;
};

TEST(HandleMap, AgreesWithAPlainMapOverRandomOperations) {
    CHandleMap<Stand, &Stand::h> map;
    std::map<HANDLE, Stand*> permanent;
    std::map<HANDLE, Stand*> temporary;
    // Owns the registered objects until the test ends, also those replaced or removed meanwhile;
    // the loop after Reset still reads objects through the model's plain pointers.
    std::vector<std::unique_ptr<Stand>> owned;
    std::mt19937 random(20260114);
    // One draw in four is a handle from 0 to 7, so a few handles, null among them, are hit again
    // and again; the others spread over 16 bits.
    auto anyHandle = [&] { return (HANDLE)(random() % 4 == 0 ? random() % 8 : random() % 0x10000); };
    for (int step = 0; step < 20000; ++step) {
        const HANDLE h = anyHandle();
        switch (random() % 6) {
        case 0: {
            owned.push_back(std::make_unique<Stand>());
            owned.back()->h = h;
            map.SetPermanent(h, owned.back().get());
            permanent[h] = owned.back().get();
            break;
        }
        case 1:
            map.RemovePermanent(h);
            permanent.erase(h);
            break;
        case 2:
            if (auto found = permanent.find(h); found != permanent.end() && random() % 2) {
                map.RemovePermanentOf(h, found->second);
                permanent.erase(found);
            } else {
                const Stand other;
                map.RemovePermanentOf(h, &other); // not the entry's object: nothing changes
            }
            break;
        case 3: {
            Stand* object = map.FromHandle(h);
            // Handle 0 is tested first: it gives null even when case 0 has registered an object
            // under it.
            if (h == 0) {
                EXPECT_EQ(object, nullptr);
            } else if (auto found = permanent.find(h); found != permanent.end()) {
                EXPECT_EQ(object, found->second);
            } else {
                ASSERT_NE(object, nullptr);
                EXPECT_EQ(object->h, h);
                // emplace leaves an existing entry alone, so made->second is the object handed out
                // first.
                auto [made, fresh] = temporary.emplace(h, object);
                EXPECT_EQ(made->second, object) << "the same stand-in until DeleteTemp";
            }
            break;
        }
        case 4:
            if (random() % 50 == 0) {
                map.DeleteTemp();
                temporary.clear();
            }
            break;
        default:
            break;
        }
        // count comes before operator[], which would otherwise insert a null entry and spoil the
        // size comparisons after the loop.
        ASSERT_EQ(map.LookupPermanent(h), permanent.count(h) ? permanent[h] : nullptr) << step;
        ASSERT_EQ(map.LookupTemporary(h), temporary.count(h) ? temporary[h] : nullptr) << step;
    }
    EXPECT_EQ(map.PermanentCount(), permanent.size());
    EXPECT_EQ(map.TemporaryCount(), temporary.size());
    std::map<HANDLE, Stand*> visited;
    map.ForEachPermanent([&](HANDLE h, Stand* object) { visited[h] = object; });
    EXPECT_EQ(visited, permanent);

    // At the end of a run every object lets go of its handle.
    map.Reset();
    for (const auto& [h, object] : permanent)
        EXPECT_EQ(object->h, 0) << h;
    EXPECT_EQ(map.PermanentCount(), 0u);
    EXPECT_EQ(map.LookupPermanent(permanent.empty() ? 1 : permanent.begin()->first), nullptr);
}

} // namespace
