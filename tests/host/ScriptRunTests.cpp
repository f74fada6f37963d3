// The script runner inside the headless host: what input each command makes,
// how the virtual clock moves, and how a script ends.
#include "platform/host/ScriptExit.h"
#include "platform/host/VirtualKeys.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/script/ScriptParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace host {
namespace {

using K = Event::Kind;

// Stands in for the program's windows. It knows one window, OK, and records show and close
// requests for the tests to compare.
class FakeDesktop : public Desktop {
public:
    bool findWindow(const std::string& name, Rect& rect) override {
        // An unknown name returns false and leaves rect as it was.
        auto it = windows.find(name);
        if (it == windows.end())
            return false;
        rect = it->second;
        return true;
    }
    std::string dump() override { return "0 0001 #32769 0 \"\"\n"; }
    bool showWindow(const std::string& name, const std::string& state) override {
        // The request is recorded before the name is looked up, so calls also lists requests for
        // windows that do not exist.
        calls.push_back("show " + name + " " + state);
        return windows.count(name) != 0;
    }
    bool closeWindow(const std::string& name) override {
        calls.push_back("close " + name);
        return windows.count(name) != 0;
    }

    // The sides are left, top, right, bottom. A click on OK goes to the middle: (100 + 180) / 2 =
    // 140 and (200 + 224) / 2 = 212.
    std::map<std::string, Rect> windows{{"OK", {100, 200, 180, 224}}};
    std::vector<std::string> calls;
};

// A compact picture of an event, for comparing sequences.
std::string describe(const Event& e) {
    // Indexed by the number of the MouseButton, so the order here must follow that enum.
    const char* buttons[] = {"left", "right", "middle"};
    switch (e.kind) {
    case K::MouseMove:
        return "move " + std::to_string(e.x) + "," + std::to_string(e.y);
    case K::MouseDown:
        return std::string("down ") + buttons[static_cast<int>(e.button)] + " " + std::to_string(e.x) + "," +
               std::to_string(e.y);
    case K::MouseUp:
        return std::string("up ") + buttons[static_cast<int>(e.button)] + " " + std::to_string(e.x) + "," +
               std::to_string(e.y);
    case K::KeyDown:
        return "keydown " + std::to_string(e.virtualKey);
    case K::KeyUp:
        return "keyup " + std::to_string(e.virtualKey);
    case K::Text:
        return "text " + e.text;
    case K::FilesDropped: {
        // Paths are joined by spaces, so "/a b" and "c" read as "/a b c"; the picture does not
        // show where one path ends.
        std::string s = "drop " + std::to_string(e.x) + "," + std::to_string(e.y);
        for (auto& f : e.files)
            s += " " + f;
        return s;
    }
    case K::CloseRequested:
        return "close";
    case K::Quit:
        return "quit";
    }
    return "?";
}

// Tests call load() and then runToEnd(), or waitEvent() themselves when they need to watch the
// clock. Those that run several scripts call fresh() before each load(), as the script belongs to
// the host. base_ has to be set before load(), which hands it to the runner.
class ScriptRun : public ::testing::Test {
protected:
    void load(const std::string& text) {
        Script script;
        std::string error;
        ASSERT_TRUE(ScriptParser::parse(text, "s.txt", script, error)) << error;
        host_->setScript(std::make_unique<ScriptRunner>(std::move(script), out_, base_));
        host_->setDesktop(&desktop_);
    }

    // A new host starts with its own clock, pointer, lock keys and queue, so Caps Lock from one
    // script cannot change the next. desktop_ is kept, and its calls with it.
    void fresh() {
        host_ = std::make_unique<HeadlessHost>();
        out_.str("");
    }

    // Plays the part of a program that waits for input without timers until
    // the script ends it; answers the events it got.
    std::vector<std::string> runToEnd() {
        std::vector<std::string> events;
        Event event;
        try {
            for (;;) {
                // UINT32_MAX means no deadline. A false result brings no event and the loop simply
                // goes on; the only way out is the ScriptExit thrown when the script ends or
                // fails.
                if (host_->waitEvent(event, UINT32_MAX))
                    events.push_back(describe(event));
            }
        } catch (const ScriptExit& exit) {
            status_ = exit.status();
            message_ = exit.message();
        }
        return events;
    }

