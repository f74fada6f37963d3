// The kernel of the platform: global memory, resources, modules, profile
// files, files, time and the string helpers.
//
// The functions under their platform names follow the platform's contracts
// and report errors by return value; they never throw.
#pragma once

#include "platform/os/types.h"

#include <cstdarg>

// ---------------------------------------------------------------------------
// What the platform's main gives a program, beyond WinMain's arguments
// ---------------------------------------------------------------------------

namespace kernel {

// The program's instance handle, the one WinMain receives, and the module
// that holds the class library's own resources, which the library searches
// after the program's; 0 when there is none.
HINSTANCE programInstance();
HINSTANCE frameworkInstance();

// DOS error numbers of the file functions. Each failing file function
// (_lopen, _lcreat, _lread, _lwrite, _hread, _hwrite, _llseek, _lclose,
// OpenFile) records its error for lastDosError(); success leaves it as it was.
// OpenFile also stores it in OFSTRUCT::nErrCode.
namespace dos {
constexpr WORD InvalidFunction = 1;
constexpr WORD FileNotFound = 2;
constexpr WORD PathNotFound = 3;
constexpr WORD TooManyOpenFiles = 4;
constexpr WORD AccessDenied = 5;
constexpr WORD InvalidHandle = 6;
constexpr WORD NotEnoughMemory = 8;
constexpr WORD InvalidAccess = 12;
constexpr WORD InvalidDrive = 15;
constexpr WORD NotSameDevice = 17;
constexpr WORD WriteFault = 29;
constexpr WORD ReadFault = 30;
constexpr WORD GeneralFailure = 31;
constexpr WORD SharingViolation = 32;
constexpr WORD LockViolation = 33;
constexpr WORD HandleDiskFull = 39;
constexpr WORD FileExists = 80;
constexpr WORD InvalidParameter = 87;
constexpr WORD DiskFull = 112;
constexpr WORD NegativeSeek = 131;
} // namespace dos

WORD lastDosError();

} // namespace kernel

// ---------------------------------------------------------------------------
// Global memory
// ---------------------------------------------------------------------------

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
#define GMEM_MODIFY 0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_NOT_BANKED 0x1000
#define GMEM_LOWER GMEM_NOT_BANKED
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE 0x2000
#define GMEM_NOTIFY 0x4000
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
// GlobalFlags: the lock count in the low byte, and these.
#define GMEM_DISCARDED 0x4000
#define GMEM_LOCKCOUNT 0x00FF

// Blocks are zero-filled whether or not GMEM_ZEROINIT is given, so that a
// program's behaviour never depends on stale memory. A block holds at most
// 1 GiB: a larger request (a corrupt bitmap header's size, say) answers 0. A moveable block of 0
// bytes is a discarded block: GlobalLock answers NULL until GlobalReAlloc
// gives it a size. GlobalSize answers the size asked for.
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
// A block grows in place when it can; otherwise it moves unless it is locked
// and GMEM_MOVEABLE is not given (a locked block that moves invalidates the
// pointers its lock gave). GMEM_MODIFY changes only the flags: it sets or
// clears GMEM_DISCARDABLE, and GMEM_MOVEABLE makes a fixed block moveable.
HGLOBAL GlobalReAlloc(HGLOBAL block, DWORD bytes, UINT flags);
// NULL when freed (also a locked block), the handle itself on failure.
HGLOBAL GlobalFree(HGLOBAL block);
LPVOID GlobalLock(HGLOBAL block);
// Zero when the lock count reached zero (or was zero), nonzero otherwise.
BOOL GlobalUnlock(HGLOBAL block);
DWORD GlobalSize(HGLOBAL block);
UINT GlobalFlags(HGLOBAL block);
// The handle of the block that pointer points into, in the low word (and
// again in the high word, where the platform gives the selector); 0 when
// the pointer is in no block.
DWORD GlobalHandle(LPCVOID pointer);
// The largest block that could be allocated.
DWORD GlobalCompact(DWORD minFree);

// ---------------------------------------------------------------------------
// Resources and modules
// ---------------------------------------------------------------------------

#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_FONTDIR MAKEINTRESOURCE(7)
#define RT_FONT MAKEINTRESOURCE(8)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define RT_VERSION MAKEINTRESOURCE(16)

// Names and types are MAKEINTRESOURCE integers or strings; strings compare
// without case and "#123" names the integer 123.
HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type);
// A global memory handle whose lock gives a private copy of the bytes.
// Loading a resource again gives the same handle with one more use;
// FreeResource takes one use away. A loaded resource is freed with its
// module and is not counted as the program's leak.
HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource);
LPVOID LockResource(HGLOBAL loaded);
#define UnlockResource(h) GlobalUnlock(h)
DWORD SizeofResource(HINSTANCE instance, HRSRC resource);
// FALSE when freed, TRUE when the handle was not a loaded resource.
BOOL FreeResource(HGLOBAL loaded);
// Copies at most bufferSize - 1 characters and a terminator; answers the
// number copied, 0 when the string is missing or empty.
INT LoadString(HINSTANCE instance, UINT id, LPSTR buffer, INT bufferSize);

INT GetModuleFileName(HINSTANCE module, LPSTR buffer, INT bufferSize);
// By module name ("DIALOGAPP"), without case, with or without a path and
// extension; NULL names the program.
HMODULE GetModuleHandle(LPCSTR moduleName);

// ---------------------------------------------------------------------------
// Profile files
// ---------------------------------------------------------------------------

