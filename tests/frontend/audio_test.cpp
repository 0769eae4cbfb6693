/*
 * Plays sounds through an AudioSource and checks them against the events the audio recorder keeps
 * and against isPlaying(). The fixture writes two short WAV files, loads them as clips and leaves
 * one source ready for the tests. Time moves only through Frames(), at 0.02 s a frame, so the
 * frame counts follow from clip length and pitch.
 */
#include <gtest/gtest.h>

#include "front_fixture.hpp"
#include "frontend/wav_file.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/system/log.hpp"
#include "platform/system/resources.hpp"
#include "platform/core/time.hpp"

namespace grim {
namespace {

class AudioTest : public test::FrontFixture {
protected:
    void SetUp() override {
        FrontFixture::SetUp();
        test::WriteWav(dir.path() / "zombie_death.wav", 0.5);
        test::WriteWav(dir.path() / "music.wav", 2.0);
        Resources::SetRoots({dir.path()});
        death = Resources::LoadClip("zombie_death");
        music = Resources::LoadClip("music.wav");
        // A failed assertion here ends SetUp and skips the test body, so the tests can use these
        // pointers unchecked.
        ASSERT_NE(death, nullptr);
        ASSERT_NE(music, nullptr);
        rec = Audio::recorder();
        ASSERT_NE(rec, nullptr);
        source = scene().CreateObject("aud2")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        Resources::ResetRoots();
        FrontFixture::TearDown();
    }
    test::TempDir dir;
    const AudioClip* death = nullptr;
    const AudioClip* music = nullptr;
    AudioRecorder* rec = nullptr;
    AudioSource* source = nullptr;
};

// Pitch is taken when a shot starts: changing it for the second leaves the first at 2. The 0.5 s
// clip lasts 0.25 s at pitch 2 and 1 s at pitch 0.5.
TEST_F(AudioTest, OneShotsAreRecordedWithTheirPitchAndPlayForLengthOverPitch) {
    EXPECT_NEAR(death->length, 0.5, 1e-6);
    Frames(1);
    source->pitch = 2;
    source->PlayOneShot(death);
    source->pitch = 0.5f;
    source->PlayOneShot(death, 0.5f);
    const auto plays = rec->Plays("zombie_death");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].pitch, 2);
    EXPECT_EQ(plays[1].pitch, 0.5f);
    EXPECT_EQ(plays[1].volume, 0.5f);
    EXPECT_EQ(plays[0].source, "aud2");
    EXPECT_FALSE(plays[0].loop);
    // The slow copy lasts 1 s of real time; a paused game does not hold it.
    Time::SetTimeScale(0);
    EXPECT_TRUE(source->isPlaying());
    Frames(40);  // 0.8 s
    EXPECT_TRUE(source->isPlaying());
    // 51 frames make 1.02 s, just past the end of the slow copy.
    Frames(11);
    EXPECT_FALSE(source->isPlaying());
}

// Two shots overlap on one source, so each call must produce two events, one per sound.
TEST_F(AudioTest, StopPauseAndResumeCoverEverySoundOfTheSource) {
    source->PlayOneShot(death);
    source->PlayOneShot(death);
    Frames(5);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Frames(50);  // a second paused: the remaining time is kept
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // Had the paused second counted, the 0.5 s clips would be over by now. At 0.48 s both are
    // still sounding, which gives Stop two sounds to end.
    Frames(19);  // 0.1 + 0.38 s played
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    int stops = 0, pauses = 0, resumes = 0;
    for (const auto& e : rec->events()) {
        stops += e.kind == AudioRecorder::Event::Kind::Stop;
        pauses += e.kind == AudioRecorder::Event::Kind::Pause;
        resumes += e.kind == AudioRecorder::Event::Kind::Resume;
    }
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(resumes, 2);
    EXPECT_EQ(stops, 2);
}

TEST_F(AudioTest, LoopingMusicPlaysUntilStoppedAndFollowsItsVolume) {
    AudioSource* bg = scene().CreateObject("audfond")->AddComponent<AudioSource>();
    bg->clip = music;
    bg->loop = true;
    bg->playOnAwake = true;
    bg->volume = 0.5f;
    // The source is set up before its first frame, which is when playOnAwake starts it.
    Frames(1);
    ASSERT_EQ(rec->Plays("music.wav").size(), 1u);
    EXPECT_TRUE(rec->Plays("music.wav")[0].loop);
    EXPECT_EQ(rec->Plays("music.wav")[0].volume, 0.5f);
    // 4 s, twice the length of the 2 s clip.
    Frames(200);  // longer than the clip
    EXPECT_TRUE(bg->isPlaying());
    bg->volume = 0;  // the sound switch
    // The changed volume reaches the recorder during the next frame.
    Frames(1);
    ASSERT_FALSE(rec->events().empty());
    EXPECT_EQ(rec->events().back().kind, AudioRecorder::Event::Kind::Volume);
    EXPECT_EQ(rec->events().back().volume, 0);
    bg->Play();  // restarts the music rather than layering it
    EXPECT_EQ(rec->Plays("music.wav").size(), 2u);
    // The event before the last is the old playback's Stop, so the restart ends it before the new
    // one begins.
    EXPECT_EQ(rec->events()[rec->events().size() - 2].kind, AudioRecorder::Event::Kind::Stop);
    scene().Destroy(bg->gameObject);
    // Destroying the object must also end its loop, which would otherwise have no end of its own.
    Frames(1);
    EXPECT_EQ(rec->events().back().kind, AudioRecorder::Event::Kind::Stop);
}

TEST_F(AudioTest, AMissingClipLogsOnceAndPlaysNothing) {
    Log::Clear();
    EXPECT_EQ(Resources::LoadClip("nope"), nullptr);
    // The second request for the same name returns null again but adds no further log line.
    EXPECT_EQ(Resources::LoadClip("nope"), nullptr);
    EXPECT_EQ(Log::Lines().size(), 1u);
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(rec->Plays().empty());
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace grim
