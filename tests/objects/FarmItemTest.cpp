/*
 * Follows farm items, viewer items, sprites, effects and battle figures from load to deletion,
 * with the scene stepped frame by frame. A test defines master items, makes objects from them, and
 * reads alpha, depth, position, labels or the server's requests at chosen moments. Fades, icon
 * moves and deletions need frames to take effect, so the steps between an action and its check are
 * part of what is tested. A handle turns false when its object is gone, and that is how removal is
 * seen.
 */
#include "common/loader/LoaderMain.h"
#include "data/master/Enemy.h"
#include "data/master/Otomo.h"
#include "data/master/RaidBoss.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserRaidboss.h"
#include "objects/DrawnObjectTest.h"
#include "objects/HObjectEffect.h"
#include "objects/HObjectHpBar.h"
#include "objects/HObjectRaidBossItem.h"
#include "objects/HObjectSprite.h"
#include "objects/HObjectViewerItem.h"
#include "objects/drawing/SpineObject.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"

namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using FarmItemDrawingTest = DrawnObjectTest;
using EffectDrawingTest = DrawnObjectTest;
using BattleDrawingTest = DrawnObjectTest;

// As the farm does it: the collider first, then the drawing. The point is measured from the item.
bool Takes(const Handle<HObjectFarmItem>& item, Vec2 point) {
    // Contains gets the touch in world space, while IsHit gets the way from the touch back to the
    // item, hence the minus signs.
    return item->GetCollider()->Contains(item->GetPosition() + point) && item->IsHit(-point.x, -point.y);
}

// Three cows are asked for before the first is loaded, and a fourth when the load is over, yet the
// server may see one request. The template must then outlive the three and go with the last one.
TEST_F(FarmItemDrawingTest, LikeAnimalsShareOneDownloadAndEachHoldsAReference) {
    const auto cow = Define(Cow);
    const std::vector herd{Create(cow), Create(cow), Create(cow)};
    for (const auto& animal : herd) EXPECT_TRUE(Shown(animal)->DrawObject.As<SpineObject>()->IsHitMap());
    const auto late = Shown(Create(cow));
    EXPECT_THAT(server.TakeRequests(), ElementsAre("m99004.ab"));
    // The shadow has to lie where Create put the item.
    EXPECT_EQ(Vec2(late->GetShadowObject()->Position()), Vec2(100, 40));

    for (const auto& animal : herd) animal->Delete();
    Step(2);
    EXPECT_TRUE(IsHeld("m99004.prefab"));
    late->Delete();
    Step(2);
    EXPECT_FALSE(IsHeld("m99004.prefab"));
}

TEST_F(FarmItemDrawingTest, TouchesHitTheBodyAndMissTheCornersFlippedToo) {
    // Each is solid at `body`, and clear inside its box at the mirror image of that.
    const std::pair<int, Vec2> cases[]{{Signpost, {30, 68}}, {Cow, {-30, 74}}};
    // For the signpost, unflipped, the solid point is (30, 68) and the clear one (-30, 68);
    // flipped they change places. The clear point must lie within the collider, so that its miss
    // can come only from the drawing's own test.
    for (const auto& [resNo, body] : cases) {
        const auto item = Shown(Create(Define(resNo)));
        for (const bool isFlip : {false, true}) {
            SCOPED_TRACE(fmt::format("{} flipped {}", resNo, isFlip));
            item->Flip(isFlip);
            Step(2);
            const Vec2 solid(isFlip ? -body.x : body.x, body.y), clear(-solid.x, solid.y);
            EXPECT_TRUE(Takes(item, solid));
            EXPECT_TRUE(item->GetCollider()->Contains(item->GetPosition() + clear));
            EXPECT_FALSE(Takes(item, clear));
            // Far above the figure, at a height of 500, nothing may be hit even in the solid
            // column.
            EXPECT_FALSE(Takes(item, {solid.x, 500}));
        }
    }
}