// A bare file name lives in the Windows directory; a name with a path is used
// as it is. Existing files, sections and keys are found without case. Lines
// that are neither sections, keys, comments nor blank are skipped when
// reading and kept when writing. Values lose surrounding blanks and one pair
// of matching quotes.
//
// A NULL section enumerates the sections, a NULL key the keys of a section:
// each name ends with a NUL, the list with a second one. The answer is the
// number of characters copied without the last terminator; when the buffer is
// too small the text is cut, as the platform does, to bufferSize - 1 (a value)
// or bufferSize - 2 (a list).
INT GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, INT bufferSize,
                            LPCSTR fileName);
// Leading decimal digits of the value; the default when the key is missing;
// 0 when the value has no digits or is negative.
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);
// A NULL value deletes the key, a NULL key the whole section. The file is
// written beside the old one and renamed over it, so that a failure leaves
// the old file in place.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

// The same on WIN.INI.
INT GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, INT bufferSize);
UINT GetProfileInt(LPCSTR section, LPCSTR key, INT defaultValue);
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);

UINT GetWindowsDirectory(LPSTR buffer, UINT bufferSize);

// ---------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------

#define OF_READ 0x0000
#define OF_WRITE 0x0001
#define OF_READWRITE 0x0002
#define OF_SHARE_COMPAT 0x0000
#define OF_SHARE_EXCLUSIVE 0x0010
#define OF_SHARE_DENY_WRITE 0x0020
#define OF_SHARE_DENY_READ 0x0030
#define OF_SHARE_DENY_NONE 0x0040
#define OF_PARSE 0x0100
#define OF_DELETE 0x0200
#define OF_VERIFY 0x0400
#define OF_SEARCH 0x0400
#define OF_CANCEL 0x0800
#define OF_CREATE 0x1000
#define OF_PROMPT 0x2000
#define OF_EXIST 0x4000
#define OF_REOPEN 0x8000

#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2

#define OFS_MAXPATHNAME 128

struct OFSTRUCT {
    BYTE cBytes;
    BYTE fFixedDisk;
    UINT nErrCode;
    BYTE reserved[4];
    char szPathName[OFS_MAXPATHNAME];
};
static_assert(sizeof(OFSTRUCT) == 136);
using LPOFSTRUCT = OFSTRUCT*;

// File handles are small numbers of the kernel's own file table (DOS style,
// not window-system handles). Share modes are enforced between the opens of
// this process; the compatibility mode is treated as deny-none. An existing
// file is found without case when its exact name does not exist.
HFILE _lopen(LPCSTR path, INT readWriteAndShare);
// Creates or truncates, opened for reading and writing; attribute 1 makes
// the file read-only once it is closed.
HFILE _lcreat(LPCSTR path, INT attribute);
// Byte counts, or HFILE_ERROR ((UINT)-1 / -1L). _lwrite of 0 bytes cuts the
// file at the current position.
UINT _lread(HFILE file, LPVOID buffer, UINT bytes);
UINT _lwrite(HFILE file, LPCVOID buffer, UINT bytes);
LONG _hread(HFILE file, LPVOID buffer, LONG bytes);
LONG _hwrite(HFILE file, LPCVOID buffer, LONG bytes);
// The new position, or HFILE_ERROR; a position before the start fails with
// dos::NegativeSeek.
LONG _llseek(HFILE file, LONG offset, INT origin);
// 0, or HFILE_ERROR for a handle that is not open.
HFILE _lclose(HFILE file);
// The platform's OpenFile: OF_PARSE fills the structure only, OF_EXIST
// opens and closes, OF_DELETE deletes, OF_REOPEN takes the path from the
// structure; szPathName receives the full path (cut to 127 characters).
HFILE OpenFile(LPCSTR path, LPOFSTRUCT info, UINT style);

// ---------------------------------------------------------------------------
// Time, sound and strings
// ---------------------------------------------------------------------------

// Milliseconds of the host's clock.
DWORD GetTickCount();
DWORD GetCurrentTime();
// Through the host's beep; 0xFFFF is the speaker's plain beep.
void MessageBeep(UINT type);

// Characters are code page 1252. lstrcmpi compares with that code page's
// case folding; lstrcmp orders as the platform's word sort does for letters,
// approximated so: case-insensitively first, and on a tie the first
// difference in case decides, lower case first ("a" < "A" < "b"). NULL sorts
// as the empty string.
INT lstrcmp(LPCSTR a, LPCSTR b);
INT lstrcmpi(LPCSTR a, LPCSTR b);
INT lstrlen(LPCSTR text);
LPSTR lstrcpy(LPSTR to, LPCSTR from);
// Copies at most count - 1 characters and a terminator.
LPSTR lstrcpyn(LPSTR to, LPCSTR from, INT count);
LPSTR lstrcat(LPSTR to, LPCSTR from);

// A pointer whose high bits are all 0 carries one character in its low
// word: that character is converted and returned the same way. Otherwise
// the string is converted in place and returned.
LPSTR AnsiUpper(LPSTR textOrChar);
LPSTR AnsiLower(LPSTR textOrChar);
LPSTR AnsiNext(LPCSTR current);
LPSTR AnsiPrev(LPCSTR start, LPCSTR current);
BOOL IsCharAlpha(char c);
BOOL IsCharAlphaNumeric(char c);
BOOL IsCharUpper(char c);
BOOL IsCharLower(char c);

// The platform's formatting: %[-][#][0][width][.precision][l]type with the
// types d i u x X c s and %%. Without 'l' a number is the platform's 16-bit
// int (pass INT or WORD; it is read as an int and cut to 16 bits); with 'l'
// it is 32-bit (pass LONG or DWORD). The output holds at most 1024 bytes
// with its terminator; the answer is its length.
INT wsprintf(LPSTR buffer, LPCSTR format, ...);
INT wvsprintf(LPSTR buffer, LPCSTR format, va_list arguments);

// a * b / c rounded to the nearest, -1 when c is 0 or the result does not
// fit 16 bits.
INT MulDiv(INT a, INT b, INT c);
