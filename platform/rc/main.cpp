// sixteen_rc: compiles a resource script into a C++ source for the build.
//
//   sixteen_rc --symbol NAME [--module NAME] [-I DIR]... [--depfile FILE] -o OUT.cpp SCRIPT.rc
#include "platform/host/file/AtomicFile.h"
#include "platform/rc/Compiler.h"
#include "platform/rc/writers/CppSourceWriter.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <new>
#include <optional>
#include <string>

namespace {

// Wrong arguments end the run with status 2, while a failed compilation or write ends it with 1,
// so a caller can tell them apart.
int usage(const char* message) {
    std::cerr << "sixteen_rc: " << message << "\n"
              << "usage: sixteen_rc --symbol NAME [--module NAME] [-I DIR]... [--depfile FILE] -o OUT.cpp "
                 "SCRIPT.rc\n";
    return 2;
}

bool isIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0])))
        return false;
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

int cannotWrite(const std::string& error) {
    std::cerr << "sixteen_rc: error: " << error << "\n";
    return 1;
}

// Both files are written aside and renamed over their targets (AtomicFile.h),
// so that a failed run never leaves half a file for the build to pick up, and
// both targets are checked before either is replaced.
int writeOutputs(const std::string& output, const std::string& source, const std::string& depfile,
                 const std::string& dependencies) {
    std::string error;
    std::optional<host::AtomicFile> sourceFile = host::AtomicFile::open(output, error);
    if (!sourceFile)
        return cannotWrite(error);
    // An empty name means that no dependency file was asked for, which the test below has to tell
    // apart from one that could not be opened.
    std::optional<host::AtomicFile> depFile = depfile.empty() ? std::nullopt : host::AtomicFile::open(depfile, error);
    if (!depfile.empty() && !depFile)
        return cannotWrite(error);
    // A write that fails makes the commit after it fail.
    sourceFile->write(source);
    if (depFile)
        depFile->write(dependencies);
    // The source is committed first; if that fails, the short circuit leaves the dependency file
    // uncommitted.
    if (!sourceFile->commit(error) || (depFile && !depFile->commit(error)))
        return cannotWrite(error);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string symbol, moduleName, output, depfile, script;
    rc::CompileOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the argument after the option and moves the loop past it, so that it is not read
        // again as an option or the script. Returns false, leaving the target unchanged, when the
        // option comes last. The value is taken as it stands: "-o -x" names the output "-x".
        auto value = [&](std::string& into) {
            if (i + 1 >= argc)
                return false;
            into = argv[++i];
            return true;
        };
        bool ok = true;
        if (arg == "--symbol")
            ok = value(symbol);
        else if (arg == "--module")
            ok = value(moduleName);
        else if (arg == "-o")
            ok = value(output);
        else if (arg == "--depfile")
            ok = value(depfile);
        else if (arg == "-I") {
            std::string dir;
            ok = value(dir);
            // Without a value this adds an empty path, but the test of ok below ends the run
            // before it is used.
            options.includeDirs.push_back(dir);
        } else if (arg.size() > 2 && arg.rfind("-I", 0) == 0)
            options.includeDirs.push_back(arg.substr(2));
        else if (!arg.empty() && arg[0] == '-')
            return usage(("unknown option " + arg).c_str());
        else if (script.empty())
            script = arg;
        else
            return usage("more than one script given");
        if (!ok)
            return usage(("option " + arg + " needs a value").c_str());
    }
    if (script.empty() || output.empty() || symbol.empty())
        return usage("a script, -o and --symbol are required");
    if (!isIdentifier(symbol))
        return usage("the symbol must be a C++ identifier");
    // Without --module the script's file name serves, less its directory and extension and in
    // upper case: "res/calc.rc" gives "CALC".
    if (moduleName.empty()) {
        moduleName = std::filesystem::path(script).stem().string();
        std::transform(moduleName.begin(), moduleName.end(), moduleName.begin(),
                       [](unsigned char c) { return std::toupper(c); });
    }

    try {
        rc::CompiledModule module = rc::compileScript(script, options);
        // Both texts are complete before writeOutputs is entered, since arguments are evaluated
        // first. A script with an error therefore never gets as far as opening an output.
        return writeOutputs(output, rc::writeCppSource(module, symbol, moduleName), depfile,
                            depfile.empty() ? std::string() : rc::writeDepfile(module, output));
    } catch (const rc::CompileError& e) {
        // The text already begins with the file and, where there is one, the line, so the
        // program's name is not put in front.
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << "sixteen_rc: error: not enough memory\n";
        return 1;
    }
}
