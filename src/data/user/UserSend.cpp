#include "data/user/UserSend.h"

namespace MrlApp::Types {

void UserSend::Add(const Ref<UserSendData>& userSendData) {
    SendData.push_back(userSendData);
    IsRequested = false;
    SetModify();
}

void UserSend::Clear() {
    SendData.clear();
    IsRequested = IsOmakase = IsVisitorsGet = false;
    OmakaseSubAp = OmakaseSubApAll = OmakaseSubApCut = 0;
    SetModify();
}

std::string UserSend::GetRequestParameter() const { return ToJson(*this); }

}  // namespace MrlApp::Types