    std::unique_ptr<HeadlessHost> host_ = std::make_unique<HeadlessHost>();
    FakeDesktop desktop_;
    std::ostringstream out_;
    std::string base_;
    int status_ = 0;
    std::string message_;
};

TEST_F(ScriptRun, EachCommandMakesTheInputAUserWould) {
    // Drag goes in three steps, multiplying before dividing: x is 20*1/3 = 6, 20*2/3 = 13, then
    // 20, and y is 1, 2, 4. Modifiers go down in order and up in reverse. Ctrl+Shift+a gives no
    // text, Alt+o does. Caps Lock lasts from one command to the next until pressed again. In type,
    // H, i and the space come with their keys, but ! comes as text alone, though "keydown Shift+1"
    // makes one with keys. Nothing after quit is played.
    const struct {
        const char* script;
        std::vector<std::string> events;
    } cases[] = {
        {"move 3 4\ndown\nup right", {"move 3,4", "down left 3,4", "up right 3,4"}},
        {"click 10 20", {"move 10,20", "down left 10,20", "up left 10,20"}},
        {"click 10 20 right", {"move 10,20", "down right 10,20", "up right 10,20"}},
        {"click \"OK\"", {"move 140,212", "down left 140,212", "up left 140,212"}},
        {"dblclick 5 5", {"move 5,5", "down left 5,5", "up left 5,5", "down left 5,5", "up left 5,5"}},
        {"drag 0 0 20 4", {"move 0,0", "down left 0,0", "move 6,1", "move 13,2", "move 20,4", "up left 20,4"}},
        {"key Enter", {"keydown 13", "keyup 13"}},
        {"key a", {"keydown 65", "text a", "keyup 65"}},
        {"key Ctrl+Shift+a", {"keydown 17", "keydown 16", "keydown 65", "keyup 65", "keyup 16", "keyup 17"}},
        {"key Alt+o", {"keydown 18", "keydown 79", "text o", "keyup 79", "keyup 18"}},
        {"keydown Shift+1\nkeyup Shift+1", {"keydown 16", "keydown 49", "text !", "keyup 49", "keyup 16"}},
        {"key CapsLock\nkey a\nkey CapsLock\nkey a",
         {"keydown 20", "keyup 20", "keydown 65", "text A", "keyup 65", "keydown 20", "keyup 20", "keydown 65",
          "text a", "keyup 65"}},
        {"type \"Hi !\"",
         {"keydown 16", "keydown 72", "text H", "keyup 72", "keyup 16", "keydown 73", "text i", "keyup 73",
          "keydown 32", "text  ", "keyup 32", "text !"}},
        {"move 7 8\ndrop \"/a b\" \"c\"", {"move 7,8", "drop 7,8 /a b c"}},
        {"click 1 1\nquit\nclick 2 2", {"move 1,1", "down left 1,1", "up left 1,1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        fresh();
        load(c.script);
        EXPECT_EQ(runToEnd(), c.events);
        // Running out of commands and quit end alike: the program was still waiting, so the status
        // says so.
        EXPECT_EQ(status_, ScriptExit::StillRunning);
        EXPECT_EQ(message_, "program still running");
    }
}

TEST_F(ScriptRun, DesktopCommandsActAsAnotherProgramWould) {
    load("clipboard-text \"copied\"\nshow \"OK\" maximize\nclose \"OK\"\ndump\n");
    // None of these commands makes an input event; they act on the desktop, the clipboard and the
    // output.
    EXPECT_TRUE(runToEnd().empty());
    EXPECT_EQ(desktop_.calls, (std::vector<std::string>{"show OK maximize", "close OK"}));
    EXPECT_EQ(host_->clipboard(), "copied");
    // Without a file name the dump goes to the stream given to the runner.
    EXPECT_EQ(out_.str(), "0 0001 #32769 0 \"\"\n");
    EXPECT_EQ(status_, ScriptExit::StillRunning);
}

TEST_F(ScriptRun, ANameThatMatchesNoWindowStopsWithStatusTwo) {
    for (const char* line :
         {"click \"Cancel\"", "move \"Cancel\"", "dblclick \"Cancel\"", "show \"Cancel\" hide", "close \"Cancel\""}) {
        SCOPED_TRACE(line);
        fresh();
        load(std::string("move 1 1\n# comment\n") + line);
        runToEnd();
        EXPECT_EQ(status_, ScriptExit::Malformed);
        EXPECT_EQ(message_, "s.txt:3: no window named \"Cancel\"");
    }
}

// Names and files a command could not use are quoted in part: at most 80
// characters, control bytes escaped.
TEST_F(ScriptRun, MessagesQuoteAShortExcerptOfTheInput) {
    // The excerpt holds 80 characters of the path: "no", the control byte and "such/" are 8, which
    // leaves 72 of the d's. The control byte counts as one although it is printed as four.
    const std::string folder = std::string("no\x01such/") + std::string(200, 'd');
    const struct {
        std::string script;
        std::string message;
    } cases[] = {
        {"click \"" + std::string(100, 'N') + "\"", "s.txt:1: no window named \"" + std::string(80, 'N') + "...\""},
        {"dump " + folder + "/tree.txt",
         "s.txt:1: cannot create a file beside no\\x01such/" + std::string(72, 'd') + "...: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script.substr(0, 20));
        fresh();
        load(c.script);
        runToEnd();
        EXPECT_EQ(status_, ScriptExit::Malformed);
        EXPECT_EQ(message_, c.message);
    }
}

TEST_F(ScriptRun, ShotsAndDumpsGoToTheBaseDirectory) {
    char pattern[] = "/tmp/sixteen-run-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    // Set before load(), which passes the directory to the runner.
    base_ = pattern;
    // The third command fails, but the first two have run by then and their files stay.
    load("shot a.png\ndump tree.txt\nshot no/such/dir/b.png");
    runToEnd();
    EXPECT_EQ(status_, ScriptExit::Malformed);
    // rfind from position 0 tests for a prefix; the rest of the message depends on the path and
    // the system.
    EXPECT_EQ(message_.rfind("s.txt:3: cannot create ", 0), 0u) << message_;
    EXPECT_TRUE(std::filesystem::exists(base_ + "/a.png"));
    std::ifstream tree(base_ + "/tree.txt");
    std::string line;
    std::getline(tree, line);
    EXPECT_EQ(line, "0 0001 #32769 0 \"\"");
    // Lists the full paths of shots that were written: neither the failed b.png nor the dump is
    // among them.
    EXPECT_EQ(host_->script()->shots(), std::vector<std::string>{base_ + "/a.png"});
    std::filesystem::remove_all(base_);
}

// A shot or dump replaces a regular file or makes a new one, and nothing
// else: a device, a FIFO, a folder or a symbolic link at the target stays as
// it was, and the script stops with status 2. A link planted at a temporary
// name (the one earlier versions used) is never written through.
TEST_F(ScriptRun, ShotsAndDumpsReplaceOnlyRegularFiles) {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/sixteen-run-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    base_ = pattern;
    const std::string target = base_ + "/target.png";
    const std::string victim = base_ + "/victim";
    auto readVictim = [&] {
        std::ifstream in(victim);
        std::string text;
        std::getline(in, text);
        return text;
    };
    // plant puts something at the target and unchanged tells whether it is still the same thing
    // after the command was refused.
    const struct {
        const char* what;
        std::function<bool()> plant; // false: cannot be made here (a device node needs root)
        std::function<bool()> unchanged;
    } targets[] = {
        {"a FIFO", [&] { return mkfifo(target.c_str(), 0600) == 0; }, [&] { return fs::is_fifo(target); }},
        {"a device node", [&] { return mknod(target.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
         [&] { return fs::is_character_file(target); }},
        {"a folder", [&] { return fs::create_directory(target); }, [&] { return fs::is_directory(target); }},
        {"a link to a file",
         [&] {
             // create_symlink returns nothing and throws on failure, so reaching the next line
             // means it worked.
             fs::create_symlink(victim, target);
             return true;
         },
         [&] { return fs::is_symlink(target) && readVictim() == "victim"; }},
        {"a dangling link",
         [&] {
             // The link points at nothing, and writing through it would create that file, so the
             // check also asks that nowhere still does not exist.
             fs::create_symlink(base_ + "/nowhere", target);
             return true;
         },
         [&] { return fs::is_symlink(target) && !fs::exists(base_ + "/nowhere"); }},
    };
    for (const char* command : {"shot", "dump"}) {
        for (const auto& t : targets) {
            SCOPED_TRACE(std::string(command) + " over " + t.what);
            // Removes whatever the last round left, a folder included; a link is removed itself,
            // not the file it points to. The victim is written again each round so that damage in
            // one cannot hide or cause a failure in the next.
            fs::remove_all(target);
            std::ofstream(victim) << "victim\n";
            if (!t.plant())
                continue;
            fresh();
            load(std::string(command) + " target.png\n");
            runToEnd();
            EXPECT_EQ(status_, ScriptExit::Malformed);
            // Only the start is fixed; the reason after the colon differs with the kind of target.
            EXPECT_EQ(message_.rfind("s.txt:1: cannot write " + target + ": ", 0), 0u) << message_;
            EXPECT_TRUE(t.unchanged());
        }
        SCOPED_TRACE(std::string(command) + " beside a planted link");
        fs::remove_all(target);
        std::ofstream(victim) << "victim\n";
        // The runner works in this same process, so getpid() gives the exact number such a name
        // would have.
        fs::create_symlink(victim, target + ".part" + std::to_string(getpid()));
        fresh();
        load(std::string(command) + " target.png\n");
        runToEnd();
        EXPECT_EQ(status_, ScriptExit::StillRunning) << message_;
        EXPECT_EQ(readVictim(), "victim");
        // symlink_status does not follow links; asking about the path directly would accept a link
        // to the victim as a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
        // The name is the same for both commands, and create_symlink would throw in the dump round
        // if the link were still there.
        fs::remove(target + ".part" + std::to_string(getpid()));
    }
    fs::remove_all(base_);
}

// A long text is typed one character a round, as a user types it: the
// program has the characters in order, and the queue never holds more than
// one character's keys.
TEST_F(ScriptRun, ATypedTextComesOneCharacterAtATime) {
    std::string text;
    // 20000 times 5 characters makes 100000, with a capital that needs Shift, a space, and a !
    // that comes as text alone.
    for (int i = 0; i < 20000; ++i)
        text += "aB c!";
    load("type \"" + text + "\"\nkey Enter");
    std::string typed;
    size_t mostQueued = 0;
    Event event;
    try {
        for (;;) {
            if (host_->waitEvent(event, UINT32_MAX) && event.kind == K::Text)
                typed += event.text;
            // Measured after each wait, whatever it returned. The capital B makes the most events:
            // Shift down, key down, text, key up, Shift up. That is five, and the wait has just
            // taken one, so at most four remain.
            mostQueued = std::max(mostQueued, host_->queuedEvents());
        }
    } catch (const ScriptExit& exit) {
        EXPECT_EQ(exit.status(), ScriptExit::StillRunning);
    }
    EXPECT_EQ(typed, text);
    EXPECT_LE(mostQueued, 4u);
}

TEST_F(ScriptRun, WaitAdvancesTheClockStoppingAtEachDeadline) {
    load("wait 1000\nclick 1 1\nwait 50");
    Event event;
    // A timer due at 300 and then every 300 ms: the clock stops there.
    EXPECT_FALSE(host_->waitEvent(event, 300));
    // The time comes from the virtual clock, so exact values can be expected and the test does not
    // really wait.
    EXPECT_EQ(host_->now(), 300u);
    EXPECT_FALSE(host_->waitEvent(event, 600));
    EXPECT_EQ(host_->now(), 600u);
    EXPECT_FALSE(host_->waitEvent(event, 900));
    // The next deadline lies past the wait: the wait ends at 1000 and the
    // click comes at once, with the clock at the wait's end.
    ASSERT_TRUE(host_->waitEvent(event, 1200));
    EXPECT_EQ(host_->now(), 1000u);
    EXPECT_EQ(describe(event), "move 1,1");
    // These two take the button's press and release, which empties the queue so that the next call
    // reaches "wait 50".
    ASSERT_TRUE(host_->waitEvent(event, 1200));
    ASSERT_TRUE(host_->waitEvent(event, 1200));
    // Without deadlines the last wait simply passes.
    try {
        host_->waitEvent(event, UINT32_MAX);
        // Reached only if no exception came; without it the test would pass when the script failed
        // to end.
        ADD_FAILURE() << "the script should have ended";
    } catch (const ScriptExit& exit) {
        EXPECT_EQ(exit.status(), ScriptExit::StillRunning);
    }
    // The last wait started at 1000 and its 50 ms passed before the script ended.
    EXPECT_EQ(host_->now(), 1050u);
}

TEST_F(ScriptRun, ADeadlineAtTheWaitsEndIsReportedBeforeTheNextCommand) {
    load("wait 500\nkey Enter");
    Event event;
    // Deadline and wait both end at 500. The caller gets its deadline first, with no event, and
    // the key comes from the next call.
    EXPECT_FALSE(host_->waitEvent(event, 500));
    EXPECT_EQ(host_->now(), 500u);
    ASSERT_TRUE(host_->waitEvent(event, 1000));
    EXPECT_EQ(describe(event), "keydown 13");
}

TEST_F(ScriptRun, ALoopThatOnlyPollsGetsTheNextCommandAfterTheLimit) {
    load("key Enter\nwait 100");
    Event event;
    // A deadline equal to now() is a poll, which allows no time to pass. One fewer than the limit
    // come back empty, and the next one brings the command.
    for (int i = 1; i < HeadlessHost::defaultPollLimit; ++i)
        ASSERT_FALSE(host_->waitEvent(event, host_->now())) << i;
    ASSERT_TRUE(host_->waitEvent(event, host_->now()));
    EXPECT_EQ(describe(event), "keydown 13");
    // The key's release is already queued, so it comes at once and not after another run of polls.
    ASSERT_TRUE(host_->waitEvent(event, host_->now()));
    // The wait starts on the next run of polls and its time passes at once
    // after one more: the clock never moves while a poll loop is short.
    int polls = 0;
    // The bound of 1000 turns a clock that does not move into a failed check instead of an endless
    // loop.
    while (host_->now() == 0 && polls < 1000) {
        ASSERT_FALSE(host_->waitEvent(event, host_->now()));
        ++polls;
    }
    // The call that starts the wait is the first poll of it.
    EXPECT_EQ(polls, 2 * HeadlessHost::defaultPollLimit - 1);
    EXPECT_EQ(host_->now(), 100u);
}

// A program that only polls must not spin for ever once its input is over.
TEST(HeadlessHost, WithoutAScriptALoopThatOnlyPollsEndsAtTheLimit) {
    HeadlessHost host;
    Event event;
    int polls = 0;
    try {
        // The bound of ten times the limit lets the test fail and not hang if the host does not
        // end the polling.
        while (polls < 10 * HeadlessHost::defaultPollLimit) {
            // Counted before the call, so the poll that throws is included and the total equals
            // the limit exactly.
            ++polls;
            ASSERT_FALSE(host.waitEvent(event, host.now()));
        }
        ADD_FAILURE() << "the polls should have ended the input";
    } catch (const ScriptExit& exit) {
        EXPECT_EQ(exit.status(), ScriptExit::StillRunning);
    }
    EXPECT_EQ(polls, HeadlessHost::defaultPollLimit);
}

TEST(HeadlessHost, WithoutAScriptPushedEventsComeThenTheInputEnds) {
    HeadlessHost host;
    Event event;
    EXPECT_FALSE(host.waitEvent(event, 0)); // a poll finds nothing
    EXPECT_FALSE(host.waitEvent(event, 0));
    Event key;
    key.kind = K::KeyDown;
    key.virtualKey = VK_NUMLOCK;
    host.pushEvent(key);
    // The lock state changes when the event is pushed, before the program has read it from the
    // queue.
    EXPECT_TRUE(host.lockKeyOn(VK_NUMLOCK));
    ASSERT_TRUE(host.waitEvent(event, 0));
    EXPECT_EQ(event.virtualKey, VK_NUMLOCK);
    host.advanceClock(25);
    EXPECT_EQ(host.now(), 25u);
    // With the queue empty and no script, a wait for a deadline still 75 ms ahead ends the input
    // instead of moving the clock to 100.
    EXPECT_THROW(host.waitEvent(event, 100), ScriptExit);
    host.beep(0xFFFF);
    EXPECT_EQ(host.beeps(), std::vector<unsigned>{0xFFFF});
    std::string text;
    // An empty clipboard is reported by the return value, so it can be told from one that holds
    // text.
    EXPECT_FALSE(host.clipboardText(text));
    host.setClipboardText("x");
    EXPECT_TRUE(host.clipboardText(text));
    EXPECT_EQ(text, "x");
}

} // namespace
} // namespace host
