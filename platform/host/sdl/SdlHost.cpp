#include "platform/host/sdl/SdlHost.h"

#include "platform/host/ScriptExit.h"
#include "platform/host/VirtualKeys.h"
#include "platform/host/pixels/PaletteRows.h"
#include "platform/host/png/PngWriter.h"
#include "platform/host/sdl/SdlKeyMap.h"
#include "platform/host/text/CodePage1252.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace host {

namespace {

bool environmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

void setHints() {
    // Ctrl+C in the terminal ends the program as for any other program, and
    // closing the window is the platform's Close command, not a quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint("SDL_QUIT_ON_LAST_WINDOW_CLOSE", "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // The first click on an inactive window reaches the program, as on the
    // platform's own desktop.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

// SDL's drivers that show nothing on a desktop.
bool isOffscreenDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// A display server that is busy may turn a new client away even though it
// runs (X servers started beside many others do): a few tries, a tenth of a
// second apart, before the display counts as unreachable.
bool initVideoWithRetries() {
    constexpr int kTries = 5;
    for (int attempt = 1;; ++attempt) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            return true;
        if (attempt == kTries)
            return false;
        SDL_Delay(100);
    }
}

// SDL's video on the display the environment names. Left to itself, SDL
// tries every driver it has and, when the display cannot be reached, ends on
// its off-screen one: the program would then run with no window at all. So
// SDL may try only the drivers of that display, and an off-screen driver is
// taken only when SDL_VIDEODRIVER names it.
bool startVideo(std::string& error) {
    setHints();
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool driverAsked = asked && *asked;
    if (!driverAsked) {
        const bool x11 = environmentSet("DISPLAY");
        const bool wayland = environmentSet("WAYLAND_DISPLAY");
        if (!x11 && !wayland) {
            error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
            return false;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    }
    if (!initVideoWithRetries()) {
        error = SDL_GetError();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
            if (!driverAsked && environmentSet(name))
                error += std::string(", ") + name + "=" + std::getenv(name);
        }
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (isOffscreenDriver(driver) && !(driverAsked && SDL_strcasecmp(asked, driver) == 0)) {
        error = std::string("SDL chose its off-screen video driver '") + driver + "', which shows no window";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

// The display's density in multiples of 96 dots per inch, and then no
// larger than the desktop can hold.
int chooseScale(int width, int height) {
    int scale = 1;
    float diagonal = 0, horizontal = 0, vertical = 0;
    if (SDL_GetDisplayDPI(0, &diagonal, &horizontal, &vertical) == 0 && horizontal > 0)
        scale = std::max(1, static_cast<int>(std::floor(horizontal / 96.0f + 0.25f)));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        while (scale > 1 && (width * scale > usable.w || height * scale > usable.h))
            --scale;
    }
    return scale;
}

MouseButton buttonOf(uint8_t sdlButton, bool& known) {
    known = true;
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        known = false;
        return MouseButton::Left;
    }
}

} // namespace

bool SdlHost::displayInEnvironment() { return environmentSet("DISPLAY") || environmentSet("WAYLAND_DISPLAY"); }

std::unique_ptr<SdlHost> SdlHost::create(const std::string& title, int width, int height, PixelFormat format, int scale,
                                         std::string& error) {
    if (!startVideo(error))
        return nullptr;
    std::unique_ptr<SdlHost> host(new SdlHost);
    host->scale_ = scale > 0 ? scale : chooseScale(width, height);
    const int bytesPerPixel = format == PixelFormat::Rgb32 ? 4 : 1;
    host->pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * bytesPerPixel, 0);
    host->surface_ = {width, height, format, width * bytesPerPixel, host->pixels_.data()};

