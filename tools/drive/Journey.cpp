#include "drive/Journey.h"

#include <filesystem>

#include "core/Boot.h"
#include "core/GameManager.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "drive/View.h"
#include "platform/base/Files.h"
#include "platform/base/FrameLoop.h"
#include "platform/base/Screen.h"
#include "platform/device/SystemInfo.h"
#include "platform/net/Http.h"
#include "platform/storage/LocalStore.h"

namespace Drive {

namespace {

// The map is made on first use, because steps register from namespace scope in other source files,
// and the order in which those are initialised is not fixed.
std::map<std::string, const StepDefinition*>& Definitions() {
    static std::map<std::string, const StepDefinition*> definitions;
    return definitions;
}

}  // namespace

// The key is the usage up to its first space, or all of it when there is none. The map holds the
// address of this object, so a definition has to live as long as the program.
StepDefinition::StepDefinition(std::string usageText, Run runStep) : usage(std::move(usageText)), run(runStep) {
    Definitions()[usage.substr(0, usage.find(' '))] = this;
}

const std::map<std::string, const StepDefinition*>& StepDefinition::All() { return Definitions(); }

bool Arguments::StartsWithNumber() const { return !IsEmpty() && Strings::ParseFloat(_words.front()); }

// The invalid_argument thrown here is what RunLine catches to add the step's usage to the message.
std::string Arguments::Word() {
    if (IsEmpty()) throw std::invalid_argument("a word is missing");
    std::string word = std::move(_words.front());
    _words.erase(_words.begin());
    return word;
}

// The check comes before the taking, so a word that is no number stays at the front.
float Arguments::Number() {
    if (!StartsWithNumber()) throw std::invalid_argument("a number is missing");
    return *Strings::ParseFloat(Word());
}

// Word() stands last in the chain to remove the word, which happens only after it has matched.
bool Arguments::Take(std::string_view word) { return !IsEmpty() && _words.front() == word && !Word().empty(); }

// Leaves nothing behind, so RunLine does not complain of leftover words.
std::string Arguments::Rest() { return Strings::Join(std::exchange(_words, {}), " "); }

Journey::Journey(const Options& runOptions, const StandIn& server, Progress& soFar)
    : options(runOptions),
      progress(soFar),
      saveLock(progress.isSaveLocked ? options.settings.dataFolder + "/save.db" : ""),
      application(options.settings, options.hasWindow ? Window::Kind::Desktop : Window::Kind::Headless, "Mirrel"),
      isNotingScenes(options.monkeyFrames > 0),
      _server(server) {
    // Each life gets a seed of its own: with seed 1 the first life uses 1 and the second 2. The
    // count goes up here, so the recording opened below calls the first life 1.
    Random::Seed(options.seed + progress.lives++);
    Clock::SetVirtual(progress.clock);
    Clock::SetZone(0);
    Http::SetLockstep(progress.transferFrames);
    if (progress.screenWidth > 0) Screen::SetSize(progress.screenWidth, progress.screenHeight);
    // Only the first exception is kept, as later ones may just follow from it. Nothing is thrown
    // from inside the log; _CheckHealth does that once the frame is over.
    _logReceiver = Log::AddReceiver([this](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Exception && !progress.allowsExceptions && _exception.empty()) _exception = text;
    });
    if (!options.listenFolder.empty()) _listening.emplace(options.listenFolder, progress.lives);
}

// The application's own end still logs, after the members that the receiver writes to are gone.
Journey::~Journey() { StopAndClear(_logReceiver); }

// RunOnce puts the game's own folder one level below this one, so a game that wipes its data
// leaves the progress alone.
std::string ProgressPath(const Options& options) { return options.dataFolder + "/progress.json"; }

bool Journey::Run(const Script& script) {
    _script = &script;
    while (ending == Ending::None && progress.nextLine < CountOf(script)) {
        // The index moves on before the line runs, so a life that this line ends is followed by
        // one that starts at the next line.
        const ScriptLine& line = script[progress.nextLine++];
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            _Report(line, error.what());
            return false;
        }
    }
    _Conclude();
    return true;
}

