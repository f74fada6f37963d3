// The result of compiling one script: its resources in the platform's binary
// formats, in the order the script gives them, and the files the build read.
#pragma once

#include "platform/rc/CompileError.h"
#include "platform/rc/model/ResourceName.h"

#include <filesystem>
#include <vector>

namespace rc {

struct CompiledResource {
    ResourceName type;
    ResourceName name;
    uint16_t memoryFlags = 0;
    std::vector<uint8_t> bytes;
    Location where;
};

struct CompiledModule {
    std::vector<CompiledResource> resources;
    std::vector<std::filesystem::path> dependencies;

    const CompiledResource* find(const ResourceName& type, const ResourceName& name) const {
        for (const auto& r : resources)
            if (r.type == type && r.name == name)
                return &r;
        return nullptr;
    }
};

} // namespace rc
