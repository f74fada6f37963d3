/*
 * Turns a parsed script into input events and calls on a ScriptTarget. A call of runNext either
 * queues the next round of a drag or typed text still under way, or takes the next command and
 * hands it to perform. The two paths share next_, roundsLeft_ and round_: next_ is already past
 * the command being performed, and queueRound depends on that to find it again. A command that
 * cannot be carried out leaves through the exception thrown in fail, so the code after a failed
 * check runs only on success.
 */
#include "platform/host/script/ScriptRunner.h"

#include "platform/host/ScriptExit.h"
#include "platform/host/VirtualKeys.h"
#include "platform/host/file/AtomicFile.h"
#include "platform/host/script/InputExcerpt.h"

#include <algorithm>
#include <cstdlib>

namespace host {

namespace {

// A drag relies on the default button: its press and release name none and so are Left.
Event mouseEvent(Event::Kind kind, int x, int y, MouseButton button = MouseButton::Left) {
    Event event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    event.button = button;
    return event;
}

Event keyEvent(Event::Kind kind, uint16_t virtualKey) {
    Event event;
    event.kind = kind;
    event.virtualKey = virtualKey;
    return event;
}

Event textEvent(std::string text) {
    Event event;
    event.kind = Event::Kind::Text;
    event.text = std::move(text);
    return event;
}

// The key that types a character on a US keyboard, for `type`: letters and
// digits, upper case with Shift, and the space bar. Other characters come
// as text alone.
bool strokeForCharacter(char c, KeyStroke& stroke) {
    // Clears what an earlier character left, so a stale Shift cannot carry over.
    stroke = {};
    if (c >= 'a' && c <= 'z') {
        // Virtual-key codes of letters are the upper-case ASCII codes, so 'q' becomes 'Q' (0x51)
        // without Shift. Digits likewise keep their ASCII codes.
        stroke.virtualKey = static_cast<uint16_t>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
        stroke.virtualKey = static_cast<uint16_t>(c);
        stroke.shift = true;
    } else if (c >= '0' && c <= '9') {
        stroke.virtualKey = static_cast<uint16_t>(c);
    } else if (c == ' ') {
        stroke.virtualKey = VK_SPACE;
    } else {
        return false;
    }
    return true;
}

} // namespace

ScriptRunner::ScriptRunner(Script script, std::ostream& out, std::string baseDirectory)
    : script_(std::move(script)), out_(out), baseDirectory_(std::move(baseDirectory)) {}

bool ScriptRunner::runNext(ScriptTarget& target) {
    // Comes before the end test: when a drag or text is the script's last command, next_ already
    // equals the number of commands, and its remaining rounds would otherwise be dropped.
    if (roundsLeft_) {
        queueRound(target);
        return true;
    }
    if (ended_ || next_ >= script_.commands.size()) {
        // The end is remembered because `quit` may stand before other commands; a later call must
        // not go on with them.
        ended_ = true;
        return false;
    }
    const ScriptCommand& command = script_.commands[next_++];
    if (command.kind == ScriptCommand::Kind::Quit) {
        ended_ = true;
        return false;
    }
    perform(command, target);
    return true;
}

void ScriptRunner::fail(const ScriptCommand& command, const std::string& what) const {
    throw ScriptExit(ScriptExit::Malformed, script_.fileName + ":" + std::to_string(command.line) + ": " + what);
}

// The writer's message names the whole path; the script's message quotes
// it as it quotes every other input.
void ScriptRunner::failToWrite(const ScriptCommand& command, const std::string& path, std::string error) const {
    // A message that does not contain the path goes out unchanged.
    if (const size_t at = error.find(path); at != std::string::npos)
        error.replace(at, path.size(), excerpt(path));
    fail(command, error);
}

void ScriptRunner::position(const ScriptCommand& command, ScriptTarget& target, int& x, int& y) const {
    // Without a window name the command's own coordinates count; with one, the middle of that
    // window as it stands now, not when the script was read.
    if (!command.window) {
        x = command.x;
        y = command.y;
        return;
    }
    Desktop* desktop = target.scriptHost().desktop();
    Rect rect;
    if (!desktop || !desktop->findWindow(*command.window, rect))
        fail(command, "no window named \"" + excerpt(*command.window) + "\"");
    // Half the width is added to the left edge, rounded down: left 10 and right 51 give 10 + 20 =
    // 30.
    x = rect.left + (rect.right - rect.left) / 2;
    y = rect.top + (rect.bottom - rect.top) / 2;
}

std::string ScriptRunner::outputPath(const std::string& file) const {
    // With the base directory "out", "a.png" becomes "out/a.png", while "/tmp/a.png" stays as it
    // is.
    if (baseDirectory_.empty() || (!file.empty() && file[0] == '/'))
        return file;
    return baseDirectory_ + "/" + file;
}

void ScriptRunner::perform(const ScriptCommand& command, ScriptTarget& target) {
    using Kind = ScriptCommand::Kind;
    int x = 0, y = 0;
    switch (command.kind) {
    case Kind::Move:
        position(command, target, x, y);
        target.queueEvent(mouseEvent(Event::Kind::MouseMove, x, y));
        break;
    case Kind::Down:
    case Kind::Up:
        // These commands carry no position of their own, so they act where the last queued move
        // left the mouse.
        target.mousePosition(x, y);
        target.queueEvent(mouseEvent(command.kind == Kind::Down ? Event::Kind::MouseDown : Event::Kind::MouseUp, x, y,
                                     command.button));
        break;
    case Kind::Click:
    case Kind::DoubleClick: {
        position(command, target, x, y);
        target.queueEvent(mouseEvent(Event::Kind::MouseMove, x, y));
        // The two clicks of a double click come at one instant of the
        // virtual clock, well within the platform's double-click time.
        const int clicks = command.kind == Kind::Click ? 1 : 2;
        for (int i = 0; i < clicks; ++i) {
            target.queueEvent(mouseEvent(Event::Kind::MouseDown, x, y, command.button));
            target.queueEvent(mouseEvent(Event::Kind::MouseUp, x, y, command.button));
        }
        break;
    }
    case Kind::Drag:
    case Kind::Type:
        // Must be set before the first round is queued: a text of one character, or an empty one,
        // is finished by that round, and queueRound then clears the flag again.
        roundsLeft_ = true;
        round_ = 0;
        queueRound(target);
        break;
    case Kind::Key:
        queueKey(command, target, true, true);
        break;
    case Kind::KeyDown:
        queueKey(command, target, true, false);
        break;
    case Kind::KeyUp:
        queueKey(command, target, false, true);
        break;
    case Kind::Wait:
        // Only starts the wait and returns; holding back the next command until the time is over
        // is the target's part.
        target.beginWait(command.milliseconds);
        break;
    case Kind::Shot: {
        const std::string path = outputPath(command.text);
        std::string error;
        if (!target.saveScreenshot(path, error))
            failToWrite(command, path, error);
        // Reached only after a successful save, since failToWrite throws.
        shots_.push_back(path);
        break;
    }
    case Kind::Dump:
        dump(command, target);
        break;
    case Kind::Drop: {
        Event event;
        event.kind = Event::Kind::FilesDropped;
        // The files land at the current mouse position, so a script moves the mouse there first.
        target.mousePosition(event.x, event.y);
        event.files = command.paths;
        target.queueEvent(event);
        break;
    }
    case Kind::ClipboardText:
        target.scriptHost().setClipboardText(command.text);
        break;
    case Kind::Show: {
        Desktop* desktop = target.scriptHost().desktop();
        // Needs command.window to be set, as Close does. A desktop that does not exist yet is
        // reported like an unknown name.
        if (!desktop || !desktop->showWindow(*command.window, command.text))
            fail(command, "no window named \"" + excerpt(*command.window) + "\"");
        break;
    }
    case Kind::Close: {
        Desktop* desktop = target.scriptHost().desktop();
        if (!desktop || !desktop->closeWindow(*command.window))
            fail(command, "no window named \"" + excerpt(*command.window) + "\"");
        break;
    }
    // runNext ends the script on this kind before perform is called.
    case Kind::Quit:
        break;
    }
}

void ScriptRunner::queueKey(const ScriptCommand& command, ScriptTarget& target, bool press, bool release) {
    // In the table below, 0 marks a modifier the stroke does not use, and both loops skip it.
    const KeyStroke& stroke = command.key;
    // Modifiers go down first and come up last, as fingers do.
    const uint16_t modifiers[] = {static_cast<uint16_t>(stroke.ctrl ? VK_CONTROL : 0),
                                  static_cast<uint16_t>(stroke.shift ? VK_SHIFT : 0),
                                  static_cast<uint16_t>(stroke.alt ? VK_MENU : 0)};
    if (press) {
        for (uint16_t modifier : modifiers) {
            if (modifier)
                target.queueEvent(keyEvent(Event::Kind::KeyDown, modifier));
        }
        // The Caps Lock state that applies is the one before this key.
        const std::string text = keyStrokeText(stroke, target.scriptHost().lockKeyOn(VK_CAPITAL));
        target.queueEvent(keyEvent(Event::Kind::KeyDown, stroke.virtualKey));
        if (!text.empty())
            target.queueEvent(textEvent(text));
    }
    if (release) {
        target.queueEvent(keyEvent(Event::Kind::KeyUp, stroke.virtualKey));
        // Runs backwards through the table: pressed as Ctrl, Shift, Alt, released as Alt, Shift,
        // Ctrl.
        for (int i = 2; i >= 0; --i) {
            if (modifiers[i])
                target.queueEvent(keyEvent(Event::Kind::KeyUp, modifiers[i]));
        }
    }
}

void ScriptRunner::queueRound(ScriptTarget& target) {
    // The command under way is the last one begun.
    const ScriptCommand& command = script_.commands[next_ - 1];
    const bool last = command.kind == ScriptCommand::Kind::Drag ? queueDragRound(command, round_, target)
                                                                : queueTypeRound(command, round_, target);
    ++round_;
    if (last)
        roundsLeft_ = false;
}

// One character a round, as a user types: the program has handled it before
// the next comes, and a long text never waits in the queue whole.
bool ScriptRunner::queueTypeRound(const ScriptCommand& command, size_t round, ScriptTarget& target) {
    // Only an empty text gets here, in round 0: it ends without queuing anything.
    if (round >= command.text.size())
        return true;
    const char c = command.text[round];
    KeyStroke stroke;
    if (!strokeForCharacter(c, stroke)) {
        target.queueEvent(textEvent(std::string(1, c)));
    } else {
        if (stroke.shift)
            target.queueEvent(keyEvent(Event::Kind::KeyDown, VK_SHIFT));
        target.queueEvent(keyEvent(Event::Kind::KeyDown, stroke.virtualKey));
        // The text is the script's own character, whatever the Caps Lock state. For 'A' the order
        // is Shift down, A down, text "A", A up, Shift up.
        target.queueEvent(textEvent(std::string(1, c)));
        target.queueEvent(keyEvent(Event::Kind::KeyUp, stroke.virtualKey));
        if (stroke.shift)
            target.queueEvent(keyEvent(Event::Kind::KeyUp, VK_SHIFT));
    }
    // True along with the last character, so no empty round follows: "ab" gives false, then true.
    return round + 1 == command.text.size();
}

// The press, then steps of at most eight pixels (and no more than 32 of
// them), each a round of its own so that the program sees the mouse travel,
// then the release.
bool ScriptRunner::queueDragRound(const ScriptCommand& command, size_t round, ScriptTarget& target) {
    const int dx = command.x2 - command.x;
    const int dy = command.y2 - command.y;
    const int distance = std::max(std::abs(dx), std::abs(dy));
    // Adding 7 rounds up: a distance of 20 gives 27 / 8 = 3 steps. A distance of 0 still gets one
    // move, and 400 would need 50 steps but is held to 32, which makes them longer than eight
    // pixels.
    const auto steps = static_cast<size_t>(std::clamp((distance + 7) / 8, 1, 32));
    if (round == 0) {
        target.queueEvent(mouseEvent(Event::Kind::MouseMove, command.x, command.y));
        target.queueEvent(mouseEvent(Event::Kind::MouseDown, command.x, command.y));
    } else if (round <= steps) {
        const int step = static_cast<int>(round);
        const int count = static_cast<int>(steps);
        // Multiplying before dividing makes the last step land exactly on the end point: 20 pixels
        // in 3 steps give offsets 6, 13 and 20, where dividing first would stop at 18.
        target.queueEvent(
            mouseEvent(Event::Kind::MouseMove, command.x + dx * step / count, command.y + dy * step / count));
    } else {
        target.queueEvent(mouseEvent(Event::Kind::MouseUp, command.x2, command.y2));
    }
    // A drag takes steps + 2 rounds: with 3 steps, round 0 presses, rounds 1 to 3 move, and round
    // 4 releases and returns true.
    return round > steps;
}

void ScriptRunner::dump(const ScriptCommand& command, ScriptTarget& target) {
    Desktop* desktop = target.scriptHost().desktop();
    if (!desktop)
        fail(command, "dump: the program has no desktop yet");
    const std::string text = desktop->dump();
    if (command.text.empty()) {
        out_ << text;
        // Ends the dump's last line so that later output starts on a new one; an empty dump writes
        // nothing. A dump to a file gets the text without this addition.
        if (!text.empty() && text.back() != '\n')
            out_ << '\n';
        // The program goes on running after a dump, so the text is pushed out now for whoever
        // reads the stream meanwhile.
        out_.flush();
        return;
    }
    const std::string path = outputPath(command.text);
    std::string error;
    if (!host::writeFileAtomically(path, text, error))
        failToWrite(command, path, error);
}

} // namespace host
