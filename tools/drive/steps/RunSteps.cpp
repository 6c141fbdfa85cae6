// Time, the life of the process, and the stand-in.

#include <sys/resource.h>

#include <filesystem>

#include "drive/Journey.h"
#include "platform/base/Files.h"
#include "platform/base/Random.h"
#include "platform/base/Screen.h"
#include "platform/device/Device.h"
#include "platform/net/Base64.h"
#include "platform/net/Http.h"
#include "platform/storage/Database.h"

namespace Drive {

namespace {

// The last character is the unit and all before it the count, which may be a fraction: "1.5m" is
// 1.5 * 60 = 90 seconds. A bare "90" is refused, since it reads as 9 of the unit '0'.
double SecondsIn(const std::string& span) {
    static const OrderedMap<char, int> Units = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const auto count = Strings::ParseDouble(span.substr(0, span.size() - 1));
    if (!count || !Units.contains(span.back())) throw std::invalid_argument("not a span of time: " + span);
    return *count * Units.at(span.back());
}

// No frame is asked for on pausing, but one on resuming, so that the game runs once with the
// change before the script goes on.
void SetPaused(Journey& journey, bool isPaused) {
    journey.application.SetPaused(isPaused);
    journey.Step(isPaused ? 0 : 1);
}

// The address arrives between pause and resume, as when a player comes back from another app, so
// it is already there for the frame that resuming runs.
void ReturnByLink(Journey& journey, const std::string& url) {
    SetPaused(journey, true);
    Device::ReceiveUrl(url);
    SetPaused(journey, false);
}

// Fetches the page last opened once more, since the device only notes the address, and runs frames
// until the reply is in. The link is then cut out of the page's text.
std::string GameLinkInBrowser(Journey& journey) {
    if (Device::OpenedUrls().empty()) throw Failure("the browser has opened nothing");
    const auto page = HttpRequest::Get(Device::OpenedUrls().back());
    while (!page->IsDone()) journey.Step();
    const std::string& html = page->Body();
    const auto start = html.find("mrlapp:");
    if (start == std::string::npos) throw Failure("the browser's page has no link to the game: " + html);
    return html.substr(start, html.find('"', start) - start);
}

// As a failing disk or a careless copy leaves the save, which the next life finds.
void DamageSave(const std::string& folder, Arguments& arguments) {
    const std::string how = arguments.Word();
    const std::string path = folder + "/save.db";
    // Where a copy that was broken off might end.
    const auto cutInHalf = [&] { std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2 - 1); };
    // SQLite would otherwise read newer pages from the log in place of the damaged ones in the
    // file. Removing a file that is not there is no error.
    const auto dropLog = [&] {
        for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(path + suffix);
    };
    // The length stays as it was, but no byte of the SQLite header or of a page survives.
    if (how == "garbage") {
        Files::Write(path, std::string(std::filesystem::file_size(path), 'x'));
        dropLog();
    } else if (how == "cut") {
        // Half less one byte ends inside a page: 40960 bytes become 20479, one short of five pages
        // of 4096.
        cutInHalf();
        dropLog();
    } else if (how == "cut-main") {
        // The log stays beside the cut file here, unlike "cut", so pages not yet checkpointed can
        // still be found in it.
        cutInHalf();
    } else if (how == "empty") {
        // SQLite takes a file of zero length for a new database without tables, not for a corrupt
        // one.
        std::filesystem::resize_file(path, 0);
    } else if (how == "account") {
        // Written through SQL, so the database itself stays sound and only this value is bad: '%'
        // is no character of Base64.
        Database(path).Run("UPDATE entries SET value = '%%' WHERE key = 'Account'");
    } else if (how == "spare") {
        // Without its log, the file holds no account that was written since the last checkpoint.
        Files::Write(path + ".Account", "junk");
        dropLog();
    } else if (how == "cut-log") {
        // As a power cut may leave it: the last commits gone, though the account's spare has them.
        const std::string log = path + "-wal";
        // On recovery SQLite replays the log up to its last whole commit and ignores the torn
        // rest. Without a log, file_size throws.
        std::filesystem::resize_file(log, std::filesystem::file_size(log) / 2);
    } else if (how == "orphan-log") {
        // The log is left without the database it belongs to; "no-shm" takes away its
        // shared-memory index too.
        std::filesystem::remove(path);
        if (arguments.Take("no-shm")) std::filesystem::remove(path + "-shm");
    } else if (how == "option-text" || how == "option-nested" || how == "option-large") {
        // Three options that are stored properly but are hard to read: text where a number
        // belongs, arrays nested 100000 deep, and a string of 2 << 20 = 2097152 letters.
        const std::string option = how == "option-text" ? R"({"bgmVolume": "loud"})"
                                   : how == "option-nested"
                                       ? R"({"uiSorts": )" + std::string(100000, '[') + std::string(100000, ']') + "}"
                                       : R"({"bgmVolume": 1, "urlInfomation": ")" + std::string(2 << 20, 'a') + "\"}";
        // Encoded as Base64, so that the reader gets past the decoding and meets the trouble in
        // the JSON. REPLACE makes the row whether or not options were saved before.
        Database(path).Run("INSERT OR REPLACE INTO entries VALUES ('Option', ?)", {Base64::Encode(option)});
    } else if (how == "log") {
        // In the page of the first frame, so that those after it no longer count.
        constexpr std::size_t FirstPage = 32 + 24 + 100;
        // A missing log counts as an empty one, and so fails the check below.
        std::string log = Files::Read(path + "-wal").value_or("");
        if (log.size() <= FirstPage) throw Failure("the save has no write-ahead log to damage");
        // Inverting every bit is sure to change the byte, whatever it held, so the frame's
        // checksum no longer fits. Each checksum builds on the one before, which rules out the
        // later frames as well.
        log[FirstPage] = static_cast<char>(~log[FirstPage]);
        Files::Write(path + "-wal", log);
    } else {
        throw std::invalid_argument("no such damage: " + how);
    }
    // These two go with any kind of damage and come after it. If both are given, the spare ends up
    // removed.
    if (arguments.Take("bad-spare")) Files::Write(path + ".Account", "junk");
    if (arguments.Take("no-spare")) std::filesystem::remove(path + ".Account");
}

