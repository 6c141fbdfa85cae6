#pragma once

#include "common/Prelude.h"
#include "data/user/UserExterior.h"
#include "ui/IReturnListData.h"

namespace MrlApp::Scenes::PiyoHouse {

// The chicks' house, which stores decorations.
class ModalPiyoHouse {
public:
    NAMED_MEMBER_ENUM(ResultType, int, Close, Put);

    static void Create(const Callback<void(bool)>& actionHome);
};

struct PiyoHouseArgument : IReturnListData {
    int GetPage() const override { return _page; }
    void SetData(int page) { _page = page; }

    ModalPiyoHouse::ResultType Result = ModalPiyoHouse::ResultType::Close;
    // What is to be put on the farm.
    Ref<UserExteriorItem> ResultData;

private:
    int _page = 0;
};

}  // namespace MrlApp::Scenes::PiyoHouse
