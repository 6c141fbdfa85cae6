#pragma once

#include <optional>
#include <string>

#include "platform/base/Enum.h"

namespace Platform {

// What the game believes it runs on.
NAMED_ENUM(PlatformKind, int, Android, IOS, Desktop, Browser);

// What differs from one installation to the next.
struct Settings {
    // Empty: nothing is kept.
    std::string dataFolder;
    // The base address of the server's commands, ending in "/".
    std::string server = "http://127.0.0.1:8080/";
    // Shared with the server. Never logged.
    std::string passphrase;
    // Sent as "app_version".
    std::string productCode = "1.0.0";
    PlatformKind platform = PlatformKind::Android;
    // The link through which the game was opened.
    std::string openUrl;
    // Opened in place of the game, such as "Gallery".
    std::string scene;
    bool verbose = false;
    // Who draws the frames: "software" or "gpu" (the graphics card even where it would not pay). Empty, the
    // graphics card where one pays.
    std::string rasteriser;
    // Where the stand-in keeps its state and log for this play, when the data folder refused them. Empty: in the data
    // folder, or no stand-in.
    std::string standInState;
    // Starts in the developers' launcher in place of the title.
    bool developer = false;
    // Of the developers' scenes, none with a default. The user key is a secret: never logged.
    std::string developerUserKey;
    std::string developerWebPage;
    // Member ids of two other players, separated by a comma.
    std::string developerMembers;
    // The farm action scene's routine; MessageGet when empty.
    std::string developerRoutine;
    // The figures that the skeleton load scene loads, by resource id, separated by spaces.
    std::string developerFigures;

    std::string advertGameId = "0000000";
    std::string advertUnitId = "local/rewarded";
    std::string pushAppId = "00000000-0000-0000-0000-000000000000";
    std::string notificationChannelId = "example.mirrel.notifications";
    std::string notificationChannelName = "Mirrel通知";
    std::string attributionAppToken = "localapp0000";
    std::string attributionLoginToken = "login0";
    std::string attributionTutorialToken = "tutor0";

    // The process's settings: the defaults above until start-up replaces them.
    static Settings& Current();
};

struct LoadedSettings {
    Settings settings;
    // Set when the program should end instead: help, or what is wrong, has been printed.
    std::optional<int> exitCode;
};

// $XDG_DATA_HOME/mirrel, where the data folder is when the settings name none.
std::string DefaultDataFolder();

// From the flags, the MIRREL_* variables and settings.json in the data folder, in that order.
LoadedSettings LoadSettings(int argc, const char* const* argv);

}  // namespace Platform