void Journey::_Conclude() {
    // The next life starts a second after this one ended, so time never stands still across a
    // restart.
    progress.clock = Clock::UnixSeconds() + 1;
    progress.peakMemoryBytes = std::max(progress.peakMemoryBytes, Platform::SystemInfo::PeakResidentBytes());
    if (!std::filesystem::exists(options.settings.dataFolder)) {
        progress.account.clear();  // wiped
    } else if (const std::string account = AccountFingerprint(); !account.empty()) {
        // An empty fingerprint means that the save was not read in this life, and the account
        // known from before stays.
        progress.account = account;
    }
}

void Journey::ArmKill(int frames, int saves) {
    // nextLine is already past the line that arms the kill, so the search sees only what follows.
    // With `killed` at index 7, the next life starts at index 8.
    const auto marker = std::find_if(_script->begin() + progress.nextLine, _script->end(),
                                     [](const ScriptLine& line) { return line.words[0] == "killed"; });
    if (marker == _script->end()) throw Failure("no `killed` line follows, where the next life would go on");
    _lineAfterKill = static_cast<int>(marker - _script->begin()) + 1;
    _killFrames = frames;
    _killSaves = saves;
    if (saves > 0) {
        LocalStore::WatchCommits([this] {
            if (--_killSaves == 0) _Kill();
        });
    }
}

void Journey::KillIfArmed() {
    // Negative means that no kill was armed in this life, and the line does nothing.
    if (_lineAfterKill < 0) return;
    // So that a sweep's range can be fitted to its flow.
    if (_killFrames > 0) fmt::print("the flow ended {} frames before the kill\n", _killFrames);
    if (_killSaves > 0) fmt::print("the flow ended {} saves before the kill\n", _killSaves);
    _Kill();
}

