#include "explore/scene/ExploreMenu.h"

namespace MrlApp::Scenes::Explore {
struct ExploreMenu::ExpMenuObject : Object {};
}

namespace MrlApp::Scenes::Explore {

Routine ExploreMenu::CreateMenu(Handle<ExploreEventManager>) { co_return; }
Handle<ExploreMenu> ExploreMenu::GetExploreMenu() { return {}; }
void ExploreMenu::MenuUpdateEnd() {}
void ExploreMenu::MenuRestart() {}
void ExploreMenu::ExploreMenuStop() {}
void ExploreMenu::Dispose() {}
void ExploreMenu::OpenBtnMenu(int, bool, bool) {}
void ExploreMenu::CloseNowBtnMenu() {}
void ExploreMenu::SetBtnAnim(int, bool, bool) {}
bool ExploreMenu::CheckBattleCommandInputNow() const { return false; }
bool ExploreMenu::CheckBtnActive() const { return false; }
bool ExploreMenu::CheckAutoModeNG(bool) const { return false; }
void ExploreMenu::SetOmakaseBtn(bool) {}
void ExploreMenu::StartOmakaseBtn(bool, bool) {}
void ExploreMenu::EndOmakaseBtn() {}
bool ExploreMenu::CheckAutoOmakaseOn() { return false; }
void ExploreMenu::SetExporeStartOmakase() {}
void ExploreMenu::SetExporeStartOmakase_Battle() {}
void ExploreMenu::BtnFuncOmakaseEnd() {}
void ExploreMenu::SetDisplayOmakaseBtn(bool) {}
void ExploreMenu::StartAutoBtn(int, bool) {}
void ExploreMenu::AutoBtnOff() {}
void ExploreMenu::EndAutoBtn() {}
void ExploreMenu::SetAutoBtn() {}
void ExploreMenu::SetEventMessage(const std::string&, bool, float) {}
Routine ExploreMenu::WaitEndEventMessage() { co_return; }
void ExploreMenu::InitEventMessage() {}
void ExploreMenu::SetCaptureMessage() {}
void ExploreMenu::InitEventGauge(int) {}
void ExploreMenu::SetEventGauge() {}
void ExploreMenu::EventGaugePuls() {}
void ExploreMenu::ClearEventGauge() {}
void ExploreMenu::InitCheckPointInfo() {}
void ExploreMenu::SetTextAreaInfo() {}
Routine ExploreMenu::ChangeIslandIcon() { co_return; }
void ExploreMenu::SetOtakaraIcon() {}
void ExploreMenu::UpdateOtakaraIcon() {}
void ExploreMenu::SetOtakaraCount(int) {}
void ExploreMenu::InitPartyInfo() {}
void ExploreMenu::UpdatePartyInfo() {}
void ExploreMenu::OtomoIconOff() {}
void ExploreMenu::EnemyInconOff() {}
void ExploreMenu::CharIconOff() {}
void ExploreMenu::SetBattleTurn(int) {}
void ExploreMenu::SetOenTurnText() {}
void ExploreMenu::OenTurnDsp(bool) {}
void ExploreMenu::DisPlayOenTurn(bool) {}
bool ExploreMenu::CheckBattleNow() const { return false; }
void ExploreMenu::UpdateUseItemThumnail(const Ref<UserFarmItem>&, int) {}
void ExploreMenu::UseItemThumnailOFF() {}
bool ExploreMenu::ItemUseOn() { return false; }
bool ExploreMenu::ItemUseOff() { return false; }
void ExploreMenu::ClearModeOn() {}
Routine ExploreMenu::OnStart(Ref<SceneArgument>) { co_return; }
void ExploreMenu::OnFrame() {}

}  // namespace MrlApp::Scenes::Explore

namespace MrlApp::Scenes::Explore {
const Ref<ExploreMenu::ExploreMenuSystem>& ExploreMenu::MenuSystem() const {
    if (!_expMenuSystem) _expMenuSystem = Make<ExploreMenuSystem>();
    return _expMenuSystem;
}
const Ref<ExploreMenu::ExploreAreaData>& ExploreMenu::MenuAreaData() const {
    if (!_expMenuAreaData) _expMenuAreaData = Make<ExploreAreaData>();
    return _expMenuAreaData;
}
const Ref<ExploreMenu::ExploreMessageWindow>& ExploreMenu::MenuMessage() const {
    if (!_expMenuMessage) _expMenuMessage = Make<ExploreMessageWindow>();
    return _expMenuMessage;
}
}  // namespace MrlApp::Scenes::Explore
