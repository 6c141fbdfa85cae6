/*
 * Checks the sound manager's numbering, labels, end actions and fades by stepping frames and
 * looking at its audio channels. The fixture initialises the manager, starts loading its sounds
 * and only then collects the channels from the object that carries it. Music is read from channel
 * 0, and the second effect played in a test from channel 3.
 */
#include "core/sound/MrlSoundManager.h"

#include "core/sound/SoundNames.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioChannel.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace MrlApp;

class SoundManagerTest : public EngineTest {
public:
    SoundManagerTest() {
        // The object is created with the manager alone, so the channels are collected last; taken
        // before the set-up, the list could be empty.
        sound->Init();
        StartRoutine(sound, sound->LoadSoundData());
        channels = sound->Owner()->GetComponents<AudioChannel>();
    }

    int PlayingCount() const {
        return std::ranges::count_if(channels, [](const auto& channel) { return channel->IsPlaying(); });
    }

    Handle<MrlSoundManager> sound = SceneObject::Create("global")->AddComponent<MrlSoundManager>();
    std::vector<Handle<AudioChannel>> channels;
};

TEST_F(SoundManagerTest, EveryNumberHasItsSound) {
    const auto builtIn = Resources::BuiltIn()->LoadAll<AudioClip>(SoundNames::CommonSe_folder);
    ASSERT_EQ(CountOf(builtIn), 69);
    for (int seNo = 1; seNo <= ToInt(MrlSE::se1000); ++seNo) {
        // An effect with a source comes from a packed bundle. One without is built in and found by
        // position, number n at index n - 1, so the folder's order has to follow the enumeration.
        if (const auto source = SoundNames::SourceOfEffect(seNo)) {
            EXPECT_TRUE(Resources::OpenPacked(source->bundle)->Load<AudioClip>(source->clip)) << seNo;
        } else {
            EXPECT_EQ(builtIn.at(seNo - 1)->name, SoundNames::CommonSe_folder + EnumName(static_cast<MrlSE>(seNo)));
        }
    }
    for (const MrlBGM track : EnumValues<MrlBGM>()) {
        // These two are not looked up in the bundles, though bgm_m02 can be played, as the music
        // test does.
        if (track == MrlBGM::bgm_non || track == MrlBGM::bgm_m02) continue;
        const std::string name = MrlSoundManager::GetBgmName(ToInt(track));
        EXPECT_TRUE(Resources::OpenPacked(SoundNames::AssetBundleNameBgm + name + ".ab")->Load<AudioClip>(name))
            << name;
    }
}

TEST_F(SoundManagerTest, NamesGoOnPastTheEnumerations) {
    // Names keep counting in step with the numbers: bgm1001 is 17, so bgm1003 is 19. Upper-case
    // names are accepted, and an unknown or cut-off name gives 0.
    EXPECT_EQ(MrlSoundManager::GetBgmName(17), "bgm1001");
    EXPECT_EQ(MrlSoundManager::GetBgmNo("bgm1003"), 19);
    EXPECT_EQ(MrlSoundManager::GetSeNo("SE0011A"), 12);
    EXPECT_EQ(MrlSoundManager::GetSeNo("se1017"), 128);
    EXPECT_EQ(SoundNames::SourceOfEffect(128)->clip, "se1017");
    for (const char* unknown : {"", "s", "se0999", "sea"}) EXPECT_EQ(MrlSoundManager::GetSeNo(unknown), 0);
}

TEST_F(SoundManagerTest, LabelsNameEffectsAndVolumes) {
    // Slashes separate the parts, a comma adds a volume and the blank before a name is ignored.
    // Four parts start two effects; the other two are no effect names.
    EXPECT_TRUE(sound->CheckLabel_PlaySE("se0001/ se0002,0.5/se_vol/false", false));
    Step();
    EXPECT_EQ(PlayingCount(), 2);
    EXPECT_EQ(channels[3]->Volume(), 0.5f);
    EXPECT_FALSE(sound->CheckLabel_PlaySE("attack"));

    sound->SetMasterVolumeSE(0);
    // The result tells whether the label was understood, not whether anything can be heard, so it
    // stays true at volume 0.
    EXPECT_TRUE(sound->CheckLabel_PlaySE("03_01"));
}

