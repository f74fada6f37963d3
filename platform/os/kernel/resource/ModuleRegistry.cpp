/*
 * Registers modules and turns entries of their resource tables into handles and heap blocks. A
 * lookup goes from a module handle through find() to an entry index, resourceHandle() turns the
 * index into an HRSRC, and load() follows the ResourceRef behind that handle to a use-counted
 * block, which unload() gives back. Handles point at Module and ResourceRef objects held by
 * unique_ptr, so their addresses stay put while the vectors grow. The tables are not copied and
 * must stay valid as long as the registry.
 */
#include "platform/os/kernel/resource/ModuleRegistry.h"
#include "platform/host/text/CodePage1252.h"
#include "platform/os/api/kernel.h"
#include "platform/os/kernel/resource/ResourceName.h"

#include <cstring>

namespace kernel {

// The entries of a module, or none when the table itself is unusable.
static uint32_t entryCount(const ResourceModuleData* data) { return data && data->entries ? data->count : 0; }

// "C:\DIR\NAME.EXE" or "/dir/name" to "NAME" / "name".
static std::string_view baseNameWithoutExtension(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    size_t dot = path.rfind('.');
    // The last dot counts, and only once the directory is gone, so "/a.b/app.v2.exe" gives
    // "app.v2". A leading dot belongs to the name: ".profile" stays whole.
    if (dot != std::string_view::npos && dot > 0)
        path = path.substr(0, dot);
    return path;
}

HMODULE ModuleRegistry::add(const ResourceModuleData* data, const std::string& fileName) {
    auto module = std::make_unique<Module>();
    module->data = data;
    module->fileName = fileName;
    uint32_t count = entryCount(data);
    // Both vectors get their final size here, one slot per table entry; resourceHandle() and
    // load() index them by entry number and hold references into them.
    module->resourceHandles.assign(count, 0);
    module->loaded.assign(count, 0);
    module->handle = handles_.allocate(HandleKind::Module, module.get());
    if (!module->handle)
        return 0;
    handles_.setSystem(module->handle, true);
    modules_.push_back(std::move(module));
    return modules_.back()->handle;
}

ModuleRegistry::Module* ModuleRegistry::module(HMODULE handle) const {
    return static_cast<Module*>(handles_.object(handle, HandleKind::Module));
}

ModuleRegistry::Module* ModuleRegistry::moduleNamed(std::string_view name) const {
    std::string_view wanted = baseNameWithoutExtension(name);
    if (wanted.empty())
        return nullptr;
    // The earliest registration wins. Start-up gives program and framework the same file name, so
    // when both are present that name finds the program.
    for (const auto& module : modules_) {
        const char* own = module->data ? module->data->moduleName : nullptr;
        if (own && host::cp1252::equalsNoCase(wanted, std::string_view(own, std::strlen(own))))
            return module.get();
        if (!module->fileName.empty() && host::cp1252::equalsNoCase(wanted, baseNameWithoutExtension(module->fileName)))
            return module.get();
    }
    return nullptr;
}

long ModuleRegistry::find(const Module& module, LPCSTR name, LPCSTR type) const {
    ResourceName wantedName(name);
    ResourceName wantedType(type);
    if (!wantedName.isValid() || !wantedType.isValid())
        return -1;
    uint32_t count = entryCount(module.data);
    for (uint32_t i = 0; i < count; ++i) {
        const ResourceEntry& entry = module.data->entries[i];
        if (wantedType.matches(entry.type) && wantedName.matches(entry.name))
            return static_cast<long>(i);
    }
    return -1;
}

HRSRC ModuleRegistry::resourceHandle(Module& module, uint32_t index) {
    if (index >= module.resourceHandles.size())
        return 0;
    HRSRC& handle = module.resourceHandles[index];
    // A slot left at 0 by a failed allocation does not stop here, so the next call tries again.
    if (handle)
        return handle;
    // The ref comes before the handle because the handle stores its address.
    module.refs.push_back(std::make_unique<ResourceRef>(ResourceRef{&module, index}));
    handle = handles_.allocate(HandleKind::Resource, module.refs.back().get());
    if (handle)
        handles_.setSystem(handle, true);
    return handle;
}

const ModuleRegistry::ResourceRef* ModuleRegistry::resource(HRSRC handle) const {
    return static_cast<const ResourceRef*>(handles_.object(handle, HandleKind::Resource));
}

HGLOBAL ModuleRegistry::load(const ResourceRef& ref) {
    Module& module = *ref.module;
    const ResourceEntry& entry = module.data->entries[ref.index];
    HGLOBAL& loaded = module.loaded[ref.index];
    // The slot may hold a stale handle, since unload() releases the block without clearing it.
    // Only a block still tagged with this very entry counts as loaded; otherwise a fresh copy is
    // made.
    if (GlobalBlock* block = heap_.block(loaded); block && block->resource == &entry) {
        ++block->resourceUses;
        return loaded;
    }
    uint32_t size = entry.data ? entry.size : 0;
    // A resource of no bytes still locks to a valid pointer, so give its
    // block one byte of room.
    loaded = heap_.allocate(GMEM_MOVEABLE, size > 0 ? size : 1);
    GlobalBlock* block = heap_.block(loaded);
    if (!block)
        return loaded = 0;
    if (size > 0)
        std::memcpy(block->data, entry.data, size);
    // The entry's own size is recorded, so an empty resource has size 0 although one byte was
    // allocated.
    block->size = size;
    block->resource = &entry;
    block->resourceUses = 1;
    handles_.setSystem(loaded, true);
    return loaded;
}

bool ModuleRegistry::unload(HGLOBAL loaded) {
    GlobalBlock* block = heap_.block(loaded);
    if (!block || !block->resource)
        return false;
    // After two loads the count is 2: the first unload leaves the block in place at 1, the second
    // releases it.
    if (--block->resourceUses == 0)
        heap_.release(loaded);
    return true;
}

ModuleRegistry::~ModuleRegistry() {
    for (auto& module : modules_) {
        for (uint32_t i = 0; i < module->loaded.size(); ++i) {
            GlobalBlock* block = heap_.block(module->loaded[i]);
            // Blocks go whatever their use count. The tag test skips slots whose handle no longer
            // stands for this entry, so another owner's block is not released.
            if (block && block->resource == &module->data->entries[i])
                heap_.release(module->loaded[i]);
        }
        for (HRSRC handle : module->resourceHandles)
            if (handle)
                handles_.release(handle, HandleKind::Resource);
        handles_.release(module->handle, HandleKind::Module);
    }
}

} // namespace kernel
