#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "drive/Bench.h"
#include "drive/CommandLine.h"
#include "drive/Journey.h"
#include "drive/Monkey.h"
#include "platform/base/Files.h"
#include "platform/net/Http.h"

namespace Drive {

namespace {

namespace fs = std::filesystem;

std::string MakeTemporaryFolder() {
    std::string path = fs::temp_directory_path() / "mirrel-drive-XXXXXX";
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
    return path;
}

void CheckStepNames(const Script& script) {
    for (const ScriptLine& line : script) {
        if (!StepDefinition::All().contains(line.words[0])) throw DataError(line.where + "\nunknown step; see --help");
    }
}

// The body of a child process.
[[noreturn]] void Live(const Options& options, const StandIn& server, const Script& script, const std::string& file) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    bool isMet = false;
    Guarded([&] {
        const auto progress = FromJson<Progress>(Files::Read(file).value());
        Journey journey(options, server, *progress);
        const bool hasRun = journey.Run(script);
        Files::Write(file, ToJson(progress));
        isMet = hasRun;
        std::fflush(nullptr);
        if (!isMet) std::_Exit(EXIT_FAILURE);
        if (journey.ending == Journey::Ending::Kill) {
            // What was sent reaches the stand-in, as it does at an armed kill: otherwise the real timing would
            // decide whether it ran, and a replay could part from its run.
            Http::Settle();
            std::_Exit(EXIT_SUCCESS);
        }
    });
    std::exit(isMet ? EXIT_SUCCESS : EXIT_FAILURE);
}

// Each life of the game is a process of its own, so that a restart forgets all but what was saved.
bool RunLives(const Options& options, const StandIn& server, const Script& script, const Progress& start) {
    const std::string file = ProgressPath(options);
    Files::Write(file, ToJson(start));
    fs::remove(options.dataFolder + "/monkey.json");
    while (FromJson<Progress>(Files::Read(file).value())->nextLine < CountOf(script)) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (child == 0) Live(options, server, script, file);

        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) {
            fmt::print("FAILED: the game died of \"{}\"; --verbose shows the step\n", strsignal(WTERMSIG(status)));
        }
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
        range.insert(range.begin(), words.empty() ? "" : words[0]);
        words = range;
    }
    if (words.size() < 3 || words.size() > 4) throw DataError(script[0].where + "\nusage: sweep NAME FROM TO [BY]");
    Sweep sweep{words[0], number(words[1]), number(words[2]), words.size() == 4 ? number(words[3]) : 1};
    if (sweep.by <= 0 || sweep.to < sweep.from) throw DataError(script[0].where + "\nan empty range");
    return sweep;
}

bool RunOnce(Options options, const Script& script, const Progress& start) {
    options.settings.dataFolder = options.dataFolder + "/game";
    options.settings.passphrase = fmt::format("{:016x}{:016x}", Random::Bits(), Random::Bits());
    const StandIn server(options.dataFolder + "/server", options.settings.passphrase);
    options.settings.server = server.Url();
    return RunLives(options, server, script, start);
}

bool RunSweep(const Options& options, const Script& script, const Sweep& sweep) {
    int rounds = 0;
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
    const Script script = options.benchItems >= 0    ? BenchScript(options.benchItems, frames(FarmBenchFrames))
                          : options.isBattleBench    ? BenchBattleScript(frames(BattleBenchFrames))
                          : options.monkeyFrames > 0 ? Monkey::MakeScript(options)
                                                     : ReadScript(options.script);
    CheckStepNames(script);

    if (!options.listenFolder.empty()) Listening::Prepare(options.listenFolder);
    const bool isTemporary = options.dataFolder.empty();
    if (isTemporary) options.dataFolder = MakeTemporaryFolder();
    const ScopeExit cleaner([&] {
        if (isTemporary) fs::remove_all(options.dataFolder);
    });

    const auto sweep = FindSweep(script, options.sweep);
    const bool isMet = sweep ? RunSweep(options, script, *sweep) : RunOnce(options, script, Progress());
    if (options.monkeyFrames > 0) fmt::print("{}\n", Monkey::Summary(options));
    return isMet;
}

}  // namespace

}  // namespace Drive

int main(int argc, char** argv) {
    try {
        return Drive::Run(Drive::ReadCommandLine(argc, argv)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "mirrel-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