TEST_F(SoundManagerTest, ASinglePlayIsSkippedWhileItsCopyIsFresh) {
    const auto play = [&](float delay) { sound->PlaySE(MrlSE::se0013, 1, {}, false, delay, false); };
    // The repeat in the same frame and the one 36 frames later are both dropped. The delayed play
    // further down is let through and counts as playing one frame later.
    play(0);
    play(0);
    Step(36);
    play(0);
    Step();
    EXPECT_EQ(PlayingCount(), 1);
    play(0.5f);
    Step();
    EXPECT_EQ(PlayingCount(), 2);
}

TEST_F(SoundManagerTest, EveryEndActionRunsOnceEvenOnTheOverflowChannel) {
    int ends = 0;
    // Fifteen plays meet fourteen channels. The one that finds none free must not lose its end
    // action, nor make another's run early.
    for (int i = 0; i < 15; ++i) sound->PlaySE(MrlSE::se0000, 1, [&] { ++ends; });
    Step();
    EXPECT_EQ(PlayingCount(), 14);
    EXPECT_EQ(ends, 0);
    Step(60);
    EXPECT_EQ(ends, 15);

    // When muted there is no sound to wait for, so the end action runs inside the call, without a
    // frame.
    sound->SetMasterVolumeSE(0);
    sound->PlaySE(MrlSE::se0000, 1, [&] { ++ends; });
    EXPECT_EQ(ends, 16);
}

TEST_F(SoundManagerTest, AStopRunsOnlyTheEndActionsThatAskedForIt) {
    std::string ends;
    // The fourth argument decides: it is false here, so stopping the effect drops its end action,
    // and true for the next one, which adds the "b".
    sound->PlaySE(MrlSE::se0000, 1, [&] { ends += "a"; }, false, 0, true, true);
    sound->PlaySE(MrlSE::se0001, 1, [&] { ends += "b"; }, true, 0, true, true);
    Step(120);
    sound->StopSE(MrlSE::se0000);
    // Lowers the volume, whatever its name suggests: it stands at two thirds right after the call,
    // and the effect has stopped 22 frames later.
    sound->FadeInSE(MrlSE::se0001, 0.3f);
    EXPECT_NEAR(channels[3]->Volume(), 2 / 3.0, 0.001);
    Step(22);
    EXPECT_EQ(PlayingCount(), 0);
    EXPECT_EQ(ends, "b");
}

TEST_F(SoundManagerTest, MusicFadesByFrames) {
    sound->PlayBgmAfterFade(MrlBGM::bgm_m02);
    EXPECT_EQ(sound->NowBgmNo(), 10) << "with nothing to fade out it starts at once";

    sound->FadeInBGM(0.2f, 0.5f);
    Step(6);
    EXPECT_EQ(channels[0]->Volume(), 0.5f);
    sound->VolumeRestBGM();
    Step(45);
    EXPECT_EQ(channels[0]->Volume(), 1);

    // The track is already playing, so what shows after the change is its new volume of 0.8.
    sound->PlayBgmAfterFade("bgm_m02", 0.8f, 1);
    Step(30);
    EXPECT_EQ(channels[0]->Volume(), 0.8f);

    sound->FadeInBGM();
    // The default fade takes exactly 45 frames: the track still counts as current after 44 and is
    // gone one frame later.
    Step(44);
    EXPECT_EQ(sound->NowBgmNo(), 10);
    Step();
    EXPECT_EQ(sound->NowBgmNo(), 0);
    EXPECT_EQ(PlayingCount(), 0);
}

}  // namespace
}  // namespace Testing
