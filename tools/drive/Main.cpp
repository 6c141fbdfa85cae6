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
        if (journey.ending == Journey::Ending::Kill) std::_Exit(EXIT_SUCCESS);
    });
    std::exit(isMet ? EXIT_SUCCESS : EXIT_FAILURE);
}

// Each life of the game is a process of its own, so that a restart forgets all but what was saved.
bool RunLives(const Options& options, const StandIn& server, const Script& script) {
    const std::string file = options.dataFolder + "/progress.json";
    Files::Write(file, ToJson(Progress()));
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

bool Run(Options options) {
    const auto frames = [&](int standard) { return options.benchFrames > 0 ? options.benchFrames : standard; };
    const Script script = options.benchItems >= 0    ? BenchScript(options.benchItems, frames(FarmBenchFrames))
                          : options.isBattleBench    ? BenchBattleScript(frames(BattleBenchFrames))
                          : options.monkeyFrames > 0 ? Monkey::MakeScript(options)
                                                     : ReadScript(options.script);
    CheckStepNames(script);

    const bool isTemporary = options.dataFolder.empty();
    if (isTemporary) options.dataFolder = MakeTemporaryFolder();
    const ScopeExit cleaner([&] {
        if (isTemporary) fs::remove_all(options.dataFolder);
    });

    options.settings.dataFolder = options.dataFolder + "/game";
    options.settings.passphrase = fmt::format("{:016x}{:016x}", Random::Bits(), Random::Bits());
    const StandIn server(options.dataFolder + "/server", options.settings.passphrase);
    options.settings.server = server.Url();
    const bool isMet = RunLives(options, server, script);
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
