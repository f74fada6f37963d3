// A version block: the fixed part and the tree of named blocks and values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

struct VersionNode {
    std::string key;
    std::vector<uint8_t> value; // empty for a BLOCK
    std::vector<VersionNode> children;
};

struct VersionInfo {
    uint32_t fileVersionMS = 0, fileVersionLS = 0;
    uint32_t productVersionMS = 0, productVersionLS = 0;
    uint32_t fileFlagsMask = 0, fileFlags = 0, fileOS = 0, fileType = 0, fileSubtype = 0;
    std::vector<VersionNode> children;
};

} // namespace rc
