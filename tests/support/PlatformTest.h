// A whole platform on a headless screen for one test, started fresh in
// SetUp and stopped in TearDown through the platform's one lifetime, with the
// input a user gives and the screen a user sees.
//
//   class ListBoxTest : public sixteen::testing::PlatformTest {};
//
//   TEST_F(ListBoxTest, ...) {
//       click(100, 40);
//       press(VK_DOWN);
//       pump();
//       EXPECT_EQ(pixel(100, 40), 0x000080u);
//   }
//
// Input is queued on the host and taken when the platform next asks for it:
// pump() dispatches everything queued without waiting. A fixture that wants
// another screen or fewer layers overrides platformSetup().
#pragma once

#include "platform/host/headless/HeadlessHost.h"
#include "platform/main/PlatformLifetime.h"
#include "platform/os/windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace sixteen::testing {

struct PlatformSetup {
    int width = 800;
    int height = 600;
    host::PixelFormat format = host::PixelFormat::Rgb32;
    PlatformLayers layers = PlatformLayers::WindowManager;
    const kernel::ResourceModuleData* program = nullptr;   // the instance's resources
    const kernel::ResourceModuleData* framework = nullptr; // searched after the program's
    std::string moduleName = "tests";                      // the module file's name, in the Windows directory
};

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { startPlatform(platformSetup()); }
    void TearDown() override { stopPlatform(); }
    virtual PlatformSetup platformSetup() const { return {}; }

    // Stops a running platform and starts a fresh one, in a fresh Windows
    // directory of its own (removed when it stops).
    void startPlatform(const PlatformSetup& setup);
    void stopPlatform();

    // Input, as the host delivers it.
    void mouse(host::Event::Kind kind, int x, int y, host::MouseButton button = host::MouseButton::Left);
    void mouseMove(int x, int y) { mouse(host::Event::Kind::MouseMove, x, y); }
    void mouseButton(int x, int y, bool down, host::MouseButton button = host::MouseButton::Left);
    void click(int x, int y, host::MouseButton button = host::MouseButton::Left);
    // A key going down (with the text it types, if any) or up.
    void key(uint16_t vk, bool down = true, const std::string& text = {});
    void press(uint16_t vk, const std::string& text = {});
    void pressWith(uint16_t modifier, uint16_t vk);
    void type(const std::string& text);

    // Dispatches what is queued, as a message loop would, without waiting.
    void pump();

    // The screen pixel as 0x00RRGGBB once the platform has drawn (an 8-bit
    // screen's index through the system palette).
    uint32_t pixel(int x, int y);

    host::HeadlessHost& host() { return *host_; }
    const std::string& windowsDirectory() const { return windir_; }
    std::string modulePath() const { return windir_ + "/" + moduleName_; }

    std::unique_ptr<host::HeadlessHost> host_;

private:
    std::optional<PlatformLifetime> platform_;
    std::string windir_;
    std::string moduleName_;
};

} // namespace sixteen::testing
