// The modules whose resources the kernel serves, by module handle.
//
// A module lists its resources as the resource compiler linked them in.
// Resource handles (HRSRC) are made on first lookup, one per entry, and kept
// by the system until the module goes; a loaded resource is a global memory
// block holding a copy of the entry's bytes, shared by repeated loads.
#pragma once

#include "platform/os/private.h"

#include "platform/os/kernel/handles/HandleTable.h"
#include "platform/os/kernel/memory/GlobalHeap.h"
#include "platform/os/kernel/resource/ResourceData.h"
#include "platform/os/types.h"

#include <memory>
#include <string>
#include <vector>

namespace kernel {

class ModuleRegistry {
public:
    // Module and resource handles come from handles, loaded resources from
    // heap; both must outlive the registry.
    ModuleRegistry(HandleTable& handles, GlobalHeap& heap) : handles_(handles), heap_(heap) {}
    ~ModuleRegistry(); // frees every module with its resources
    ModuleRegistry(const ModuleRegistry&) = delete;
    ModuleRegistry& operator=(const ModuleRegistry&) = delete;

    struct Module;
    struct ResourceRef {
        Module* module;
        uint32_t index;
    };
    struct Module {
        HMODULE handle = 0;
        const ResourceModuleData* data = nullptr;
        std::string fileName;
        std::vector<HRSRC> resourceHandles; // per entry, 0 until found once
        std::vector<HGLOBAL> loaded;        // per entry, 0 until loaded
        std::vector<std::unique_ptr<ResourceRef>> refs;
    };

    HMODULE add(const ResourceModuleData* data, const std::string& fileName);
    Module* module(HMODULE handle) const;
    Module* moduleNamed(std::string_view name) const;
    Module* first() const { return modules_.empty() ? nullptr : modules_.front().get(); }

    // The entry index of the resource, or -1.
    long find(const Module& module, LPCSTR name, LPCSTR type) const;
    HRSRC resourceHandle(Module& module, uint32_t index);
    const ResourceRef* resource(HRSRC handle) const;

    HGLOBAL load(const ResourceRef& ref);
    bool unload(HGLOBAL loaded);

private:
    HandleTable& handles_;
    GlobalHeap& heap_;
    std::vector<std::unique_ptr<Module>> modules_;
};

} // namespace kernel
