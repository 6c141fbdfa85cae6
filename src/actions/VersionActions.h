#pragma once

#include "api/MirrelActionBase.h"
#include "common/Prelude.h"
#include "data/DataLinkage.h"

namespace MrlApp::Parts {

// What the player has accepted.
NAMED_ENUM(VersionAgreeType, int, Unknown, TermsOfService, PrivacyPolicy, Both, Reset);

// What the title must know before a login.
struct UpdateInfos : Object {
    bool isRegist = false;
    bool isUpdateApp = false;
    bool isUpdateData = false;
    bool isMaintenance = false;
    std::string maintenanceText;
    int maintenanceEndTime = 0;
    bool isTempUser = false;
    bool isUpdateTermsOfService = false;
    bool isUpdatePrivacyPolicy = false;
    std::string versionOfTermsOfService;
    std::string versionOfPrivacyPolicy;
    std::string urlTermsOfService;
    std::string urlOfficial;
    std::string urlPrivacyPolicy;
    std::string urlCopyright;
    std::string urlSpecifiedCommercialTransactions;
    std::string urlPaymentServicesAct;
    std::string urlInfomation;
    std::string urlContact;
    std::string urlRegist;
    std::string urlFacebook;
    std::string urlTwitter;
    std::string urlGoogle;
    std::string urlYahoo;
    std::string urlLine;
    std::string urlSiwa;
    std::string urlStore;
    std::string pathTitleImage;
    std::string name;
    AccountType accountType{};
};

// Leaves its answer with the game manager, too.
class ActionVersionCheck : public MirrelActionBase {
public:
    Ref<UpdateInfos> updateInfos = Make<UpdateInfos>();

protected:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
    void SetResponseCheck(const Response::ResponseCheck& reply);
};

// The version check as the title runs it.
class ActionCheck : public ActionVersionCheck {};

// Sends the player's consent, and gets the answer of the version check again.
class ActionVersionAgree : public ActionVersionCheck {
public:
    explicit ActionVersionAgree(VersionAgreeType agree) : versionAgreeType(agree) {}

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;

    VersionAgreeType versionAgreeType;
};

}  // namespace MrlApp::Parts
