// Performs a script's commands, one each time the program waits for input.
//
// The host calls runNext() from inside waitEvent() whenever its own queue is
// empty and the program waits (or has only polled for a while). A command
// queues input, lets time pass, saves a picture, or asks the desktop for
// something; a command that makes several rounds of input (a drag, a typed
// text) hands out one round per call, so that the program runs between them.
#pragma once

#include "platform/host/script/Script.h"
#include "platform/host/script/ScriptTarget.h"

#include <ostream>
#include <string>
#include <vector>

namespace host {

class ScriptRunner {
public:
    // Dumps without a file go to out. Relative shot and dump files are
    // placed in baseDirectory when it is not empty.
    ScriptRunner(Script script, std::ostream& out, std::string baseDirectory = {});

    // Performs the next command (or round of one). False when the script is
    // over: after `quit` or its last line. A command that cannot be carried
    // out (a name that matches no window, a file that cannot be written)
    // throws ScriptExit with status 2 and a message naming file and line.
    bool runNext(ScriptTarget& target);

    // The screenshots written so far, as the paths they were written to.
    const std::vector<std::string>& shots() const { return shots_; }

private:
    void perform(const ScriptCommand& command, ScriptTarget& target);
    [[noreturn]] void fail(const ScriptCommand& command, const std::string& what) const;
    [[noreturn]] void failToWrite(const ScriptCommand& command, const std::string& path, std::string error) const;
    void position(const ScriptCommand& command, ScriptTarget& target, int& x, int& y) const;
    std::string outputPath(const std::string& file) const;
    void queueKey(const ScriptCommand& command, ScriptTarget& target, bool press, bool release);
    void queueRound(ScriptTarget& target);
    static bool queueTypeRound(const ScriptCommand& command, size_t round, ScriptTarget& target);
    static bool queueDragRound(const ScriptCommand& command, size_t round, ScriptTarget& target);
    void dump(const ScriptCommand& command, ScriptTarget& target);

    Script script_;
    std::ostream& out_;
    std::string baseDirectory_;
    size_t next_ = 0;
    bool ended_ = false;
    // Whether the last command begun makes more rounds of input (a drag's
    // moves, a text's characters), and its next round.
    bool roundsLeft_ = false;
    size_t round_ = 0;
    std::vector<std::string> shots_;
};

} // namespace host