// As a read-only mount refuses the save's writes, but the drive may be run by a user whom no mode stops: the save's
// side files are folders, which SQLite cannot open. Its log goes into the file first, so that the account is there
// to read.
void RefuseWrites(const std::string& folder) {
    const std::string path = folder + "/save.db";
    // Must come before the log is removed, or the commits that are only in the log would be lost.
    Database(path).Run("PRAGMA wal_checkpoint(TRUNCATE)");
    for (const char* suffix : {"-wal", "-shm"}) {
        // A folder cannot be made where a file of that name still stands.
        std::filesystem::remove(path + suffix);
        std::filesystem::create_directory(path + suffix);
    }
}

void AllowWrites(const std::string& folder) {
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string side = folder + "/save.db" + suffix;
        // Only the folders that stand in for the side files go; a real log may hold commits and is
        // left alone.
        if (std::filesystem::is_directory(side)) std::filesystem::remove(side);
    }
}

// Exceptions include errors: "allow exceptions" sets both flags, "allow errors" sets the first and
// clears the second, and forbidding either clears both.
void SetAllowed(Journey& journey, Arguments& arguments, bool isAllowed) {
    const bool includesExceptions = arguments.Take("exceptions");
    if (!includesExceptions && !arguments.Take("errors")) throw std::invalid_argument("allow what?");
    journey.progress.allowsErrors = isAllowed;
    journey.progress.allowsExceptions = isAllowed && includesExceptions;
}

