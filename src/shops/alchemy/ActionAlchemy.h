#pragma once

#include "api/MirrelActionMany.h"
#include "common/Prelude.h"
#include "shops/alchemy/AlchemyRecords.h"

namespace MrlApp::Types {
struct UserProfile;
}  // namespace MrlApp::Types

namespace MrlApp::Types::Response {
struct ResponseUserProfile;
}  // namespace MrlApp::Types::Response

namespace MrlApp::Parts {

namespace AlchemySub {

// The results of the family, of the top step, and of the draw, which carries the refreshed shops too.
class FamilyResult : public MirrelActionResult {};

class TopResult : public FamilyResult {
public:
    Alchemy::AlchemyIcon Icon{};
    int RP = 0;
    std::vector<Ref<Alchemy::Shop>> Shops;
    std::vector<Ref<Alchemy::RPEvent>> Events;
};

class LotteryResult : public TopResult {
public:
    std::vector<Ref<Alchemy::PrizeLottery>> Lotteries;
    std::vector<Ref<DataTypeValue>> Rewards;
};

}  // namespace AlchemySub

// The alchemy family: the top fetch of every open shop, and the draw. One belongs to the top screen for its life.
class ActionAlchemy : public MirrelActionMany {
public:
    using ActionResult = AlchemySub::FamilyResult;

    explicit ActionAlchemy(Ref<UserProfile> user) : _user(std::move(user)) {}

    void Top();
    // `num` is 1 for prices in jewels, tickets or an item, and the price's count otherwise.
    void Lottery(int gachaPriceId, int num);

    // Never null: a failed run gives a record with only its code and message.
    static Ref<AlchemySub::TopResult> GetTopResult(const Ref<MirrelOperation>& operation);
    static Ref<AlchemySub::LotteryResult> GetLotteryResult(const Ref<MirrelOperation>& operation);

    static void UpdateProfile(const Ref<Response::ResponseUserProfile>& profile);

protected:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;

private:
    Ref<UserProfile> _user;
};

namespace AlchemySub {

class ActionAlchemySubTop : public MirrelActionMany::SubAction {
public:
    using Result = TopResult;

    Routine UpdateAction(Ref<MirrelOperation> operation) override;
};

class ActionAlchemySubLottery : public MirrelActionMany::SubAction {
public:
    using Result = LotteryResult;

    ActionAlchemySubLottery(int gachaPriceId, int num) : _gachaPriceId(gachaPriceId), _num(num) {}

    Routine UpdateAction(Ref<MirrelOperation> operation) override;
    // The form field "option": the price id, then the count, without spaces.
    std::string RequestData() const;

private:
    int _gachaPriceId;
    int _num;
};

}  // namespace AlchemySub

}  // namespace MrlApp::Parts
