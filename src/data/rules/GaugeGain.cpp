#include "data/rules/GaugeGain.h"

#include "common/Localize.h"
#include "common/Prelude.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Parts {

namespace {

void AddLine(std::string& words, const char* gauge, int before, int now, int max) {
    if (now <= before) return;
    const std::string literal = now >= max ? "#gauge#+#num#：#gauge#が満タンになりました。" : "#gauge#+#num#";
    std::string line = Strings::Replace(Localize(literal), "#gauge#", gauge);
    line = Strings::Replace(line, "#num#", Format::Grouped(now - before));
    if (!words.empty()) words += "\n";
    words += line;
}

}  // namespace

GaugeGain::GaugeGain(Types::UserProfile& before) : _ap(before.ApCur()), _ep(before.EpCur()), _bp(before.BpCur()) {}

std::string GaugeGain::Words(Types::UserProfile& after) const {
    std::string words;
    AddLine(words, "AP", _ap, after.ApCur(), after.ApMax());
    AddLine(words, "EP", _ep, after.EpCur(), after.EpMax());
    AddLine(words, "BP", _bp, after.BpCur(), after.BpMax());
    return words;
}

}  // namespace MrlApp::Parts
