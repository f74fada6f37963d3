// The platform's documented constants that scripts use without including a
// platform header: window, dialog and control styles, dialog command ids,
// version-block values and virtual keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rc {

std::optional<uint32_t> builtinSymbol(std::string_view name);

} // namespace rc
