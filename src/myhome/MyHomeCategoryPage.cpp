/*
 * Carries the steps shared by the pages of a tab, switching marker, content and active flag, while
 * a derived class supplies OnPage and OffPage.
 */
#include "myhome/MyHomeCategoryPage.h"

#include "myhome/Conf.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace MrlApp::Scenes::MyHome {

MyHomeCategoryPage::MyHomeCategoryPage(const Handle<ContentBase>& owner, int tabNo)
    : TabOn(owner->Find(fmt::format(Conf::ContentBtnTabOn, tabNo))),
      TabOff(owner->Find(fmt::format(Conf::ContentBtnTabOff, tabNo))),
      _owner(owner) {}

Routine MyHomeCategoryPage::On() {
    // Lives until the routine ends, so it also covers the wait for OnPage and the early return.
    const ContentBase::BusyBlock block(_owner);
    // Awaited before the content is shown, so OnPage can still set Content and the counts used
    // below.
    co_await OnPage();
    IsActive = true;
    if (Content) Content->SetActive(true);
    // _TabInNumDisp uses TabOn unchecked, so this test must stay ahead of it.
    if (!TabOn) co_return;
    if (tabInMax > 0) _TabInNumDisp();
    TabOn->SetActive(true);
}

void MyHomeCategoryPage::Off() {
    OffPage();
    IsActive = false;
    if (Content) Content->SetActive(false);
    if (TabOn) TabOn->SetActive(false);
}

void MyHomeCategoryPage::RegistTabClick(ClickEvents::PressRoutine onClick) {
    if (TabOff)
        ParentScene().ClickEvents()->AddClick(Conf::BtnLayer1, TabOff->GetComponent<Image>(), std::move(onClick), {},
                                              {}, Conf::SelectSound);
}

void MyHomeCategoryPage::_TabInNumDisp() {
    TabOn->Require<Text>("TX_num_limit")->SetText(fmt::format("{}/{}", tabInNum, tabInMax));
}

}  // namespace MrlApp::Scenes::MyHome
