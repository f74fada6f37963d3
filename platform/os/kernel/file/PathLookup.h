// Finding existing files the way the platform's case-insensitive file
// system would.
#pragma once

#include "platform/os/private.h"

#include <string>

namespace kernel {

// The path itself when it exists; else a file in the same directory whose
// name equals the last component without case; else the path unchanged.
std::string existingPathNoCase(const std::string& path);

// The directory part of a path ("." when there is none).
std::string directoryOf(const std::string& path);

// Creates the directory and its parents; true when it exists afterwards.
bool makeDirectories(const std::string& directory);

} // namespace kernel
