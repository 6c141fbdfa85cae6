// The developer start, which no player's game takes.

#include "core/Logs.h"
#include "drive/Journey.h"
#include "platform/device/Settings.h"

namespace Drive {

namespace {

const StepDefinition Steps[] = {
    {"developer-start", [](Journey&, Arguments&) { Platform::Settings::Current().developer = true; }},
    {"developer-routine NAME",
     [](Journey&, Arguments& arguments) { Platform::Settings::Current().developerRoutine = arguments.Word(); }},
    {"developer-members IDS",
     [](Journey&, Arguments& arguments) { Platform::Settings::Current().developerMembers = arguments.Word(); }},
    // A page of the stand-in's, by its path, or any address.
    {"developer-web-page PAGE",
     [](Journey&, Arguments& arguments) {
         auto& settings = Platform::Settings::Current();
         const std::string page = arguments.Word();
         settings.developerWebPage = page.starts_with("http") ? page : settings.server + page;
     }},
    // What a developer's code writes with the debug log's Console.
    {"debug-log [COLOR] TEXT...",
     [](Journey&, Arguments& arguments) {
         using Common::Debug::Logs;
         std::string text = arguments.Rest();
         Logs::Color color = Logs::Color::White;
         const std::string first = text.substr(0, text.find(' '));
         if (const auto named = ParseEnum<Logs::Color>(first); named && first.size() < text.size()) {
             color = *named;
             text = text.substr(first.size() + 1);
         }
         Logs::Console(text, color);
     }},
};

}  // namespace

}  // namespace Drive
