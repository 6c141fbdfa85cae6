/*
 * Collects companions' raid figures, singly or summed, and turns a party of five into the running
 * totals of a stacked HP bar.
 */
#include "explore/raid/dialogs/RaidTeamStack.h"

#include "data/user/UserOtomo.h"

namespace MrlApp::Scenes::Explore {

void RaidPram::SetPram(const UserOtomo& otomo, int slotNo) {
    slot = slotNo;
    hp = otomo.vitMax;
    atk = otomo.CorrectionRaidAtk();
    def = otomo.defCur;
    spd = otomo.spdCur;
}

// Leaves slot alone, since a sum belongs to no single slot.
void RaidPram::AddPram(const UserOtomo& otomo) {
    hp += otomo.vitMax;
    atk += otomo.CorrectionRaidAtk();
    def += otomo.defCur;
    spd += otomo.spdCur;
}

std::array<RaidHpStack::Segment, 5> RaidHpStack::Build(std::array<RaidPram, 5> members, int totalHp) {
    // Higher def first, then higher spd; full ties keep their slot order because the sort is
    // stable.
    std::stable_sort(members.begin(), members.end(), [](const RaidPram& a, const RaidPram& b) {
        return a.def != b.def ? a.def > b.def : a.spd > b.spd;
    });
    std::array<Segment, 5> segments;
    int sum = 0;
    for (int i = 0; i < CountOf(members); ++i) {
        // A member without HP leaves an empty segment in its place: sorted HP of 300, 0 and 200
        // give 300, empty and 500.
        if (members[i].hp < 1) continue;
        sum += members[i].hp;
        segments[i] = {sum, totalHp, members[i].slot};
    }
    return segments;
}

Color RaidHpStack::SlotColor(int slot) {
    static constexpr std::array<std::array<int, 3>, 5> colours{
        {{255, 252, 63}, {122, 198, 255}, {255, 130, 86}, {166, 255, 74}, {255, 180, 198}}};
    // at() throws outside 0 to 4, so an empty segment's -1 must not be passed in.
    const auto& c = colours.at(slot);
    return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1};
}

}  // namespace MrlApp::Scenes::Explore
