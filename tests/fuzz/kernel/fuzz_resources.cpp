// Arbitrary bytes as the entries of a resource module, read back through
// every kernel reader of resource bytes: string tables through LoadString,
// names and types through FindResource, and the load, lock, size and free
// of each entry.
#include "platform/os/kernel/internal.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A type or name: an integer, or the index of a string kept aside until the
// strings stop moving.
struct Key {
    bool isText = false;
    uint16_t id = 0;
    size_t text = 0;
};

Key keyFrom(FuzzedDataProvider& input, std::vector<std::string>& texts) {
    if (input.ConsumeBool())
        return {false, input.ConsumeIntegral<uint16_t>(), 0};
    texts.push_back(input.ConsumeRandomLengthString(12));
    return {true, 0, texts.size() - 1};
}

kernel::ResourceKey resourceKey(const Key& key, const std::vector<std::string>& texts) {
    // An integer key of 0 with no name is a broken entry that must match nothing.
    return key.isText ? kernel::ResourceKey{0, texts[key.text].c_str()} : kernel::ResourceKey{key.id, nullptr};
}

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<std::string> texts;
    std::vector<std::pair<Key, Key>> keys;
    std::vector<std::vector<uint8_t>> blobs;
    size_t count = input.ConsumeIntegralInRange<size_t>(0, 8);
    for (size_t i = 0; i < count; ++i) {
        // Mostly string tables, which have the most structure to get wrong.
        Key type = input.ConsumeBool() ? Key{false, 6, 0} : keyFrom(input, texts);
        Key name = keyFrom(input, texts);
        keys.push_back({type, name});
        blobs.push_back(input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, 600)));
    }
    std::vector<kernel::ResourceEntry> entries;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* bytes = blobs[i].empty() ? nullptr : blobs[i].data();
        entries.push_back({resourceKey(keys[i].first, texts), resourceKey(keys[i].second, texts), 0, bytes,
                           static_cast<uint32_t>(blobs[i].size())});
    }
    kernel::ResourceModuleData moduleData{"FUZZ", entries.data(), static_cast<uint32_t>(count)};
    kernel::StartupInfo info;
    info.program = &moduleData;
    kernel::startup(info);
    HINSTANCE instance = kernel::programInstance();

    for (const auto& entry : entries) {
        if (entry.type.id == 6 && entry.name.id != 0) {
            for (unsigned position = 0; position < 16; ++position) {
                char buffer[300];
                INT bufferSize = static_cast<INT>(1 + (position * 37) % sizeof buffer);
                UINT id = static_cast<UINT>(((entry.name.id - 1) << 4) | position);
                INT length = LoadString(instance, id, buffer, bufferSize);
                check(length >= 0 && length < bufferSize && buffer[length] == '\0');
            }
        }
        LPCSTR name = entry.name.id ? MAKEINTRESOURCE(entry.name.id) : entry.name.name;
        LPCSTR type = entry.type.id ? MAKEINTRESOURCE(entry.type.id) : entry.type.name;
        HRSRC found = FindResource(instance, name, type);
        if (!found)
            continue;
        HGLOBAL loaded = LoadResource(instance, found);
        DWORD bytes = SizeofResource(instance, found);
        auto* locked = static_cast<const uint8_t*>(LockResource(loaded));
        check(locked != nullptr && GlobalSize(loaded) == bytes);
        // Touch every byte, so that a wrong size shows as a bad read.
        uint8_t sum = 0;
        for (DWORD i = 0; i < bytes; ++i)
            sum = static_cast<uint8_t>(sum + locked[i]);
        (void)sum;
        UnlockResource(loaded);
        FreeResource(loaded);
    }
    std::string probe = input.ConsumeRemainingBytesAsString();
    FindResource(instance, probe.c_str(), RT_STRING);
    FindResource(instance, MAKEINTRESOURCE(1), probe.c_str());
    GetModuleHandle(probe.c_str());
    kernel::shutdown();
    return 0;
}
