// The programs' and the framework's real resource scripts, compiled as the
// build compiles them, and readers that turn their menus and accelerator
// tables into lists a test compares as a whole.
#pragma once

#include "RcTestSupport.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace rctest {

inline const std::filesystem::path kSourceDir = SIXTEEN_SOURCE_DIR;

// A script includes from its own folder and from the project root, as the build's.
inline rc::CompiledModule compileSourceScript(const std::filesystem::path& relative) {
    rc::CompileOptions options;
    options.includeDirs.push_back(kSourceDir);
    return rc::compileScript(kSourceDir / relative, options);
}

inline rc::CompiledModule compileProgram(const std::string& name) {
    return compileSourceScript(std::filesystem::path("programs") / name / (name + ".rc"));
}

inline rc::CompiledModule compileFramework() { return compileSourceScript("platform/framework/res/framework.rc"); }

inline bool hasResource(const rc::CompiledModule& module, uint16_t type, uint16_t name) {
    return module.find(rc::ResourceName::integer(type), rc::ResourceName::integer(name)) != nullptr;
}

inline size_t countOfType(const rc::CompiledModule& module, uint16_t type) {
    size_t n = 0;
    for (const auto& r : module.resources)
        n += r.type.id == type;
    return n;
}

// A menu as lines: a popup's title, then its items indented by two spaces
// per level; an item reads "text = id", with " grayed" (or " flags 0x..") for
// its other flags, and a separator reads "-". A problem with the end flags,
// or bytes after the menu, adds a line that says so.
inline void readMenuLevel(Reader& r, std::vector<std::string>& out, int depth, size_t size) {
    constexpr uint16_t kGrayed = 0x01, kPopup = 0x10, kEnd = 0x80;
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    for (;;) {
        if (r.pos() >= size) {
            out.push_back(indent + "(level not ended)");
            return;
        }
        const uint16_t flags = r.u16();
        const uint16_t others = flags & static_cast<uint16_t>(~(kGrayed | kPopup | kEnd));
        std::string suffix = (flags & kGrayed ? " grayed" : "");
        if (others)
            suffix += " flags " + std::to_string(others);
        if (flags & kPopup) {
            out.push_back(indent + r.str() + suffix);
            readMenuLevel(r, out, depth + 1, size);
        } else {
            const uint16_t id = r.u16();
            const std::string text = r.str();
            out.push_back(indent +
                          (flags == 0 && id == 0 && text.empty() ? "-" : text + " = " + std::to_string(id) + suffix));
        }
        if (flags & kEnd)
            return;
    }
}

inline std::vector<std::string> readMenu(const std::vector<uint8_t>& bytes) {
    std::vector<std::string> out;
    Reader r(bytes);
    if (r.u16() != 0 || r.u16() != 0)
        out.push_back("(bad header)");
    readMenuLevel(r, out, 0, bytes.size());
    if (!r.atEnd())
        out.push_back("(bytes after the menu)");
    return out;
}

struct Accelerator {
    uint8_t flags; // without the end mark
    uint16_t key;
    uint16_t command;
    bool operator==(const Accelerator&) const = default;
};

// The entries of a table; every entry but the last must lack the end mark (0x80).
inline std::vector<Accelerator> readAccelerators(const std::vector<uint8_t>& bytes) {
    std::vector<Accelerator> out;
    EXPECT_EQ(bytes.size() % 5, 0u);
    for (size_t at = 0; at + 5 <= bytes.size(); at += 5) {
        const bool last = at + 5 == bytes.size();
        EXPECT_EQ((bytes[at] & 0x80) != 0, last) << "end mark of entry " << at / 5;
        out.push_back({static_cast<uint8_t>(bytes[at] & 0x7F),
                       static_cast<uint16_t>(bytes[at + 1] | bytes[at + 2] << 8),
                       static_cast<uint16_t>(bytes[at + 3] | bytes[at + 4] << 8)});
    }
    return out;
}

} // namespace rctest

namespace rctest {

// What the build links is what the library compiles.
inline void expectSameModule(const kernel::ResourceModuleData& linked, const rc::CompiledModule& compiled) {
    ASSERT_EQ(linked.count, compiled.resources.size());
    for (uint32_t i = 0; i < linked.count; ++i) {
        const kernel::ResourceEntry& e = linked.entries[i];
        const rc::CompiledResource& r = compiled.resources[i];
        EXPECT_EQ(e.type.id, r.type.id);
        EXPECT_EQ(e.name.id, r.name.id);
        EXPECT_EQ(e.memoryFlags, r.memoryFlags);
        ASSERT_EQ(e.size, r.bytes.size());
        EXPECT_EQ(std::memcmp(e.data, r.bytes.data(), e.size), 0) << "resource " << i;
    }
}

} // namespace rctest
