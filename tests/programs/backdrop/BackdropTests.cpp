// backdrop's picture behind the document windows, as a user sees it: each
// scenario takes shots and compares the MDI client's pixels, wherever no
// document window covers them, with the picture's own pixel art centred on
// the workspace colour. Every run checks for leaked handles.
#include "platform/os/kernel/internal.h"
#include "tests/host/PngFile.h"
#include "tests/skeleton/docview/ScenarioSteps.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace skeletontest;

constexpr const char* kAppTitle = "Test Windows Application";
constexpr const char* kDocumentTitle = "Test1";

uint32_t rgbOf(COLORREF colour) {
    return uint32_t(GetRValue(colour)) << 16 | uint32_t(GetGValue(colour)) << 8 | GetBValue(colour);
}

// The picture as its pixel art draws it, 0xRRGGBB a pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

const Picture& background() {
    static const Picture picture = [] {
        const std::map<std::string, uint32_t> colours = {
            {"black", 0x000000},     {"darkred", 0x800000},     {"darkgreen", 0x008000}, {"darkyellow", 0x808000},
            {"darkblue", 0x000080},  {"darkmagenta", 0x800080}, {"darkcyan", 0x008080},  {"darkgrey", 0x808080},
            {"lightgrey", 0xC0C0C0}, {"red", 0xFF0000},         {"green", 0x00FF00},     {"yellow", 0xFFFF00},
            {"blue", 0x0000FF},      {"magenta", 0xFF00FF},     {"cyan", 0x00FFFF},      {"white", 0xFFFFFF}};
        std::ifstream in(std::string(SIXTEEN_SOURCE_DIR) + "/programs/backdrop/res/background.bitmap.txt");
        Picture p;
        std::map<char, uint32_t> keys;
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string word;
            words >> word;
            if (word == "key") {
                std::string key, name;
                words >> key >> name;
                EXPECT_TRUE(key.size() == 1 && colours.count(name)) << line;
                if (key.size() == 1 && colours.count(name))
                    keys[key[0]] = colours.at(name);
            } else if (word == "image") {
                char by = 0;
                words >> p.width >> by >> p.height;
            } else if (p.width > 0 && int(line.size()) == p.width) {
                for (char c : line) {
                    EXPECT_TRUE(keys.count(c)) << "no colour for " << c;
                    p.pixels.push_back(keys.count(c) ? keys.at(c) : 0xFF000000u);
                }
            }
        }
        EXPECT_EQ(p.pixels.size(), size_t(p.width) * size_t(p.height));
        return p;
    }();
    return picture;
}

class Shot {
public:
    explicit Shot(const std::string& path) { EXPECT_TRUE(host::testing::readPng(path, picture_)) << path; }
    uint32_t at(int x, int y) const {
        if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height)
            return 0xFF000000u;
        const size_t i = (size_t(y) * size_t(picture_.width) + size_t(x)) * 3;
        return uint32_t(picture_.rgb[i]) << 16 | uint32_t(picture_.rgb[i + 1]) << 8 | picture_.rgb[i + 2];
    }

private:
    host::testing::RgbPicture picture_;
};

// The system colours of a run, read once the platform has started.
struct Colours {
    uint32_t workspace = 0;
    uint32_t window = 0;
};

ScriptOptions readingColours(Colours& colours, ScriptOptions options = {}) {
    options.beforeProgram = [&colours] {
        colours.workspace = rgbOf(::GetSysColor(COLOR_APPWORKSPACE));
        colours.window = rgbOf(::GetSysColor(COLOR_WINDOW));
    };
    return options;
}

const DumpedWindow* mdiClient(const WindowDump& dump) { return dump.findClass("MDICLIENT"); }

bool inside(const DumpedWindow& w, int x, int y) { return x >= w.left && x < w.right && y >= w.top && y < w.bottom; }

// Where the picture's top left corner lies in a client of this size: half
// the room left over, cut alike on both sides when there is none.
int centred(int length, int extent) { return (length - extent) / 2; }