    host->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     width * host->scale_, height * host->scale_, SDL_WINDOW_SHOWN);
    if (host->window_)
        host->renderer_ = SDL_CreateRenderer(host->window_, -1, 0);
    if (host->window_ && !host->renderer_)
        host->renderer_ = SDL_CreateRenderer(host->window_, -1, SDL_RENDERER_SOFTWARE);
    if (host->renderer_)
        host->texture_ =
            SDL_CreateTexture(host->renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!host->texture_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    host->keepsFrame_ = SDL_GetRendererInfo(host->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
    SDL_StartTextInput();
    host->readLockState();
    host->redraw(nullptr);
    host->present({0, 0, width, height});
    return host;
}

SdlHost::~SdlHost() {
    if (cursor_)
        SDL_FreeCursor(cursor_);
    if (texture_)
        SDL_DestroyTexture(texture_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlHost::setSystemPalette(const PaletteEntry* entries, int count) {
    count = std::clamp(count, 0, 256);
    std::copy(entries, entries + count, palette_);
    for (int i = 0; i < 256; ++i)
        ready_[i] = (uint32_t{palette_[i].red} << 16) | (uint32_t{palette_[i].green} << 8) | palette_[i].blue;
    // Every palette pixel may have changed colour.
    if (surface_.format == PixelFormat::Indexed8)
        present({0, 0, surface_.width, surface_.height});
}

void SdlHost::present(const Rect& dirty) {
    SDL_Rect area;
    area.x = std::clamp(dirty.left, 0, surface_.width);
    area.y = std::clamp(dirty.top, 0, surface_.height);
    area.w = std::clamp(dirty.right, 0, surface_.width) - area.x;
    area.h = std::clamp(dirty.bottom, 0, surface_.height) - area.y;
    if (area.w <= 0 || area.h <= 0)
        return;
    // Written straight into the texture's own copy of the area: a streaming
    // texture keeps the rest as it was.
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, &area, &locked, &pitch) != 0)
        return;
    for (int y = 0; y < area.h; ++y) {
        const uint8_t* row = pixels_.data() + static_cast<size_t>(area.y + y) * surface_.pitch;
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked) + static_cast<size_t>(y) * pitch);
        if (surface_.format == PixelFormat::Rgb32) {
            std::memcpy(out, row + static_cast<size_t>(area.x) * 4, static_cast<size_t>(area.w) * 4);
        } else {
            palettePixelsToTexture(row + area.x, out, area.w, ready_);
        }
    }
    SDL_UnlockTexture(texture_);
    redraw(&area);
}

