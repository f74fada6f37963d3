/*
 * Checks how resources are found, loaded and freed, how strings are taken from string tables, and
 * how modules are named. Two small hand-made modules, a program and a framework, are built from
 * static tables and handed to the kernel at startup, which answers a handle for each. The tests go
 * through those handles, from FindResource to LoadResource and LockResource, and compare with the
 * bytes in the tables. Some ids exist in both modules with different contents, so an answer from
 * the wrong module shows.
 */
#include "platform/os/kernel/internal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

using kernel::ResourceEntry;
using kernel::ResourceModuleData;

namespace {

// A string-table block as the resource compiler writes it.
std::vector<uint8_t> stringBlock(const std::map<unsigned, std::string>& strings) {
    // A block has 16 slots, each a length byte followed by that many characters without a
    // terminator. An unused slot is a single 0, so the block for slots 5 and 15 takes 16 + 14 + 4
    // = 34 bytes. The length byte limits a string to 255 characters.
    std::vector<uint8_t> block;
    for (unsigned i = 0; i < 16; ++i) {
        auto it = strings.find(i);
        std::string text = it == strings.end() ? "" : it->second;
        block.push_back(static_cast<uint8_t>(text.size()));
        block.insert(block.end(), text.begin(), text.end());
    }
    return block;
}

// The block number is id / 16 + 1 and the slot is id % 16: id 101 is slot 5 of block 7, and id
// 61440 is slot 0 of block 3841. The vectors must stand above the entry tables, which keep
// pointers into them and are initialized in order of declaration.
const std::vector<uint8_t> programStrings = stringBlock({{5, "&About test..."}, {15, "last"}}); // ids 96..111
const std::vector<uint8_t> frameworkStrings = stringBlock({{0, "framework string"}});           // ids 61440..
// The first slot claims 200 characters where three follow.
const std::vector<uint8_t> cutShort = {200, 'a', 'b', 'c'}; // a block for ids 112..127 that ends early
const uint8_t programDialog[] = {1, 2, 3, 4};
const uint8_t frameworkDialog[] = {9, 9};
const uint8_t aboutBox[] = {5, 6, 7};
const uint8_t custom[] = {42};

// Makes an entry whose type and name are both numbers. Entries with a text name or type are
// written out in the table instead, with the number set to 0.
ResourceEntry entry(uint16_t type, uint16_t id, const uint8_t* data, uint32_t size) {
    return ResourceEntry{{type, nullptr}, {id, nullptr}, 0x30, data, size};
}

// Types 6, 5 and 3 are RT_STRING, RT_DIALOG and RT_ICON. The icon has no bytes and a null pointer,
// to test loading of an empty resource.
const ResourceEntry programEntries[] = {
    entry(6, 7, programStrings.data(), static_cast<uint32_t>(programStrings.size())),
    entry(6, 8, cutShort.data(), static_cast<uint32_t>(cutShort.size())),
    entry(5, 100, programDialog, sizeof programDialog),
    ResourceEntry{{5, nullptr}, {0, "ABOUTBOX"}, 0x30, aboutBox, sizeof aboutBox},
    ResourceEntry{{0, "CUSTOM"}, {5, nullptr}, 0x30, custom, sizeof custom},
    entry(3, 1, nullptr, 0),
};
// Dialog 100 is also in the program, with other bytes; dialog 30721 is found here alone.
const ResourceEntry frameworkEntries[] = {
    entry(6, 3841, frameworkStrings.data(), static_cast<uint32_t>(frameworkStrings.size())),
    entry(5, 100, frameworkDialog, sizeof frameworkDialog),
    entry(5, 30721, frameworkDialog, sizeof frameworkDialog),
};
const ResourceModuleData programModule{"TESTAPP", programEntries, std::size(programEntries)};
const ResourceModuleData frameworkModule{"FRAMEWORK", frameworkEntries, std::size(frameworkEntries)};

class kernelResources : public ::testing::Test {
protected:
    void SetUp() override {
        kernel::StartupInfo info;
        info.moduleFileName = "/opt/apps/testapp";
        info.program = &programModule;
        info.framework = &frameworkModule;
        kernel::startup(info);
        program = kernel::programInstance();
        framework = kernel::frameworkInstance();
    }
    void TearDown() override { kernel::shutdown(); }

    // Runs the full cycle of find, load, lock, copy, unlock and free. An empty result stands for
    // "not found", so a resource of no bytes could not be told from a missing one here.
    std::vector<uint8_t> bytesOf(HINSTANCE instance, LPCSTR name, LPCSTR type) {
        HRSRC found = FindResource(instance, name, type);
        if (!found)
            return {};
        HGLOBAL loaded = LoadResource(instance, found);
        auto* p = static_cast<const uint8_t*>(LockResource(loaded));
        std::vector<uint8_t> bytes(p, p + SizeofResource(instance, found));
        UnlockResource(loaded);
        FreeResource(loaded);
        return bytes;
    }

