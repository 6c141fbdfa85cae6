#pragma once

#include "common/Prelude.h"

namespace Platform {
class Template;
}

namespace MrlApp::Scenes::Farm {

NAMED_ENUM(TemplateNo, int, FarmGrid00, EffAPAddition, EffBPAddition, EffEPAddition, EffEXPAddition, EffEVPAddition,
           EffRPAddition, EffHarvest, EffFeedAdd, EffGrowthPoints, EffOtomoRecovery, MapExtendCur, MapExtendBoardGround,
           MapExtendBoardSea, BoundCorner0, BoundCorner1, BoundCorner2, BoundCorner3, BoundLine0, BoundLine1,
           CursorOtomoSearch, CursorAssist, FarmAttachEffect, SaleModePrice, EffectTap, EffDennyAddition);

// The farm's markers, boundary pieces and screen effects, loaded once.
class FarmTemplates : public Object {
public:
    // The templates of these names from one bundle, which is released again.
    static Routine LoadAll(std::string bundleName, std::vector<std::string> names,
                           Callback<void(std::vector<Ref<Template>>)> onLoaded);

    Routine Initialize();
    Ref<Template> GetTemplate(TemplateNo no) const { return _templates.at(ToInt(no)); }
    void Dispose() { _templates.clear(); }

private:
    std::vector<Ref<Template>> _templates;
};

}  // namespace MrlApp::Scenes::Farm
