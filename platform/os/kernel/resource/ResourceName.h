// A resource name or type as the API receives it: an integer made by
// MAKEINTRESOURCE, a "#123" string that means the integer 123, or a string
// compared without case.
#pragma once

#include "platform/os/private.h"

#include "platform/os/kernel/resource/ResourceData.h"
#include "platform/os/types.h"

#include <string_view>

namespace kernel {

class ResourceName {
public:
    explicit ResourceName(LPCSTR name);

    bool isValid() const { return id_ != 0 || !text_.empty(); }
    bool matches(const ResourceKey& key) const;

private:
    WORD id_ = 0;
    std::string_view text_;
};

} // namespace kernel
