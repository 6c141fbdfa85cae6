/*
 * Holds constants only: names of bundles, templates and child objects, and the measures of the
 * paged grids. The names are matched as text at run time, so renaming an object in a scene or
 * template means changing it here too, and the compiler will not notice a mismatch. PrefabNames is
 * indexed by the value of PrefabNo, so both must keep the same order. CommonItemThumbnail, the
 * last PrefabNo, has no entry, and looking it up with at() would throw.
 */
#pragma once

#include "common/Prelude.h"

// The names and measures that my home's code shares with its scenes and templates.
namespace MrlApp::Scenes::MyHome::Conf {

constexpr auto PrefabsAssetBundleName = "downloads/myhome/prefabs.ab";
// By PrefabNo. The common item card has a bundle of its own.
constexpr std::array PrefabNames{"myhome_change_item",
                                 "myhome_equipment_item",
                                 "myhome_equipment_item_blank",
                                 "myhome_equipment_item_icon",
                                 "myhome_equipment_item_icon_hazusu",
                                 "myhome_equipment_item_lock",
                                 "contents_cloth_komono_soutyakutyuu"};

constexpr int BtnLayer1 = 0;
constexpr int SelectSound = 2;

// ---- Tabs. The two formats take a page's number, from 1.
constexpr auto ContentAvatarName = "contents_avater";
// Two digits, padded with a zero: page 3 gives "contents/tab_on/tab03".
constexpr auto ContentBtnTabOn = "contents/tab_on/tab{:02}";
constexpr auto ContentBtnTabOff = "contents/tab_off/tab{:02}";

// ---- Paged lists
constexpr auto ScrollViewName = "Scroll View";
// A path from the same parent as ScrollViewName, so the two change together.
constexpr auto ScrollViewContentName = "Scroll View/Content";
constexpr auto ScrollViewGuideBtnLName = "BTN_Guide_L";
constexpr auto ScrollViewGuideBtnRName = "BTN_Guide_R";
constexpr auto ContentItemBGImageName = "itemBg";
constexpr auto ContentItemThumbnailName = "itemBg/RIMG_item";
constexpr auto ContentItemEquipName = "IMG_select_frame";

// ---- The avatar
constexpr auto AvatarCameraName = "Avatar_Camera";
constexpr float AvatarScale = 1.5f;
constexpr Vec2 AvatarOffsetPos{0, -100};
constexpr int AvatarDefaultBodyCostumeId = 1001;
constexpr int AvatarDefaultEyeCostumeId = 2001;
constexpr int AvatarDefaultHairCostumeId = 3002;
constexpr int AvatarDefaultClothesCostumeId = 4001;

// ---- The avatar tab
constexpr auto AvatarBtnAllStrip = "BTN_nugu";
constexpr auto AvatarBtnFlip = "BTN_hanten";
constexpr auto AvatarBtnRestore = "BTN_modosu";
constexpr auto AvatarContentSkinName = "contents_skin";
constexpr auto AvatarContentColorName = "contents_hair_eye";
constexpr auto AvatarContentOtherName = "contents_cloth_komono_soutyakutyuu";
constexpr auto AvatarContentColorTGNameFormat = "TG_color{:02}";
// Not padded, unlike the colour toggles: 3 gives "item3" here but "TG_color03" there.
constexpr auto AvatarContentEyeItemNameFormat = "item_list/item{}";

// Five cells of 146, each with a gap of 4, fill exactly 750. Width, spacing, cell size and column
// count therefore change together, or the columns drift from page to page.
constexpr float AvatarContentSVPageWidth = 750;
constexpr Vec2 AvatarContentSVPageSpacing{4, 2};
constexpr Vec2 AvatarContentSVPageCellSize{146, 148};
constexpr int AvatarContentSVPageHItemNum = 5;
constexpr int AvatarContentSVPageVItemNum = 3;
// Three rows of five, so 15 cells a page. Being derived, it follows a change of either count.
constexpr int AvatarContentSVPagePageItemNum = AvatarContentSVPageHItemNum * AvatarContentSVPageVItemNum;

// ---- The functions tab: ten cells a page, in five columns and two rows
constexpr float FunctionContentSVPageWidth = 1140;
constexpr float FunctionContentSVPageHeight = 0;
constexpr int FunctionContentSVPagePaddingLeft = 8;
constexpr int FunctionContentSVPagePaddingTop = 4;
// Five cells of 220, each with a gap of 8, fill exactly the page width of 1140.
constexpr int FunctionContentSVPageSpacingX = 8;
constexpr int FunctionContentSVPageSpacingY = 4;
constexpr int FunctionContentSVPageCellSizeX = 220;
constexpr int FunctionContentSVPageCellSizeY = 240;
constexpr int FunctionContentSVPageHItemNum = 5;
constexpr int FunctionContentSVPageVItemNum = 2;
constexpr int FunctionContentSVPagePageItemNum = FunctionContentSVPageHItemNum * FunctionContentSVPageVItemNum;

}  // namespace MrlApp::Scenes::MyHome::Conf
