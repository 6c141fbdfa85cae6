#pragma once

#include "common/Prelude.h"
#include "objects/HObjectAvatar.h"

namespace MrlApp::Parts {

NAMED_ENUM(ClosetType, std::uint8_t, Costume, PartOfAccessory, WholeOfAccessory, AttachmentAccessory);
NAMED_ENUM(AvatarPartsType, std::uint8_t, All, Body, Eye, Hair, Clothes, Goods);

// The parts of one avatar.
class HObjectAvatar::LoadConfig : public Object {
public:
    // One drawn part of a costume.
    struct Setting : Object {
        // Shared by the parts of one costume.
        int idx = 0;
        // The folder of its bundle: the costume's type less 1, or 9 for the common part.
        int type = 0;
        // The closet id; 0 for what is not owned.
        int uid = 0;
        int costumeId = 0;
        int colorNo = 0;
        ClosetType closetType = ClosetType::Costume;
        // Names the costume's colour variant.
        std::string resouceId;
        // Names this part's bundle and template.
        std::string colorId;
        // A higher one draws in front.
        int priority = 0;
        FIELDS(idx, type, uid, costumeId, colorNo, closetType, resouceId, colorId, priority);

        // The avatar's working state, which DeepCopy leaves out.
        Ref<SpineObject> Sp;
        bool isNoSpine = false;
        bool isDispOff = false;

        AvatarPartsType PartsType() const { return static_cast<AvatarPartsType>(type + 1); }
    };
    using SettingList = std::vector<Ref<Setting>>;

    // The default outfit; or else empty, without even the common part.
    explicit LoadConfig(bool isDefault);
    LoadConfig(const Ref<UserCostumes>& costumes, bool isExcludeAccessory);
    // With copies of the settings.
    LoadConfig(const LoadConfig& copy);

    const SettingList& Settings() const { return _settings; }
    // NextIdx goes on after the largest among them.
    void SetSettings(SettingList settings);
    int NextIdx() { return _idx++; }

    // A setting for each part of the costume in that colour; none if the master lacks either.
    void AddSetting(int idx, int costumeId, int colorNo, int uid, int closetType);
    void AddSetting(const Ref<Setting>& setting) { _settings.push_back(setting); }
    void RemoveSetting(const Ref<Setting>& setting) { RemoveSettings({setting}); }
    void RemoveSettings(SettingList settings);
    void InsertCommonSetting();

    // Decides which parts are hidden, then sorts them into drawing order.
    void Normalization();
    // The first half alone. An accessory hides the costumes of its type, and later accessories unless they are goods.
    void UpdateHiddenParts();

    // The owned costumes among the parts.
    std::vector<Ref<UserCostume>> ExportCostumes() const;
    // 0 when the costume has no such variant.
    static int ColorIdToColorNo(int costumeId, const std::string& resouceId);

private:
    SettingList _settings;
    int _idx = 0;
};

}  // namespace MrlApp::Parts
