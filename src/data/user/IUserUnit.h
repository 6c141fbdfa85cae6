#pragma once

#include "common/Prelude.h"
#include "data/enums/OtomoEnums.h"
#include "data/user/UserSkill.h"

namespace MrlApp::Types {

// What a battle needs of a companion or an enemy.
struct IUserUnit : Object {
    // An unknown type gives the current hit points.
    virtual int BaseParam(OtomoParamType type) const = 0;
    int BaseParam(int type) const { return BaseParam(static_cast<OtomoParamType>(Clamp(type, 0, UINT8_MAX))); }
    virtual int Vit() const = 0;
    virtual const std::vector<Ref<UserSkill>>& GetSkills() const = 0;

protected:
    template <class Unit>
    static int BaseParamOf(const Unit& unit, OtomoParamType type) {
        switch (type) {
            case OtomoParamType::Vit: return unit.vitMax;
            case OtomoParamType::Spd: return unit.spdCur;
            case OtomoParamType::Atk: return unit.atkCur;
            case OtomoParamType::Def: return unit.defCur;
            default: return unit.vitCur;
        }
    }
};

}  // namespace MrlApp::Types