// Whether every pixel of the client that no visible document window covers
// shows the picture centred in the client, on the workspace colour; the
// workspace colour alone without a picture.
::testing::AssertionResult showsOnTheWorkspace(const Shot& shot, const WindowDump& dump, uint32_t workspace,
                                               const Picture* shown) {
    const DumpedWindow* client = mdiClient(dump);
    if (!client)
        return ::testing::AssertionFailure() << "no MDI client in the dump";
    std::vector<const DumpedWindow*> covering;
    for (const DumpedWindow* child : dump.childrenOf(*client))
        if (child->visible)
            covering.push_back(child);
    const Picture none;
    const Picture& picture = shown ? *shown : none;
    const int left = client->left + centred(client->right - client->left, picture.width);
    const int top = client->top + centred(client->bottom - client->top, picture.height);
    int wrong = 0, checked = 0;
    std::ostringstream first;
    for (int y = client->top; y < client->bottom; ++y)
        for (int x = client->left; x < client->right; ++x) {
            bool covered = false;
            for (const DumpedWindow* child : covering)
                covered = covered || inside(*child, x, y);
            if (covered)
                continue;
            ++checked;
            const int px = x - left, py = y - top;
            const bool onPicture = px >= 0 && py >= 0 && px < picture.width && py < picture.height;
            const uint32_t expected = onPicture ? picture.at(px, py) : workspace;
            if (shot.at(x, y) != expected && wrong++ < 5)
                first << " (" << x << "," << y << ") is " << std::hex << shot.at(x, y) << " not " << expected
                      << std::dec;
        }
    if (checked == 0)
        return ::testing::AssertionFailure() << "no pixel of the client is uncovered";
    if (wrong)
        return ::testing::AssertionFailure() << wrong << " of " << checked << " pixels differ, the picture at (" << left
                                             << "," << top << "):" << first.str();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult showsThePictureCentred(const Shot& shot, const WindowDump& dump, uint32_t workspace) {
    return showsOnTheWorkspace(shot, dump, workspace, &background());
}

// The start, a document window moved over the picture, and the window
// closed: the picture is behind the window and shows again, in place,
// wherever the window uncovers it. On either screen: the 256-colour one
// has the standard colours in its palette.
TEST(Backdrop, ThePictureIsCentredBehindTheDocumentWindowAndShowsWhereItUncovers) {
    for (const char* screen : {"--screen=800x600", "--screen=800x600x8"}) {
        SCOPED_TRACE(screen);
        Colours colours;
        ScriptOptions options;
        options.arguments = {screen};
        // The document window's caption dragged right and down by 150 by 90, then the window closed.
        const std::string script = dumpAt(1) + "shot start.png\n" + "drag 200 84 350 174\n" + dumpAt(2) +
                                   "shot moved.png\n" + "key Ctrl+F4\n" + dumpAt(3) + "shot closed.png\n" +
                                   "key Alt+F4\n";
        const ProgramRun ran = run(script, readingColours(colours, options));
        expectCleanEnd(ran);
        const auto dumps = dumpsOf(ran, 3);
        ASSERT_EQ(ran.shots.size(), 3u);

        const DumpedWindow* client = mdiClient(dumps[0]);
        ASSERT_NE(client, nullptr) << ran.out;
        const auto started = dumps[0].childrenOf(*client);
        ASSERT_EQ(started.size(), 1u);
        const DumpedWindow* moved = dumps[1].findText(kDocumentTitle);
        ASSERT_NE(moved, nullptr);
        EXPECT_EQ(moved->left - started[0]->left, 150) << "the window was not moved";
        EXPECT_EQ(moved->top - started[0]->top, 90);
        ASSERT_NE(mdiClient(dumps[2]), nullptr);
        EXPECT_TRUE(dumps[2].childrenOf(*mdiClient(dumps[2])).empty());

        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(showsThePictureCentred(Shot(ran.shots[i]), dumps[i], colours.workspace)) << ran.shots[i];
        // The client's painting leaves the document window's empty view alone.
        for (int i = 0; i < 2; ++i) {
            const DumpedWindow* document = dumps[i].findText(kDocumentTitle);
            const auto views = document ? dumps[i].childrenOf(*document) : std::vector<const DumpedWindow*>{};
            ASSERT_EQ(views.size(), 1u) << ran.out;
            const Shot shot(ran.shots[i]);
            int painted = 0;
            for (int y = views[0]->top; y < views[0]->bottom; ++y)
                for (int x = views[0]->left; x < views[0]->right; ++x)
                    painted += shot.at(x, y) != colours.window;
            EXPECT_EQ(painted, 0) << ran.shots[i];
        }
    }
}

// Geometry of the frame and its client once the document window is closed.
struct Layout {
    DumpedWindow frame, client;
};

const Layout& startLayout() {
    static const Layout cached = [] {
        const ProgramRun ran = run("key Ctrl+F4\n" + dumpAt(1) + "key Alt+F4\n");
        const auto dumps = dumpsOf(ran, 1);
        Layout l;
        if (const DumpedWindow* frame = mainFrame(dumps[0]))
            l.frame = *frame;
        if (const DumpedWindow* client = mdiClient(dumps[0]))
            l.client = *client;
        return l;
    }();
    return cached;
}

// A drag of the frame's lower right corner that makes its client this size.
std::string sizingClientTo(int width, int height) {
    const Layout& l = startLayout();
    const int x = l.frame.right - 2, y = l.frame.bottom - 2;
    const int dx = width - (l.client.right - l.client.left), dy = height - (l.client.bottom - l.client.top);
    return "drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x + dx) + " " +
           std::to_string(y + dy) + "\n";
}

// Each way the client changes size re-centres the picture at once and
// leaves nothing of it at its old place: sizing the frame (to a client five
// pixels wider and lower than the picture and five narrower and higher, the
// picture cut two pixels on the left or top and three on the right or
// bottom), maximising and restoring it, and hiding the bars. The document
// window is closed first, so that the whole client is seen.
TEST(Backdrop, ThePictureStaysCentredWhenTheClientChangesSize) {
    const Picture& picture = background();
    ASSERT_GT(picture.width, 0);
    const std::string maximise = std::string("show \"") + kAppTitle + "\" maximize\n";
    const std::string restore = std::string("show \"") + kAppTitle + "\" restore\n";
    struct Case {
        const char* what;
        std::string steps;
        int width = 0, height = 0; // the client's new size, when the case sets it
        int pictureLeft = 0, pictureTop = 0;
    };
    const std::vector<Case> cases = {
        {"wider and lower", sizingClientTo(picture.width + 5, picture.height - 5), picture.width + 5,
         picture.height - 5, 2, -2},
        {"narrower and higher", sizingClientTo(picture.width - 5, picture.height + 5), picture.width - 5,
         picture.height + 5, -2, 2},
        {"maximised", maximise},
        {"maximised and restored", maximise + restore},
        {"without the tool bar", "key Alt+V\nkey T\n"},
        {"without the status bar", "key Alt+V\nkey S\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Colours colours;
        // The picture is shown before the change, so that a stale copy would remain.
        const ProgramRun ran =
            run("key Ctrl+F4\n" + c.steps + dumpAt(1) + "shot sized.png\nkey Alt+F4\n", readingColours(colours));
        expectCleanEnd(ran);
        const auto dumps = dumpsOf(ran, 1);
        ASSERT_EQ(ran.shots.size(), 1u);
        const DumpedWindow* client = mdiClient(dumps[0]);
        ASSERT_NE(client, nullptr) << ran.out;
        if (c.width) {
            ASSERT_EQ(client->right - client->left, c.width) << "the frame was not sized";
            ASSERT_EQ(client->bottom - client->top, c.height);
            EXPECT_EQ(centred(c.width, picture.width), c.pictureLeft);
            EXPECT_EQ(centred(c.height, picture.height), c.pictureTop);
        }
        EXPECT_TRUE(showsThePictureCentred(Shot(ran.shots[0]), dumps[0], colours.workspace));
    }
}

// A maximised document window covers the whole client, and the picture
// with it; restored, the window shows the picture around it again.
TEST(Backdrop, AMaximisedDocumentWindowCoversThePicture) {
    Colours colours;
    const std::string document = std::string("show \"") + kDocumentTitle + "\" ";
    const std::string script = document + "maximize\n" + dumpAt(1) + "shot maximised.png\n" + document + "restore\n" +
                               dumpAt(2) + "shot restored.png\nkey Alt+F4\n";
    const ProgramRun ran = run(script, readingColours(colours));
    expectCleanEnd(ran);
    const auto dumps = dumpsOf(ran, 2);
    ASSERT_EQ(ran.shots.size(), 2u);

    const DumpedWindow* client = mdiClient(dumps[0]);
    ASSERT_NE(client, nullptr) << ran.out;
    const DumpedWindow* maximised = dumps[0].findText(kDocumentTitle);
    ASSERT_NE(maximised, nullptr) << ran.out;
    ASSERT_TRUE(maximised->maximized);
    const Shot shot(ran.shots[0]);
    int shown = 0;
    for (int y = client->top; y < client->bottom; ++y)
        for (int x = client->left; x < client->right; ++x)
            shown += shot.at(x, y) != colours.window;
    EXPECT_EQ(shown, 0) << "pixels of the client that are not the empty view's";

    const DumpedWindow* restored = dumps[1].findText(kDocumentTitle);
    ASSERT_NE(restored, nullptr) << ran.out;
    EXPECT_FALSE(restored->maximized);
    EXPECT_TRUE(showsThePictureCentred(Shot(ran.shots[1]), dumps[1], colours.workspace));
}

// A picture that cannot be loaded (here: the frame is made while no handle
// is to be had) leaves the plain workspace colour, with a document window
// over it, once it is closed, and after the frame is sized; nothing is
// copied from a picture of no size, and the program runs on as ever.
TEST(Backdrop, WithoutItsPictureTheClientShowsThePlainWorkspace) {
    struct WithoutPicture : App {
        CMDIFrameWnd* NewMainFrame() override {
            static int standIn;
            std::vector<HANDLE> held;
            while (HANDLE h = kernel::allocHandle(kernel::HandleKind::DrawDib, &standIn))
                held.push_back(h);
            CMDIFrameWnd* pFrame = App::NewMainFrame();
            for (HANDLE h : held)
                kernel::freeHandle(h, kernel::HandleKind::DrawDib);
            return pFrame;
        }
    } app;
    Colours colours;
    const std::string script = dumpAt(1) + "shot start.png\nkey Ctrl+F4\n" + dumpAt(2) + "shot closed.png\n" +
                               sizingClientTo(400, 300) + dumpAt(3) + "shot sized.png\nkey Ctrl+N\n" + dumpAt(4) +
                               "key Alt+F4\n";
    const ProgramRun ran = run(script, readingColours(colours));
    expectCleanEnd(ran);
    const auto dumps = dumpsOf(ran, 4);
    ASSERT_EQ(ran.shots.size(), 3u);
    ASSERT_NE(mdiClient(dumps[0]), nullptr) << ran.out;
    EXPECT_EQ(dumps[0].childrenOf(*mdiClient(dumps[0])).size(), 1u);
    ASSERT_NE(mdiClient(dumps[2]), nullptr);
    EXPECT_EQ(mdiClient(dumps[2])->right - mdiClient(dumps[2])->left, 400) << "the frame was not sized";
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(showsOnTheWorkspace(Shot(ran.shots[i]), dumps[i], colours.workspace, nullptr)) << ran.shots[i];
    EXPECT_NE(dumps[3].findText("Test2"), nullptr) << "File New opens another document window";
}

// An object of the test holds the MDI client from the moment it is made
// until it is destroyed.
struct ClientHeldElsewhere : App {
    static inline HHOOK s_hook = 0;
    static inline CWnd* s_pHolder = nullptr;
    static inline HWND s_hWndClient = 0;
    BOOL Start() override {
        s_hook = ::SetWindowsHookEx(WH_CBT, HoldTheClient, 0, 0);
        return App::Start();
    }
    int ExitInstance() override {
        ::UnhookWindowsHookEx(s_hook);
        return App::ExitInstance();
    }
    static LRESULT HoldTheClient(INT code, WPARAM wParam, LPARAM lParam) {
        const HWND hWnd = (HWND)wParam;
        char name[16] = {};
        if (code == HCBT_CREATEWND && ::GetClassName(hWnd, name, (INT)sizeof(name)) &&
            std::string(name) == "MDICLIENT") {
            s_pHolder->Attach(hWnd);
            s_hWndClient = hWnd;
        }
        if (code == HCBT_DESTROYWND && hWnd == s_hWndClient)
            s_pHolder->Detach();
        return ::CallNextHookEx(s_hook, code, wParam, lParam);
    }
};

// A client that cannot be taken over (another object holds it already)
// fails the frame's creation before its bars are made: nothing is shown,
// and the program ends with nothing left alive.
TEST(Backdrop, AClientThatCannotBeTakenOverEndsTheProgram) {
    ClientHeldElsewhere app;
    CWnd holder;
    ClientHeldElsewhere::s_pHolder = &holder;
    const ProgramRun failed = run("key Alt+F4\n");
    expectCleanEnd(failed); // it ended by itself, and nothing leaked
    EXPECT_EQ(holder.m_hWnd, 0);
    bool madeClient = false;
    for (const MadeWindow& made : App::madeWindows) {
        EXPECT_FALSE(made.topLevelVisible) << made.className;
        EXPECT_NE(made.id, AFX_IDW_TOOLBAR) << "the bars come after the take-over";
        EXPECT_NE(made.parentClass, "MDICLIENT") << "no document is opened";
        madeClient = madeClient || made.className == "MDICLIENT";
    }
    EXPECT_TRUE(madeClient);
}

} // namespace
