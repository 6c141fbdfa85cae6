/*
 * Turns the command line into one Options value, or ends the process. Each option is bound to a
 * field that the parser fills. Rules between two options are declared on the options where the
 * parser can hold them, and the rest are checked by hand after parsing. Both kinds of failure, and
 * a call for help, leave through the same catch, so a caller gets back only options that passed.
 */
#include "drive/CommandLine.h"

#include <CLI/CLI.hpp>

namespace Drive {

Options ReadCommandLine(int argc, char** argv) {
    Options options;
    CLI::App app("Runs the game without a window, against a fresh stand-in server, as a script says.");
    const auto script = app.add_option("script", options.script, "The journey, or - for standard input");
    const auto bench = app.add_option("--bench", options.benchItems,
                                      "Measure a farm of so many items, in place of a script (docs/benchmark.md)");
    // The parser itself refuses both together, and names the two options in its message. Such a
    // rule needs the other option's pointer, so the script is added before the benches.
    bench->excludes(script)->check(CLI::NonNegativeNumber);
    const auto battle =
        app.add_flag("--bench-battle", options.isBattleBench,
                     "Measure a battle of three against five, in place of a script (docs/benchmark.md)");
    battle->excludes(script)->excludes(bench);
    app.add_option("--frames", options.benchFrames, "How many frames --bench or --bench-battle measures")
        ->check(CLI::PositiveNumber);
    app.add_option("--data", options.dataFolder, "Keep the save and the server's state here, and go on from them");
    app.add_option("--shots", options.shotFolder, "Where screenshots go");
    app.add_option("--seed", options.seed, "Seed of the game's dice");
    // Runs during the parse, while options is still in scope. The error thrown for an unknown name
    // therefore reaches the catch below like the parser's own.
    app.add_option_function<std::string>(
        "--platform",
        [&options](const std::string& name) {
            const auto kind = ParseEnum<PlatformKind>(name, true);
            if (!kind) throw CLI::ValidationError("unknown platform " + name);
            options.settings.platform = *kind;
        },
        "What the game believes it runs on");
    app.add_option("--monkey", options.monkeyFrames,
                   "In place of a script: a new player, then random touches for this many frames")
        ->check(CLI::PositiveNumber);
    // Kept here as the text that was given; this function does not check its form.
    app.add_option("--sweep", options.sweep,
                   "FROM:TO[:BY] in place of the range of the script's sweep line, as for a full sweep of kills")
        ->needs(script);
    app.add_flag("--faults", options.hasFaults, "With --monkey: the stand-in fails now and then");
    app.add_option("--runs", options.runs,
                   "With --monkey: so many seeds from --seed on, and what they reached together")
        ->check(CLI::PositiveNumber);
    app.add_option("--jobs", options.jobs, "With --runs: so many at a time")->check(CLI::PositiveNumber);
    app.add_flag("--reachable", options.isListingReachable,
                 "Print the scenes that a player reaches by taps, and those left out with why");
    app.add_option("--listen", options.listenFolder,
                   "Record what is heard into this folder, in real time, with marks of when each scene, music and "
                   "sound began (docs/journeys.md)");
    app.add_flag("--window", options.hasWindow,
                 "Draw every frame in a window, as the game does, and show it (needs a display)");
    // The environment variable counts only where the option is not on the command line.
    app.add_option("--rasteriser", options.settings.rasteriser, "With --window: who draws, as the game's setting")
        ->envname("MIRREL_RASTERISER")
        ->check(CLI::IsMember({"software", "gpu"}));
    app.add_flag("--verbose", options.settings.verbose, "Print each step, and the game's log");

    // Built before the parse, since help is printed as soon as the parse ends in an error or a
    // call for help. Steps come from their definitions, so one added there is listed without a
    // change here.
    std::string steps = "Steps (see docs/journeys.md):\n  include FILE";
    for (const auto& [name, step] : StepDefinition::All()) steps += "\n  " + step->usage;
    app.footer(steps);

    try {
        app.parse(argc, argv);
        // Counts the modes asked for. A farm of 0 items is a valid bench, so benchItems means "not
        // given" only below zero, while monkeyFrames must be positive and uses 0 for that. For
        // example, "--bench 0 --monkey 5" counts 2 and is refused, as is an empty command line
        // with 0.
        const int modes = (options.script.empty() ? 0 : 1) + (options.benchItems >= 0 ? 1 : 0) +
                          (options.isBattleBench ? 1 : 0) + (options.monkeyFrames > 0 ? 1 : 0) +
                          (options.isListingReachable ? 1 : 0);
        if (modes != 1)
            throw CLI::ValidationError("give one of a script, --bench, --bench-battle, --monkey or --reachable");
        // Asks whether the option was given, not what it holds, so even a number equal to the
        // default is refused without a bench.
        if (app.count("--frames") > 0 && options.benchItems < 0 && !options.isBattleBench)
            throw CLI::ValidationError("--frames needs --bench or --bench-battle");
        if (options.hasFaults && options.monkeyFrames == 0) throw CLI::ValidationError("--faults needs --monkey");
        // One run is what happens without the option, so "--runs 1" passes in any mode.
        if (options.runs > 1 && options.monkeyFrames == 0) throw CLI::ValidationError("--runs needs --monkey");
    } catch (const CLI::ParseError& error) {
        // A call for help arrives here as an error too. The parser prints the help or the message
        // and returns the matching exit code, which is 0 for help.
        std::exit(app.exit(error));
    }
    return options;
}

}  // namespace Drive
