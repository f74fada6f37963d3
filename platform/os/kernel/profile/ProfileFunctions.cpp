// The platform's profile functions over ProfileFile and ProfileStore.
#include "platform/host/text/CodePage1252.h"
#include "platform/os/api/kernel.h"
#include "platform/os/kernel/file/PathLookup.h"
#include "platform/os/kernel/profile/ProfileStore.h"
#include "platform/os/kernel/startup/KernelState.h"

#include <cstring>

using kernel::ProfileFile;
using kernel::ProfileStore;

namespace {

// Answers the platform's calls that read and write profile settings, those without a file name
// going to the main profile here. Each read loads and parses the file anew, then copies a value or
// a list of names into the caller's buffer. A write checks its names first, then hands
// ProfileStore an edit to run on the freshly read file under its lock. No state is kept between
// calls.
constexpr const char* mainProfile = "WIN.INI";

// The text must not be null, and the view lasts only as long as the caller's string.
std::string_view trimmed(LPCSTR text) {
    std::string_view view(text, std::strlen(text));
    while (!view.empty() && (view.front() == ' ' || view.front() == '\t'))
        view.remove_prefix(1);
    while (!view.empty() && (view.back() == ' ' || view.back() == '\t'))
        view.remove_suffix(1);
    return view;
}

// A file that can't be read counts as empty here, so readers fall back to their defaults. Writes
// don't come this way, as they must fail instead.
ProfileFile readOrEmpty(LPCSTR fileName) {
    auto file = ProfileStore::read(ProfileStore::pathOf(fileName));
    return file ? std::move(*file) : ProfileFile{};
}

// Needs a bufferSize of at least 1. "hello" in a buffer of 4 becomes "hel" and returns 3; the NUL
// isn't counted.
INT copyValue(LPSTR buffer, INT bufferSize, std::string_view text) {
    size_t count =
        text.size() < static_cast<size_t>(bufferSize - 1) ? text.size() : static_cast<size_t>(bufferSize - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<INT>(count);
}

// Each name and its NUL, then one more NUL. When the list does not fit, it
// is cut to bufferSize - 2 characters and still ends with two NULs.
INT copyList(LPSTR buffer, INT bufferSize, const std::vector<std::string>& names) {
    if (bufferSize < 2) {
        buffer[0] = '\0';
        return 0;
    }
    // Two places are held back for the closing NULs. With a bufferSize of 8, room is 6: "abc" and
    // its NUL take 4, "defg" is cut to "de", and the result is 6.
    size_t room = static_cast<size_t>(bufferSize - 2);
    size_t used = 0;
    for (const std::string& name : names) {
        size_t need = name.size() + 1;
        if (used + need > room) {
            // Never more than the name's own length, since the name and its NUL together exceed
            // what is left.
            size_t part = room - used;
            std::memcpy(buffer + used, name.data(), part);
            buffer[room] = '\0';
            buffer[room + 1] = '\0';
            return static_cast<INT>(room);
        }
        std::memcpy(buffer + used, name.data(), name.size());
        buffer[used + name.size()] = '\0';
        used += need;
    }
    buffer[used] = '\0';
    return static_cast<INT>(used);
}

// A ']' would end the name early when read back: "a]b" would become "a".
bool isSafeSectionName(std::string_view name) { return !name.empty() && name.find_first_of("]\r\n") == name.npos; }

// A key that began with '[' or ';' would read back as a section or comment.
bool isSafeKeyName(std::string_view name) {
    return !name.empty() && name.find_first_of("=\r\n") == name.npos && name.front() != '[' && name.front() != ';';
}

// A value is one line: a line break in it would write lines of its own.
std::string_view firstLine(LPCSTR value) {
    std::string_view view(value, std::strlen(value));
    return view.substr(0, view.find_first_of("\r\n"));
}

} // namespace

INT GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, INT bufferSize,
                            LPCSTR fileName) {
    if (!buffer || bufferSize <= 0)
        return 0;
    if (!fileName) {
        buffer[0] = '\0';
        return 0;
    }
    ProfileFile file = readOrEmpty(fileName);
    // A null section asks for the section names, whatever the key; a null key asks for the keys of
    // the section.
    if (!section)
        return copyList(buffer, bufferSize, file.sectionNames());
    if (!key)
        return copyList(buffer, bufferSize, file.keyNames(trimmed(section)));
    if (auto value = file.value(trimmed(section), trimmed(key)))
        return copyValue(buffer, bufferSize, *value);
    return copyValue(buffer, bufferSize, defaultValue ? defaultValue : "");
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
    if (!section || !key || !fileName)
        return static_cast<UINT>(defaultValue);
    auto value = readOrEmpty(fileName).value(trimmed(section), trimmed(key));
    if (!value)
        return static_cast<UINT>(defaultValue);
    uint32_t number = 0;
    for (char c : *value) {
        if (!host::cp1252::isDigit(static_cast<uint8_t>(c)))
            break;
        // Keeps the low 16 bits at each digit, which also stops the product from overflowing:
        // "70000" gives 4464. Reading stops at the first character that isn't a digit, so "12ab"
        // gives 12, and a value without leading digits gives 0 rather than the default.
        number = (number * 10 + static_cast<uint32_t>(c - '0')) & 0xFFFF;
    }
    return static_cast<UINT>(number);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (!fileName)
        return FALSE;
    // Nothing is cached, so the platform's request to flush has nothing to do.
    if (!section)
        return key || value ? FALSE : TRUE;
    std::string_view sectionName = trimmed(section);
    if (!isSafeSectionName(sectionName))
        return FALSE;
    std::string_view keyName = key ? trimmed(key) : std::string_view();
    // A null key passes, because it asks for the whole section to be removed.
    if (key && !isSafeKeyName(keyName))
        return FALSE;
    // The Windows directory is made on first use; other directories must exist.
    if (std::strchr(fileName, '/') == nullptr && !kernel::makeDirectories(kernel::windowsDirectory()))
        return FALSE;
    // Answers whether the file changed. Removing what isn't there answers false, and update then
    // leaves the file unwritten but still reports success.
    auto edit = [&](ProfileFile& file) {
        if (!key)
            return file.removeSection(sectionName);
        if (!value)
            return file.removeKey(sectionName, keyName);
        file.setValue(sectionName, keyName, firstLine(value));
        return true;
    };
    return ProfileStore::update(ProfileStore::pathOf(fileName), edit) ? TRUE : FALSE;
}

INT GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, INT bufferSize) {
    return GetPrivateProfileString(section, key, defaultValue, buffer, bufferSize, mainProfile);
}

UINT GetProfileInt(LPCSTR section, LPCSTR key, INT defaultValue) {
    return GetPrivateProfileInt(section, key, defaultValue, mainProfile);
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
    return WritePrivateProfileString(section, key, value, mainProfile);
}

// Success returns the length without the NUL, a short buffer the length with it. For a directory
// of 10 characters, a buffer of 11 returns 10 and a buffer of 10 returns 11, so a result above
// bufferSize means nothing was copied.
UINT GetWindowsDirectory(LPSTR buffer, UINT bufferSize) {
    const std::string& directory = kernel::windowsDirectory();
    // As on the platform: the length it needs when the buffer is too small.
    if (!buffer || bufferSize <= directory.size())
        return static_cast<UINT>(directory.size() + 1);
    std::memcpy(buffer, directory.c_str(), directory.size() + 1);
    return static_cast<UINT>(directory.size());
}
