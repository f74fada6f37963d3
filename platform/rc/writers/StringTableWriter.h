#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace rc {

using StringBlock = std::array<std::optional<std::string>, 16>;

// Sixteen counted strings (8-bit length, no terminator); a missing one is empty.
std::vector<uint8_t> writeStringBlock(const StringBlock& block);

} // namespace rc
