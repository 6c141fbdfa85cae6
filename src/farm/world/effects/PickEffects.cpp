#include "farm/world/effects/PickEffects.h"

#include "data/rules/Utility.h"
#include "platform/ui/Text.h"

namespace MrlApp::Scenes::Farm::Effect {

REGISTER_COMPONENT(EffectSalePrice);
REGISTER_COMPONENT(EffectTap);

namespace {

constexpr int MaxPrice = 99'999'999;
// The hand and its word over the point, all the way the hand bobs, in the layout's units.
constexpr Rect TapBody{-50, 70 - 30, 100, 44 + 36 / 2 + 12 + 30};

}  // namespace

Routine EffectSalePrice::OnStart() {
    const auto frame = Require("priceFrame");
    frame->Require<Text>("TMX_PriceNum")->SetText(Utility::GetNumString(_add, MaxPrice, true));
    co_await NextFrame();
    frame->SetActive(true);
}

// Over a crop she stands on, the hand and its word lay across her face.
void EffectTap::UpdatePos() {
    PartsUIEffect::UpdatePos();
    KeepClearOfMyAvatar(TapBody);
}

}  // namespace MrlApp::Scenes::Farm::Effect
