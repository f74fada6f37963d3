// The host without a window: an in-memory screen, a virtual clock, and input
// that comes from a script or from a test.
//
// The clock stands still until the script's `wait` (or a test's
// advanceClock) moves it, so timers fall due exactly and at once. Input is
// queued: the script runner queues a command's input when the program waits,
// and a test may push events itself. Beeps and the clipboard are recorded.
//
// When the program waits (or has only polled, pollLimit times in a row) and
// nothing is queued, the host performs the script's next command. When there
// is none left (or no script at all), the input is over: waitEvent throws
// ScriptExit with status 3, "program still running", which the platform's
// main catches after the stack has unwound. A test that drives the platform
// without a script should push its events and catch that exception; polls
// without a script find nothing, and pollLimit of them in a row end the input
// the same way.
#pragma once

#include "platform/host/Host.h"
#include "platform/host/InputQueue.h"
#include "platform/host/LockKeys.h"
#include "platform/host/script/ScriptRunner.h"
#include "platform/host/script/ScriptTarget.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace host {

class HeadlessHost final : public Host, public ScriptTarget {
public:
    static constexpr int defaultPollLimit = InputQueue::defaultPollLimit;

    explicit HeadlessHost(int width = 800, int height = 600, PixelFormat format = PixelFormat::Rgb32);

    // Host
    Surface& screen() override { return surface_; }
    void setSystemPalette(const PaletteEntry* entries, int count) override;
    void present(const Rect& dirty) override;
    uint32_t now() override { return now_; }
    bool waitEvent(Event& event, uint32_t deadline) override;
    void setCursor(const uint32_t* argb, int width, int height, int hotX, int hotY) override;
    void warpMouse(int x, int y) override;
    bool lockKeyOn(uint16_t virtualKey) override;
    void beep(unsigned type) override { beeps_.push_back(type); }
    bool clipboardText(std::string& text) override;
    void setClipboardText(const std::string& text) override { clipboard_ = text; }

    // ScriptTarget
    Host& scriptHost() override { return *this; }
    void queueEvent(const Event& event) override;
    void beginWait(uint32_t milliseconds) override;
    bool saveScreenshot(const std::string& path, std::string& error) override;
    void mousePosition(int& x, int& y) override;

    // The script to run; without one the input ends when the program waits
    // with nothing queued.
    void setScript(std::unique_ptr<ScriptRunner> runner) { script_ = std::move(runner); }
    ScriptRunner* script() const { return script_.get(); }
    void setPollLimit(int polls) { pollLimit_ = polls < 1 ? 1 : polls; }

    // For tests.
    void pushEvent(const Event& event) { queueEvent(event); }
    size_t queuedEvents() const { return input_.size(); }
    void advanceClock(uint32_t milliseconds) { now_ += milliseconds; }
    const std::vector<unsigned>& beeps() const { return beeps_; }
    const std::optional<std::string>& clipboard() const { return clipboard_; }
    const PaletteEntry& paletteEntry(int index) const { return palette_[static_cast<size_t>(index) & 0xFF]; }
    // The screen as rows of red, green, blue bytes, palette pixels converted
    // through the system palette.
    std::vector<uint8_t> screenRgb() const;
    int presentCount() const { return presents_; }
    const Rect& lastPresented() const { return lastPresented_; }
    int cursorWidth() const { return cursorWidth_; }
    // How often the platform moved the mouse itself.
    int warps() const { return warps_; }

private:
    bool finishPendingWait(uint32_t deadline, bool& timeReached);

    std::vector<uint8_t> pixels_;
    Surface surface_;
    std::array<PaletteEntry, 256> palette_{};
    uint32_t now_ = 0;
    InputQueue input_;
    std::optional<uint32_t> waitEnd_;
    int pollLimit_ = defaultPollLimit;
    std::unique_ptr<ScriptRunner> script_;
    int mouseX_ = 0, mouseY_ = 0;
    LockKeys lockKeys_;
    std::vector<unsigned> beeps_;
    std::optional<std::string> clipboard_;
    int presents_ = 0;
    Rect lastPresented_;
    int cursorWidth_ = 0;
    int warps_ = 0;
};

} // namespace host
