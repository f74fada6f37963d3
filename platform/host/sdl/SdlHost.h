// The host in a real window, through SDL2.
//
// One window, titled with the program's name, shows the platform's whole
// screen, scaled by a whole number with nearest-neighbour sampling. Input is
// the desktop's mouse and keyboard, the clock is real, and waiting blocks in
// SDL until an event or the deadline, so an idle program uses no CPU. This
// is the only file set of the project that includes SDL.
#pragma once

#include "platform/host/Host.h"
#include "platform/host/InputQueue.h"
#include "platform/host/LockKeys.h"
#include "platform/host/script/ScriptRunner.h"
#include "platform/host/script/ScriptTarget.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
struct SDL_Rect;
union SDL_Event;

namespace host {

class SdlHost final : public Host, public ScriptTarget {
public:
    // True when the environment names a display to open windows on:
    // $DISPLAY or $WAYLAND_DISPLAY is set.
    static bool displayInEnvironment();
    // scale 0 picks one from the display's density (at least 1), made
    // smaller when the window would not fit the desktop. Null on failure,
    // with error saying why: also when no real window can be shown, for
    // SDL's off-screen drivers are taken only when SDL_VIDEODRIVER names
    // them.
    static std::unique_ptr<SdlHost> create(const std::string& title, int width, int height, PixelFormat format,
                                           int scale, std::string& error);
    ~SdlHost() override;

    // Host
    Surface& screen() override { return surface_; }
    void setSystemPalette(const PaletteEntry* entries, int count) override;
    void present(const Rect& dirty) override;
    uint32_t now() override;
    bool waitEvent(Event& event, uint32_t deadline) override;
    void setCursor(const uint32_t* argb, int width, int height, int hotX, int hotY) override;
    void warpMouse(int x, int y) override;
    bool lockKeyOn(uint16_t virtualKey) override;
    void beep(unsigned type) override;
    bool clipboardText(std::string& text) override;
    void setClipboardText(const std::string& text) override;

    // ScriptTarget: a script may drive the real window too.
    Host& scriptHost() override { return *this; }
    void queueEvent(const Event& event) override;
    void beginWait(uint32_t milliseconds) override;
    bool saveScreenshot(const std::string& path, std::string& error) override;
    void mousePosition(int& x, int& y) override;
    void setScript(std::unique_ptr<ScriptRunner> runner) { script_ = std::move(runner); }

    int scale() const { return scale_; }

private:
    SdlHost() = default;
    void translate(const SDL_Event& event);
    void readLockState();
    // The whole texture onto the window, or only the changed area where the
    // renderer keeps the last frame.
    void redraw(const SDL_Rect* changed = nullptr);
    bool runScript(uint32_t deadline);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* cursor_ = nullptr;
    std::vector<uint32_t> cursorImage_;
    int scale_ = 1;
    std::vector<uint8_t> pixels_;
    Surface surface_;
    PaletteEntry palette_[256]{};
    // Each palette index as the texture's pixel.
    uint32_t ready_[256]{};
    bool keepsFrame_ = false;
    InputQueue input_;
    std::vector<std::string> droppedFiles_;
    int mouseX_ = 0, mouseY_ = 0;
    LockKeys lockKeys_;
    std::unique_ptr<ScriptRunner> script_;
    std::optional<uint32_t> scriptWaitEnd_;
};

} // namespace host