    // Set again by SetUp, which the restart test calls by hand, so a handle from before a restart
    // is not used after it.
    HINSTANCE program = 0;
    HINSTANCE framework = 0;
};

// A resource can be named by number, by "#" and decimal digits, or by text matched without case,
// and the same holds for its type. "#99999" does not fit 16 bits, and MAKEINTRESOURCE(0) is a null
// pointer; neither finds anything.
TEST_F(kernelResources, FindsByEveryFormOfName) {
    struct Case {
        LPCSTR name;
        LPCSTR type;
        std::vector<uint8_t> expected; // empty: not found
    } cases[] = {
        {MAKEINTRESOURCE(100), RT_DIALOG, {1, 2, 3, 4}},
        {"#100", RT_DIALOG, {1, 2, 3, 4}},
        {"AboutBox", RT_DIALOG, {5, 6, 7}},
        {"ABOUTBOX", "#5", {5, 6, 7}},
        {MAKEINTRESOURCE(5), "custom", {42}},
        {MAKEINTRESOURCE(100), RT_MENU, {}},
        {MAKEINTRESOURCE(101), RT_DIALOG, {}},
        {"#100x", RT_DIALOG, {}},
        {"#", RT_DIALOG, {}},
        {"#99999", RT_DIALOG, {}},
        {"", RT_DIALOG, {}},
        {MAKEINTRESOURCE(0), RT_DIALOG, {}},
    };
    // A numeric name is a small integer in a pointer, and printing it as a string would read from
    // that address. The message prints the number instead.
    for (const Case& c : cases)
        EXPECT_EQ(bytesOf(program, c.name, c.type), c.expected)
            << (IS_INTRESOURCE(c.name) ? std::to_string(reinterpret_cast<uintptr_t>(c.name)) : c.name);
    // Instance 0 does not stand for the program here.
    EXPECT_EQ(FindResource(0, MAKEINTRESOURCE(100), RT_DIALOG), 0);
    EXPECT_EQ(FindResource(0x7777, MAKEINTRESOURCE(100), RT_DIALOG), 0);
    HRSRC notAModule = FindResource(program, MAKEINTRESOURCE(100), RT_DIALOG);
    EXPECT_EQ(FindResource(notAModule, MAKEINTRESOURCE(100), RT_DIALOG), 0) << "a resource handle is no module";
}

// Two loads give one handle with a count of 2. The first free lowers it to 1 and the block still
// locks; the second lowers it to 0 and discards the block although it is locked. FreeResource
// answers FALSE for both, and TRUE for a handle that is already gone.
TEST_F(kernelResources, LoadedResourceIsSharedCountedAndFreedWithTheModule) {
    HRSRC found = FindResource(program, MAKEINTRESOURCE(100), RT_DIALOG);
    EXPECT_EQ(FindResource(program, "#100", RT_DIALOG), found);
    HGLOBAL first = LoadResource(program, found);
    HGLOBAL second = LoadResource(program, found);
    ASSERT_NE(first, 0);
    EXPECT_EQ(first, second);
    EXPECT_EQ(GlobalSize(first), 4u);
    EXPECT_FALSE(FreeResource(first));
    EXPECT_NE(LockResource(first), nullptr) << "one load still holds it";
    EXPECT_FALSE(FreeResource(first)) << "freeing a locked resource is allowed";
    EXPECT_EQ(LockResource(first), nullptr);
    EXPECT_TRUE(FreeResource(first)) << "already freed";
    EXPECT_EQ(LoadResource(program, 0), 0);
    EXPECT_EQ(SizeofResource(program, 0), 0u);

    // This load and the one below are left unfreed on purpose: the live counts must stay at 0 even
    // so.
    LoadResource(program, found);
    HRSRC empty = FindResource(program, MAKEINTRESOURCE(1), RT_ICON);
    HGLOBAL emptyLoaded = LoadResource(program, empty);
    EXPECT_NE(LockResource(emptyLoaded), nullptr) << "a resource of no bytes still locks";
    EXPECT_EQ(SizeofResource(program, empty), 0u);
    for (const auto& line : kernel::liveHandleCounts())
        EXPECT_EQ(line.count, 0u) << line.table << ": modules and loaded resources are the system's";
}

// The buffer size includes the terminator, so size 6 gives the five characters "&Abou" and size 1
// gives an empty string. The result is the number of characters copied, and 0 also means that the
// string is missing.
TEST_F(kernelResources, LoadStringCopiesTruncatesAndReportsMissing) {
    struct Case {
        HINSTANCE* instance;
        UINT id;
        INT bufferSize;
        INT expectedLength;
        const char* expected;
    } cases[] = {
        {&program, 101, 64, 14, "&About test..."},
        {&program, 111, 64, 4, "last"},
        {&program, 101, 6, 5, "&Abou"},
        {&program, 101, 1, 0, ""},
        {&program, 100, 64, 0, ""},   // an empty slot of a present block
        {&program, 200, 64, 0, ""},   // no such block
        {&program, 112, 64, 0, ""},   // a string that runs past its block's end
        {&program, 61440, 64, 0, ""}, // the framework's, not the program's
        {&framework, 61440, 64, 16, "framework string"},
    };
    for (const Case& c : cases) {
        char buffer[64];
        // With the filler in place, an empty result must come from a terminator the call wrote.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(LoadString(*c.instance, c.id, buffer, c.bufferSize), c.expectedLength) << c.id;
        EXPECT_STREQ(buffer, c.expected) << c.id;
    }
    // A size of 0 leaves no room even for the terminator, so nothing may be written.
    char untouched = 'x';
    EXPECT_EQ(LoadString(program, 101, &untouched, 0), 0);
    EXPECT_EQ(untouched, 'x');
    EXPECT_EQ(LoadString(program, 101, nullptr, 10), 0);
}

TEST_F(kernelResources, ProgramIsSearchedBeforeFramework) {
    // Both modules have dialog 100 and the program wins. The framework answers only for what the
    // program lacks.
    EXPECT_EQ(kernel::findResourceModule(MAKEINTRESOURCE(100), RT_DIALOG), program);
    EXPECT_EQ(kernel::findResourceModule(MAKEINTRESOURCE(30721), RT_DIALOG), framework);
    // String tables are searched by block number, so the name is 3841 and not the string id 61440.
    EXPECT_EQ(kernel::findResourceModule(MAKEINTRESOURCE(3841), RT_STRING), framework);
    EXPECT_EQ(kernel::findResourceModule(MAKEINTRESOURCE(5), RT_MENU), 0);
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    ASSERT_TRUE(kernel::resourceBytes(framework, MAKEINTRESOURCE(100), RT_DIALOG, data, size));
    EXPECT_EQ(size, 2u);
    // The pointer leads into the module's own table; no copy is made. Asking the framework
    // directly also gets its own dialog 100, of two bytes.
    EXPECT_EQ(data, frameworkDialog);
}

TEST_F(kernelResources, ModuleNamesAndFileNames) {
    char buffer[64];
    EXPECT_EQ(GetModuleFileName(program, buffer, sizeof buffer), 17);
    EXPECT_STREQ(buffer, "/opt/apps/testapp");
    // A size of 5 leaves four characters and the terminator, and the answer is the length after
    // the cut.
    EXPECT_EQ(GetModuleFileName(program, buffer, 5), 4);
    EXPECT_STREQ(buffer, "/opt");
    EXPECT_EQ(GetModuleFileName(0x7777, buffer, sizeof buffer), 0);
    EXPECT_EQ(GetModuleHandle("testapp"), program);
    // Directory and extension are ignored and case does not matter, so a full path finds the
    // module named TESTAPP.
    EXPECT_EQ(GetModuleHandle("C:\\APPS\\TESTAPP.EXE"), program);
    EXPECT_EQ(GetModuleHandle("Framework"), framework);
    EXPECT_EQ(GetModuleHandle("other"), 0);
    EXPECT_EQ(GetModuleHandle(nullptr), program);
}

TEST_F(kernelResources, RestartGivesAWorkingKernelAgain) {
    HGLOBAL loaded = LoadResource(program, FindResource(program, "ABOUTBOX", RT_DIALOG));
    ASSERT_NE(loaded, 0);
    // Shutdown discards loaded resources too, so the old handle no longer locks.
    kernel::shutdown();
    EXPECT_EQ(kernel::programInstance(), 0);
    EXPECT_EQ(LockResource(loaded), nullptr);
    SetUp();
    EXPECT_EQ(bytesOf(program, "ABOUTBOX", RT_DIALOG), (std::vector<uint8_t>{5, 6, 7}));
}

TEST(kernelResourceTables, BrokenModuleTablesAreEmpty) {
    // Claims five entries but has no table, so a lookup that trusted the count would read through
    // a null pointer.
    const ResourceModuleData noEntries{"BROKEN", nullptr, 5};
    // There is no fixture here, so the test starts and stops the kernel itself, with default
    // startup values and no modules.
    kernel::startup({});
    HMODULE module = kernel::registerModule(&noEntries, "");
    EXPECT_NE(module, 0);
    EXPECT_EQ(FindResource(module, MAKEINTRESOURCE(1), RT_STRING), 0);
    HMODULE none = kernel::registerModule(nullptr, "");
    char buffer[8];
    EXPECT_EQ(LoadString(none, 1, buffer, sizeof buffer), 0);
    kernel::shutdown();
}

} // namespace