void Journey::_Kill() {
    // The order matters: requests settle first, then the progress is completed, then written.
    // _Exit flushes no streams and runs no destructors, hence the fflush. The success status makes
    // RunLives start the next life.
    Http::Settle();
    progress.nextLine = _lineAfterKill;
    _Conclude();
    Files::Write(ProgressPath(options), ToJson(progress));
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

std::string Journey::AccountFingerprint() {
    const auto& user = MrlApp::GameManager::UserData;
    if (!user || !user->Version || !user->Account) return {};
    const MrlApp::Types::UserAccount& account = *user->Account;
    // An account without registration still gives a word, so that it differs from a save not yet
    // read.
    return account.IsRegistUser()
               ? fmt::format("{} {:016x}", account.view_id, std::hash<std::string>()(account.user_key))
               : "unregistered";
}

void Journey::RunLine(const ScriptLine& line) {
    if (options.settings.verbose) fmt::print(stderr, "[frame {}] {}\n", Time::Frame(), line.where);
    if (_listening) _listening->Mark("step", Strings::Join(line.words, " "));
    std::vector<std::string> words(line.words.begin() + 1, line.words.end());
    for (std::string& word : words) {
        // With N set to 12, `item${N}` becomes `item12`. The step's name is left as written.
        for (const auto& [name, value] : progress.variables) word = Strings::Replace(word, "${" + name + "}", value);
    }

    // CheckStepNames has gone through the script beforehand; at() would throw for an unknown name.
    const StepDefinition& step = *Definitions().at(line.words[0]);
    Arguments arguments(std::move(words));
    try {
        step.run(*this, arguments);
        if (!arguments.IsEmpty()) throw std::invalid_argument("words are left over");
        // After every line, and not only where a step looks at the words: a refusal's word stands a moment only.
        if (const std::string words = _isBuiltInStart ? "" : View::Untranslated(); !words.empty())
            throw Failure(fmt::format("a text shows without its English: \"{}\"", words));
    } catch (const std::invalid_argument& error) {
        throw Failure(fmt::format("{}; usage: {}", error.what(), step.usage));
    }
}

void Journey::_Report(const ScriptLine& line, const std::string& problem) {
    fmt::print("{}", View::Describe());
    Guarded([this] { Screenshot("failure"); });
    fmt::print("\n{}\nFAILED at frame {}: {}\nscreenshot: {}/failure.png\n", line.where, Time::Frame(), problem,
               options.shotFolder);
}

void Journey::Step(int frames) {
    const auto steps = [this] {
        // Step(3) with stepsPerFrame at 2 moves the game on by 6 steps, yet counts as 3 frames
        // towards an armed kill and draws 3 times in a window.
        for (int i = 0; i < stepsPerFrame; ++i) FrameLoop::Step();
    };
    for (int i = 0; i < frames; ++i) {
        if (!options.hasWindow) {
            StepWith(steps);
            continue;
        }
        StepWith([this, steps] {
            steps();
            Window& window = application.GetWindow();
            window.Draw();
            window.Present();
        });
    }
}

void Journey::StepWith(const Callback<void()>& frame) {
    // OpenScene sets the same flag, which keeps the game from booting over a scene that the script
    // opened.
    if (!std::exchange(_hasStarted, true)) MrlApp::Boot();
    _SyncServerClock();
    if (_listening) _listening->Pace();
    frame();
    if (isNotingScenes) {
        for (const Handle<SceneObject>& root : Scene::AllRoots()) {
            const std::string& name = root->GetScene()->Name();
            if (std::ranges::find(scenesShown, name) == scenesShown.end()) scenesShown.push_back(name);
        }
    }
    if (_listening) _listening->Look();
    _CheckHealth();
    // Counted after the health check, so an error in the last frame is reported and not lost in
    // the kill. Armed with 3, the kill comes at the end of the third frame.
    if (_killFrames > 0 && --_killFrames == 0) _Kill();
}

void Journey::Await(const Callback<std::string()>& problem) {
    for (int frame = 0;; ++frame) {
        // Asked before the first step, so a condition that already holds costs no frame. Patience
        // is measured in steps of the game: at 2 steps a frame it runs out after half as many
        // frames.
        const std::string text = problem();
        if (text.empty()) return;
        if (frame * stepsPerFrame >= PatienceFrames) throw Failure(text);
        Step();
    }
}

// The stand-in's clock stands still between settings. It is set only while no transfer is under way: a request
// is then read at the time of the frame that made it, however long its trip takes in real time.
void Journey::_SyncServerClock() {
    if (_serverClock != Clock::UnixSeconds()) AskServer({});
}

std::string Journey::AskServer(const std::string& line) {
    // While a transfer is active the exchange is not reached, so _serverClock keeps its old value
    // and the next frame tries again.
    if (Http::ActiveCount() == 0 && std::exchange(_serverClock, Clock::UnixSeconds()) != Clock::UnixSeconds()) {
        _server.Control(fmt::format("clock set {}", _serverClock));
    }
    return line.empty() ? "" : _server.Control(line);
}

void Journey::_CheckHealth() {
    if (!_exception.empty()) throw Failure("an exception reached the log: " + _exception);
    // The steps below call FrameLoop directly, since Step would lead back into this check and find
    // the same dialog.
    if (!progress.allowsErrors && Scene::Named("SceneSystemErrorConfirm")) {
        // Let it fill in its text, for the report.
        for (int i = 0; i < Time::FramesPerSecond; ++i) FrameLoop::Step();
        throw Failure("the system error dialog came up, and the script has not said \"allow errors\"");
    }
}

void Journey::OpenScene(const std::string& name) {
    // The flag has to be set before Await, whose first frame would otherwise boot the game. Once
    // the game runs, opening a scene leaves the check for untranslated text on.
    if (!std::exchange(_hasStarted, true)) _isBuiltInStart = true;
    const auto load = Scene::Load(name);
    Await([load] { return load->IsDone() ? "" : "the scene does not load"; });
}

void Journey::Screenshot(const std::string& name) {
    application.GetWindow().Screenshot(fmt::format("{}/{}.png", options.shotFolder, name));
}

}  // namespace Drive
