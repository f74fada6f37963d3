// Finding existing files the way the platform's case-insensitive file
// system would.
#pragma once

#include "platform/os/private.h"

#include <string>
#include <vector>

namespace kernel {

// The path itself when it exists; else a file in the same directory whose
// name equals the last component without case; else the path unchanged.
std::string existingPathNoCase(const std::string& path);

// The directory part of a path ("." when there is none).
std::string directoryOf(const std::string& path);

// Creates the directory and its parents; true when it exists afterwards.
bool makeDirectories(const std::string& directory);

// The process's current directory, which relative names start from; "/"
// when it cannot be told.
std::string currentDirectory();

// What a path names, links followed.
enum class PathKind { Missing, File, Directory, Other };
PathKind pathKind(const std::string& path);

// The names of a directory's subdirectories, "." and ".." and hidden ones
// (a dot first) left out, in the order of a sorted list box. False, with
// none, when the directory cannot be read.
bool subdirectoryNames(const std::string& directory, std::vector<std::string>& names);

// The mount points of the machine's disks, "/" first and the others in
// order; the machine's volumes stand where the platform had its drives.
std::vector<std::string> mountedVolumes();

} // namespace kernel
