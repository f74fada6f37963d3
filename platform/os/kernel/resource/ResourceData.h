// The resources of one module as the resource compiler links them into the
// executable. The compiler writes one ResourceModuleData per resource script;
// the kernel's FindResource/LoadResource read it like the resource table of a
// platform executable. Names are integers (id != 0) or upper-case strings.
#pragma once

#include "platform/os/private.h"

#include <cstdint>

namespace kernel {

struct ResourceKey {
    uint16_t id;      // integer name, or 0 when `name` is used
    const char* name; // string name in upper case, or nullptr
};

struct ResourceEntry {
    ResourceKey type;
    ResourceKey name;
    uint16_t memoryFlags; // the script's load and memory options
    const uint8_t* data;  // the resource in the platform's 16-bit binary format
    uint32_t size;
};

struct ResourceModuleData {
    const char* moduleName; // e.g. "DIALOGAPP"
    const ResourceEntry* entries;
    uint32_t count;
};

} // namespace kernel
