// The script's window dump read back into records, so that a test asks for
// a window by its text or class instead of searching the dump's text.
//
//   WindowDump dump = WindowDump::parse(run.out);
//   const DumpedWindow* ok = dump.findText("OK");
//   ASSERT_TRUE(ok);
//   EXPECT_TRUE(ok->enabled);
//
// The format is docs/scripting.md's. Lines below a window that are not
// windows (its system menu, menu bar, list items, ...) are kept, as they
// stand without their indentation, in that window's `details`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sixteen::testing {

struct DumpedWindow {
    int depth = 0;
    uint16_t handle = 0;
    std::string className;
    int id = 0;
    std::string text; // unescaped
    int left = 0, top = 0, right = 0, bottom = 0;
    bool visible = false;
    bool enabled = false;
    bool minimized = false;
    bool maximized = false;
    uint32_t style = 0;
    std::vector<std::string> details;
};

// An edit's line below its window: text="..." selection=START-END.
struct DumpedEditField {
    std::string text; // unescaped
    int selStart = -1, selEnd = -1;
};

class WindowDump {
public:
    // nullopt when a line that should be a window's is not one (the dump's
    // format changed, or the text was not a dump).
    static std::optional<WindowDump> parse(const std::string& text);

    const std::vector<DumpedWindow>& windows() const { return windows_; }
    // The first window, in the dump's order, with this text or class.
    const DumpedWindow* findText(const std::string& text) const;
    const DumpedWindow* findClass(const std::string& className) const;
    // The text and selection of the edit with that control id; nullopt when
    // the dump shows none.
    std::optional<DumpedEditField> editField(int id) const;
    // The windows directly below the given one.
    std::vector<const DumpedWindow*> childrenOf(const DumpedWindow& parent) const;

private:
    std::vector<DumpedWindow> windows_;
};

} // namespace sixteen::testing
