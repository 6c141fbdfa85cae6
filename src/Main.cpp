/*
 * Starts the game: settings come first, then the features, then the application and its first
 * scene. A std::exception on the way becomes a message on stderr and a failing exit code.
 */
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

#include "Features.h"
#include "common/Localize.h"
#include "core/Boot.h"
#include "platform/app/Application.h"
#include "platform/scene/Scene.h"

int main(int argc, char** argv) {
    using namespace Platform;
    try {
        const LoadedSettings loaded = LoadSettings(argc, argv);
        // Settings that carry an exit code end the run before the application is made.
        if (loaded.exitCode) return *loaded.exitCode;

        MrlApp::RegisterFeatures();
        Application application(loaded.settings, Window::Kind::Desktop, "Mirrel");
        if (loaded.settings.scene.empty()) {
            MrlApp::Boot();
        } else {
            Scene::Load(loaded.settings.scene);
        }
        application.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "mirrel: {}\n", MrlApp::Localize(error.what()));
        return EXIT_FAILURE;
    }
}
