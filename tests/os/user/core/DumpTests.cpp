// The window dump of the script runner and finding windows by name.
#include "UserFixture.h"

namespace {

TEST_F(UserFixture, DumpListsWindowsDepthFirstInTheDocumentedFormat) {
    HWND top = create("Main \"One\"", WS_POPUP | WS_BORDER | WS_VISIBLE, 10, 20, 200, 100);
    HWND button = create("&OK", WS_CHILD | WS_VISIBLE, 5, 5, 50, 20, top, 1);
    HWND hidden = create("Hidden", WS_CHILD | WS_DISABLED, 60, 5, 50, 20, top, 2);
    (void)button;
    (void)hidden;
    std::string dump = host_->desktop()->dump();
    char expected[512];
    std::snprintf(expected, sizeof expected,
                  "0 %04X rec id=0 \"Main \\\"One\\\"\" (10,20,210,120) visible enabled style=90800000\n"
                  "  1 %04X rec id=1 \"&OK\" (16,26,66,46) visible enabled style=50000000\n"
                  "  1 %04X rec id=2 \"Hidden\" (71,26,121,46) hidden disabled style=48000000\n",
                  top, button, hidden);
    EXPECT_EQ(dump, expected);
}

TEST_F(UserFixture, FindByNameAndActAsAnotherProgram) {
    HWND back = create("Back", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300);
    create("&Go", WS_CHILD | WS_VISIBLE, 10, 10, 40, 20, back, 1);
    HWND front = create("Front", WS_POPUP | WS_VISIBLE, 100, 100, 100, 100);
    create("&Go", WS_CHILD | WS_VISIBLE, 5, 5, 40, 20, front, 1);
    host::Desktop* d = host_->desktop();
    ASSERT_TRUE(d);
    host::Rect r;
    ASSERT_TRUE(d->findWindow("Go", r));
    EXPECT_EQ(r.left, 105) << "the topmost window's child wins";
    EXPECT_FALSE(d->findWindow("Nothing", r));
    EXPECT_TRUE(d->showWindow("Front", "minimize"));
    EXPECT_TRUE(IsIconic(front));
    ASSERT_TRUE(d->findWindow("Go", r));
    EXPECT_EQ(r.left, 10) << "children of an icon are not visible";
    EXPECT_TRUE(d->showWindow("Front", "restore"));
    EXPECT_FALSE(IsIconic(front));
    EXPECT_FALSE(d->showWindow("Front", "sideways"));
    EXPECT_TRUE(d->closeWindow("Back"));
    pump();
    EXPECT_FALSE(IsWindow(back));
}

TEST_F(UserFixture, StartupAfterShutdownWorks) {
    HWND w = create("w", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
    ASSERT_TRUE(w);
    user::shutdown();
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Window, true), 0u);
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::DeviceContext, true), 0u);
    user::startup();
    WNDCLASS wc{};
    wc.lpfnWndProc = recordingProc;
    wc.lpszClassName = "rec";
    ASSERT_TRUE(RegisterClass(&wc)) << "classes went with the shutdown";
    EXPECT_TRUE(create("again", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10));
    pump();
}

} // namespace
