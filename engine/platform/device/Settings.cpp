/*
 * Builds the program's Settings from three sources in two stages. LoadSettings first gathers raw
 * text by name into one map, from the flags and variables through the parser and then from
 * settings.json; Interpret then checks that text and converts it. The parser's options must be
 * registered before the file is read, because they also serve as the list of names the file may
 * use. Wrong usage and bad data end as a printed message and an exit code.
 */
#include "platform/device/Settings.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <map>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Strings.h"
#include "platform/net/Url.h"

namespace Platform {

namespace {

// The exit code for wrong flags and for wrong values alike; LoadSettings folds the parser's own
// non-zero codes into it.
constexpr int BadUsage = 2;

// A setting goes by one name: the flag --product-code, the variable MIRREL_PRODUCT_CODE, the key "product-code".
struct TextSetting {
    const char* name;
    // A pointer to member, so that one loop can fill any text field of a Settings.
    std::string Settings::* field;
    const char* help;
};

// Read twice: AddOptions makes a flag and a variable of each row, and Interpret copies what was
// given into the field. A new text setting needs a row here and a field in Settings. The data
// folder, the platform and the two switches are not plain text fields to copy, and are handled by
// name.
constexpr TextSetting TextSettings[] = {
    {"server", &Settings::server, "Base address of the game server"},
    {"passphrase", &Settings::passphrase, "Shared with the server; other users can see a flag, so prefer the variable"},
    {"product-code", &Settings::productCode, "The product code sent with every request"},
    {"open-url", &Settings::openUrl, "A link to open the game with"},
    {"advert-game-id", &Settings::advertGameId, "The game's id at the rewarded advert service"},
    {"rasteriser", &Settings::rasteriser,
     "Who draws the frames: software or gpu; by default the graphics card where it pays"},
    {"stand-in-state", &Settings::standInState,
     "Where ./play keeps the stand-in's state for this play, when the data folder refuses it; the title says so"},
    {"scene", &Settings::scene, "A built-in scene to open in place of the game, such as Gallery"},
    {"advert-unit-id", &Settings::advertUnitId, "The rewarded advert unit"},
    {"push-app-id", &Settings::pushAppId, "The push service's application id"},
    {"notification-channel-id", &Settings::notificationChannelId, "Id of the reminders' channel"},
    {"notification-channel-name", &Settings::notificationChannelName, "Name of the reminders' channel"},
    {"attribution-app-token", &Settings::attributionAppToken, "The attribution service's application token"},
    {"attribution-login-token", &Settings::attributionLoginToken, "Its token of the login event"},
    {"attribution-tutorial-token", &Settings::attributionTutorialToken, "Its token of the tutorial event"},
    {"developer-user-key", &Settings::developerUserKey, "The account that the developers' login scene signs in with"},
    {"developer-web-page", &Settings::developerWebPage, "The page that the developers' web view scene opens"},
    {"developer-members", &Settings::developerMembers, "Two other players' member ids for the developers' scenes"},
    {"developer-routine", &Settings::developerRoutine, "The routine that the developers' farm action scene runs"},
    {"developer-figures", &Settings::developerFigures, "The figure ids that the developers' skeleton scene loads"},
};

// What has been given so far, by name. The first source to give a setting wins.
using Given = std::map<std::string, std::string>;

// An unset variable and an empty one both come back as "", since a string cannot be built from the
// null that getenv returns.
std::string Variable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

// "product-code" becomes "product_code", then "MIRREL_PRODUCT_CODE".
std::string VariableFor(std::string_view name) {
    return "MIRREL_" + Strings::ToUpper(Strings::Replace(name, "-", "_"));
}

// The callbacks registered here run during app.parse and write into `given` by reference, so it
// must outlive the parse.
void AddOptions(CLI::App& app, Given& given) {
    const auto add = [&](const std::string& name, const char* type, const char* help) {
        // The name is captured by value: the string it refers to may be a temporary that is gone
        // when the parser calls back.
        const auto store = [&given, name](const std::string& value) { given[name] = value; };
        // The parser looks at the variable only when the flag is absent, which puts flags first.
        // Of a repeated flag the last one counts: --scene A --scene B gives B.
        app.add_option_function<std::string>("--" + name, store, help)
            ->type_name(type)
            ->envname(VariableFor(name))
            ->take_last();
    };
    add("data", "DIR", "Where the save, the cache and settings.json live; by default $XDG_DATA_HOME/mirrel");
    add("platform", "KIND", "Android (the default), IOS, Desktop or Browser");
    for (const TextSetting& setting : TextSettings) add(setting.name, "TEXT", setting.help);
    app.add_flag_callback(
           "--verbose", [&given] { given["verbose"] = "true"; }, "Print the log")
        ->envname(VariableFor("verbose"));
    app.add_flag_callback(
           "--developer", [&given] { given["developer"] = "true"; }, "Start in the developers' launcher")
        ->envname(VariableFor("developer"));
}

// Adds what the flags and variables left open. When Read gives no text the file is simply passed
// over, so an installation needs none.
void AddFile(const std::string& path, const CLI::App& app, Given& given) {
    const auto text = Files::Read(path);
    if (!text) return;
    try {
        const Json file = Json::Parse(*text);
        if (!file.IsObject()) throw DataError("expected an object of settings");
        for (const auto& [name, value] : file.Entries()) {
            // A misspelt key stops the start instead of being ignored. The key "data" is accepted
            // but changes nothing, as LoadSettings has filled that entry by now.
            if (!app.get_option_no_throw("--" + name)) throw DataError("there is no setting \"" + name + '"');
            // An entry that is already there stays. Values other than strings are kept as their
            // JSON text, so a bare true arrives as "true", the very text that Interpret compares
            // with.
            given.try_emplace(name, value.IsString() ? value.AsString() : value.Dump());
        }
    } catch (const DataError& error) {
        // Thrown again with the path in front, so that the message tells which file is meant.
        throw DataError(fmt::format("{}: {}", path, error.what()));
    }
}

// Needs an entry "data", which LoadSettings makes sure of; without it, at() would throw an
// exception that is not caught there.
Settings Interpret(const Given& given) {
    Settings settings{.dataFolder = given.at("data")};
    for (const TextSetting& setting : TextSettings) {
        // A name that nobody gave leaves the default from Settings in place.
        if (given.contains(setting.name)) settings.*setting.field = given.at(setting.name);
    }
    // Nothing but the exact text "true" switches it on: a 1 in the file becomes "1" and leaves it
    // off.
    settings.verbose = given.contains("verbose") && given.at("verbose") == "true";
    settings.developer = given.contains("developer") && given.at("developer") == "true";
    if (given.contains("platform")) {
        const auto kind = ParseEnum<PlatformKind>(given.at("platform"), true);
        if (!kind) throw DataError("the platform must be Android, IOS, Desktop or Browser");
        settings.platform = *kind;
    }
    // Empty passes, and leaves the choice open.
    if (!settings.rasteriser.empty() && settings.rasteriser != "software" && settings.rasteriser != "gpu")
        throw DataError("the rasteriser must be software or gpu");
    if (!Url::IsWeb(settings.server)) throw DataError("the server must be an http or https address");
    // Keeps the field's promise of a closing slash without doubling one that was given.
    if (!settings.server.ends_with('/')) settings.server += '/';
    return settings;
}

}  // namespace

// An empty XDG_DATA_HOME counts as unset. With it at /data the result is /data/mirrel; without it
// and with HOME at /root, /root/.local/share/mirrel.
std::string DefaultDataFolder() {
    const std::string dataHome = Variable("XDG_DATA_HOME");
    return (dataHome.empty() ? Variable("HOME") + "/.local/share" : dataHome) + "/mirrel";
}

// Made on the first call and shared from then on. The reference is writable, which is how start-up
// can replace the defaults.
Settings& Settings::Current() {
    static Settings current;
    return current;
}

LoadedSettings LoadSettings(int argc, const char* const* argv) {
    CLI::App app("Mirrel, an online farm game.", "mirrel");
    app.footer("A flag holds over its variable, and both over the same name in settings.json: {\"server\": \"...\"}");
    Given given;
    AddOptions(app, given);
    try {
        app.parse(argc, argv);
        // The folder must be settled before the file can be found in it. Indexing also creates the
        // entry when it is missing, and an empty value is treated like none.
        if (given["data"].empty()) given["data"] = DefaultDataFolder();
        AddFile(given["data"] + "/settings.json", app, given);
        return {.settings = Interpret(given)};
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a ParseError too. exit() prints the help or the complaint
        // and returns 0 for help, so only real mistakes become BadUsage.
        return {.exitCode = app.exit(error) == 0 ? 0 : BadUsage};
    } catch (const DataError& error) {
        std::cerr << "mirrel: " << error.what() << '\n';
        return {.exitCode = BadUsage};
    }
}

}  // namespace Platform
