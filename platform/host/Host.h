// The one seam between the platform and the machine it runs on.
//
// A host owns the screen surface, delivers input, keeps the clock and talks
// to the desktop (beep, clipboard, dropped files). The window manager asks
// for input only when its queue is empty, through waitEvent(); nothing in
// platform/os includes SDL or X11: that stays behind this interface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// Pixels of the screen. In the true-colour format each pixel is one 32-bit
// word 0x00RRGGBB; in the palette format each pixel is one byte, an index
// into the system palette that the graphics layer keeps and hands to the
// host through setSystemPalette().
enum class PixelFormat { Rgb32, Indexed8 };

struct Surface {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgb32;
    int pitch = 0; // bytes per row
    uint8_t* pixels = nullptr;
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct PaletteEntry {
    uint8_t red, green, blue;
};

enum class MouseButton { Left, Right, Middle };

// What the machine tells the platform. Coordinates are screen pixels of the
// platform's screen (the host undoes its own scaling). Keys are the
// platform's virtual-key codes; characters come separately as text, so that
// the host's keyboard layout decides them.
//
// Text carries printable characters only, as a keyboard's text input gives
// them: a key with Ctrl held gives none, a key with Alt held gives its
// character (the window manager makes WM_SYSCHAR of it), and Enter, Tab,
// Backspace and Escape give none. The window manager's TranslateMessage makes
// the control characters of those keys from their key-down messages. A key
// press arrives as KeyDown, then its Text (if any), then KeyUp.
struct Event {
    enum class Kind {
        MouseMove,
        MouseDown,
        MouseUp,
        KeyDown,
        KeyUp,
        Text,           // text: one or more characters typed (code page 1252)
        CloseRequested, // the user closed the host window
        FilesDropped,   // files: paths dropped at x, y
        Quit,           // the machine wants the program to end now
    };
    Kind kind = Kind::MouseMove;
    int x = 0, y = 0;
    MouseButton button = MouseButton::Left;
    uint16_t virtualKey = 0;
    bool repeat = false;
    std::string text;
    std::vector<std::string> files;
};

// The host's view of the window manager, used by the script runner to find
// windows by name, dump the window tree and act as another program would.
// The window manager registers its implementation at start-up.
class Desktop {
public:
    virtual ~Desktop() = default;
    // The screen rectangle of the topmost visible window whose text, with
    // the mnemonic '&' removed, equals name; false when there is none.
    virtual bool findWindow(const std::string& name, Rect& screenRect) = 0;
    // The window tree in the documented dump format.
    virtual std::string dump() = 0;
    // show "Name" minimize|maximize|restore|hide; false when not found.
    virtual bool showWindow(const std::string& name, const std::string& state) = 0;
    // close "Name": the platform's Close command; false when not found.
    virtual bool closeWindow(const std::string& name) = 0;
};

class Host {
public:
    virtual ~Host() = default;

    virtual Surface& screen() = 0;
    // The graphics layer calls this when the system palette changes, so that
    // the host can show (or save) palette-index pixels.
    virtual void setSystemPalette(const PaletteEntry* entries, int count) = 0;
    // Show the screen pixels inside rect; called when the platform goes idle.
    virtual void present(const Rect& dirty) = 0;

    // Milliseconds since the host started: real time in a real window,
    // virtual time (advanced only by the script's `wait`) headless.
    virtual uint32_t now() = 0;
    // Wait for the next event until the clock reaches deadline (a value of
    // now()); false when the deadline passed without one. UINT32_MAX waits
    // without limit. A waiting program uses no CPU.
    virtual bool waitEvent(Event& event, uint32_t deadline) = 0;
    // Ask waitEvent() to return as soon as possible (for a posted quit).
    virtual void wake() {}

    // The mouse cursor's image: 32-bit 0xAARRGGBB pixels, or nullptr for
    // the host's own arrow. The window manager calls this on SetCursor.
    virtual void setCursor(const uint32_t* argb, int width, int height, int hotX, int hotY) = 0;
    // The platform moved the mouse (SetCursorPos): the host's own pointer
    // goes to that screen pixel too, so that the next motion starts there.
    virtual void warpMouse(int /*x*/, int /*y*/) {}

    // The toggle state of VK_CAPITAL, VK_NUMLOCK or VK_SCROLL (false for any
    // other key), kept as the host's keyboard reports it; the window manager
    // reads it for GetKeyState's low bit.
    virtual bool lockKeyOn(uint16_t /*virtualKey*/) { return false; }

    virtual void beep(unsigned type) = 0;
    virtual bool clipboardText(std::string& text) = 0;
    virtual void setClipboardText(const std::string& text) = 0;

    // The window manager registers itself here at start-up.
    void setDesktop(Desktop* desktop) { desktop_ = desktop; }
    Desktop* desktop() const { return desktop_; }

private:
    Desktop* desktop_ = nullptr;
};

// The host the program runs on; set by the platform's main before anything
// else runs, and by test fixtures.
Host& current();
void setCurrent(Host* host);

} // namespace host
