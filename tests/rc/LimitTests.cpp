// The preprocessor's bounds: a hostile or broken script stops with
// "file:line: error:" instead of exhausting the stack or the memory, and a
// script just inside every bound still compiles (README.md lists them).
#include "RcTestSupport.h"

using namespace rctest;

namespace {

std::string repeat(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}

// "#define N1 N0" ... "#define N<n> N<n-1>": each name's value is the one before.
std::string chainedDefines(int count) {
    std::string s = "#define N0 1\n";
    for (int i = 1; i < count; ++i)
        s += "#define N" + std::to_string(i) + " N" + std::to_string(i - 1) + "\n";
    return s;
}

// "#define D1 D0 D0" ...: each level doubles the tokens of the one below. D<n>
// brings in 2^(n+2) - 2 tokens, the names of D<n-1> ... D0 counted: D14 is the
// largest a line may use.
std::string doublingDefines(int levels) {
    std::string s = "#define D0 1,\n";
    for (int i = 1; i < levels; ++i)
        s += "#define D" + std::to_string(i) + " D" + std::to_string(i - 1) + " D" + std::to_string(i - 1) + "\n";
    return s;
}

std::string nestedIfs(int depth) { return repeat("#if 1\n", depth) + repeat("#endif\n", depth); }

struct LimitCase {
    const char* what;
    std::string script;
    int line;
    const char* message;
};

TEST(PreprocessorLimits, HostileScriptsStopWithAnErrorAtTheirLine) {
    const LimitCase cases[] = {
        // The inputs that overflowed the stack or the memory, as they were met.
        {"100 000 '!' after #if", "#if " + std::string(100000, '!') + "0\n#endif\n", 1,
         "#if expression is nested too deeply"},
        {"100 000 unary '-' after #if", "\n#if " + std::string(100000, '-') + "1\n#endif\n", 2,
         "#if expression is nested too deeply"},
        {"60 000 chained defines", chainedDefines(60000) + "1 RCDATA BEGIN N59999 END\n", 60001,
         "macro 'N59999' expands more than 256 levels deep"},
        {"a 29-line macro that doubles itself", doublingDefines(29) + "1 RCDATA BEGIN D28 END\n", 30,
         "the macros of this line expand to more than 65536 tokens"},
        {"a doubling macro in #if", doublingDefines(29) + "#if D28 1\n#endif\n", 30,
         "the macros of this line expand to more than 65536 tokens"},
        // One step beyond each bound.
        {"65 '!'", "#if " + std::string(65, '!') + "0\n#endif\n", 1, "#if expression is nested too deeply"},
        {"'!', '-' and '(' together", "#if " + repeat("!-(", 22) + "1" + std::string(22, ')') + "\n#endif\n", 1,
         "#if expression is nested too deeply"},
        {"257 chained defines", chainedDefines(257) + "1 RCDATA BEGIN N256 END\n", 258,
         "macro 'N256' expands more than 256 levels deep"},
        {"257 nested #if", nestedIfs(257), 257, "#if is nested more than 256 deep"},
        {"a doubling macro one level too deep", doublingDefines(16) + "1 RCDATA BEGIN D15 END\n", 17,
         "the macros of this line expand to more than 65536 tokens"},
        // Lines each inside the line bound add up to more than the script may hold:
        // 16 lines of D14 fit, the 17th does not.
        {"17 lines of D14", doublingDefines(15) + "1 RCDATA BEGIN\n" + repeat("D14\n", 17) + "END\n", 33,
         "the script expands to more than 1048576 tokens"},
        // Macros that expand to nothing still cost their expansion.
        {"empty macros fanned out",
         "#define E\n#define F " + repeat("E ", 300) + "\n#define G " + repeat("F ", 300) + "\nG\n", 4,
         "the macros of this line expand to more than 65536 tokens"},
    };
    ScriptDir dir;
    const std::string file = (dir.path() / "test.rc").string();
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dir.errorOf(c.script), file + ":" + std::to_string(c.line) + ": error: " + c.message);
    }
}

TEST(PreprocessorLimits, IncludedFilesAreBoundedInDepthAndInNumber) {
    ScriptDir dir;
    dir.write("empty.h", "");
    const std::string self = (dir.path() / "self.h").string();
    dir.write("self.h", "#include \"self.h\"\n");
    EXPECT_EQ(dir.errorOf("#include \"self.h\"\n"), self + ":1: error: files include each other too deeply");
    EXPECT_EQ(dir.errorOf(repeat("#include \"empty.h\"\n", 1025)),
              (dir.path() / "test.rc").string() + ":1025: error: more than 1024 files included");
    // Each of 15 files includes the next three times: 3^15 files to read
    // within the depth bound, unless their number is bounded too.
    for (int i = 1; i <= 15; ++i)
        dir.write("t" + std::to_string(i) + ".h", repeat("#include \"t" + std::to_string(i + 1) + ".h\"\n", 3));
    dir.write("t16.h", "");
    const std::string tree = dir.errorOf("#include \"t1.h\"\n");
    EXPECT_NE(tree.find(": error: more than 1024 files included"), std::string::npos) << tree;
    // Nested #if count across the files that include each other.
    dir.write("deep.h", repeat("#if 1\n", 200) + "#include \"deeper.h\"\n" + repeat("#endif\n", 200));
    dir.write("deeper.h", repeat("#if 1\n", 57) + repeat("#endif\n", 57));
    EXPECT_EQ(dir.errorOf("#include \"deep.h\"\n"),
              (dir.path() / "deeper.h").string() + ":57: error: #if is nested more than 256 deep");
}

TEST(PreprocessorLimits, ScriptsAtEachBoundCompile) {
    const std::pair<const char*, std::string> cases[] = {
        {"64 '!'", "#if " + std::string(64, '!') + "0\n#error never\n#endif\n"},
        {"64 nested parentheses", "#if " + std::string(64, '(') + "1" + std::string(64, ')') + "\n#endif\n"},
        {"256 chained defines", chainedDefines(256) + "1 RCDATA BEGIN N255 END\n"},
        {"256 nested #if", nestedIfs(256)},
        {"a doubling macro at the line bound", doublingDefines(15) + "1 RCDATA BEGIN D14 END\n"},
        {"16 lines of D14", doublingDefines(15) + "1 RCDATA BEGIN\n" + repeat("D14\n", 16) + "END\n"},
        {"1024 files included", repeat("#include \"empty.h\"\n", 1024)},
    };
    ScriptDir dir;
    dir.write("empty.h", "");
    for (const auto& [what, script] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(dir.errorOf(script), "");
    }
    // The doubled value arrives whole: 2^14 words of 1.
    const rc::CompiledModule module = dir.compile(doublingDefines(15) + "1 RCDATA BEGIN D14 END\n");
    ASSERT_EQ(module.resources.size(), 1u);
    std::vector<uint8_t> ones;
    for (int i = 0; i < 1 << 14; ++i)
        ones.insert(ones.end(), {1, 0});
    EXPECT_EQ(module.resources[0].bytes, ones);
}

} // namespace
