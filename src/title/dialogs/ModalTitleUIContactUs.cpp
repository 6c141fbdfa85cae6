/*
 * Opens the contact page in a browser, with a query built from the ticked boxes. The contact
 * button closes the dialog whether or not the browser opened, and the other two buttons only close
 * it.
 */
#include "title/dialogs/ModalTitleUIContactUs.h"

#include "actions/VersionActions.h"
#include "common/Localize.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/GameType.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "data/user/UserVersion.h"
#include "platform/device/Device.h"
#include "platform/device/SystemInfo.h"
#include "platform/net/WebForm.h"
#include "platform/ui/Toggle.h"

namespace MrlApp::Scenes::Title {

REGISTER_COMPONENT(ModalTitleUIContactUs);

Routine ModalTitleUIContactUs::SetUp() {
    CloseOnClick("BTN_Close");
    CloseOnClick("BTN_cancel");
    // The contact address must not have a query of its own, since the question mark is added here.
    OnClick("BTN_contact", DecideSound, Bind(this, [this] {
                // With no browser the contact page cannot open: said over the support menu, where it was silent.
                if (!Device::OpenUrl(GameManager::UpdateInfos->urlContact + "?" + _Query()))
                    Parts::UI::UICommonMessage::Create(Localize("ブラウザを開けませんでした。"), {}, SortingOrder);
                DeleteScene();
            }));
    return {};
}

// The boxes are read at the moment of the tap. One that is off leaves its field out instead of
// sending it empty.
std::string ModalTitleUIContactUs::_Query() const {
    const auto isTicked = [this](const char* name) { return Require<Toggle>(name)->IsOn(); };
    WebForm query;
    if (isTicked("TG_checkBox1")) query.AddField("id", GameManager::UserData->Profile->publicSearchKey);
    if (isTicked("TG_checkBox2")) query.AddField("appver", GameType::AppVersion());
    // Added whatever the boxes say, so the query has a field even with all four off.
    query.AddField("dataver", GameManager::UserData->Version->DataVersion());
    if (isTicked("TG_checkBox3")) query.AddField("tm", SystemInfo::DeviceModel());
    // One box stands for two fields, the system and its API level.
    if (isTicked("TG_checkBox4")) {
        query.AddField("os", SystemInfo::OperatingSystem());
        query.AddField("osv", SystemInfo::ApiLevel());
    }
    return query.Encode();
}

}  // namespace MrlApp::Scenes::Title
