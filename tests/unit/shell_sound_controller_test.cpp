// The one sound controller: effects share a source, the switch silences everything
// without stopping the tune, and a second copy steps aside.
#include "shell/sound_bank.h"
#include "engine_fixture.h"
#include "platform/audio.h"
#include "shell/sound_controller.h"

namespace {
// Every test reads the sources by position: audioSources[0] plays effects and audioSources[1] the
// music.
class SoundControllerTest : public EngineTest {
protected:
    // A scene holding a controller built like the title's: two sources, the clip table.
    SoundController* Load() {
        // Both sources are added before the controller, so they are there by the time it starts
        // and collects them.
        BuildList::Register(50, "Sound", [](Scene& s) {
            GameObject& o = s.Create("SoundController");
            o.AddComponent<AudioSource>();
            o.AddComponent<AudioSource>();
            auto* sc = o.AddComponent<SoundController>();
            sc->clickSE = SoundBank::ClickClip();
            sc->bgm = SoundBank::MusicClip();
            // Pushed in order, so the number given to PlaySE is also the index in SoundBank.
            for (int i = 0; i < SoundBank::kEffectCount; ++i) sc->audioClip.push_back(SoundBank::EffectClip(i));
        });
        Runtime::Get().LoadNow(50);
        Frames(1);
        // Returns the live instance, not the component built above, since a copy that steps aside
        // would leave that pointer dangling.
        return SoundController::instance;
    }
};

TEST_F(SoundControllerTest, ASecondEffectCutsTheFirstAndMusicHasItsOwnSource) {
    SoundController* sc = Load();
    ASSERT_NE(sc, nullptr);
    ASSERT_EQ(sc->audioSources.size(), 2u);
    sc->PlayBGM();
    sc->PlaySE(3);
    sc->PlaySE(4);
    // Both effects went to the same source, so clip 4 has replaced clip 3, while the music on the
    // other source was not touched.
    EXPECT_EQ(sc->audioSources[0]->clip, SoundBank::EffectClip(4));
    EXPECT_EQ(sc->currentIndex, 0);
    EXPECT_EQ(sc->audioSources[1]->clip, SoundBank::MusicClip());
    EXPECT_TRUE(sc->audioSources[1]->loop);
    EXPECT_TRUE(sc->audioSources[1]->isPlaying());
}

TEST_F(SoundControllerTest, MuteSilencesBothSourcesWhileTheTuneRunsOn) {
    SoundController* sc = Load();
    sc->PlayBGM();
    sc->MuteMusic();
    // An effect started while muted must not switch its source's sound back on.
    sc->PlaySE(0);
    EXPECT_TRUE(SoundController::mute);
    EXPECT_TRUE(sc->audioSources[0]->mute);
    EXPECT_TRUE(sc->audioSources[1]->mute);
    // A second passes in silence. Muting is not stopping, so the tune keeps its place and is heard
    // again from there after OnMusic.
    Frames(60);
    EXPECT_TRUE(sc->audioSources[1]->isPlaying());
    sc->OnMusic();
    EXPECT_FALSE(SoundController::mute);
    EXPECT_FALSE(sc->audioSources[0]->mute);
    EXPECT_FALSE(sc->audioSources[1]->mute);
    EXPECT_TRUE(sc->audioSources[1]->isPlaying());
}

TEST_F(SoundControllerTest, StopAllMusicSilencesTheTuneUntilTheNextPlay) {
    SoundController* sc = Load();
    sc->PlayBGM();
    sc->StopAllMusic();
    EXPECT_FALSE(sc->audioSources[1]->isPlaying());
    // Stopping also takes the clip off the source, so PlayBGM has to put it back before the tune
    // can play again.
    EXPECT_EQ(sc->audioSources[1]->clip, nullptr);
    sc->PlayBGM();
    EXPECT_TRUE(sc->audioSources[1]->isPlaying());
}

TEST_F(SoundControllerTest, ASecondCopyRemovesItselfAndTheFirstStaysLive) {
    SoundController* first = Load();
    // This copy gets no clips. Had it taken over as the instance, the effect played below would
    // have nothing to play.
    BuildList::Register(51, "Again", [](Scene& s) {
        GameObject& o = s.Create("SoundController");
        o.AddComponent<AudioSource>();
        o.AddComponent<AudioSource>();
        o.AddComponent<SoundController>();
    });
    Runtime::Get().LoadNow(51);
    Frames(1);
    EXPECT_EQ(SoundController::instance, first);
    // The first controller is used after its own scene was replaced, so it has to outlive that
    // scene for this pointer to stay valid.
    first->PlaySE(2);
    EXPECT_EQ(first->audioSources[0]->clip, SoundBank::EffectClip(2));
}
}  // namespace
