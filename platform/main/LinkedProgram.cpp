// The program linked into the executable: its compiled resources, the
// framework's, and the framework's window main.
#include "platform/framework/afxwin.h"
#include "platform/main/ProgramMain.h"

#include <filesystem>
#include <system_error>

namespace resources {
extern const kernel::ResourceModuleData program;
extern const kernel::ResourceModuleData framework;
} // namespace resources

namespace sixteen {

namespace {

// The module file name is the executable's real path, however it was started.
std::string executablePath(const char* argv0) {
    std::error_code code;
    auto path = std::filesystem::read_symlink("/proc/self/exe", code);
    if (!code)
        return path.string();
    auto absolute = std::filesystem::absolute(argv0 ? argv0 : "program", code);
    return code ? std::string(argv0 ? argv0 : "program") : absolute.string();
}

} // namespace

ProgramEntry linkedProgram() { return {&resources::program, &resources::framework, &AfxWinMain}; }

int runProgram(int argc, char** argv) {
    std::vector<std::string> arguments;
    arguments.push_back(executablePath(argc > 0 ? argv[0] : nullptr));
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return runProgram(linkedProgram(), arguments);
}

int runProgram(const std::vector<std::string>& arguments, const RunOptions& options) {
    return runProgram(linkedProgram(), arguments, options);
}

} // namespace sixteen
