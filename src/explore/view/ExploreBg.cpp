#include "explore/view/ExploreBg.h"

namespace MrlApp::Scenes::Explore {

void ExploreBg::BgEv_Object::SetObject(const Handle<SceneObject>&) {}
void ExploreBg::BgEv_Object::SetDisplay(bool) {}
void ExploreBg::Otakara_Object::SetObject(const Handle<SceneObject>&) {}
void ExploreBg::Otakara_Object::SetDisplay(bool) {}
void ExploreBg::Otakara_Object::OtakaraOff() {}
void ExploreBg::Otakara_Object::SetBaseObjActive(bool) {}
void ExploreBg::Otakara_Object::SetBeforeObjActive(bool) {}
void ExploreBg::Otakara_Object::SetAfterObjActive(bool) {}
void ExploreBg::Otakara_Object::SetActiveObjectAll(bool) {}
void ExploreBg::Otakara_Object::AddLocalPosXAll(float) {}
void ExploreBg::Otakara_Object::ClearLocalPosXAll() {}
void ExploreBg::BlackOutFunc::StartBO() {}
void ExploreBg::BlackOutFunc::ReturnBO() {}
void ExploreBg::BlackOutFunc::UpdateBO() {}
Routine ExploreBg::SetExploreBg(Handle<ExploreEventManager>) { co_return; }
Routine ExploreBg::BgScroll(float, BgEventType) { co_return; }
void ExploreBg::StopBgScroll() {}
void ExploreBg::ExpBgFunc_SetFootMarK() {}
void ExploreBg::ExpBgFunc_ScrollFootMarK(float) {}
void ExploreBg::ExpBgFunc_StopFootMarK() {}
Routine ExploreBg::EventMarkOn() { co_return; }
void ExploreBg::ExpBgFunc_SetOtakara(bool, bool) {}
void ExploreBg::ExpBgFunc_ScrollOtakara(float) {}
void ExploreBg::ExpBgFunc_StopOtakara() {}
Routine ExploreBg::EventOtakaraOpen(Ref<Otakara_Object>) { co_return; }
void ExploreBg::ExpBgFunc_BattleOtakaraOpen() {}
void ExploreBg::ExpBgFunc_SetRaidOtakara() {}
void ExploreBg::ExpBgFunc_FadeOutOtakara() {}
void ExploreBg::ExpBgFunc_EvObjectOFf() {}
void ExploreBg::BgObjectOFF() {}
void ExploreBg::SetOtakaraThumnail(const Ref<DataTypeValue>&) {}
void ExploreBg::SetBlackOut(bool) {}
Handle<SceneObject> ExploreBg::GetBgObject_NewItemBase(bool) { return {}; }
Handle<SceneObject> ExploreBg::GetBaseBgObject() { return {}; }
void ExploreBg::Dispose() {}
std::string ExploreBg::GetSubBgName(const std::string&) { return {}; }
void ExploreBg::OnFrame() {}
Handle<SceneObject> ExploreBg::GreateBgObj(const Ref<Template>&, float, int) { return {}; }
Handle<SceneObject> ExploreBg::SetPrefabData(const Ref<Template>&) { return {}; }
void ExploreBg::SetSortingGroup(const Handle<SceneObject>&, int) {}
void ExploreBg::ChangeSprite(const Handle<SceneObject>&, const Ref<Sprite>&, const char*) {}
Routine ExploreBg::OtakaraFadeOut(Ref<Otakara_Object>, bool, int) { co_return; }
void ExploreBg::_Rotate(std::vector<Handle<SceneObject>>&, int) {}

}  // namespace MrlApp::Scenes::Explore