TEST_F(FarmItemDrawingTest, IconsLineUpAndKeepTheirSizeUnderZoom) {
    const auto master = Define(Tree);
    // With this offset and the item flipped, the two icons that remain have their middle at x =
    // -10 and stand 36 apart, which gives -28 and 8, both at a height of 90.
    LookOf(master).Param.ofsIcon = {10, -90};
    const auto item = Shown(Create(master));
    for (const auto state : {StateIcon::Water, StateIcon::Egg, StateIcon::Harvest}) item->AddIcon(state);
    item->AddHp();
    // The handle to the egg is taken before the icon is deleted, to see later that the object
    // itself is gone and not just its place in the list. The harvest icon then moves up to index
    // 1.
    const auto removed = item->StateIcons().at(1);
    item->DelIcon(StateIcon::Egg);
    item->Flip(true);
    Step(40);
    EXPECT_FALSE(removed);
    EXPECT_EQ(item->StateIcons().at(0)->GetPosition(), Vec2(-28, 90));
    EXPECT_EQ(item->StateIcons().at(1)->GetPosition(), Vec2(8, 90));
    EXPECT_EQ(item->Require("HP_Bar")->LocalScale().x, 0.5f);

    const auto camera = GameManager::MainCamera();
    // A width divided by the camera's size is the share of the screen it takes, up to a constant
    // factor. At 2.5 times the size, an icon left at its old scale would look 2.5 times smaller,
    // so the scale has to grow with the camera.
    const auto widthOnScreen = [&](const char* name) {
        return item->Require<Renderer>(name)->WorldBounds().width / camera->orthographicSize;
    };
    const float icon = widthOnScreen("IS_water"), gauge = widthOnScreen("HP_Bar_frame");
    camera->orthographicSize *= 2.5f;
    item->UpdateCameraScale();
    EXPECT_NEAR(widthOnScreen("IS_water"), icon, 1e-4);
    EXPECT_NEAR(widthOnScreen("HP_Bar_frame"), gauge, 1e-4);

    // Water and Harvest are on the item already, so this runs through repeated states as well as
    // new ones. Nothing is compared afterwards; it has to get through them all.
    for (const StateIcon state : EnumValues<StateIcon>()) item->AddIcon(state);
}

// Where the tweens of a shown item leave its icons, those of a hidden one are at once, also after a move that was
// under way when it was hidden.
TEST_F(FarmItemDrawingTest, IconsOfAHiddenItemComeToRestAtOnceWhereTheyWouldHaveStopped) {
    const auto master = Define(Tree);
    LookOf(master).Param.ofsIcon = {10, -90};
    // Collects all that a tween can leave different: place, scale, turn, and whether the icon
    // counts as done.
    const auto rest = [](const Handle<HObjectFarmItem>& item) {
        std::vector<std::tuple<Vec2, Vec3, Vec3, bool>> icons;
        for (const auto& icon : item->StateIcons())
            icons.emplace_back(icon->GetPosition(), icon->Owner()->LocalScale(), icon->Owner()->EulerAngles(),
                               icon->IsDone());
        return icons;
    };
    const auto shown = Shown(Create(master)), hidden = Shown(Create(master)), halfway = Shown(Create(master));
    hidden->Hide();
    for (const auto& item : {shown, hidden, halfway}) {
        item->AddIcon(StateIcon::Water);
        item->AddIcon(StateIcon::Egg);
    }
    // Three frames are too few for the moves to end, so the third item is hidden with its icons
    // still on their way.
    Step(3);
    halfway->Hide();
    for (const auto& item : {shown, hidden, halfway}) item->AddIcon(StateIcon::Harvest);
    // Read without a step in between: the hidden item's icons must be at rest as soon as they are
    // added.
    const auto atOnce = rest(hidden);
    Step(40);
    EXPECT_EQ(atOnce, rest(shown));
    EXPECT_EQ(rest(hidden), rest(shown));
    EXPECT_EQ(rest(halfway), rest(shown));
    // Guards the comparisons above, which empty lists would pass too.
    EXPECT_EQ(CountOf(rest(shown)), 3);
}

TEST_F(FarmItemDrawingTest, ARunningLoopIsNotRestarted) {
    const auto item = Shown(Create(Define(Cow)));
    const auto drawing = item->DrawObject.As<SpineObject>();
    // 90 frames are 1.5 seconds, so a track time above 1 shows that the loop ran on. Asking for
    // the same label without the loop does start it afresh, at 0.
    Step(90);
    item->PlayAnimation("standby1", true);
    EXPECT_GT(drawing->GetTrackTime(), 1);
    item->PlayAnimation("standby1", false);
    EXPECT_EQ(drawing->GetTrackTime(), 0);
}

