// How long the hosts take to start: dialogapp from nothing to its first wait
// for input on the headless host (and back down), and a bare SDL window from
// SDL's start to its first present.
#include "platform/host/sdl/SdlHost.h"
#include "platform/main/ProgramMain.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

#ifdef SIXTEEN_BENCH_DIALOGAPP
// The script ends at the first wait, so each run is the whole start-up of
// the platform and the program up to its first idle, plus the tear-down.
void dialogappStartToFirstIdle(benchmark::State& state) {
    const std::string windir = (std::filesystem::temp_directory_path() / "sixteen-bench-windir").string();
    const std::vector<std::string> arguments{"/bench/dialogapp", "--host=headless", "--windir=" + windir};
    for (auto _ : state) {
        std::ostringstream out, err;
        sixteen::RunOptions options;
        options.scriptText = "quit\n";
        options.out = &out;
        options.err = &err;
        const int status = sixteen::runProgram(arguments, options);
        if (status != 3) {
            state.SkipWithError(("dialogapp ended with " + std::to_string(status) + ": " + err.str()).c_str());
            break;
        }
    }
    std::filesystem::remove_all(windir);
}
BENCHMARK(dialogappStartToFirstIdle)->Unit(benchmark::kMillisecond);
#endif

void sdlWindowStart(benchmark::State& state) {
    // Without a display the dummy driver stands in, so the figure is SDL's
    // own start-up and one present.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    for (auto _ : state) {
        std::string error;
        auto window = host::SdlHost::create("bench", 800, 600, host::PixelFormat::Rgb32, 1, error);
        if (!window) {
            state.SkipWithError(("no SDL window: " + error).c_str());
            break;
        }
        window->present({0, 0, 800, 600});
        window.reset();
    }
}
BENCHMARK(sdlWindowStart)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
