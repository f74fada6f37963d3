// Arbitrary text as a profile file, read through every query and then
// edited: the text must come back byte for byte, an entry written must read
// back, a key or section deleted must be gone, and the file must stay
// readable.
#include "platform/os/kernel/internal.h"
#include "platform/os/kernel/profile/ProfileFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

const std::string& windowsDirectory() {
    static std::string directory = [] {
        // A memory file system where there is one: every write syncs its file.
        std::string pattern =
            access("/dev/shm", W_OK) == 0 ? "/dev/shm/sixteen-fuzz-profile-XXXXXX" : "/tmp/sixteen-fuzz-profile-XXXXXX";
        const char* made = mkdtemp(pattern.data());
        return std::string(made ? made : "/tmp");
    }();
    return directory;
}

// The names in a NUL-separated list as GetPrivateProfileString gives it.
std::vector<std::string> namesIn(const char* buffer, INT length) {
    std::vector<std::string> names;
    std::string current;
    for (INT i = 0; i < length; ++i) {
        if (buffer[i] == '\0') {
            names.push_back(current);
            current.clear();
        } else {
            current += buffer[i];
        }
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // The API sees C strings: anything after a NUL is not part of them.
    std::string section = input.ConsumeRandomLengthString(16).c_str();
    std::string key = input.ConsumeRandomLengthString(16).c_str();
    std::string value = input.ConsumeRandomLengthString(32).c_str();
    std::string text = input.ConsumeRemainingBytesAsString();

    // In memory first: edits must do what they say on any text.
    kernel::ProfileFile file = kernel::ProfileFile::parse(text);
    check(file.text() == text); // a file is written back byte for byte
    for (const std::string& name : file.sectionNames())
        for (const std::string& entry : file.keyNames(name))
            check(file.value(name, entry).has_value());
    std::string reparsed = kernel::ProfileFile::parse(file.text()).text();
    check(reparsed == file.text());

    kernel::StartupInfo info;
    info.windowsDirectory = windowsDirectory();
    kernel::startup(info);
    std::string path = windowsDirectory() + "/FUZZ.INI";
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }

    char buffer[512];
    INT length = GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, "FUZZ.INI");
    check(length >= 0 && length < static_cast<INT>(sizeof buffer));
    for (const std::string& name : namesIn(buffer, length)) {
        char keys[512];
        INT keysLength = GetPrivateProfileString(name.c_str(), nullptr, "", keys, sizeof keys, "FUZZ.INI");
        check(keysLength >= 0 && keysLength < static_cast<INT>(sizeof keys));
        for (const std::string& entry : namesIn(keys, keysLength)) {
            char one[64];
            INT got = GetPrivateProfileString(name.c_str(), entry.c_str(), "", one, sizeof one, "FUZZ.INI");
            check(got >= 0 && got < static_cast<INT>(sizeof one) && one[got] == '\0');
            GetPrivateProfileInt(name.c_str(), entry.c_str(), 0, "FUZZ.INI");
        }
    }

    if (WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), "FUZZ.INI")) {
        std::string expected = value.substr(0, value.find_first_of("\r\n"));
        // Surrounding blanks and one pair of quotes are not part of a value.
        size_t begin = expected.find_first_not_of(" \t");
        size_t end = expected.find_last_not_of(" \t");
        expected = begin == std::string::npos ? "" : expected.substr(begin, end - begin + 1);
        if (expected.size() >= 2 && (expected[0] == '"' || expected[0] == '\'') && expected.back() == expected[0])
            expected = expected.substr(1, expected.size() - 2);
        char back[128];
        GetPrivateProfileString(section.c_str(), key.c_str(), "\x01", back, sizeof back, "FUZZ.INI");
        check(expected.size() >= sizeof back - 1 || expected == back);
    }
    if (WritePrivateProfileString(section.c_str(), key.c_str(), nullptr, "FUZZ.INI")) {
        char back[8];
        GetPrivateProfileString(section.c_str(), key.c_str(), "gone", back, sizeof back, "FUZZ.INI");
        check(std::string(back) == "gone");
    }
    if (WritePrivateProfileString(section.c_str(), nullptr, nullptr, "FUZZ.INI")) {
        char back[8];
        GetPrivateProfileString(section.c_str(), nullptr, "", back, sizeof back, "FUZZ.INI");
        check(back[0] == '\0');
    }
    kernel::shutdown();
    return 0;
}
