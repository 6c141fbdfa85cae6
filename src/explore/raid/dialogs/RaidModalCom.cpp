/*
 * Draws the boss window from one boss record and keeps its escape countdown running.
 * SetBossInfoWindow fills the parts and remembers the escape time; OnFrame then rewrites the
 * countdown from that remembered value without needing the record again. The static helpers hold
 * no state, so dialogs outside this class, such as the battle log, can use them too.
 */
#include "explore/raid/dialogs/RaidModalCom.h"

#include "common/Localize.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/master/FarmItemResource.h"
#include "data/rules/Utility.h"
#include "data/user/UserRaidboss.h"
#include "platform/ui/Button.h"

namespace MrlApp::Scenes::Explore {

// The boss and its master record must both be present, as they are read without a check. It may be
// called again to redraw the window.
bool RaidModalCom::SetBossInfoWindow(const Ref<UserRaidboss>& raidBoss) {
    const RaidBoss& master = *raidBoss->MstRaidboss;
    SetTextMesh(TextNameBossName, raidBoss->Name());
    SetTextMesh(TextNameLv, ReplaceTextNum("Lv.#num#", raidBoss->raidBossLv));
    const Handle<SceneObject> top = GetGameObject(PartsTop);
    SetTextMesh(TextNameAtkNum, ReplaceTextNumMax("#num#/#max#", raidBoss->EntryNum(), raidBoss->EntryMaxNum()),
                PartsJoinNum, top);
    SetTextMesh(TextNameTime, GetCountDownTimeString(raidBoss->escapeTime, false, 3, true));
    // A beaten boss escapes no more, so its countdown would only mislead. Its row keeps its place, and the HP
    // its own.
    if (const Handle<SceneObject> escape = top ? top->Find(PartsEscapeTime) : nullptr) {
        for (const auto& part : escape->Children()) part->SetActive(raidBoss->VitCur() > 0);
    }
    // Kept for OnFrame. Noting the current time as already shown spares the next frame from
    // writing the same text again.
    _escapeTime = raidBoss->escapeTime;
    _shownNow = Utility::NowUT();
    // Grouped, as every other large figure the player reads: "HP 15,000/15,000".
    SetTextMesh(TextNameHp, Strings::Replace(ReplaceTextNum("HP #num#/#max#", Format::Grouped(raidBoss->VitCur())),
                                             "#max#", Format::Grouped(raidBoss->VitMax())));
    SetGauge(PartsNameHpBar, raidBoss->VitCur(), raidBoss->VitMax());

    const Handle<SceneObject> hpBar = GetGameObject(PartsNameHpBar, top);
    const bool hasWeak = UpdateWeakMark(master, raidBoss, hpBar, pointNameList, markNameList, "line");
    if (const Ref<FarmItemResource> resource = Utility::GetItemResourceData(master.resourceId)) {
        SetThumnailImage(resource->thumbnail, PartsNameImg);
    }
    if (!hasWeak) {
        if (const auto detail = GetPart<Button>(BtnNameDetail, top)) detail->SetInteractable(false);
    }
    // The grey cover over a detail button that has nothing to open says why, once bound however often the window
    // is drawn.
    SetPartsOn(!hasWeak, BtnNameDetailOff, top);
    // The exchange is reached only when there is no weak point. It returns the old flag and sets
    // it in one step, so the first such call goes on to bind the button and later ones stop here.
    if (!hasWeak && !std::exchange(_isDetailOffBound, true) && top && top->Find(BtnNameDetailOff)) {
        SetPushButon(BtnNameDetailOff, Bind(this, &RaidModalCom::_TellNoWeakPoint), Below(PartsTop));
    }
    if (const Handle<SceneObject> types = GetGameObject(PartsRBTypeTop)) SetTypeIcons(types, master.displayIcons);
    return hasWeak;
}

void RaidModalCom::_TellNoWeakPoint() {
    GameManager::PlaySE(MrlSE::se0003);
    Parts::UI::UICommonMessage::Create(Localize("このレイドボスには弱点がありません"), {}, GetNextSortOrder());
}

// Until a window has been drawn the escape time is 0 and nothing happens. After that the text is
// rebuilt only when NowUT has changed, not on every frame.
void RaidModalCom::OnFrame() {
    if (_escapeTime == 0) return;
    const std::int64_t now = Utility::NowUT();
    if (now == std::exchange(_shownNow, now)) return;
    SetTextMesh(TextNameTime, GetCountDownTimeString(_escapeTime, false, 3, true));
}

void RaidModalCom::SetPartsOn(bool isOn, std::string_view partsName, const Handle<SceneObject>& parent) {
    if (!parent) return;
    if (const Handle<SceneObject> child = parent->Find(partsName)) child->SetActive(isOn);
}

// All icons go off first so that none stays on from an earlier boss. The numbers count from 1: {1,
// 3} shows icon_raidboss_rare and icon_raidboss_water, while 0 or 6 is skipped.
void RaidModalCom::SetTypeIcons(const Handle<SceneObject>& parent, const std::vector<std::int16_t>& displayIcons) {
    for (const std::string_view icon : PartsRBTypeList) SetPartsOn(false, icon, parent);
    for (const int number : displayIcons) {
        if (number >= 1 && number <= CountOf(PartsRBTypeList)) SetPartsOn(true, PartsRBTypeList[number - 1], parent);
    }
}

}  // namespace MrlApp::Scenes::Explore
