// Volume controls set the mixer in decibels.
#include <gtest/gtest.h>

#include "shell/sound_controller.h"

namespace {
// Feeds linear volumes to the controller and expects 20 * log10(v) in the mixer (0.5 gives
// -6.0206), a floor of -96 for 0 and -1, and the raw number kept in the field.
TEST(SoundVolumeTest, LinearVolumesBecomeDecibels) {
    struct Case {
        float value, db;
    } cases[] = {{0, -96}, {1, 0}, {0.5f, -6.0206f}, {0.1f, -20}, {-1, -96}};
    SoundController sc;
    for (const Case& c : cases) {
        sc.SetMusicVolume(c.value);
        EXPECT_NEAR(AudioMixer::GetFloat("MusicVolume"), c.db, 1e-3) << c.value;
        EXPECT_EQ(sc.musicVolume, c.value);
    }
    sc.SetSoundEffectVolume(0.5f);
    EXPECT_NEAR(AudioMixer::GetFloat("SoundEffectVolume"), -6.0206f, 1e-3);
    EXPECT_EQ(sc.soundEffectVolume, 0.5f);
}
}  // namespace
