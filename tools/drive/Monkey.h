#pragma once

#include "drive/Journey.h"

// A player who taps at random, faster than anyone would, and writes down what it did as a journey.
namespace Drive::Monkey {

// What --monkey runs: a new player's start, then the monkey.
Script MakeScript(const Options& options);
// The journey that plays the run again.
std::string ReplayPath(const Options& options);
// The run's last line: its frames, its taps, the scenes it reached, and how to play it again.
std::string Summary(const Options& options);
// Where the run of that seed goes, among several.
std::string SeedFolder(const Options& options, std::uint64_t seed);
// What several runs reached together, each run's count, and what none of them reached.
std::string Union(const Options& options, const std::vector<std::uint64_t>& seeds);

}  // namespace Drive::Monkey
