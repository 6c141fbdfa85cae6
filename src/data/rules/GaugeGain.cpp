/*
 * Reports what a use refilled by comparing two states of the profile. The constructor copies the
 * gauge and feed numbers, and Words later sets the current ones against them. The object must
 * therefore be made before the change is applied, even if both calls get the same profile.
 */
#include "data/rules/GaugeGain.h"

#include "common/Localize.h"
#include "common/Prelude.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Parts {

namespace {

void AddLine(std::string& words, const std::string& literal, const char* gauge, int rise) {
    // The placeholders are filled in after Localize, which receives the text with them still in
    // place.
    std::string line = Strings::Replace(Localize(literal), "#gauge#", gauge);
    line = Strings::Replace(line, "#num#", Format::Grouped(rise));
    if (!words.empty()) words += "\n";
    words += line;
}

void AddGaugeLine(std::string& words, const char* gauge, int before, int now, int max) {
    if (now <= before) return;
    // From 7 to 10 with a maximum of 10 gives a rise of 3 and the longer text; from 7 to 9 gives
    // only the number.
    AddLine(words, now >= max ? "#gauge#+#num#：#gauge#が満タンになりました。" : "#gauge#+#num#", gauge, now - before);
}

void AddFeedLine(std::string& words, int before, int now, int max) {
    if (now <= before) return;
    // The feed texts contain no gauge placeholder, so the name stays empty.
    AddLine(words, now >= max ? "エサ+#num#：エサがいっぱいになりました。" : "エサ+#num#", "", now - before);
}

}  // namespace

GaugeGain::GaugeGain(Types::UserProfile& before)
    : _ap(before.ApCur()), _ep(before.EpCur()), _bp(before.BpCur()), _food(before.food) {}

std::string GaugeGain::Words(Types::UserProfile& after) const {
    std::string words;
    AddGaugeLine(words, "AP", _ap, after.ApCur(), after.ApMax());
    AddGaugeLine(words, "EP", _ep, after.EpCur(), after.EpMax());
    AddGaugeLine(words, "BP", _bp, after.BpCur(), after.BpMax());
    AddFeedLine(words, _food, after.food, after.FoodMax());
    return words;
}

}  // namespace MrlApp::Parts
