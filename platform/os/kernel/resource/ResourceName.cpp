/*
 * Reduces a name to a nonzero integer or a view of the caller's text, then compares that with a
 * table key. The view is no copy, so the string must outlive the object.
 */
#include "platform/os/kernel/resource/ResourceName.h"
#include "platform/host/text/CodePage1252.h"

#include <cstring>

namespace kernel {

// "#" followed by nothing but decimal digits of a value from 1 to 65535.
static WORD ordinalOf(std::string_view text) {
    // Six characters leave at most five digits, so value peaks at 99999 and cannot overflow. "#0"
    // and "#65536" give 0, which the constructor then treats as plain text.
    if (text.size() < 2 || text.size() > 6 || text[0] != '#')
        return 0;
    uint32_t value = 0;
    for (char c : text.substr(1)) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    return value <= 0xFFFF ? static_cast<WORD>(value) : 0;
}

ResourceName::ResourceName(LPCSTR name) {
    if (!name)
        return;
    // This test must precede strlen, which would read the integer as an address.
    if (IS_INTRESOURCE(name)) {
        id_ = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
        return;
    }
    std::string_view text(name, std::strlen(name));
    id_ = ordinalOf(text);
    if (id_ == 0)
        text_ = text;
}

bool ResourceName::matches(const ResourceKey& key) const {
    if (id_ != 0)
        return key.id == id_;
    if (key.id != 0 || !key.name || text_.empty())
        return false;
    return host::cp1252::equalsNoCase(text_, std::string_view(key.name, std::strlen(key.name)));
}

} // namespace kernel
