#include "platform/framework/file/AfxPathNames.h"

#include "platform/os/windows.h"

#include <cstring>
#include <filesystem>
#include <string>

CString AfxFullPath(LPCSTR lpszFileIn) {
    if (!lpszFileIn || !*lpszFileIn)
        return CString();
    // "." and ".." and doubled separators name the same file without them.
    const std::string path = std::filesystem::path(lpszFileIn).lexically_normal().string();
    OFSTRUCT info{};
    ::OpenFile(path.c_str(), &info, OF_PARSE);
    // The structure holds 127 characters: a longer full path comes back cut.
    const size_t nLen = ::strnlen(info.szPathName, sizeof(info.szPathName));
    if (nLen == 0 || nLen >= sizeof(info.szPathName) - 1)
        return CString(path.c_str());
    return CString(info.szPathName, (int)nLen);
}

BOOL AfxComparePath(LPCSTR lpszPath1, LPCSTR lpszPath2) {
    // The full forms carry the names of existing files as they are, so two
    // files whose names differ only in case stay two.
    return std::strcmp(AfxFullPath(lpszPath1), AfxFullPath(lpszPath2)) == 0;
}

// Paths are the host's: '/' ends each directory.
static int nameStart(const CString& path) { return path.ReverseFind('/') + 1; }

CString AfxGetFileTitle(LPCSTR lpszPathName) {
    const CString path(lpszPathName);
    return path.Mid(nameStart(path));
}

CString AfxGetFileExtension(LPCSTR lpszPathName) {
    const CString name = AfxGetFileTitle(lpszPathName);
    const int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot);
}
