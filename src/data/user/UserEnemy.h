/*
 * Presents an enemy through the same unit interface as the other fighters, answering from its own
 * fields.
 */
#pragma once

#include "common/Prelude.h"
#include "data/user/IUserUnit.h"

namespace MrlApp::Types {

struct UserEnemy : IUserUnit {
    int vitCur = 0;
    int vitMax = 0;
    std::int16_t atkCur = 0;
    std::int16_t defCur = 0;
    std::int16_t spdCur = 0;
    std::vector<Ref<UserSkill>> skills;
    Ref<Enemy> mstItem;

    using IUserUnit::BaseParam;
    // This override would hide other BaseParam overloads without the using line above.
    int BaseParam(OtomoParamType type) const override { return BaseParamOf(*this, type); }
    // The current hit points, not `vitMax`.
    int Vit() const override { return vitCur; }
    const std::vector<Ref<UserSkill>>& GetSkills() const override { return skills; }
};

}  // namespace MrlApp::Types
