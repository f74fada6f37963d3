/*
 * Turns a compiled module into C++ text, and its list of dependencies into a make rule.
 * writeCppSource prints one byte array per resource, then a table whose rows refer to the arrays
 * by index, then the module object that holds the table and its row count. The arrays must come
 * first because the rows name them. Names pass through cString and paths through depfilePath, so
 * special characters survive the compiler and make.
 */
#include "platform/rc/writers/CppSourceWriter.h"

#include <cstdio>
#include <sstream>

namespace rc {

namespace {

std::string cString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            // An octal escape takes at most three digits, so writing all three keeps a following
            // digit apart: byte 1 before "2" gives \0012.
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        }
    }
    return out + "\"";
}

// An id of 0 means the resource goes by its name; id 5 gives {5, nullptr}.
std::string key(const ResourceName& n) {
    if (n.id)
        return "{" + std::to_string(n.id) + ", nullptr}";
    return "{0, " + cString(n.name) + "}";
}

// Make needs spaces and a few other characters escaped in dependency paths.
std::string depfilePath(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\')
            out += '\\';
        if (c == '$')
            out += '$';
        out += c;
    }
    return out;
}

} // namespace

std::string writeCppSource(const CompiledModule& module, const std::string& symbol, const std::string& moduleName) {
    std::ostringstream out;
    out << "// Written by sixteen_rc from the resource script; edit the script, not this file.\n";
    out << "#include \"platform/os/kernel/resource/ResourceData.h\"\n\n";
    out << "namespace {\n\n";
    for (size_t i = 0; i < module.resources.size(); ++i) {
        const auto& bytes = module.resources[i].bytes;
        // An empty resource still needs an object to point at.
        out << "const uint8_t resource" << i << "[" << (bytes.empty() ? 1 : bytes.size()) << "] = {";
        for (size_t b = 0; b < bytes.size(); ++b) {
            if (b % 16 == 0)
                out << "\n   ";
            char buf[8];
            std::snprintf(buf, sizeof buf, " 0x%02x,", bytes[b]);
            out << buf;
        }
        out << (bytes.empty() ? "0};\n\n" : "\n};\n\n");
    }
    out << "const kernel::ResourceEntry entries[] = {\n";
    for (size_t i = 0; i < module.resources.size(); ++i) {
        const auto& r = module.resources[i];
        // The stream must return to decimal after the flags, or the array index and size would
        // print in hex. The size is the real one, 0 for an empty resource despite its one-byte
        // array.
        out << "    {" << key(r.type) << ", " << key(r.name) << ", 0x" << std::hex << r.memoryFlags << std::dec
            << ", resource" << i << ", " << r.bytes.size() << "},\n";
    }
    // An array needs at least one element, so a filler row is written while the count below stays
    // 0.
    if (module.resources.empty())
        out << "    {{0, nullptr}, {0, nullptr}, 0, nullptr, 0},\n";
    out << "};\n\n} // namespace\n\n";
    out << "namespace resources {\n";
    // A const at namespace scope is local to its source file unless it is declared extern first.
    out << "extern const kernel::ResourceModuleData " << symbol << ";\n";
    out << "const kernel::ResourceModuleData " << symbol << " = {" << cString(moduleName) << ", entries, "
        << module.resources.size() << "};\n";
    out << "} // namespace resources\n";
    return out.str();
}

std::string writeDepfile(const CompiledModule& module, const std::string& target) {
    std::string out = depfilePath(target) + ":";
    for (const auto& dep : module.dependencies) {
        std::error_code ec;
        // The error code form reports failure without throwing, and the path is then used as it
        // was given.
        std::filesystem::path absolute = std::filesystem::absolute(dep, ec);
        out += " \\\n  " + depfilePath((ec ? dep : absolute).lexically_normal().string());
    }
    return out + "\n";
}

} // namespace rc