const StepDefinition Steps[] = {
    {"scene NAME", [](Journey& journey, Arguments& arguments) { journey.OpenScene(arguments.Word()); }},
    {"frames COUNT", [](Journey& journey, Arguments& arguments) { journey.Step(TruncateToInt(arguments.Number())); }},
    {"skip 90s|5m|3h|1d", [](Journey&, Arguments& arguments) { Time::Skip(SecondsIn(arguments.Word())); }},
    // The dice from a seed of the script's own, whatever the run's: a chance that must go one way.
    {"dice SEED",
     [](Journey&, Arguments& arguments) {
         // A fraction is dropped, so 7.9 seeds as 7, and a negative number wraps round to a large
         // unsigned one.
         Random::Seed(static_cast<std::uint64_t>(TruncateToInt(arguments.Number())));
     }},
    {"pause", [](Journey& journey, Arguments&) { SetPaused(journey, true); }},
    {"resume", [](Journey& journey, Arguments&) { SetPaused(journey, false); }},
    {"restart", [](Journey& journey, Arguments&) { journey.ending = Journey::Ending::Quit; }},
    {"kill", [](Journey& journey, Arguments&) { journey.ending = Journey::Ending::Kill; }},
    {"wipe",
     [](Journey& journey, Arguments&) {
         std::filesystem::remove_all(journey.options.settings.dataFolder);
         journey.ending = Journey::Ending::Kill;
     }},
    {"damage-save garbage|cut|cut-main|empty|log|cut-log|orphan-log [no-shm]|account|option-text|option-nested|"
     "option-large|spare [bad-spare|no-spare]",
     [](Journey& journey, Arguments& arguments) {
         DamageSave(journey.options.settings.dataFolder, arguments);
         journey.ending = Journey::Ending::Kill;
     }},
    // From the next life on, until allow-writes.
    {"refuse-writes",
     [](Journey& journey, Arguments&) {
         RefuseWrites(journey.options.settings.dataFolder);
         journey.ending = Journey::Ending::Kill;
     }},
    {"allow-writes", [](Journey& journey, Arguments&) { AllowWrites(journey.options.settings.dataFolder); }},
    // From now on, in later lives too, until unlock-save.
    {"lock-save",
     [](Journey& journey, Arguments&) {
         // The lock works at once; the flag goes into the progress, which outlasts this life.
         journey.saveLock.Hold(journey.options.settings.dataFolder + "/save.db");
         journey.progress.isSaveLocked = true;
     }},
    {"unlock-save",
     [](Journey& journey, Arguments&) {
         journey.saveLock.LetGo();
         journey.progress.isSaveLocked = false;
     }},
    // For the rest of this life, as `ulimit -f` would for the game alone: the stand-in, started before, is spared.
    {"limit-files KB",
     [](Journey&, Arguments& arguments) {
         rlimit limit{};
         getrlimit(RLIMIT_FSIZE, &limit);
         // Only the soft limit changes, and never beyond the hard one, which setrlimit would
         // refuse. 64 KB sets 65536 bytes.
         limit.rlim_cur = std::min(static_cast<rlim_t>(arguments.Number() * 1024), limit.rlim_max);
         if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
             throw std::system_error(errno, std::generic_category(), "setrlimit");
         }
     }},
    {"screen WIDTH HEIGHT",
     [](Journey& journey, Arguments& arguments) {
         // Read in a statement of its own, because C++ does not fix the order in which a call's
         // arguments are evaluated, and width and height could change places.
         const int width = TruncateToInt(arguments.Number());
         Screen::SetSize(width, TruncateToInt(arguments.Number()));
         // What the screen reports after the change is kept, not the numbers asked for.
         journey.progress.screenWidth = Screen::Width();
         journey.progress.screenHeight = Screen::Height();
         journey.Step();
     }},
    {"link URL", [](Journey& journey, Arguments& arguments) { ReturnByLink(journey, arguments.Word()); }},
    {"link-from-browser", [](Journey& journey, Arguments&) { ReturnByLink(journey, GameLinkInBrowser(journey)); }},
    {"no-browser", [](Journey&, Arguments&) { Device::SetNoBrowser(true); }},
    {"opened TEXT",
     [](Journey& journey, Arguments& arguments) {
         // The text is taken from the arguments once, as the lambda is made, so that every further
         // try looks for the same words. An empty answer means that the wait is over.
         journey.Await([text = arguments.Rest()] {
             const auto& urls = Device::OpenedUrls();
             const std::string last = urls.empty() ? "nothing" : urls.back();
             return !urls.empty() && Strings::Contains(last, text) ? "" : "the browser last opened " + last;
         });
     }},
    {"allow errors|exceptions", [](Journey& journey, Arguments& arguments) { SetAllowed(journey, arguments, true); }},
    {"forbid errors|exceptions", [](Journey& journey, Arguments& arguments) { SetAllowed(journey, arguments, false); }},

    {"server WORDS...",
     [](Journey& journey, Arguments& arguments) {
         const std::string answer = journey.AskServer(arguments.Rest());
         if (!answer.empty()) fmt::print("{}\n", answer);
     }},
    {"server-says WORDS... is|has|below TEXT",
     [](Journey& journey, Arguments& arguments) {
         // Consumes the comparing word if it is next, and otherwise gives an empty string. The
         // loop below then moves one more word into the question: "get profile.deny below 10" asks
         // "get profile.deny" and wants "10". The question itself can therefore not contain "is",
         // "has" or "below" as a word.
         const auto takeHow = [&arguments]() -> std::string {
             for (const char* word : {"is", "has", "below"}) {
                 if (arguments.Take(word)) return word;
             }
             return {};
         };
         std::string question;
         std::string how;
         while ((how = takeHow()).empty()) question += arguments.Word() + " ";
         const std::string wanted = arguments.Rest();
         const auto limit = Strings::ParseDouble(wanted);
         // Checked before the waiting starts, so that a slip in the script fails at once.
         if (how == "below" && !limit) throw std::invalid_argument("below what number?");
         // Each try puts the question to the server again, so it should be one that changes
         // nothing when repeated.
         journey.Await([&] {
             const std::string answer = Strings::Trim(journey.AskServer(Strings::Trim(question)));
             // "below" is strict, and an answer that is no number never meets it: with a limit of
             // 10, "9.5" passes, "10" and "null" do not.
             const auto number = Strings::ParseDouble(answer);
             const bool isMet = how == "is"    ? answer == wanted
                                : how == "has" ? Strings::Contains(answer, wanted)
                                               : number && *number < *limit;
             return isMet ? "" : "the server says: " + answer;
         });
     }},
    {"remember NAME WORDS...",
     [](Journey& journey, Arguments& arguments) {
         // Taken first, since an assignment evaluates its right side before its left, and Rest
         // would swallow the name.
         const std::string name = arguments.Word();
         journey.progress.variables[name] = Strings::Trim(journey.AskServer(arguments.Rest()));
     }},
};

}  // namespace

}  // namespace Drive
