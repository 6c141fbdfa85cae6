#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "Features.h"
#include "drive/Bench.h"
#include "drive/CommandLine.h"
#include "drive/Journey.h"
#include "drive/Monkey.h"
#include "drive/Reachable.h"
#include "platform/base/Files.h"
#include "platform/net/Http.h"

namespace Drive {

namespace {

namespace fs = std::filesystem;

std::string MakeTemporaryFolder() {
    std::string path = fs::temp_directory_path() / "mirrel-drive-XXXXXX";
    // mkdtemp writes the final name over the X's in place, which is why the path is a string that
    // can be changed.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
    return path;
}

// Looks at the whole script before a game starts, so a misspelt last line does not cost a long
// run. RunLine relies on it when it looks up a step.
void CheckStepNames(const Script& script) {
    for (const ScriptLine& line : script) {
        if (!StepDefinition::All().contains(line.words[0])) throw DataError(line.where + "\nunknown step; see --help");
    }
}

// The body of a child process.
[[noreturn]] void Live(const Options& options, const StandIn& server, const Script& script, const std::string& file) {
    // The kernel kills this child when its parent dies, so an interrupted run leaves no game
    // behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Turns true only after the script's part is over and the progress is on disk, so a life cut
    // short before that counts as failed.
    bool isMet = false;
    Guarded([&] {
        const auto progress = FromJson<Progress>(Files::Read(file).value());
        Journey journey(options, server, *progress);
        const bool hasRun = journey.Run(script);
        Files::Write(file, ToJson(progress));
        isMet = hasRun;
        std::fflush(nullptr);
        // A failure and a kill both leave through _Exit, without the destructors of the journey
        // and its application; an ordinary end runs them on leaving this block. _Exit does not
        // flush, hence the fflush above.
        if (!isMet) std::_Exit(EXIT_FAILURE);
        if (journey.ending == Journey::Ending::Kill) {
            // What was sent reaches the stand-in, as it does at an armed kill: otherwise the real timing would
            // decide whether it ran, and a replay could part from its run.
            Http::Settle();
            std::_Exit(EXIT_SUCCESS);
        }
    });
    // The child must end here: returning would let it go on with the parent's loop.
    std::exit(isMet ? EXIT_SUCCESS : EXIT_FAILURE);
}

// Each life of the game is a process of its own, so that a restart forgets all but what was saved.
bool RunLives(const Options& options, const StandIn& server, const Script& script, const Progress& start) {
    const std::string file = ProgressPath(options);
    Files::Write(file, ToJson(start));
    fs::remove(options.dataFolder + "/monkey.json");
    // Read from disk each time, because the child moved its own copy of nextLine. An armed kill
    // writes the same file, so it looks like any other finished life. An empty script starts no
    // child.
    while (FromJson<Progress>(Files::Read(file).value())->nextLine < CountOf(script)) {
        // Text still in the buffer would be copied by the fork and printed by both processes.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (child == 0) Live(options, server, script, file);

        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) {
            fmt::print("FAILED: the game died of \"{}\"; --verbose shows the step\n", strsignal(WTERMSIG(status)));
        }
        // Covers a death by signal as well as a failing exit code; either stops the run.
        if (status != 0) return false;
    }
    return true;
}

// A script that begins `sweep NAME FROM TO [BY]` is played once for each value of ${NAME}, each time on a new
// save and a new stand-in.
struct Sweep {
    std::string name;
    int from = 0, to = 0, by = 1;
};

std::optional<Sweep> FindSweep(const Script& script, const std::string& override) {
    if (script.empty() || script[0].words[0] != "sweep") {
        if (!override.empty()) throw DataError("--sweep needs a script that begins with a `sweep` line");
        return std::nullopt;
    }
    const auto number = [](const std::string& word) {
        const auto value = Strings::ParseInt(word);
        if (!value) throw DataError("not a whole number: " + word);
        return *value;
    };
    std::vector<std::string> words(script[0].words.begin() + 1, script[0].words.end());
    if (!override.empty()) {
        std::vector<std::string> range = Strings::Split(override, ':');
        // The override replaces the whole range and keeps only the name. With `sweep N 1 9 2` and
        // `--sweep 3:5`, the step is 1, not the 2 of the line.
        range.insert(range.begin(), words.empty() ? "" : words[0]);
        words = range;
    }
    if (words.size() < 3 || words.size() > 4) throw DataError(script[0].where + "\nusage: sweep NAME FROM TO [BY]");
    Sweep sweep{words[0], number(words[1]), number(words[2]), words.size() == 4 ? number(words[3]) : 1};
    // A step of zero or less would keep RunSweep from reaching its end.
    if (sweep.by <= 0 || sweep.to < sweep.from) throw DataError(script[0].where + "\nan empty range");
    return sweep;
}

// Takes the options by value, since the settings below belong to this run alone.
bool RunOnce(Options options, const Script& script, const Progress& start) {
    options.settings.dataFolder = options.dataFolder + "/game";
    options.settings.passphrase = fmt::format("{:016x}{:016x}", Random::Bits(), Random::Bits());
    // Started before the first life, because the game's settings need its address.
    StandIn server(options.dataFolder + "/server", options.settings.passphrase);
    options.settings.server = server.Url();
    const bool isMet = RunLives(options, server, script, start);
    // Stop stands first so that the server is stopped after a failed run too; the other way round,
    // && would skip it.
    return server.Stop() && isMet;
}

bool RunSweep(const Options& options, const Script& script, const Sweep& sweep) {
    int rounds = 0;
    // Both ends belong to the range: 1 to 10 by 4 plays 1, 5 and 9, which is 3 rounds. The first
    // failure ends the sweep.
    for (int value = sweep.from; value <= sweep.to; value += sweep.by, ++rounds) {
        Options round = options;
        round.dataFolder = fmt::format("{}/{}-{}", options.dataFolder, sweep.name, value);
        Progress start;
        start.nextLine = 1;
        start.variables[sweep.name] = std::to_string(value);
        if (!RunOnce(round, script, start)) {
            fmt::print("FAILED with {} = {}: mirrel-drive --sweep {}:{} {} plays it again\n", sweep.name, value, value,
                       value, options.script);
            return false;
        }
    }
    fmt::print("swept {} from {} to {} by {}: {} rounds\n", sweep.name, sweep.from, sweep.to, sweep.by, rounds);
    return true;
}

bool Run(Options options) {
    const auto frames = [&](int standard) { return options.benchFrames > 0 ? options.benchFrames : standard; };
    // The first match wins, so a bench goes before the monkey, and a script file is read only when
    // none of them is asked for. Zero bench items still mean a bench, as the default is -1.
    const Script script = options.benchItems >= 0    ? BenchScript(options.benchItems, frames(FarmBenchFrames))
                          : options.isBattleBench    ? BenchBattleScript(frames(BattleBenchFrames))
                          : options.monkeyFrames > 0 ? Monkey::MakeScript(options)
                                                     : ReadScript(options.script);
    CheckStepNames(script);

    if (!options.listenFolder.empty()) Listening::Prepare(options.listenFolder);
    const bool isTemporary = options.dataFolder.empty();
    if (isTemporary) options.dataFolder = MakeTemporaryFolder();
    // Runs on an exception too, and removes only a folder made here, never one that was given. The
    // folder stands until Run returns, so the monkey's summary is made before it goes.
    const ScopeExit cleaner([&] {
        if (isTemporary) fs::remove_all(options.dataFolder);
    });

    const auto sweep = FindSweep(script, options.sweep);
    const bool isMet = sweep ? RunSweep(options, script, *sweep) : RunOnce(options, script, Progress());
    if (options.monkeyFrames > 0) fmt::print("{}\n", Monkey::Summary(options));
    return isMet;
}

// Fails when the lists have gone stale.
bool ListReachable() {
    for (const std::string& scene : Reachable::Scenes()) fmt::print("{}\n", scene);
    for (const Reachable::LeftOut& left : Reachable::LeftOuts()) fmt::print("left out: {}: {}\n", left.scene, left.why);
    for (const Reachable::MainScreen& main : Reachable::MainScreens())
        fmt::print("main screen: {}: {}\n", main.name, Strings::Join(main.scenes, ", "));
    const std::vector<std::string> stale = Reachable::Stale();
    for (const std::string& scene : stale)
        fmt::print("FAILED: no packed scene \"{}\" to list, or it is left out\n", scene);
    return stale.empty();
}

// Each seed in a process of its own, its output in its folder; a few at a time, since each is a game and a
// stand-in.
bool RunSeeds(const Options& options) {
    std::vector<std::uint64_t> seeds;
    // Seed 5 with 3 runs gives 5, 6 and 7.
    for (int i = 0; i < options.runs; ++i) seeds.push_back(options.seed + static_cast<std::uint64_t>(i));
    std::map<pid_t, std::uint64_t> running;
    bool isMet = true;
    const auto awaitOne = [&] {
        int status = 0;
        // Takes whichever child ends first, so results may print out of the order of the seeds.
        // The lookup below expects this process to have no children but those in `running`.
        const pid_t child = wait(&status);
        if (child < 0) throw std::system_error(errno, std::generic_category(), "wait");
        const std::uint64_t seed = running.at(child);
        running.erase(child);
        // A child that died of a signal has no exit status to read and counts as failed.
        const bool hasPassed = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
        isMet = isMet && hasPassed;
        fmt::print("seed {}: {}, {}\n", seed, hasPassed ? "passed" : "FAILED",
                   Monkey::SeedFolder(options, seed) + "/monkey.log");
        std::fflush(nullptr);
    };
    for (const std::uint64_t seed : seeds) {
        // With 3 jobs, the fourth seed waits until one of the first three is done.
        if (CountOf(running) >= options.jobs) awaitOne();
        Options run = options;
        run.seed = seed;
        run.runs = 1;
        run.shotFolder = Monkey::SeedFolder(options, seed);
        fs::create_directories(run.shotFolder);
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const std::string log = run.shotFolder + "/monkey.log";
            // From here on both output streams go to the seed's log, so parallel runs do not mix
            // on the terminal.
            if (!std::freopen(log.c_str(), "w", stdout) || dup2(fileno(stdout), STDERR_FILENO) < 0) std::_Exit(2);
            bool hasRun = false;
            try {
                hasRun = Run(run);
            } catch (const std::exception& error) {
                fmt::print("mirrel-drive: {}\n", error.what());
            }
            std::fflush(nullptr);
            // Leaves at once, so the child never gets to the parent's loop and starts no seeds of
            // its own.
            std::_Exit(hasRun ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        running[child] = seed;
    }
    while (!running.empty()) awaitOne();
    // Comes after the last child has ended, when every seed's run is complete.
    fmt::print("{}\n", Monkey::Union(options, seeds));
    return isMet;
}

}  // namespace

}  // namespace Drive

int main(int argc, char** argv) {
    try {
        MrlApp::RegisterFeatures();
        const Drive::Options options = Drive::ReadCommandLine(argc, argv);
        // Listing goes before everything else, and more than one run goes before a single one.
        if (options.isListingReachable) return Drive::ListReachable() ? EXIT_SUCCESS : EXIT_FAILURE;
        if (options.runs > 1) return Drive::RunSeeds(options) ? EXIT_SUCCESS : EXIT_FAILURE;
        return Drive::Run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Errors that stop a run before or between lives end up here; a step that was not met
        // comes back as false instead.
        fmt::print(stderr, "mirrel-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
