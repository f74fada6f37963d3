// Helpers for the resource compiler's tests: scripts written to a temporary
// directory, compiled in process, and read back through the kernel.
#pragma once

#include "platform/host/headless/HeadlessHost.h"
#include "platform/main/PlatformLifetime.h"
#include "platform/os/kernel/internal.h"
#include "platform/rc/Compiler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace rctest {

class ScriptDir {
public:
    ScriptDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "rc";
        for (char& c : name)
            if (c == '/')
                c = '_';
        m_dir = std::filesystem::temp_directory_path() / ("sixteen-rc-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    ~ScriptDir() { std::filesystem::remove_all(m_dir); }

    std::filesystem::path write(const std::string& name, const std::string& content) const {
        std::filesystem::path p = m_dir / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }
    rc::CompiledModule compile(const std::string& script, const std::string& name = "test.rc") const {
        return rc::compileScript(write(name, script));
    }
    // The error text of a script that must not compile, "" when it compiles.
    std::string errorOf(const std::string& script, const std::string& name = "test.rc") const {
        try {
            rc::compileScript(write(name, script));
        } catch (const rc::CompileError& e) {
            return e.what();
        }
        return "";
    }
    const std::filesystem::path& path() const { return m_dir; }

private:
    std::filesystem::path m_dir;
};

// A compiled module registered with the kernel as the program's resources,
// on a platform started up to the given layer (the kernel alone, or with the
// graphics layer to draw its images) on a small headless screen.
class KernelModule {
public:
    explicit KernelModule(rc::CompiledModule compiled, sixteen::PlatformLayers layers = sixteen::PlatformLayers::Kernel)
        : m_module(std::move(compiled)) {
        const rc::CompiledModule& module = m_module;
        for (const auto& r : module.resources) {
            m_names.push_back(r.type.name);
            m_names.push_back(r.name.name);
        }
        size_t n = 0;
        for (const auto& r : module.resources) {
            const std::string& type = m_names[n++];
            const std::string& name = m_names[n++];
            m_entries.push_back({{r.type.id, r.type.id ? nullptr : type.c_str()},
                                 {r.name.id, r.name.id ? nullptr : name.c_str()},
                                 r.memoryFlags,
                                 r.bytes.data(),
                                 static_cast<uint32_t>(r.bytes.size())});
        }
        m_data = {"TEST", m_entries.data(), static_cast<uint32_t>(m_entries.size())};
        kernel::StartupInfo info;
        info.windowsDirectory = std::filesystem::temp_directory_path().string();
        info.moduleFileName = "/tmp/test.exe";
        info.program = &m_data;
        m_platform.emplace(m_host, info, layers);
        m_instance = kernel::programInstance();
    }

    host::HeadlessHost& host() { return m_host; }

    HINSTANCE instance() const { return m_instance; }

    // The bytes of a resource as a program reads them: find, load, lock, size.
    std::vector<uint8_t> read(LPCSTR name, LPCSTR type) const {
        HRSRC found = FindResource(m_instance, name, type);
        if (!found)
            return {};
        HGLOBAL loaded = LoadResource(m_instance, found);
        const uint8_t* p = static_cast<const uint8_t*>(LockResource(loaded));
        DWORD size = SizeofResource(m_instance, found);
        std::vector<uint8_t> bytes(p, p + (p ? size : 0));
        GlobalUnlock(loaded);
        FreeResource(loaded);
        return bytes;
    }
    std::vector<uint8_t> read(uint16_t id, uint16_t type) const {
        return read(MAKEINTRESOURCE(id), MAKEINTRESOURCE(type));
    }
    std::string loadString(UINT id) const {
        char buffer[512] = {};
        INT n = LoadString(m_instance, id, buffer, sizeof buffer);
        return std::string(buffer, static_cast<size_t>(n < 0 ? 0 : n));
    }

private:
    rc::CompiledModule m_module; // the entries point into its bytes
    std::vector<std::string> m_names;
    std::vector<kernel::ResourceEntry> m_entries;
    kernel::ResourceModuleData m_data{};
    host::HeadlessHost m_host{64, 48};
    std::optional<sixteen::PlatformLifetime> m_platform; // stops before the module goes
    HINSTANCE m_instance = 0;
};

// Reads little-endian fields one after the other, failing the test at the end of the data.
class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}

    uint8_t u8() {
        if (m_pos >= m_bytes.size()) {
            ADD_FAILURE() << "read past the end at " << m_pos;
            return 0;
        }
        return m_bytes[m_pos++];
    }
    uint16_t u16() {
        uint16_t lo = u8();
        return static_cast<uint16_t>(lo | u8() << 8);
    }
    uint32_t u32() {
        uint32_t lo = u16();
        return lo | static_cast<uint32_t>(u16()) << 16;
    }
    std::string str() {
        std::string s;
        while (char c = static_cast<char>(u8()))
            s += c;
        return s;
    }
    // A template name: "#id" for the ordinal form, else the string.
    std::string nameOrOrdinal() {
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == 0xFF) {
            ++m_pos;
            return "#" + std::to_string(u16());
        }
        return str();
    }
    std::string bytes(size_t n) {
        std::string s;
        for (size_t i = 0; i < n; ++i)
            s += static_cast<char>(u8());
        return s;
    }
    void skip(size_t n) { m_pos += n; }
    void seek(size_t at) { m_pos = at; }
    size_t pos() const { return m_pos; }
    bool atEnd() const { return m_pos == m_bytes.size(); }

private:
    const std::vector<uint8_t>& m_bytes;
    size_t m_pos = 0;
};

// A dialog template decoded field by field, as the dialog manager reads it.
struct DecodedItem {
    int16_t x, y, cx, cy;
    uint16_t id;
    uint32_t style;
    std::string cls; // "#128" for a predefined class byte
    std::string text;
    std::string creationData;
};

struct DecodedDialog {
    uint32_t style = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::string menu, cls, caption, typeface;
    uint16_t pointSize = 0;
    std::vector<DecodedItem> items;
    bool consumedAll = false;
};

inline DecodedDialog decodeDialog(const std::vector<uint8_t>& bytes) {
    Reader r(bytes);
    DecodedDialog d;
    d.style = r.u32();
    int count = r.u8();
    d.x = static_cast<int16_t>(r.u16());
    d.y = static_cast<int16_t>(r.u16());
    d.cx = static_cast<int16_t>(r.u16());
    d.cy = static_cast<int16_t>(r.u16());
    d.menu = r.nameOrOrdinal();
    d.cls = r.nameOrOrdinal();
    d.caption = r.str();
    if (d.style & 0x40) {
        d.pointSize = r.u16();
        d.typeface = r.str();
    }
    for (int i = 0; i < count; ++i) {
        DecodedItem item;
        item.x = static_cast<int16_t>(r.u16());
        item.y = static_cast<int16_t>(r.u16());
        item.cx = static_cast<int16_t>(r.u16());
        item.cy = static_cast<int16_t>(r.u16());
        item.id = r.u16();
        item.style = r.u32();
        if (r.pos() < bytes.size() && bytes[r.pos()] >= 0x80 && bytes[r.pos()] <= 0x85)
            item.cls = "#" + std::to_string(r.u8());
        else
            item.cls = r.str();
        item.text = r.nameOrOrdinal();
        item.creationData = r.bytes(r.u8());
        d.items.push_back(item);
    }
    d.consumedAll = r.atEnd();
    return d;
}

} // namespace rctest
