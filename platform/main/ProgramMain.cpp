/*
 * Carries one run of a program from its arguments to its exit status. A Run object reads the
 * options, loads a script if there is one, prepares the Windows directory, opens a host, starts
 * the platform's layers on it and calls the program's winMain. The steps that can be refused come
 * before the layers start, and end with a message and status 2. What the program throws is turned
 * into a message and a status, except running out of memory, which travels up to execute.
 */
#include "platform/main/ProgramMain.h"

#include "platform/host/Host.h"
#include "platform/host/ScriptExit.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/script/ScriptParser.h"
#include "platform/host/sdl/SdlHost.h"
#include "platform/main/PlatformLifetime.h"
#include "platform/main/PlatformOptions.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/internal.h"
#include "platform/os/windows.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <sstream>

namespace sixteen {

namespace {

namespace fs = std::filesystem;

// A script larger than this is surely not a script.
constexpr std::uintmax_t maxScriptBytes = 16u << 20;

// The application's name: the file name of its path without extension.
std::string applicationName(const std::string& path) {
    // The stem of "/opt/Chess.exe" is "Chess". It is empty for an empty path or one that ends in a
    // slash, hence the fallback.
    std::string name = fs::path(path).stem().string();
    return name.empty() ? "program" : name;
}

// On failure error holds the bare reason; the caller puts the script's path in front.
bool readScript(const std::string& path, std::string& text, std::string& error) {
    std::error_code code;
    // Asked first, to give a directory its own message. A missing file answers false here and is
    // reported by file_size through code.
    if (fs::is_directory(path, code)) {
        error = "is a directory";
        return false;
    }
    const std::uintmax_t size = fs::file_size(path, code);
    if (code) {
        error = code.message();
        return false;
    }
    if (size > maxScriptBytes) {
        error = "larger than " + std::to_string(maxScriptBytes) + " bytes";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << file.rdbuf();
    // Catches a file that could not be opened. An empty file sets the fail bit on buffer, not on
    // file, and so gives an empty text.
    if (!file && !file.eof()) {
        error = "cannot be read";
        return false;
    }
    text = buffer.str();
    return true;
}

// Holds references to the entry, the arguments and the options, so these must outlive it;
// runProgram makes it as a temporary for a single call. The host is a member, and so outlives the
// platform layers, which are a local of startAndRun.
class Run {
public:
    // Nothing here allocates, so that running out of memory is reported
    // from the start.
    Run(const ProgramEntry& entry, const std::vector<std::string>& arguments, const RunOptions& options)
        : entry_(entry), arguments_(arguments), options_(options), out_(options.out ? *options.out : std::cout),
          err_(options.err ? *options.err : std::cerr) {}

    int execute();

private:
    int startAndRun();
    int refuse(const std::string& message) {
        err_ << name_ << ": " << message << '\n';
        return 2;
    }
    bool loadScript(std::string& error);
    bool createHost(std::string& error);
    int runStarted();
    int reportLeaks();

    const ProgramEntry& entry_;
    const std::vector<std::string>& arguments_;
    const RunOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    std::string path_ = "program";
    std::string name_;
    PlatformOptions platform_;
    std::optional<host::Script> script_;
    std::unique_ptr<host::Host> host_;
};

// A script text given in the run options wins over --script. Having neither is a success that
// leaves script_ empty, which createHost later reads as "no script".
bool Run::loadScript(std::string& error) {
    std::string text;
    std::string fileName = options_.scriptName;
    if (options_.scriptText) {
        text = *options_.scriptText;
    } else if (!platform_.script.empty()) {
        fileName = platform_.script;
        std::string why;
        if (!readScript(platform_.script, text, why)) {
            error = "cannot read the script " + platform_.script + ": " + why;
            return false;
        }
    } else {
        return true;
    }
    host::Script script;
    if (!host::ScriptParser::parse(text, fileName, script, error))
        return false;
    script_ = std::move(script);
    return true;
}

bool Run::createHost(std::string& error) {
    using Choice = PlatformOptions::HostChoice;
    const auto format = platform_.paletteScreen ? host::PixelFormat::Indexed8 : host::PixelFormat::Rgb32;
    // A display in the environment means the user wants a window there;
    // when it cannot be opened, saying so beats running with none.
    Choice choice = platform_.host;
    // Automatic opens a window when there is a display and no script; a script runs headless
    // unless --host=sdl asks for the window.
    if (choice == Choice::Automatic)
        choice = !script_ && host::SdlHost::displayInEnvironment() ? Choice::Sdl : Choice::Headless;

    // Moves the script out of script_, so it may be called once in a run. The optional still tests
    // as filled afterwards.
    auto makeRunner = [&] {
        return std::make_unique<host::ScriptRunner>(std::move(*script_), out_, options_.outputDirectory);
    };
    if (choice == Choice::Sdl) {
        std::string why;
        auto sdl =
            host::SdlHost::create(name_, platform_.screenWidth, platform_.screenHeight, format, platform_.scale, why);
        if (!sdl) {
            error = "cannot open a window: " + why;
            return false;
        }
        // The script is attached while the pointer still has its concrete type; host_ knows it as
        // a plain Host.
        if (script_)
            sdl->setScript(makeRunner());
        host_ = std::move(sdl);
        return true;
    }
    auto headless = std::make_unique<host::HeadlessHost>(platform_.screenWidth, platform_.screenHeight, format);
    // The notice is for a user who asked for neither a script nor a host. An explicit
    // --host=headless stays quiet.
    if (script_)
        headless->setScript(makeRunner());
    else if (platform_.host == Choice::Automatic)
        err_ << name_ << ": no display to open a window on; running headless (--script=FILE drives it)\n";
    host_ = std::move(headless);
    return true;
}

// Memory may run out anywhere below, also inside the program. By the time the handler runs, the
// unwinding has already stopped the layers that were started.
int Run::execute() {
    try {
        if (!arguments_.empty())
            path_ = arguments_.front();
        name_ = applicationName(path_);
        return startAndRun();
    } catch (const std::bad_alloc&) {
        // Only what needs no memory: the name made before, and literals.
        if (!name_.empty())
            err_ << name_ << ": ";
        err_ << "not enough memory\n";
        return kNotEnoughMemoryStatus;
    }
}

int Run::startAndRun() {
    std::string error;
    // The first argument is the program's path and is skipped; an empty list has nothing to skip.
    if (!parsePlatformOptions(
            std::vector<std::string>(arguments_.begin() + (arguments_.empty() ? 0 : 1), arguments_.end()), platform_,
            error))
        return refuse(error);
    if (!loadScript(error)) {
        err_ << error << '\n';
        return 2;
    }
    const std::string windir = kernel::resolveWindowsDirectory(platform_.windir);
    std::error_code code;
    // A directory that already exists is no error here. This comes before createHost, so a bad
    // directory is reported without a window opening first.
    fs::create_directories(windir, code);
    if (code || !fs::is_directory(windir))
        return refuse("cannot use the Windows directory " + windir + ": " +
                      (code ? code.message() : std::string("not a directory")));
    if (!entry_.winMain || !entry_.program)
        return refuse("no program is linked");
    if (!createHost(error))
        return refuse(error);

    kernel::StartupInfo info;
    info.windowsDirectory = windir;
    info.moduleFileName = path_;
    info.program = entry_.program;
    info.framework = entry_.framework;
    // Lives until runStarted has returned, so the status and the leak report are settled while the
    // layers are still up. The layers then stop before host_ goes.
    PlatformLifetime platform(*host_, info);
    return runStarted();
}

int Run::runStarted() {
    // Copies the screenshots out for the caller. They come from a headless host with a script; for
    // another host the list is left as it was.
    auto collectShots = [&] {
        if (!options_.shots)
            return;
        if (auto* headless = dynamic_cast<host::HeadlessHost*>(host_.get()); headless && headless->script())
            *options_.shots = headless->script()->shots();
    };
    int status = 0;
    try {
        // Runs with the platform fully started and inside the try, so what it throws is reported
        // like a failure of the program.
        if (options_.beforeProgram)
            options_.beforeProgram();
        const std::string commandLine = platform_.commandLine();
        // A writable copy ended by a zero byte, since the string itself is const. With no
        // arguments it is just that byte.
        std::vector<char> buffer(commandLine.begin(), commandLine.end());
        buffer.push_back('\0');
        status = entry_.winMain(kernel::programInstance(), 0, buffer.data(), SW_SHOWNORMAL);
    } catch (const host::ScriptExit& exit) {
        // The stack is unwound: the program's windows are still there and
        // go with the window manager's shutdown.
        err_ << exit.message() << '\n';
        collectShots();
        // Has to happen before the return, after which the platform is shut down.
        if (options_.inspectHost)
            options_.inspectHost(*host_);
        return exit.status();
    } catch (const std::bad_alloc&) {
        // Must stand before the std::exception handler, which would otherwise catch it and return
        // 1.
        throw; // reported as memory running out anywhere else is
    } catch (const std::exception& failure) {
        err_ << name_ << ": stopped by an error it did not handle: " << failure.what() << '\n';
        return 1;
    } catch (...) {
        err_ << name_ << ": stopped by an exception it did not handle\n";
        return 1;
    }
    collectShots();
    if (options_.inspectHost)
        options_.inspectHost(*host_);
    // The report is printed even when nothing leaked, but then the program's own status stands.
    // One live handle or more replaces it with 4.
    if (platform_.checkLeaks && reportLeaks() > 0)
        return 4;
    return status;
}

// The live handles of each table that the program, not the platform, made.
int Run::reportLeaks() {
    // Sums the tables while listing them: counts of 2 and 1 print two lines, then "left 3 handles
    // alive". A total of 0 leaves out that last line.
    uint32_t total = 0;
    err_ << "handles alive at the end of " << name_ << ":\n";
    for (const kernel::HandleCount& table : kernel::liveHandleCounts()) {
        err_ << "  " << table.table << ": " << table.count << '\n';
        total += table.count;
    }
    if (total > 0)
        err_ << name_ << ": left " << total << (total == 1 ? " handle" : " handles") << " alive\n";
    return static_cast<int>(total);
}

} // namespace

int runProgram(const ProgramEntry& entry, const std::vector<std::string>& arguments, const RunOptions& options) {
    return Run(entry, arguments, options).execute();
}

} // namespace sixteen
