#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Errors.h"

// One reader of outside input. The first byte of a fuzzer input names its target; the rest is the input.
// One of these at namespace scope registers it:
//     const FuzzTarget Formulas('F', "formula", [](std::string_view input) { ... });
//
// A target lets DataError pass and reports any other fault through Require or by crashing: the driver
// counts a DataError as the right answer to bad input, and everything else as a finding.
namespace Fuzz {

struct FuzzTarget {
    using Function = void (*)(std::string_view input);

    FuzzTarget(char key, const char* name, Function run);

    static const FuzzTarget* Find(char key);
    static const std::vector<const FuzzTarget*>& All();

    char key;
    const char* name;
    Function run;
};

// Stops the run with a report when a promise is broken.
void Require(bool isKept, std::string_view promise);

// Runs the step, taking a DataError as its answer, so that one input reaches the later steps too.
template <class Step>
void Tolerate(Step step) {
    try {
        step();
    } catch (const Platform::DataError&) {
    }
}

}  // namespace Fuzz
