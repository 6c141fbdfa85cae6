#include "farm/world/effects/PickEffects.h"

#include "data/rules/Utility.h"
#include "platform/ui/Text.h"

namespace MrlApp::Scenes::Farm::Effect {

REGISTER_COMPONENT(EffectSalePrice);
REGISTER_COMPONENT(EffectTap);

namespace {

constexpr int MaxPrice = 99'999'999;

}  // namespace

Routine EffectSalePrice::OnStart() {
    const auto frame = Require("priceFrame");
    frame->Require<Text>("TMX_PriceNum")->SetText(Utility::GetNumString(_add, MaxPrice, true));
    co_await NextFrame();
    frame->SetActive(true);
}

}  // namespace MrlApp::Scenes::Farm::Effect
