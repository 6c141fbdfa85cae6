/*
 * Shows a finished strengthening: the grade, the figures before and after, the experience gained
 * and what is left to the next level. Create leaves the result and the callback in static members,
 * from which the new scene picks them up once it starts. The base's OnStart then fills the dialog
 * through SetOtomoDetail and right after reads _isMaxLv to decide whether going on is offered.
 */
#include "companions/strengthen/OtModalKyoukaResult.h"

#include "data/TextLabel.h"
#include "data/rules/OtomoUtility.h"
#include "data/user/UserOtomo.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/RawImage.h"
#include "texts/OtomoMenu.h"
#include "ui/thumbnails/OtomoStar.h"

namespace MrlApp::Scenes::Otomo {

using namespace TextLabel;
using Explore::Below;

REGISTER_COMPONENT(OtModalKyoukaResult);

// Both statics must be set before AddScene, which is handed no result. The next Create replaces
// them.
void OtModalKyoukaResult::Create(const Ref<Parts::OtomoSub::StrengthenResult>& newData,
                                 const Callback<void(bool)>& actionEnd) {
    _newData = newData;
    _actionEnd = actionEnd;
    AddScene<OtModalKyoukaResult>();
}

void OtModalKyoukaResult::SetOtomoDetail() {
    if (!_newData) return;
    const auto entries = _newData->Items();
    // Without entries no text is set and _isMaxLv stays false.
    if (entries.empty()) return;
    // The first entry holds the companion as it was and the last as it became; a single entry
    // would give equal figures on both sides.
    const auto before = entries.front()->userOtomo;
    const auto after = entries.back()->userOtomo;
    const int grade = ToInt(_newData->successType);
    // The names count from 1 and the grades from 0: grade 1 shows IMG_success2 and hides the other
    // two.
    for (int i = 0; i < 3; ++i) SetActiveObject(fmt::format("IMG_success{}", i + 1), i == grade, CanvasName);

    SetTextMesh("TX_otomo_name", Platform::TextLayout::Literal(after->Name()), CanvasName);
    SetThumnailImage(GetRawImageComponent("RIMG_otomo", CanvasName), after);
    const std::string lv = GetGameText(OTOMOMENU_STATUS_LV);
    SetTextMesh("TX_before", ReplaceTextNum(lv, before->lv), "level_before_after");
    SetTextMesh("TX_after", ReplaceTextNum(lv, after->lv), "level_before_after");
    const std::pair<const char*, std::pair<int, int>> rows[] = {{"maxhp", {before->vitMax, after->vitMax}},
                                                                {"attack", {before->atkCur, after->atkCur}},
                                                                {"defense", {before->defCur, after->defCur}},
                                                                {"speed", {before->spdCur, after->spdCur}}};
    for (const auto& [row, values] : rows) {
        SetTextMesh("TX_Num_before", values.first, Below(GetGameObject(row, "status_before_after")));
        SetTextMesh("TX_Num_after", values.second, Below(GetGameObject(row, "status_before_after")));
    }
    SetTextMesh("TX_expNum_plus", ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_PLUS), _newData->getExp),
                "level_before_after");

    int lvExp = 0;
    int nextLvExp = 0;
    OtomoUtility::GetLevelExp(after, lvExp, nextLvExp);
    // At the top there is no next level to count towards, so the remaining experience is left
    // blank.
    _isMaxLv = after->lv >= after->LvMax();
    SetTextMesh("TX_expNum",
                _isMaxLv ? std::string() : ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_ATO), nextLvExp - after->exp),
                "level_before_after");
    SetGauge("EXP_gauge", static_cast<float>(after->exp - lvExp), static_cast<float>(std::max(nextLvExp - lvExp, 1)),
             Below("level_before_after"));
    if (const auto stars = GetPart<Parts::OtomoStar>("otomo_star", CanvasName))
        stars->setStar(after->MItem ? after->MItem->baseRank : 0, after->rank);
    SetActiveObject("otomo_star", true, CanvasName);
}

}  // namespace MrlApp::Scenes::Otomo
