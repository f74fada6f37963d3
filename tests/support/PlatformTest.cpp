/*
 * Gives each test its own host and platform, feeds user input to the host and reads the screen
 * back. Input helpers only queue events on the host; pump() then runs the message loop that lets
 * windows react, so a test calls it before checking results. Starting builds the directory, then
 * the host, then the platform, and stopping undoes the platform and host before the directory.
 */
#include "tests/support/PlatformTest.h"

#include "platform/os/gdi/internal.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace sixteen::testing {

namespace {

// mkdtemp overwrites the X characters in the buffer with the name it made, so the pattern must be
// a writable string. An empty result means failure.
std::string makeTemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sixteen-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return {};
    return pattern;
}

} // namespace

void PlatformTest::startPlatform(const PlatformSetup& setup) {
    stopPlatform();
    windir_ = makeTemporaryDirectory();
    // A failed ASSERT returns from this function only, leaving no host or platform; during SetUp
    // it also keeps the test body from running.
    ASSERT_FALSE(windir_.empty()) << "no temporary directory for the Windows directory";
    moduleName_ = setup.moduleName;
    host_ = std::make_unique<host::HeadlessHost>(setup.width, setup.height, setup.format);
    kernel::StartupInfo info;
    info.windowsDirectory = windir_;
    // modulePath() joins windir_ and moduleName_, so both must be set by now.
    info.moduleFileName = modulePath();
    info.program = setup.program;
    info.framework = setup.framework;
    platform_.emplace(*host_, info, setup.layers);
}

void PlatformTest::stopPlatform() {
    // The platform was built on the host, so it goes first.
    platform_.reset();
    host_.reset();
    if (!windir_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(windir_, ignored);
        windir_.clear();
    }
}

void PlatformTest::mouse(host::Event::Kind kind, int x, int y, host::MouseButton button) {
    host::Event e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.button = button;
    host_->pushEvent(e);
}

void PlatformTest::mouseButton(int x, int y, bool down, host::MouseButton button) {
    mouse(down ? host::Event::Kind::MouseDown : host::Event::Kind::MouseUp, x, y, button);
}

void PlatformTest::click(int x, int y, host::MouseButton button) {
    mouseMove(x, y);
    mouseButton(x, y, true, button);
    mouseButton(x, y, false, button);
}

void PlatformTest::key(uint16_t vk, bool down, const std::string& text) {
    host::Event e;
    e.kind = down ? host::Event::Kind::KeyDown : host::Event::Kind::KeyUp;
    e.virtualKey = vk;
    host_->pushEvent(e);
    // The typed text is a separate event queued after the key-down; a release ignores it.
    if (down && !text.empty())
        type(text);
}

void PlatformTest::press(uint16_t vk, const std::string& text) {
    key(vk, true, text);
    key(vk, false);
}

void PlatformTest::pressWith(uint16_t modifier, uint16_t vk) {
    key(modifier, true);
    press(vk);
    key(modifier, false);
}

void PlatformTest::type(const std::string& text) {
    host::Event e;
    e.kind = host::Event::Kind::Text;
    e.text = text;
    host_->pushEvent(e);
}

void PlatformTest::pump() {
    MSG msg;
    // The limit of 10000 messages ends the loop even if windows keep posting new ones.
    for (int guard = 0; guard < 10000 && PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// The point must lie on the screen. In an 8-bit format the byte is a palette index, so an entry of
// red 0, green 0, blue 128 gives 0x000080. Otherwise four bytes are copied and the top one is
// masked off.
uint32_t PlatformTest::pixel(int x, int y) {
    gdi::flushScreen();
    const host::Surface& s = host_->screen();
    const uint8_t* row = s.pixels + size_t(y) * size_t(s.pitch);
    if (s.format == host::PixelFormat::Indexed8) {
        const host::PaletteEntry& p = host_->paletteEntry(row[x]);
        return uint32_t(p.red) << 16 | uint32_t(p.green) << 8 | p.blue;
    }
    uint32_t value;
    std::memcpy(&value, row + size_t(x) * 4, 4);
    return value & 0xFFFFFF;
}

} // namespace sixteen::testing
