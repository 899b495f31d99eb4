#include "App.h"
#include "AppOptions.h"
#include "BlankScene.h"
#include "ShowcaseScene.h"

#include "content/ContentRegistry.h"

#include <SDL.h>

#if defined(__EMSCRIPTEN__)
#include "web/WebHost.h"
#endif

#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    auto parsed = AppOptions::Parse(args);
    if (auto* message = std::get_if<std::string>(&parsed)) {
        std::cerr << "getaway: " << *message << "\n"
                  << "Try 'getaway --help'.\n";
#if defined(__EMSCRIPTEN__)
        // A page shows the player what stopped it (its flags come from the
        // address, where a typo is easy to make).
        WebHost::RunEnded(2);
#endif
        return 2;
    }
    AppOptions& options = std::get<AppOptions>(parsed);
    if (argc > 0 && argv[0] && *argv[0]) {
        options.program = argv[0];
    }
    if (options.help) {
        std::cout << AppOptions::Usage(options.program);
#if defined(__EMSCRIPTEN__)
        WebHost::RunEnded(0);
#endif
        return 0;
    }
    const App::Registrar registrar = [](engine::World& world) {
        content::RegisterAll(world);
        ShowcaseScene::Register(world);
        BlankScene::Register(world);
    };
#if defined(__EMSCRIPTEN__)
    if (!options.headless) {
        // A browser page: its frame callback runs the game, and main returns
        // at once with the run going on.
        const std::string data_dir = options.data_dir;
        return WebHost::Start(std::make_unique<App>(options, registrar, std::cout, std::cerr),
                              data_dir);
    }
#endif
    App app(options, registrar, std::cout, std::cerr);
    // The run has closed its window and sound itself. SDL stays up to the
    // end, and with it the GL driver: unloading the driver frees none of what
    // it holds and only loses the pointers to it.
    return app.Run();
}
