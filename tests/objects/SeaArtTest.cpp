/*
 * Holds the art to what the battle and the explore scene expect of it: labels in the right order,
 * markers, motions, sprites under their names, and room for the chest. Figures, avatar and effects
 * are loaded and played once while a listener gathers their labels; the banners' tracks and the
 * position tables are read directly. Missing art loads as a blank with an empty rig instead of
 * failing, so the tests that play figures and effects first assert that there are bones.
 */
#include "common/loader/LoaderMain.h"
#include "explore/view/PartsBattleEnemy.h"
#include "explore/view/PartsBattlePartner.h"
#include "objects/DrawnObjectTest.h"
#include "objects/HObjectAvatarLoadConfig.h"
#include "objects/HObjectEffect.h"
#include "objects/drawing/SpineObject.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"

namespace {

using namespace Testing;
using SeaArtTest = DrawnObjectTest;

// Sounds come as the names of their clips.
void DropSounds(std::vector<std::string>& labels) {
    // Any label that begins with these two letters is dropped, so no label the battle waits for
    // may begin so.
    std::erase_if(labels, [](const std::string& label) { return label.starts_with("se"); });
}

// The figures that go to sea: the companions, and the enemies of content/explore/enemies.xml.
constexpr int Figures[] = {9010, 9020, 9030, 9040, 9050, 9060, 9101, 9102,
                           9103, 9104, 9105, 9106, 9107, 9108, 9109, 9110};

// Plays the motion once and gives back its labels in the order they came. The 120 frames are two
// seconds, and a motion that lasts longer would lose its last labels here.
std::vector<std::string> LabelsOf(const Handle<SpineObject>& figure, const std::string& animation) {
    std::vector<std::string> labels;
    figure->AddCallbackEvent([&labels](const std::string& label) { labels.push_back(label); });
    figure->PlayAnimation(animation, false);
    EngineTest::Step(120);
    // The listener writes to a local list, so it has to be gone before the function returns.
    figure->RemoveCallbackEvent();
    DropSounds(labels);
    return labels;
}

// The battle times its waits by these labels and places texts and marks on these markers; none may rely on a bound.
TEST_F(SeaArtTest, EveryFigureAtSeaSendsTheBattlesLabelsAndHasItsMarkers) {
    using Labels = std::vector<std::string>;
    for (const int resNo : Figures) {
        SCOPED_TRACE(resNo);
        const auto item = Shown(Create(Define(resNo)));
        const auto figure = item->DrawObject.As<SpineObject>();
        // Ends the whole test at the first blank, as the checks below would only repeat the same
        // failure for each label and marker.
        ASSERT_FALSE(figure->AniObject->rig->bones.empty()) << "a blank";
        EXPECT_EQ(LabelsOf(figure, "attack1"), (Labels{"hit", "end"}));
        EXPECT_EQ(LabelsOf(figure, "attack3"), (Labels{"hit", "end"}));
        EXPECT_EQ(LabelsOf(figure, "attack2"), (Labels{"ef_on", "end"}));
        EXPECT_EQ(LabelsOf(figure, "special"), (Labels{"sp_on", "hit", "end"}));
        // Asks the animation itself, as PlayAnimation passes over an unknown motion in silence and
        // leaves the running one on. SetAnimation returns null for it.
        for (const char* motion : {"standby5", "standby6", "walk3", "damage", "weak"})
            EXPECT_EQ(figure->AniObject->SetAnimation(motion, true) != nullptr, true) << motion;
        for (const char* marker : {"st_hp", "otomo_target", "otomo_effect", "otomo_atk_sub"})
            EXPECT_TRUE(figure->GetTransform(marker)) << marker;
        item->Delete();
    }
}

// The avatar is not made from a master item, so it has a loader and a label gatherer of its own
// here. Each motion is played without a loop for 90 frames, and a label sent twice would break the
// exact comparison.
TEST_F(SeaArtTest, TheAvatarAtSeaSendsItsLabelsOnce) {
    using Labels = std::vector<std::string>;
    const auto avatar = Shown(HObjectAvatar::CreateInstance(stage, {}, HObjectAvatar::LoadConfig(true)));
    const auto labelsOf = [&avatar](const char* animation) {
        Labels labels;
        avatar->AddCallbackEvent([&labels](const std::string& label) { labels.push_back(label); });
        avatar->PlayAnimation(animation, false);
        Step(90);
        avatar->RemoveCallbackEvent();
        DropSounds(labels);
        return labels;
    };
    EXPECT_EQ(labelsOf("attack1"), (Labels{"hit", "end"}));
    EXPECT_EQ(labelsOf("attack2"), (Labels{"ef_on", "end"}));
    EXPECT_EQ(labelsOf("use1"), (Labels{"ef_on", "end"}));
    EXPECT_EQ(labelsOf("cheer"), (Labels{"hit", "end"}));
    // This motion sends nothing but sounds, if anything, so nothing may be timed by it.
    EXPECT_EQ(labelsOf("use2"), Labels{});
    // Compares heights only: the mark for the hit points lies above that for effects, and the
    // target lies above the figure's origin.
    EXPECT_GT(avatar->GetTransform("st_hp").y, avatar->GetTransform("otomo_effect").y);
    EXPECT_GT(avatar->GetTransform("otomo_target").y, 0);
}

TEST_F(SeaArtTest, TheBattleEffectsEndAndTheNetAndTheSmokeSayWhenToGoOn) {
    // Each effect with the full list of labels it must send, in order and without the sounds. For
    // bt0301 the list heard may begin with se0500, which is dropped, so that "ef_on", "hit" and
    // "end" remain. An empty list is an expectation too: such an effect sends no label, and only
    // the end of its motion can be waited for.
    std::vector<std::pair<const char*, std::vector<std::string>>> named = {
        {"bt0002", {"ef_on", "hit", "end"}},
        {"bt0101", {"ef_on", "hit", "end"}},
        {"bt0201", {"ef_on", "hit", "end"}},
        {"bt0202", {"ef_on", "hit", "end"}},
        {"bt0301", {"ef_on", "hit", "end"}},
        {"bt0302", {"ef_on", "hit", "end"}},
        {"bt0303", {"ef_on", "hit", "end"}},
        {"bt0601", {"ef_on", "hit", "end"}},
        {"bt0602", {"ef_on", "hit", "end"}},
        {"bt0701", {"go", "end"}},
        {"bt0801", {"go", "end"}},
        {"bt9999", {"ef_on", "hit", "end"}},
        {"cm0001", {"ef_on", "hit", "end"}},
        {"cm0002", {"ef_on", "hit", "end"}},
        {"cm0003", {"ef_on", "hit", "end"}},
        {"fm0003", {"ef_on", "hit", "end"}},
        {"bt0001", {}},
        {"lb0005", {"end"}},
        {"lb0006", {}},
    };
    // What the battle masters name: the specials' and the battle items' effects.
    for (const char* name : {"hs0101", "hs0102", "hs0201", "hs0202", "hs0301", "hs0302", "hs0401", "hs0402", "hs0501",
                             "hs0502", "it0201", "it0301", "it0302", "it0311", "it0312"})
        named.push_back({name, {"ef_on", "hit", "end"}});
    for (const auto& [name, expected] : named) {
        SCOPED_TRACE(name);
        const auto effect = HObjectEffect::CreateInstance(name, stage, 20);
        ASSERT_TRUE(StepUntil([effect] { return effect->IsReady; }));
        ASSERT_FALSE(effect->DrawObject.As<SpineObject>()->AniObject->rig->bones.empty()) << "a blank";
        std::vector<std::string> labels;
        // The end is kept apart from the labels, since an effect without any must still report it.
        bool ended = false;
        effect->PlayAnimationCheckLabel(
            HObjectEffect::defAnimeLabel, [&labels](const std::string& label) { labels.push_back(label); },
            [&ended] { ended = true; });
        // The wait has a limit of its own, so that an effect that never ends fails here and does
        // not hold up the rest.
        EXPECT_TRUE(StepUntil([&ended] { return ended; }, 300));
        DropSounds(labels);
        EXPECT_EQ(labels, expected);
        // The callbacks refer to locals of this round, so the effect is removed before the next
        // one begins.
        effect->Delete();
    }
}

// The raid's and the all clear's banners: the ribbon is whole from their first frame, so that nothing half seen (its
// shadow through it, before the word) flashes over the scene as they come in.
TEST_F(SeaArtTest, TheBannersRibbonComesInWhole) {
    for (const char* name : {"lb0005", "lb0006"}) {
        SCOPED_TRACE(name);
        const auto effect = HObjectEffect::CreateInstance(name, stage, 20);
        ASSERT_TRUE(StepUntil([effect] { return effect->IsReady; }));
        const auto& rig = *effect->DrawObject.As<SpineObject>()->AniObject->rig;
        // Every motion in the rig is looked at, not just the one the game plays first.
        for (const std::string& animation : rig.AnimationNames()) {
            SCOPED_TRACE(animation);
            const auto& tracks = rig.FindAnimation(animation)->tracks;
            const auto ribbon = std::ranges::find(tracks, "ribbon", &Rig::Track::bone);
            // Without a track for the ribbon there would be nothing to read an alpha from, so the
            // test stops here.
            ASSERT_NE(ribbon, tracks.end());
            // Reads the curve at 31 points, from 0 to 0.5 seconds, without playing it. One value
            // below 1 is a frame in which the ribbon can be seen through.
            for (int frame = 0; frame <= 30; ++frame) EXPECT_EQ(ribbon->alpha.Blended(frame / 60.f), 1) << frame;
        }
        effect->Delete();
    }
}

// Where the explore scene looks for its scenery, symbols and confetti.
TEST_F(SeaArtTest, TheSceneryTheSymbolsAndTheConfettiAreWhereTheSceneAsks) {
    // Waits for the bundle and reports a failed load by name, then returns the operation so that
    // several assets can be taken from it.
    const auto load = [](const char* bundle) {
        const Ref<LoadOperation> operation = GameManager::Loader()->LoadResource(bundle);
        Finish(operation);
        EXPECT_FALSE(operation->IsError()) << bundle;
        return operation;
    };
    const auto scenery = load("downloads/battle/images/bg.ab");
    // Four backgrounds of two layers each, from battle_bg_1_00 to battle_bg_4_10, make eight
    // sprites.
    for (int n = 1; n <= 4; ++n) {
        for (const char* layer : {"_00", "_10"}) {
            const std::string name = fmt::format("battle_bg_{}{}", n, layer);
            EXPECT_TRUE(scenery->Load<Sprite>(name)) << name;
        }
    }
    std::vector<std::string> symbols;
    for (const Ref<Sprite>& sprite : load("downloads/explore/images/ui.ab")->LoadSubAll<Sprite>("tanken_00"))
        symbols.push_back(sprite->name);
    // More symbols may be on the sheet; these four must be.
    EXPECT_THAT(symbols, testing::IsSupersetOf({"symbol_1", "symbol_2", "symbol_3", "symbol_4"}));

    const auto prefabs = load("downloads/battle/prefabs.ab");
    const auto confetti = prefabs->Load<Template>("fx_kamifubuki")->Instantiate(stage);
    for (const char* part : {"kamifubuki_red", "kamifubuki_green", "kamifubuki_blue"}) {
        const auto papers = confetti->Require<ParticleSystem>(part);
        EXPECT_EQ(papers->sortingOrder, 28);
        // The step is inside the loop, so the first colour is counted after one second and the
        // last after three. Each must have more than five papers in the air by then.
        Step(60);
        EXPECT_GT(papers->ParticleCount(), 5) << part;
    }
    // Prefabs are found with the extension in their name as here, and without it as above.
    const auto panel = prefabs->Load<Template>("battle_bg_01.prefab")->Instantiate(stage);
    for (const char* part : {"battle_bg_01_00", "battle_bg_01_00_1", "battle_bg_01_00_2"})
        EXPECT_TRUE(panel->Require<SpriteRenderer>(part)->sprite) << part;
    const auto front = prefabs->Load<Template>("battle_bgSub.prefab")->Instantiate(stage);
    for (const char* part : {"battle_bg_01_10", "battle_bg_01_10_1"})
        EXPECT_TRUE(front->Require<SpriteRenderer>(part)->sprite) << part;
}

// The chest that a move brings in, and the battle chest shifted as it is placed, stands in the gap between the party
// and the foes, above or below none of them: at a foe's feet it read as standing in front of the foe, in the middle of
// the blows that land on it.
TEST_F(SeaArtTest, TheChestStandsClearOfEveryFoeAndCompanion) {
    using MrlApp::Scenes::Explore::PartsBattleEnemy;
    using MrlApp::Scenes::Explore::PartsBattlePartner;
    const Ref<LoadOperation> prefabs = GameManager::Loader()->LoadResource("downloads/battle/prefabs.ab");
    Finish(prefabs);
    const auto panel = prefabs->Load<Template>("battle_bg_01.prefab")->Instantiate(stage);
    // The chest is switched on first, so that its bounds are those of a visible one.
    panel->Find("otakara")->SetActive(true);
    Rect chest = panel->Require<SpriteRenderer>("box_close")->WorldBounds();
    // Widens the box to the right by the shift, so that one rectangle covers the chest in both
    // places and everything between.
    chest.width += 1.1f;

    struct Side {
        const char* name;
        std::vector<int> figures;
        // A reference to an array keeps its bounds in the type, so a table of another size would
        // not compile. The row is the number of figures less one, the column the slot.
        const float (&x)[5][5];
        const float (&y)[5][5];
    };
    const Side sides[] = {
        // The figures of the foes of content/data/battle.json.
        {"foe",
         {9102, 9103, 9104, 9105, 9106, 9107, 9108, 9109},
         PartsBattleEnemy::_pos_enemy_x,
         PartsBattleEnemy::_pos_enemy_y},
        {"companion",
         {9010, 9020, 9030, 9040, 9050, 9060},
         PartsBattlePartner::_pos_main_x,
         PartsBattlePartner::_pos_main_y},
    };
    // Both sides stand at 1.8 times their size in a voyage's battle.
    constexpr float BattleSize = 1.8f;
    for (const Side& side : sides) {
        for (const int resNo : side.figures) {
            const auto item = Shown(Create(Define(resNo), false));
            // The skeleton is taken once for each figure, as moving the item does not change its
            // drawing.
            const auto& body = *item->DrawObject.As<SpineObject>()->AniObject;
            item->BaseScale = BattleSize;
            item->SetScale(1, 1);
            // For three figures, row 2 is read at slots 0 to 2. Each figure stands in 1 + 2 + 3 +
            // 4 + 5 = 15 places, which makes 210 for the eight foes and six companions.
            for (int count = 1; count <= 5; ++count) {
                for (int slot = 0; slot < count; ++slot) {
                    item->SetPosition(side.x[count - 1][slot], side.y[count - 1][slot]);
                    // One frame lets the new position reach the drawing before its bounds are
                    // taken.
                    Step(1);
                    // The bounds are those of the current pose, brought to the world, so scale and
                    // position are included.
                    const Rect figure = body.Owner()->WorldTransform().Bounds(body.PoseBounds());
                    // Only x counts: the figure must lie wholly left or right of the chest,
                    // whatever its height. Edges that touch are allowed.
                    EXPECT_TRUE(figure.Max().x <= chest.x || figure.x >= chest.Max().x)
                        << resNo << " as the " << side.name << " in slot " << slot << " of " << count;
                }
            }
            item->Delete();
        }
    }
}

}  // namespace
