/*
 * Fills the dialog that shows which service the account is linked to, and the one that reports a
 * new link. Both ask for their own removal before they call back, and either may be opened without
 * a callback.
 */
#include "title/account/ModalDatalinkage.h"

#include "actions/VersionActions.h"
#include "common/Localize.h"
#include "platform/ui/Text.h"

namespace MrlApp::Scenes::Title {

REGISTER_COMPONENT(ModalDatalinkage);
REGISTER_COMPONENT(ModalDatalinkageResult);

namespace {

std::string GetDataLinkageText(AccountType type) {
    // An account type that DataLinkage does not accept gives an empty text instead of a lookup
    // with a wrong id.
    const int number = ToInt(type);
    return DataLinkage::isAvailableAccountType(number) ? TitleText(DataLinkage::getAccountTypeToTextId(number)) : "";
}

}  // namespace

Routine ModalDatalinkage::SetUp() {
    // Awaited ahead of the TitleText lookup in GetDataLinkageText.
    co_await BorrowTitleTexts(this);
    // A farm that an outside service brought to a new device has no nickname until its new game: the row would stand
    // empty.
    const std::string& name = GameManager::UpdateInfos->name;
    if (name.empty()) {
        Require<Text>("TX_name")->SetText(Localize("ニックネームはまだありません"));
    } else {
        // The nickname is the player's own text, so it takes SetPlainText where the fixed words
        // take SetText.
        Require<Text>("TX_name")->SetPlainText(name);
    }
    Require<Text>("TX_datalinkage")->SetText(GetDataLinkageText(GameManager::UpdateInfos->accountType));
    OnClick("BTN_ok", DecideSound, Bind(this, [this] {
                DeleteScene();
                _sceneArg->CloseCallback.CallIfSet(0);
            }));
}

Routine ModalDatalinkageResult::SetUp() {
    const Callback<> close = Bind(this, [this] {
        DeleteScene();
        _sceneArg->CloseCallback.CallIfSet();
    });
    OnClick("BTN_Close", CloseSound, close);
    OnClick("BTN_ok", DecideSound, close);
    return {};
}

}  // namespace MrlApp::Scenes::Title