// The first change is under way when the second is asked for, so the second is dropped together
// with its callback. If it were run as well, the count would reach 11 instead of 1.
TEST_F(FarmItemDrawingTest, AChangeCrossFadesAndDropsASecondOne) {
    const auto item = Shown(Create(Define(Signpost), false));
    const int cow = Define(Cow)->farmItemId;
    item->Flip(true);
    const auto before = item->DrawObject;
    int completions = 0;
    item->ChangeItem(
        cow, [&] { ++completions; }, Season::Unknown, [] { return DrawObject::AnimationInfo{"walk1", true, {}}; });
    item->ChangeItem(cow, [&] { completions += 10; });

    // Halfway through, DrawObject is already the new drawing, and the old one can be reached only
    // by the handle taken before. The old one has the smaller depth, which puts it in front of the
    // new.
    ASSERT_TRUE(StepUntil([&] { return before->GetColor().a <= 0.5f; }));
    EXPECT_EQ(item->DrawObject->GetColor().a, 0.5f);
    EXPECT_LT(before->Depth(), item->DrawObject->Depth());
    EXPECT_EQ(completions, 0);

    Step(10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(before->GO());
    EXPECT_EQ(item->DrawObject->GetColor().a, 1);
    EXPECT_TRUE(item->DrawObject->IsFlip());
    EXPECT_EQ(item->PlayAnimationName(), "walk1");
    // The item was made without a shadow, and the change must not bring one along.
    EXPECT_EQ(ShadowCount(), 0);

    const auto kept = item->DrawObject;
    // A change to the item already shown completes within the call: the callback is counted
    // without a step, and the drawing stays the same object.
    item->ChangeItem(cow, [&] { ++completions; });
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(item->DrawObject, kept);
}

TEST_F(FarmItemDrawingTest, AChangeEndsAtTheItemsOwnAlpha) {
    const int signpost = Define(Signpost)->farmItemId, cow = Define(Cow)->farmItemId;
    const auto cached = [](const char* name) { return GameManager::GameResource->GetResouce<Template>(name); };
    // The alpha before the change, and one set while it fades.
    const std::pair<float, std::optional<float>> cases[]{{0.6f, {}}, {0.6f, 1.f}, {1.f, 0.4f}};
    for (const auto& [before, meanwhile] : cases) {
        SCOPED_TRACE(fmt::format("{} then {}", before, meanwhile.value_or(-1)));
        const auto item = Shown(Create(GameManager::MasterData->FarmItems->GetItem(signpost), false));
        const auto sprite = Shown(HObjectSprite::CreateInstance(cached("IS_egg"), stage, {}, 0));
        item->SetAlpha(before);
        sprite->SetAlpha(before);
        int completions = 0;
        item->ChangeItem(cow, [&] { ++completions; });
        sprite->ChangeItem(cached("IS_milk"), [&] { ++completions; });
        if (meanwhile) {
            // Waits until the new drawing has begun to appear, so that the alpha is set in the
            // middle of the fade and not before it.
            ASSERT_TRUE(StepUntil([&] { return item->DrawObject->GetColor().a > 0; }));
            item->SetAlpha(*meanwhile);
            sprite->SetAlpha(*meanwhile);
        }
        ASSERT_TRUE(StepUntil([&] { return completions == 2; }));
        const float alpha = meanwhile.value_or(before);
        EXPECT_FLOAT_EQ(item->DrawObject->GetColor().a, alpha);
        EXPECT_FLOAT_EQ(sprite->Require<SpriteRenderer>("IS_milk")->color.a, alpha);
        item->Delete();
        sprite->Delete();
        Step(2);
    }
}

// Cuts the load off after 0 to 19 frames, first by plain deletion, then with the loader cancelled
// beforehand as at a scene change. Two items share the load, so the release has to work out for
// both of them.
TEST_F(FarmItemDrawingTest, LeavingAtAnyPointOfALoadLeavesNothingBehind) {
    const auto squirrel = Define(Squirrel);
    // Gives the squirrel an effect as well, so that a second template is loading and has to be
    // released with the figure.
    LookOf(squirrel).Param.effAId = 1;
    for (const bool isSceneChange : {false, true}) {
        for (int frames = 0; frames < 20; ++frames) {
            SCOPED_TRACE(frames);
            const std::vector items{Create(squirrel), Create(squirrel)};
            Step(frames);
            if (isSceneChange) GameManager::Loader()->CancelForSceneChange();
            for (const auto& item : items) item->Delete();
            Step(20);
            EXPECT_EQ(ShadowCount(), 0);
            // With no shadow left, the map itself has to be switched off too.
            EXPECT_FALSE(GameManager::ShadowMap()->IsActiveSelf());
            EXPECT_FALSE(GameManager::Loader()->IsLoading());
            // These checks also empty the cache, so the next round has to load the art again and
            // is cut off at a true loading stage.
            EXPECT_FALSE(IsHeld("m99005.prefab"));
            EXPECT_FALSE(IsHeld("oe0001.prefab"));
        }
    }
}

// Four ways to have no picture: no figure of that number, a sheet without the sprite, no such
// sheet, and no resource at all. Each must still finish loading, and then take no touches.
TEST_F(FarmItemDrawingTest, MissingArtIsABlankThatHoldsNobodyUp) {
    const auto noFigure = Define(98765), noSprite = Define(98766), noSheet = Define(98767), noResource = Define(Cow);
    LookOf(noFigure).Param.effAId = 9876;
    LookOf(noSprite).Param.packNo = Sheet;
    LookOf(noSheet).Param.packNo = 4321;
    noResource->Resource.id = -1;
    for (const auto& master : {noSprite, noSheet, noResource}) EXPECT_FALSE(Takes(Shown(Create(master)), {1, 1}));

    const auto item = Shown(Create(noFigure));
    bool hasEnded = false;
    item->AddCallbackPlayComplete([&] { hasEnded = true; });
    // Whoever waits for a motion to end must be told so by a blank as well, or the wait would
    // never finish.
    item->PlayAnimation("attack1", false);
    EXPECT_TRUE(StepUntil([&] { return hasEnded; }));
    // None of the missing art may have been asked of the server.
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

TEST_F(FarmItemDrawingTest, APairOfAurasLiesBeforeAndBehindItsWearer) {
    const auto master = Define(Squirrel);
    LookOf(master).Param.effAId = 4;
    LookOf(master).Param.effBId = 1;
    const auto item = Shown(Create(master));
    const auto front = item->Require<HObjectEffect>("oe0004a"), back = item->Require<HObjectEffect>("oe0004b");
    // The smaller depth is nearer to the viewer, so the pair encloses the wearer at depth 0, half
    // a unit to each side.
    EXPECT_EQ(front->Depth(), -0.5f);
    EXPECT_EQ(back->Depth(), 0.5f);
    EXPECT_TRUE(front->DrawObject->GO()->IsActive());
    EXPECT_EQ(back->DrawObject->OffsetY(), 40);
}

TEST_F(FarmItemDrawingTest, AWindowOnTheCameraFollowsTheAnimationAndGoesWithItsItem) {
    const auto master = Define(House);
    LookOf(master).Window = {.anm = 1, .repeat = 1, .type = 1};
    const auto item = Shown(Create(master));
    // The window hangs on the camera and not on the item, so it would not vanish along with its
    // item's children. The last check is there for that reason.
    const auto window = GameManager::MainCamera()->Require("m99006");
    EXPECT_FALSE(window->IsActive());
    item->PlayAnimation("standby2", true);
    EXPECT_TRUE(window->IsActive());
    item->PlayAnimation("standby3", true);
    EXPECT_FALSE(window->IsActive());
    item->Delete();
    Step(2);
    EXPECT_FALSE(window);
}

TEST_F(FarmItemDrawingTest, TheViewerAndPlainSpritesCrossFadeToo) {
    // Only the entries this makes for 99002 are needed, not the item: the viewer is given names,
    // and changes to p99002 below.
    Define(Tree);
    // The blanks around the name have to be trimmed, or no figure would be found.
    const auto viewer = Shown(HObjectViewerItem::CreateInstance(stage, {}, " m99004 ", 0));
    EXPECT_TRUE(viewer->IsSpineData && viewer->IsHitData());
    const auto cached = [](const char* name) { return GameManager::GameResource->GetResouce<Template>(name); };
    const auto sprite = Shown(HObjectSprite::CreateInstance(cached("IS_egg"), stage, {}, 7));
    sprite->SetAlpha(0.5f);

    int completions = 0;
    viewer->ChangeItem("p99002", 0, [&] { ++completions; });
    sprite->ChangeItem(cached("IS_milk"), [&] { ++completions; });
    // Both changes count into the same number, so 2 means that each has completed.
    ASSERT_TRUE(StepUntil([&] { return completions == 2; }));
    Step(2);
    EXPECT_FALSE(viewer->IsSpineData);
    // The touch box has to follow the new drawing, while the sprite below keeps the alpha and
    // order it had before its change.
    EXPECT_EQ(viewer->GetCollider()->size, Vec2(120, 130));
    EXPECT_FALSE(sprite->Find("IS_egg"));
    EXPECT_EQ(sprite->Require<SpriteRenderer>("IS_milk")->color.a, 0.5f);
    EXPECT_EQ(sprite->Order(), 7);
}

TEST_F(EffectDrawingTest, StaysHiddenUntilPlayedThenReportsAndEnds) {
    const auto effect = HObjectEffect::CreateInstance("bt0301", stage, 20);
    // Waits for IsReady and not through Shown, which would call Show and so spoil the check that
    // follows.
    ASSERT_TRUE(StepUntil([&] { return effect->IsReady; }));
    EXPECT_FALSE(effect->GO()->IsActive());

    std::vector<std::string> heard;
    // Labels and the end of the motion go into one list, so that their order is tested too: the
    // end is reported after the last label.
    effect->PlayAnimationCheckLabel(
        "anime01", [&](const std::string& label) { heard.push_back(label); }, [&] { heard.push_back("over"); });
    Step(70);
    EXPECT_THAT(heard, ElementsAre("se0500", "ef_on", "hit", "end", "over"));
    EXPECT_FALSE(effect->GO()->IsActive());

    // After the first way of playing the effect is only hidden and can be played again; after this
    // one it deletes itself and lets go of its template.
    effect->PlayAnimationOneTime("anime01");
    Step(70);
    EXPECT_FALSE(effect);
    EXPECT_FALSE(IsHeld("bt0301.prefab"));
}

TEST_F(EffectDrawingTest, RepeatsFromItsLoopStart) {
    const auto effect = Shown(HObjectEffect::CreateInstance("fm0103", stage, 0, true));
    effect->Show();
    effect->PlayAnimationLoopStartPos("anime01", 15);
    Step(60);
    // The repeated part is at most 0.4 seconds long, so 100 frames, about 1.7 seconds, take in at
    // least four returns. A return to the very beginning would show as a time below 0.5.
    for (int frame = 0; frame < 100; ++frame, Step()) {
        ASSERT_THAT(effect->DrawObject.As<SpineObject>()->GetTrackTime(),
                    testing::AllOf(testing::Ge(0.5f), testing::Lt(0.9f)));
    }
}

// The folder comes from the first two letters, as ef0000 for ef01, so a name shorter than that has
// none. Slashes, backslashes and dots could lead elsewhere, and such names yield an empty path.
TEST_F(EffectDrawingTest, RefusesNamesThatLeaveItsFolder) {
    EXPECT_EQ(HObjectEffect::GetAssetBundleName("ef01"), "downloads/common/spines/effect/ef0000/ef01.ab");
    for (const char* name : {"", "e", "../packs", "fm/0001", "fm\\0001"}) {
        EXPECT_EQ(HObjectEffect::GetAssetBundleName(name), "") << name;
        const auto effect = Shown(HObjectEffect::CreateInstance(name, stage, 0));
        // An effect with a refused name still has to run out and delete itself, so that its caller
        // is not left waiting.
        effect->PlayAnimationOneTime("anime01");
        EXPECT_TRUE(StepUntil([&] { return !effect; }));
    }
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

// Builds a battle unit around the given body. The tests keep the unit and compare its UsrOtomo by
// identity to see which companion is in place.
Ref<UserBattleOtomo> CompanionOf(const Ref<UserFarmItem>& body, const Ref<FarmItem>& master) {
    body->MItem = master;
    const auto unit = Make<UserBattleOtomo>();
    unit->UsrOtomo = Make<UserOtomo>();
    unit->UsrOtomo->SetUserFarmItem(body);
    unit->UsrOtomo->FormChangeData = Make<OtomoFormChangeTable::OtomoFormChange::Data>();
    unit->UsrOtomo->FormChangeData->formChangeLabel = "special";
    return unit;
}

TEST_F(BattleDrawingTest, AnEnemyCollectsItsLabelsUpToTheEndAlsoAfterAChange) {
    const auto enemy = Make<Enemy>();
    // With -1 here the enemy has no farm item of its own, and is drawn from the resource named in
    // the next line.
    enemy->eneFarmItemId = -1;
    enemy->farmResouceId = Define(Squirrel)->Resource.id;
    const auto unit = Make<UserBattleOtomo>();
    unit->unitType = UnitType::Enemy;
    unit->MstOtomo = enemy;
    const auto item = Shown(HObjectExploreItem::CreateInstance(unit, stage, {}, 2));
    // The size goes to the drawing's object.
    EXPECT_EQ(item->DrawObject->GO()->LocalScale().x, 2);

    item->ChangeItem(Define(Cow)->farmItemId);
    // The labels have to be collected from the new drawing, so the change is waited out first.
    ASSERT_TRUE(StepUntil([&] { return !item->IsChanging; }));
    item->InitRecieveLabel(true);
    // The motion loops: at 0.7 seconds a turn, the 120 frames hold more than two turns. Still each
    // label is expected once, since collecting stops at the first "end".
    item->PlayAnimation("attack1", true);
    Step(120);
    EXPECT_TRUE(item->CheckEndLabelLoad());
    EXPECT_THAT(item->GetReceiveLabelAll(), ElementsAre("hit", "end"));
    // Once the labels have been fetched, the check is false again until a new set is complete.
    EXPECT_FALSE(item->CheckEndLabelLoad());
}

TEST_F(BattleDrawingTest, AFormChangeSwapsTheDrawingAndTheCompanionBothWays) {
    const auto plainBody = Make<UserFarmItem>(), changedBody = Make<UserFarmItem>();
    const auto plain = CompanionOf(plainBody, Define(Squirrel)), changed = CompanionOf(changedBody, Define(Cow));
    const auto unit = Make<UserBattleOtomo>();
    unit->UsrOtomo = plain->UsrOtomo;
    const auto item = Shown(HObjectExploreItem::CreateInstance(unit, stage, {}, 1));

    // Both rounds use the same item, so the second starts from the changed form and tests the way
    // back. The flag passed to FormChange is true just for that one.
    for (const auto& [form, figure, idle] :
         {std::tuple(changed, "m99004", "standby6"), std::tuple(plain, "m99005", "standby5")}) {
        bool isOver = false;
        item->FormChange(form, form == plain, [&] { isOver = true; });
        ASSERT_TRUE(StepUntil([&] { return isOver; }));
        // One more frame lets the old drawing go, after which a single child may be left.
        Step();
        EXPECT_EQ(item->GO()->ChildCount(), 1);
        EXPECT_TRUE(item->Require(figure)->IsActive());
        EXPECT_EQ(item->PlayAnimationName(), idle);
        EXPECT_EQ(unit->UsrOtomo, form->UsrOtomo);
    }
}

TEST_F(BattleDrawingTest, ARaidBossDrawsItsOwnResourceAndFadesWithoutItsShadow) {
    const auto raid = Make<UserRaidboss>();
    raid->MstRaidboss = Make<RaidBoss>();
    // Farm item and resource name different figures on purpose: finding the cow's skeleton below
    // shows that the boss's own resource is the one drawn.
    raid->MstRaidboss->farmItemId = Define(Squirrel)->farmItemId;
    raid->MstRaidboss->resourceId = Define(Cow)->Resource.id;
    const auto boss = Shown(HObjectRaidBossItem::CreateInstance(raid, stage, {}));
    boss->SetAlpha(0.5f);
    EXPECT_EQ(boss->Require<SkeletonAnimation>("m99004")->color.a, 0.5f);
    EXPECT_EQ(boss->GetShadowObject()->GetComponent<SpriteRenderer>()->color.a, 1);
    EXPECT_EQ(HObjectRaidBossItem::GetDestoryObject(), boss->GO());
}

}  // namespace
