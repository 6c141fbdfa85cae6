#pragma once

#include "drive/Listening.h"
#include "drive/SaveLock.h"
#include "drive/Script.h"
#include "drive/StandIn.h"
#include "platform/app/Application.h"

namespace Drive {

// A step was not met.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one life of the game's process hands to the next.
struct Progress : Object {
    int nextLine = 0;
    int lives = 0;
    // 2025-06-15 12:00:00 UTC at first.
    std::int64_t clock = 1'749'988'800;
    OrderedMap<std::string, std::string> variables;
    bool allowsErrors = false;
    bool allowsExceptions = false;
    // Of the saved account that the last life ended with, once the game had read its save; see `same-account`.
    std::string account;
    int transferFrames = 3;
    // The window of the last `screen` step, which a restart keeps; none for the default.
    int screenWidth = 0;
    int screenHeight = 0;
    // The most that an ended life of the game held resident at once.
    std::int64_t peakMemoryBytes = 0;
    // Another process holds the save's lock from the start of each life; see `lock-save`.
    bool isSaveLocked = false;
    FIELDS(nextLine, lives, clock, variables, allowsErrors, allowsExceptions, account, transferFrames, screenWidth,
           screenHeight, peakMemoryBytes, isSaveLocked);
};

struct Options {
    std::string script;
    std::string dataFolder;
    std::string shotFolder = ".";
    std::uint64_t seed = 1;
    // With --bench, in place of a script.
    int benchItems = -1;
    // 0: the bench's own count.
    int benchFrames = 0;
    // --bench-battle, in place of a script.
    bool isBattleBench = false;
    // For --monkey: how many frames it plays, and whether the stand-in misbehaves meanwhile.
    int monkeyFrames = 0;
    bool hasFaults = false;
    // For --monkey: so many seeds from `seed` on, each in a folder of its own, and so many at a time.
    int runs = 1;
    int jobs = 3;
    // In place of a run: print what the monkey counts as reachable.
    bool isListingReachable = false;
    // With --listen: where what sounded is recorded.
    std::string listenFolder;
    // --sweep FROM:TO:BY, in place of the range of the script's `sweep` line.
    std::string sweep;
    // --window: each frame is drawn in a window, as the game draws it, and shown.
    bool hasWindow = false;
    Settings settings;
};

// Where each life leaves its Progress for the next.
std::string ProgressPath(const Options& options);

// One life of the game under a script: what the steps work with.
class Journey {
public:
    enum class Ending { None, Quit, Kill };
    static constexpr int PatienceFrames = 60 * Time::FramesPerSecond;

    Journey(const Options& options, const StandIn& server, Progress& progress);
    Journey(const Journey&) = delete;
    Journey& operator=(const Journey&) = delete;
    ~Journey();

    // Runs lines until the script or this life ends. False, after a report, when a step was not met.
    bool Run(const Script& script);
    // Kills the process once so many frames have passed, or at the save that reaches the disk as the so many-th
    // (in the middle of the frame that makes it), whichever step runs then; 0 is never; the next life goes on after the
    // next `killed` line.
    void ArmKill(int frames, int saves);
    // At a `killed` line that the armed kill has not yet reached: it comes now.
    void KillIfArmed();
    // One line, as Run does it. Throws Failure.
    void RunLine(const ScriptLine& line);

    // Starts the game unless the script has opened a scene of its own. Fails on an exception, or an error
    // dialog, that the script has not allowed.
    void Step(int frames = 1);
    // One frame of Step, in which `frame` does the game's own work: what the benchmark times.
    void StepWith(const Callback<void()>& frame);
    // Steps until `problem` has nothing to say, and fails with its last words when patience runs out.
    void Await(const Callback<std::string()>& problem);

    void OpenScene(const std::string& name);
    void Screenshot(const std::string& name);
    // Asks the stand-in, whose clock is first brought up to ours.
    std::string AskServer(const std::string& line);

    const Options& options;
    Progress& progress;
    // Before the game, which finds the save locked already.
    SaveLock saveLock;
    Application application;
    Ending ending = Ending::None;
    // Every scene that has been up at the end of a frame of this life, each once, when asked for: a screen may
    // come and go within one step.
    bool isNotingScenes = false;
    std::vector<std::string> scenesShown;
    // Steps of the game in each frame that the script sees, as when the game draws slower than it steps: a
    // drawing's input lands in the first of them, and a tap's press and release in the same one. For this life.
    int stepsPerFrame = 1;

    // The account that the game holds now, or empty before it has read its save. Never the keys themselves.
    static std::string AccountFingerprint();

private:
    // What a life hands on, however it ends.
    void _Conclude();
    // As the system ends a process: nothing more runs, but what was sent reaches the server first, so that the
    // run repeats exactly.
    [[noreturn]] void _Kill();
    void _Report(const ScriptLine& line, const std::string& problem);
    void _SyncServerClock();
    void _CheckHealth();

    const StandIn& _server;
    std::optional<Listening> _listening;
    const Script* _script = nullptr;
    int _killFrames = -1;
    int _killSaves = -1;
    int _lineAfterKill = -1;
    std::int64_t _serverClock = 0;
    bool _hasStarted = false;
    // A built-in scene in place of the game's start, as the kit's gallery that shows the Japanese glyphs on purpose.
    bool _isBuiltInStart = false;
    std::string _exception;
    Ref<Job> _logReceiver;
};

// The words after a step's name, taken from the front.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    bool IsEmpty() const { return _words.empty(); }
    bool StartsWithNumber() const;
    std::string Word();
    float Number();
    float Number(float fallback) { return IsEmpty() ? fallback : Number(); }
    // Takes the next word if it is this one.
    bool Take(std::string_view word);
    // All that is left, joined by spaces.
    std::string Rest();

private:
    std::vector<std::string> _words;
};

// A step joins the language with one of these at namespace scope. Its name is the first word of `usage`.
struct StepDefinition {
    using Run = void (*)(Journey& journey, Arguments& arguments);
    StepDefinition(std::string usage, Run run);

    static const std::map<std::string, const StepDefinition*>& All();

    std::string usage;
    Run run;
};

}  // namespace Drive
