// The open files of the program, numbered as DOS numbers its file handles.
//
// Each open remembers its access and share mode and the file's identity, so
// that a second open of the same file is refused with a sharing violation
// where DOS's sharing rules would refuse it.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace kernel {

class FileTable {
public:
    // DOS gives handles 0 to 4 to the standard devices; the platform allows
    // up to 255 open files.
    static constexpr int firstHandle = 5;
    static constexpr int maxOpen = 255;

    struct OpenFile {
        int fd = -1;
        int access = 0; // OF_READ, OF_WRITE or OF_READWRITE
        int share = 0;  // OF_SHARE_*
        dev_t device = 0;
        ino_t inode = 0;
    };

    // HFILE_ERROR with the DOS error set when the file is shared in a way
    // that forbids this open, or when the table is full.
    FileTable() = default;
    ~FileTable(); // closes every file
    FileTable(const FileTable&) = delete;
    FileTable& operator=(const FileTable&) = delete;

    HFILE open(const std::string& path, int access, int share, bool create);
    OpenFile* find(HFILE handle);
    bool close(HFILE handle);

private:
    bool conflicts(dev_t device, ino_t inode, int access, int share) const;
    int freeSlot() const;

    std::vector<OpenFile> files_; // index + firstHandle is the handle
};

} // namespace kernel