void SdlHost::redraw(const SDL_Rect* changed) {
    // The software renderer draws into the window's own pixels, which stay
    // from one present to the next: only the changed area needs copying
    // there. Other renderers start each frame afresh.
    if (changed && keepsFrame_) {
        SDL_Rect target{changed->x * scale_, changed->y * scale_, changed->w * scale_, changed->h * scale_};
        SDL_RenderCopy(renderer_, texture_, changed, &target);
    } else {
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

uint32_t SdlHost::now() { return SDL_GetTicks(); }

void SdlHost::readLockState() {
    const SDL_Keymod mods = SDL_GetModState();
    lockKeys_.caps = (mods & KMOD_CAPS) != 0;
    lockKeys_.num = (mods & KMOD_NUM) != 0;
    lockKeys_.scroll = (mods & KMOD_SCROLL) != 0;
}

bool SdlHost::lockKeyOn(uint16_t virtualKey) { return lockKeys_.isOn(virtualKey); }

void SdlHost::queueEvent(const Event& event) {
    if (event.kind == Event::Kind::MouseMove)
        warpMouse(event.x, event.y);
    input_.push(event);
}

void SdlHost::warpMouse(int x, int y) {
    mouseX_ = std::clamp(x, 0, surface_.width - 1);
    mouseY_ = std::clamp(y, 0, surface_.height - 1);
    // The middle of the scaled pixel. The motion SDL reports for the warp
    // lands on the pixel the platform already has, so it is dropped.
    SDL_WarpMouseInWindow(window_, mouseX_ * scale_ + scale_ / 2, mouseY_ * scale_ + scale_ / 2);
}

void SdlHost::translate(const SDL_Event& sdl) {
    Event event;
    switch (sdl.type) {
    case SDL_MOUSEMOTION: {
        const int x = std::clamp(sdl.motion.x / scale_, 0, surface_.width - 1);
        const int y = std::clamp(sdl.motion.y / scale_, 0, surface_.height - 1);
        if (x == mouseX_ && y == mouseY_)
            return;
        mouseX_ = x, mouseY_ = y;
        event.kind = Event::Kind::MouseMove;
        event.x = x, event.y = y;
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        bool known = false;
        event.button = buttonOf(sdl.button.button, known);
        if (!known)
            return;
        const int x = std::clamp(sdl.button.x / scale_, 0, surface_.width - 1);
        const int y = std::clamp(sdl.button.y / scale_, 0, surface_.height - 1);
        if (x != mouseX_ || y != mouseY_) {
            Event move;
            move.x = mouseX_ = x, move.y = mouseY_ = y;
            input_.push(move);
        }
        // Double clicks are the platform's to decide, by its own timing.
        event.kind = sdl.type == SDL_MOUSEBUTTONDOWN ? Event::Kind::MouseDown : Event::Kind::MouseUp;
        event.x = x, event.y = y;
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        readLockState();
        event.virtualKey = virtualKeyFor(sdl.key.keysym, lockKeys_.num);
        if (event.virtualKey == 0)
            return;
        event.kind = sdl.type == SDL_KEYDOWN ? Event::Kind::KeyDown : Event::Kind::KeyUp;
        event.repeat = sdl.key.repeat != 0;
        break;
    case SDL_TEXTINPUT:
        event.text = utf8ToCp1252(sdl.text.text);
        std::erase_if(event.text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
        if (event.text.empty())
            return;
        event.kind = Event::Kind::Text;
        break;
    case SDL_WINDOWEVENT:
        if (sdl.window.event == SDL_WINDOWEVENT_CLOSE) {
            event.kind = Event::Kind::CloseRequested;
            break;
        }
        if (sdl.window.event == SDL_WINDOWEVENT_EXPOSED || sdl.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            redraw();
        return;
    case SDL_DROPBEGIN:
        droppedFiles_.clear();
        return;
    case SDL_DROPFILE:
        if (sdl.drop.file) {
            droppedFiles_.emplace_back(sdl.drop.file);
            SDL_free(sdl.drop.file);
        }
        return;
    case SDL_DROPCOMPLETE: {
        if (droppedFiles_.empty())
            return;
        // A drop comes without a position; the mouse is where it was let go.
        int globalX = 0, globalY = 0, windowX = 0, windowY = 0;
        SDL_GetGlobalMouseState(&globalX, &globalY);
        SDL_GetWindowPosition(window_, &windowX, &windowY);
        event.kind = Event::Kind::FilesDropped;
        event.x = std::clamp((globalX - windowX) / scale_, 0, surface_.width - 1);
        event.y = std::clamp((globalY - windowY) / scale_, 0, surface_.height - 1);
        event.files = std::move(droppedFiles_);
        droppedFiles_.clear();
        break;
    }
    case SDL_QUIT:
        event.kind = Event::Kind::Quit;
        break;
    default:
        return;
    }
    input_.push(std::move(event));
}

void SdlHost::beginWait(uint32_t milliseconds) { scriptWaitEnd_ = now() + milliseconds; }

bool SdlHost::saveScreenshot(const std::string& path, std::string& error) {
    // The same pixels a headless run would save.
    std::vector<uint8_t> rgb(static_cast<size_t>(surface_.width) * static_cast<size_t>(surface_.height) * 3);
    uint8_t* out = rgb.data();
    for (int y = 0; y < surface_.height; ++y) {
        const uint8_t* row = pixels_.data() + static_cast<size_t>(y) * surface_.pitch;
        for (int x = 0; x < surface_.width; ++x) {
            if (surface_.format == PixelFormat::Rgb32) {
                uint32_t pixel = 0;
                std::memcpy(&pixel, row + x * 4, 4);
                *out++ = static_cast<uint8_t>(pixel >> 16);
                *out++ = static_cast<uint8_t>(pixel >> 8);
                *out++ = static_cast<uint8_t>(pixel);
            } else {
                const PaletteEntry& entry = palette_[row[x]];
                *out++ = entry.red, *out++ = entry.green, *out++ = entry.blue;
            }
        }
    }
    return PngWriter::writeRgb(path, surface_.width, surface_.height, rgb.data(), error);
}

void SdlHost::mousePosition(int& x, int& y) {
    x = mouseX_;
    y = mouseY_;
}

// With a script, its next command runs when the program waits and any
// running `wait` is over; true when a command ran.
bool SdlHost::runScript(uint32_t deadline) {
    if (!script_)
        return false;
    const uint32_t time = now();
    if (scriptWaitEnd_) {
        if (time < *scriptWaitEnd_)
            return false;
        scriptWaitEnd_.reset();
    }
    if (deadline <= time && input_.stillPolling(InputQueue::defaultPollLimit))
        return false;
    input_.endPolls();
    if (!script_->runNext(*this))
        throw ScriptExit(ScriptExit::StillRunning, "program still running");
    return true;
}

bool SdlHost::waitEvent(Event& event, uint32_t deadline) {
    for (;;) {
        if (input_.take(event))
            return true;
        SDL_Event sdl;
        if (SDL_PollEvent(&sdl)) {
            translate(sdl);
            continue;
        }
        if (runScript(deadline)) {
            // As on the headless host: a command that queued no input may
            // still have given the program work, so it runs before the next.
            if (input_.empty() && !scriptWaitEnd_)
                return false;
            continue;
        }
        const uint32_t time = now();
        if (deadline != UINT32_MAX && time >= deadline)
            return false;
        uint32_t until = deadline;
        if (scriptWaitEnd_)
            until = std::min(until, *scriptWaitEnd_);
        const int timeout = until == UINT32_MAX ? -1 : static_cast<int>(std::min<uint32_t>(until - time, INT32_MAX));
        if (SDL_WaitEventTimeout(&sdl, timeout))
            translate(sdl);
    }
}

void SdlHost::setCursor(const uint32_t* argb, int width, int height, int hotX, int hotY) {
    if (!argb || width <= 0 || height <= 0) {
        if (cursor_) {
            SDL_SetCursor(SDL_GetDefaultCursor());
            SDL_FreeCursor(cursor_);
            cursor_ = nullptr;
            cursorImage_.clear();
        }
        return;
    }
    // The window manager sets the cursor on every mouse move; make a new one
    // only when the picture changes.
    std::vector<uint32_t> image(argb, argb + static_cast<size_t>(width) * static_cast<size_t>(height));
    image.push_back(static_cast<uint32_t>(width));
    image.push_back(static_cast<uint32_t>(hotX));
    image.push_back(static_cast<uint32_t>(hotY));
    if (cursor_ && image == cursorImage_)
        return;
    // Scaled with the screen, so the cursor keeps its size relative to it.
    const int scaledWidth = width * scale_;
    const int scaledHeight = height * scale_;
    std::vector<uint32_t> scaled(static_cast<size_t>(scaledWidth) * static_cast<size_t>(scaledHeight));
    for (int y = 0; y < scaledHeight; ++y) {
        for (int x = 0; x < scaledWidth; ++x)
            scaled[static_cast<size_t>(y) * scaledWidth + x] =
                argb[static_cast<size_t>(y / scale_) * width + x / scale_];
    }
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(scaled.data(), scaledWidth, scaledHeight, 32,
                                                              scaledWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!picture)
        return;
    SDL_Cursor* cursor = SDL_CreateColorCursor(picture, hotX * scale_, hotY * scale_);
    SDL_FreeSurface(picture);
    if (!cursor)
        return;
    SDL_SetCursor(cursor);
    if (cursor_)
        SDL_FreeCursor(cursor_);
    cursor_ = cursor;
    cursorImage_ = std::move(image);
}

void SdlHost::beep(unsigned) {
    // SDL has no beep; the terminal's bell is the nearest thing.
    if (isatty(STDERR_FILENO))
        (void)!write(STDERR_FILENO, "\a", 1);
}

bool SdlHost::clipboardText(std::string& text) {
    if (!SDL_HasClipboardText())
        return false;
    char* utf8 = SDL_GetClipboardText();
    if (!utf8)
        return false;
    text = utf8ToCp1252(utf8);
    SDL_free(utf8);
    return true;
}

void SdlHost::setClipboardText(const std::string& text) { SDL_SetClipboardText(cp1252ToUtf8(text).c_str()); }

} // namespace host
