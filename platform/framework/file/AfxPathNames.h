// Path names as the documents and the recent-file list use them.
#pragma once

#include "platform/framework/string/CString.h"

// The full form of a path as the kernel finds the file (the existing name's
// case included); the path as given when the kernel cannot give it whole.
CString AfxFullPath(LPCSTR lpszFileIn);
// TRUE when both paths name the same file (their full forms are equal).
BOOL AfxComparePath(LPCSTR lpszPath1, LPCSTR lpszPath2);
// The file's name without its directory.
CString AfxGetFileTitle(LPCSTR lpszPathName);
// The file name's extension from its last "." on (".txt"), or empty.
CString AfxGetFileExtension(LPCSTR lpszPathName);
