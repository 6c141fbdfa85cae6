#pragma once

#include "common/Prelude.h"
#include "data/user/SaveDataBase.h"

namespace MrlApp::Types {

// The settings of this device. Whoever changes one calls SetModify.
struct UserOption : SaveDataBase {
    NAMED_MEMBER_ENUM(SortType, int, Warehouse, Post, Quest, QuestDialy, Store, StoreSale, Shop, Present, Accessories,
                      PiyoHouse, Progress, KunrenKyouka, KunrenKakusei, KunrenSkill, KyoukaScene, KakuseiSozai,
                      SkillScene, HenseiList, HenseiRaidList, OtomoList, OtomoAzukari);
    NAMED_MEMBER_ENUM(FilterType, int, Warehouse);

    // The order last chosen in one list.
    struct Sort : Object {
        std::int16_t type = 0;
        std::int16_t index = 0;
        FIELDS(type, index);

        Sort() = default;
        Sort(SortType sortType, int index)
            : type(static_cast<std::int16_t>(sortType)), index(static_cast<std::int16_t>(index)) {}

        bool IsValid() const { return index >= 0; }
    };

    // 31 switches. The top bit says that no choice has been made.
    struct Filter : Object {
        int flag = 0;
        FIELDS(flag);

        explicit Filter(int flgOnOff = 0) : flag(flgOnOff) {}

        int Flag() const { return flag & INT32_MAX; }
        bool IsValid() const { return flag >= 0; }
        bool IsOn(int index) const;
        void SetOn(int index, bool isOn);
        void Clear() { flag = 0; }
    };

    // The filters of one list, by position. A missing one reads as 0 and ignores changes.
    struct FilterGroup : Object {
        std::int16_t type = 0;
        std::vector<Ref<Filter>> filters;
        FIELDS(type, filters);

        explicit FilterGroup(FilterType filterType = {}) : type(static_cast<std::int16_t>(filterType)) {}
        FilterGroup(const FilterGroup& org);

        bool IsValid() const { return !filters.empty(); }
        void AddFilter(int defalutFlg) { filters.push_back(Make<Filter>(defalutFlg)); }
        Ref<Filter> GetFilter(int position) const;
        bool IsEqualFlag(int position, int flg) const { return GetFilterFlag(position) == flg; }
        int GetFilterFlag(int position) const;
        void SetFilterFlag(int position, int flag);
        bool IsOn(int position, int idx) const;
        void SetOn(int position, int idx, bool isOn);
    };

    // A guild's invitation to one player of this device, which that player has seen in the invitation list.
    struct SeenInvitation : Object {
        std::string memberId;
        int guildId = 0;
        FIELDS(memberId, guildId);
    };

    // A guild that one player of this device has applied to, until she has heard its answer.
    struct Application : Object {
        std::string memberId;
        int guildId = 0;
        std::string name;
        FIELDS(memberId, guildId, name);
    };

    static constexpr std::uint8_t FarmAnimTypeOn = 0, FarmAnimTypeWalkOff = 1, FarmAnimTypeOff = 2;

    float bgmVolume = 0;
    float seVolume = 0;
    std::vector<Ref<Sort>> uiSorts;
    std::vector<Ref<FilterGroup>> uiFilters;
    bool isDispHpbar = true;
    bool isApNotification = true;
    bool isEpNotification = true;
    bool isBpNotification = true;
    bool isNewsNotification = true;
    std::string urlInfomation;
    std::uint8_t farmAnimeType = FarmAnimTypeOn;
    // Auto-watering also harvests.
    bool isOmaMizuCrop = false;
    // The auto-play of explores.
    bool isOmaTanOn = false;
    bool isOmaTanSpeed = true;
    bool isOmaTanBossStop = true;
    bool isOmaTanPinchStop = true;
    // When the information notice was last due; -1 while "hide for today" is off.
    int infoHideTodayTime = 0;
    // The guild invitations already seen: their New marks stay away after a restart too.
    std::vector<Ref<SeenInvitation>> seenInvitations;
    // The applications whose answer is still to be told: kept so that one given while the game was shut is told too.
    std::vector<Ref<Application>> applications;
    FIELDS_AFTER(SaveDataBase, bgmVolume, seVolume, uiSorts, uiFilters, isDispHpbar, isApNotification, isEpNotification,
                 isBpNotification, isNewsNotification, urlInfomation, farmAnimeType, isOmaMizuCrop, isOmaTanOn,
                 isOmaTanSpeed, isOmaTanBossStop, isOmaTanPinchStop, infoHideTodayTime, seenInvitations, applications);

    float BgmVolume() const { return bgmVolume; }
    void SetBgmVolume(float volume) { bgmVolume = Clamp01(volume); }
    float SeVolume() const { return seVolume; }
    void SetSeVolume(float volume) { seVolume = Clamp01(volume); }

    // Both add the entry on first use.
    Ref<Sort> GetSort(SortType sortType);
    Ref<FilterGroup> GetFilter(FilterType filterType);

    // Whether the notice was already shown today. Asking counts as showing it.
    bool IsHideTodayTime();
};

}  // namespace MrlApp::Types
