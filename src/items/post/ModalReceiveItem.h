#pragma once

#include "core/scenes/SceneModal.h"
#include "core/sound/MrlSound.h"
#include "data/IItemDataData.h"

namespace MrlApp::Types {
struct TextList;
}

namespace MrlApp::Scenes::Post {

struct ModalReceiveItemArgument;

// Lists post entries by name and count, merged by kind: to ask before a receive, or to show what came.
class ModalReceiveItem : public SceneModal {
public:
    NAMED_MEMBER_ENUM(DispType, int, Confirmation, Result);

    // One line.
    struct ItemData {
        // Money and the like merge whatever their ids; items and costumes only with their own kind.
        bool IsSame(DataType type, int id) const;
        void AddQuantity(int quantitiy) { Quantity += quantitiy; }

        DataType Type{};
        int Id = 0;
        std::string Name;
        int Quantity = 0;
    };

    static constexpr auto AssetBundleName = "downloads/post/scenes/modal_receive_ui_03.ab";
    static constexpr auto SceneNameSmall = "modal_receive_ui_03a";
    static constexpr auto SceneNameLarge = "modal_receive_ui_03b";
    static constexpr auto CanvasName = "CV_modal_receiveUI_03";
    static constexpr int SmallItemMax = 4;
    static constexpr int LargeItemMax = 10;

    static void CreateConfirmation(const std::vector<Ref<IItemDataData>>& datas,
                                   const Callback<void(bool)>& actionSelect, const Ref<TextList>& textList);
    static void CreateConfirmation(const Ref<IItemDataData>& data, const Callback<void(bool)>& actionSelect,
                                   const Ref<TextList>& textList);
    static void CreateResult(const Ref<IItemDataData>& data, const Ref<TextList>& textList,
                             const SceneArgument::Handler& actionEnd);
    static void CreateResult(const std::vector<Ref<IItemDataData>>& datas, const Ref<TextList>& textList,
                             const SceneArgument::Handler& actionEnd);

    // In the order of first appearance.
    static std::vector<ItemData> _MakeDataList(const std::vector<Ref<IItemDataData>>& orgList);
    // The number of lines, which chooses the layout.
    static int _GetDataNum(const std::vector<Ref<IItemDataData>>& datas) { return CountOf(_MakeDataList(datas)); }

private:
    static void _Add(Ref<ModalReceiveItemArgument> argument);
    Routine OnStart(Ref<SceneArgument> args) override;
    void _Answer(std::optional<bool> answer, MrlSE sound);

    Ref<ModalReceiveItemArgument> _argument;
};

struct ModalReceiveItemArgument : SceneArgument {
    ModalReceiveItem::DispType DispType = ModalReceiveItem::DispType::Result;
    std::vector<Ref<IItemDataData>> Datas;
    std::string SceneName;
    Callback<void(bool)> ActionSelect;
    Ref<TextList> TextList;
};

}  // namespace MrlApp::Scenes::Post
