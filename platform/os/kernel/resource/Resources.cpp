// The platform's resource functions over the module registry.
#include "platform/os/kernel/internal.h"
#include "platform/os/kernel/resource/StringTable.h"
#include "platform/os/kernel/startup/KernelState.h"

#include <cstring>

namespace {

// The state is fetched anew on each call, because startup() replaces it and a kept reference would
// dangle.
kernel::ModuleRegistry& moduleRegistry() { return kernel::kernelState().modules; }

} // namespace

HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type) {
    auto* module = moduleRegistry().module(instance);
    if (!module)
        return 0;
    long index = moduleRegistry().find(*module, name, type);
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return index < 0 ? 0 : moduleRegistry().resourceHandle(*module, static_cast<uint32_t>(index));
}

// The resource's own module decides, so a handle found in one module and
// passed with another module's instance still loads what it names.
HGLOBAL LoadResource(HINSTANCE, HRSRC resource) {
    const auto* ref = moduleRegistry().resource(resource);
    return ref ? moduleRegistry().load(*ref) : 0;
}

LPVOID LockResource(HGLOBAL loaded) { return GlobalLock(loaded); }

DWORD SizeofResource(HINSTANCE, HRSRC resource) {
    const auto* ref = moduleRegistry().resource(resource);
    if (!ref)
        return 0;
    const kernel::ResourceEntry& entry = ref->module->data->entries[ref->index];
    return entry.data ? entry.size : 0;
}

// The result is inverted: FALSE means the use was given back, even if other uses keep the block;
// TRUE means the handle is no loaded resource.
BOOL FreeResource(HGLOBAL loaded) { return moduleRegistry().unload(loaded) ? FALSE : TRUE; }

INT LoadString(HINSTANCE instance, UINT id, LPSTR buffer, INT bufferSize) {
    if (!buffer || bufferSize <= 0)
        return 0;
    // The buffer is emptied before the lookup, so a missing string leaves "" rather than old
    // contents.
    buffer[0] = '\0';
    const uint8_t* block = nullptr;
    uint32_t size = 0;
    // Blocks hold sixteen strings and are named from 1. For id 100, 100 >> 4 is 6, so the block is
    // 7 and the position in it is 100 & 15 = 4.
    UINT blockId = static_cast<UINT>((id >> 4) + 1);
    if (!kernel::resourceBytes(instance, MAKEINTRESOURCE(blockId), RT_STRING, block, size))
        return 0;
    std::string_view text;
    if (!kernel::findTableString(block, size, id & 15, text))
        return 0;
    // One byte is kept for the terminator, so a buffer of 10 takes at most 9 characters.
    // bufferSize is at least 1 here, so the subtraction cannot go negative.
    size_t count =
        text.size() < static_cast<size_t>(bufferSize - 1) ? text.size() : static_cast<size_t>(bufferSize - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<INT>(count);
}

namespace kernel {

// Points data at the module's table itself, without a handle or heap block, so there is nothing to
// free. The outputs are written only on success, and success can still mean null data with size 0.
bool resourceBytes(HINSTANCE instance, LPCSTR name, LPCSTR type, const uint8_t*& data, uint32_t& size) {
    auto* module = moduleRegistry().module(instance);
    if (!module)
        return false;
    long index = moduleRegistry().find(*module, name, type);
    if (index < 0)
        return false;
    const ResourceEntry& entry = module->data->entries[index];
    data = entry.data;
    size = entry.data ? entry.size : 0;
    return true;
}

HINSTANCE findResourceModule(LPCSTR name, LPCSTR type) {
    // The program is asked before the framework, so its own resource hides one of the same name
    // and type there.
    for (HINSTANCE instance : {programInstance(), frameworkInstance()}) {
        auto* module = moduleRegistry().module(instance);
        if (module && moduleRegistry().find(*module, name, type) >= 0)
            return instance;
    }
    return 0;
}

HMODULE registerModule(const ResourceModuleData* data, const std::string& fileName) {
    return moduleRegistry().add(data, fileName);
}

} // namespace kernel
