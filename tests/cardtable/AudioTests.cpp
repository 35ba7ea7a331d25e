/*
 * Checks the sounds of the table: delayed and looping ones, a full pool, bad entries and the
 * one-sound-per-frame rule of the card effects. Time moves only when a test runs the tester, so
 * each delay is checked just before and just after its end.
 */
#include "cardtable/TestTable.h"

#include "cardtable/audio/AudioManager.h"
#include "cardtable/audio/AudioManagerHelper.h"
#include "cardtable/legacy/AnimationSounds.h"
#include "cardtable/legacy/CSfx.h"
#include "foundation/player/CGlobals.h"

class Sounds : public CardTableTest {
protected:
    // Spawned anew for each test before its body runs, so no sound is left over from another.
    AudioManager& audio = Spawn<AudioManager>("audio");
};

TEST_F(Sounds, ADelayedSoundPlaysUnlessItIsBlocked) {
    EXPECT_EQ(audio.PlayAudio("WinStart", 0.5F), EAudioPlayResult::Delayed);
    // The block drops what is waiting now and not what is asked for later, so WinFanfara still
    // plays.
    audio.BlockAllDelayedAudios();
    audio.PlayAudio("WinFanfara", 0.5F);
    tester.Run(0.4);
    EXPECT_EQ(audio.CountPlaying("WinFanfara"), 0);
    // Together the two runs make 0.55 seconds, just past the delay of 0.5.
    tester.Run(0.15);
    EXPECT_EQ(audio.CountPlaying("WinFanfara"), 1);
    EXPECT_EQ(audio.CountPlaying("WinStart"), 0);
}

TEST_F(Sounds, AFullPoolDropsEffectsButNotLoopsWhichRunUntilStopped) {
    // The loop asks for one sound more than there are channels. The extra one is dropped, yet the
    // caller still gets Ok.
    for (int i = 0; i <= AudioManager::kEffectChannels; ++i)
        EXPECT_EQ(audio.PlayAudio("NewLevel"), EAudioPlayResult::Ok);
    EXPECT_EQ(audio.CountPlaying("NewLevel"), AudioManager::kEffectChannels);

    // The loop is started while the pool is still full, and must play all the same.
    PlaySoundSMB{.audio = AudioManagerHelper::CoinsLoop}.OnStateChange(PlaySoundSMB::EPlaySoundSMBState::OnStateEnter,
                                                                       false);
    tester.Run(3);
    EXPECT_EQ(audio.CountPlaying("NewLevel"), 0);
    EXPECT_EQ(audio.CountPlaying(AudioManagerHelper::CoinsLoop), 1);
    AudioManager::Stop(AudioManagerHelper::CoinsLoop);
    EXPECT_EQ(audio.CountPlaying(AudioManagerHelper::CoinsLoop), 0);
}

TEST_F(Sounds, ABadEntryIsLoggedAndNeverStopsTheCaller) {
    // The first of the two Mute entries has no clip and the second has one. The result is still
    // Invalid, so the first entry of a name counts.
    AudioManager& second = Spawn<AudioManager>(
        "second", std::vector<Audio>{{"Mute"}, {"Mute", EAudioType::Sfx, engine::SoundClip::Find("NewLevel")}});
    EXPECT_EQ(AudioManager::Instance(), &audio);
    EXPECT_EQ(second.PlayAudio("Mute"), EAudioPlayResult::Invalid);
    // A name that is not in the library is logged and not reported through the result, so a caller
    // cannot learn of it there.
    EXPECT_EQ(second.PlayAudio("Nothing"), EAudioPlayResult::Ok);
    EXPECT_EQ(second.PlayAudio("Nothing", 0.5F), EAudioPlayResult::Delayed);
    EXPECT_THAT(CLog::GetSessionLogs(), testing::HasSubstr("Audio 'Nothing' not found in audio library."));
}

TEST_F(Sounds, EveryDrawnVariantExistsAndTheSwitchFollowsTheVolume) {
    // The helpers pick a variant at each call, so many draws are needed to meet them all.
    for (int draw = 0; draw < 50; ++draw) {
        for (const auto& name :
             {AudioManagerHelper::Coins(), AudioManagerHelper::Swipe(), AudioManagerHelper::LuckyWheelArrow()})
            ASSERT_GT(audio.GetDuration(name), 0) << name;
    }
    EventSystem::Raise(&IAudioManagerPropertyChange::OnSetVolume, 0.0F);
    EXPECT_FALSE(CGlobals::SOUNDS_ON);
}

TEST_F(Sounds, OfTwoCardSoundsAskedForInOneFrameTheSecondPlays) {
    const std::vector clips{engine::SoundClip::Find("CardMove"), engine::SoundClip::Find("CardFlip")};
    const CSfx& sfx = Spawn<CSfx>("sfx", clips);
    CSfx::PlaySound(AUDIOEFFECTS::MATCHMAKING, 1);
    CSfx::PlaySound(AUDIOEFFECTS::ACHIEVEMENT, 1);
    // A request is only noted, and the sound starts with the next frame. By then the second
    // request has replaced the first.
    EXPECT_FALSE(sfx.SoundSource().IsPlaying());
    tester.Frame();
    EXPECT_EQ(sfx.SoundSource().Clip(), clips[1]);
    EXPECT_FALSE(CSfx::GetAudioClip(AUDIOEFFECTS::NONE));
}
