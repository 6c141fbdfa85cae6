/*
 * Collects changes for upload and turns them into JSON. Each method that alters the log also marks
 * it as modified, so that it gets saved.
 */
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

void UserSend::PutBack(const UserSend& taken) {
    // Inserted at the front to keep the order of events: taken A, B and logged C give A, B, C.
    SendData.insert(SendData.begin(), taken.SendData.begin(), taken.SendData.end());
    IsRequested = false;
    IsOmakase |= taken.IsOmakase;
    IsVisitorsGet |= taken.IsVisitorsGet;
    OmakaseSubAp += taken.OmakaseSubAp;
    OmakaseSubApAll += taken.OmakaseSubApAll;
    OmakaseSubApCut += taken.OmakaseSubApCut;
    SetModify();
}

std::string UserSend::GetRequestParameter() const { return ToJson(*this); }

}  // namespace MrlApp::Types
