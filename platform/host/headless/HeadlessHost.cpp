#include "platform/host/headless/HeadlessHost.h"

#include "platform/host/ScriptExit.h"
#include "platform/host/VirtualKeys.h"
#include "platform/host/png/PngWriter.h"

#include <algorithm>

namespace host {

HeadlessHost::HeadlessHost(int width, int height, PixelFormat format) {
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    const int bytesPerPixel = format == PixelFormat::Rgb32 ? 4 : 1;
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * bytesPerPixel, 0);
    surface_.width = width;
    surface_.height = height;
    surface_.format = format;
    surface_.pitch = width * bytesPerPixel;
    surface_.pixels = pixels_.data();
}

void HeadlessHost::setSystemPalette(const PaletteEntry* entries, int count) {
    count = std::clamp(count, 0, 256);
    std::copy(entries, entries + count, palette_.begin());
}

void HeadlessHost::present(const Rect& dirty) {
    ++presents_;
    lastPresented_ = dirty;
}

void HeadlessHost::setCursor(const uint32_t*, int width, int, int, int) { cursorWidth_ = width; }

// The mouse stays where the platform put it: the script's next press
// happens there.
void HeadlessHost::warpMouse(int x, int y) {
    mouseX_ = std::clamp(x, 0, surface_.width - 1);
    mouseY_ = std::clamp(y, 0, surface_.height - 1);
    ++warps_;
}

bool HeadlessHost::lockKeyOn(uint16_t virtualKey) { return lockKeys_.isOn(virtualKey); }

bool HeadlessHost::clipboardText(std::string& text) {
    if (!clipboard_)
        return false;
    text = *clipboard_;
    return true;
}

void HeadlessHost::queueEvent(const Event& event) {
    // The state a real keyboard and mouse would report changes as the input
    // is made, so later commands of the script see it.
    if (event.kind == Event::Kind::MouseMove) {
        mouseX_ = event.x;
        mouseY_ = event.y;
    } else if (event.kind == Event::Kind::KeyDown && !event.repeat) {
        lockKeys_.press(event.virtualKey);
    }
    input_.push(event);
}

void HeadlessHost::beginWait(uint32_t milliseconds) {
    const uint64_t end = static_cast<uint64_t>(now_) + milliseconds;
    // UINT32_MAX means "no deadline" to waitEvent; stay below it.
    waitEnd_ = static_cast<uint32_t>(std::min<uint64_t>(end, UINT32_MAX - 1));
}

void HeadlessHost::mousePosition(int& x, int& y) {
    x = mouseX_;
    y = mouseY_;
}

std::vector<uint8_t> HeadlessHost::screenRgb() const {
    const auto width = static_cast<size_t>(surface_.width);
    const auto height = static_cast<size_t>(surface_.height);
    std::vector<uint8_t> rgb(width * height * 3);
    uint8_t* out = rgb.data();
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* row = pixels_.data() + y * static_cast<size_t>(surface_.pitch);
        for (size_t x = 0; x < width; ++x) {
            if (surface_.format == PixelFormat::Rgb32) {
                uint32_t pixel = 0;
                std::copy(row + x * 4, row + x * 4 + 4, reinterpret_cast<uint8_t*>(&pixel));
                *out++ = static_cast<uint8_t>(pixel >> 16);
                *out++ = static_cast<uint8_t>(pixel >> 8);
                *out++ = static_cast<uint8_t>(pixel);
            } else {
                const PaletteEntry& entry = palette_[row[x]];
                *out++ = entry.red;
                *out++ = entry.green;
                *out++ = entry.blue;
            }
        }
    }
    return rgb;
}

bool HeadlessHost::saveScreenshot(const std::string& path, std::string& error) {
    const std::vector<uint8_t> rgb = screenRgb();
    return PngWriter::writeRgb(path, surface_.width, surface_.height, rgb.data(), error);
}

// While a `wait` runs, the program waits for its own deadlines (timers) on
// the way: the clock jumps to each of them in turn, and to the wait's end
// when nothing comes earlier. True while the wait is still running, with
// timeReached telling whether waitEvent should answer "deadline passed".
bool HeadlessHost::finishPendingWait(uint32_t deadline, bool& timeReached) {
    timeReached = false;
    if (!waitEnd_)
        return false;
    const bool poll = deadline <= now_;
    if (deadline < *waitEnd_) {
        if (!poll) {
            now_ = deadline;
            input_.endPolls();
            timeReached = true;
            return true;
        }
        // A loop that only polls gets its wait's time at once after a while.
        if (input_.stillPolling(pollLimit_)) {
            timeReached = true;
            return true;
        }
    }
    now_ = std::max(now_, *waitEnd_);
    waitEnd_.reset();
    input_.endPolls();
    timeReached = deadline <= now_;
    return timeReached;
}

bool HeadlessHost::waitEvent(Event& event, uint32_t deadline) {
    for (;;) {
        if (input_.take(event))
            return true;
        bool timeReached = false;
        if (finishPendingWait(deadline, timeReached)) {
            if (timeReached)
                return false;
            continue;
        }
        // Polls count with or without a script: a program that only polls
        // reaches the end of its input as one that waits does, and does not
        // spin for ever.
        const bool poll = deadline <= now_;
        if (poll && input_.stillPolling(pollLimit_))
            return false;
        input_.endPolls();
        if (!script_ || !script_->runNext(*this))
            throw ScriptExit(ScriptExit::StillRunning, "program still running");
        // A command that queued no input (show, close, dump, a clipboard
        // change) may still have given the program work: posted messages or
        // windows to repaint. Let it run before the next command.
        if (input_.empty() && !waitEnd_)
            return false;
    }
}

} // namespace host
