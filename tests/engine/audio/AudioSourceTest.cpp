/*
 * Plays a two-second clip and checks that a source keeps its own time, whether or not it is heard.
 * Most tests look only at IsPlaying and Elapsed while simulated seconds pass. The last one lets
 * SDL write its output to a file and looks in it for the decoded clip.
 */
#include <fstream>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speakers.h"
#include "engine/core/Time.h"
#include "engine/platform/Folders.h"
#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

class AudioSourceTest : public EngineTest {
 protected:
  /// Its clip lasts two seconds.
  Ref<AudioSource> MakeSource() {
    return Build(R"({"AudioSource": {"clip": "Sounds/tool_dryer"}})")->Get<AudioSource>();
  }
};

TEST_F(AudioSourceTest, KeepsTimeWithoutSpeakersWhileMutedAndWhileTimeStandsStill) {
  const auto source = MakeSource();
  source->mute = true;
  // The clip ends between 1.9 and 2.1 s all the same, so game time does not drive it.
  Time::SetScale(0);
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(1.9);
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.2);
  EXPECT_FALSE(source->IsPlaying());

  source->loop = true;
  source->Play();
  RunSeconds(4.5);
  // Two full rounds take 4 of the 4.5 s.
  EXPECT_NEAR(source->Elapsed(), 0.5, 0.05);
}

TEST_F(AudioSourceTest, PausesResumesAndStopsWithItsNode) {
  const auto source = MakeSource();
  RunSeconds(1);
  source->Pause();
  RunSeconds(3);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_NEAR(source->Elapsed(), 1, 0.05);
  // Play resumes a paused source, but starts a playing one over.
  source->Play();
  EXPECT_EQ(source->Elapsed(), 0);

  source->GetNode().SetActive(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  source->GetNode().SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ABrokenClipIsLogged) {
  // Begins with the Ogg signature, so a look at the first four bytes alone would not reject it.
  std::ofstream(DataFolder() / "broken.ogg") << "OggS and then nothing of the kind";
  Resources::SetFolders({DataFolder()});
  EXPECT_FALSE(Resources::Load<AudioClip>("broken"));
  EXPECT_EQ(TakeErrors("not an Ogg Vorbis file"), 1);
}

TEST_F(AudioSourceTest, PlaysSilentlyWithoutADevice) {
  setenv("SDL_AUDIODRIVER", "absent", true);
  const Speakers speakers;
  EXPECT_FALSE(Speakers::AreOpen());
  const auto source = MakeSource();
  RunFrames(2);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TheDeviceGetsTheLoopSampleForSampleAndNothingOfMutedOrPausedVoices) {
  const auto recording = DataFolder() / "speakers.raw";
  setenv("SDL_AUDIODRIVER", "disk", true);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
  setenv("SDL_DISKAUDIODELAY", "1", true);
  // Five seconds of stereo samples, long enough to cross the loop's seam at 2 and at 4 s.
  std::vector<int16_t> expected(5 * kAudioRate * 2);
  {
    const Speakers speakers;
    ASSERT_TRUE(Speakers::AreOpen());
    // More voices than the mixer has channels at first.
    for (int count = 0; count < 10; ++count) MakeSource()->mute = true;
    MakeSource()->Pause();
    const auto heard = MakeSource();
    heard->loop = true;
    OggStream(heard->clip->ogg).Read(expected, true);
    RunFrames();
    // Waits for the whole passage beyond what is written by now, with 100,000 bytes to spare for a
    // late start.
    const size_t enough = file_size(recording) + expected.size() * sizeof(int16_t) + 100'000;
    while (file_size(recording) < enough) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::vector<int16_t> recorded(file_size(recording) / sizeof(int16_t));
  std::ifstream(recording).read(reinterpret_cast<char*>(recorded.data()), recorded.size() * sizeof(int16_t));
  // The passage must end in sound, or a read that stopped short and left zeros could pass.
  EXPECT_NE(expected.back(), 0);
  // The match is exact, so a single sample mixed in from another voice would break it.
  EXPECT_FALSE(std::ranges::search(recorded, expected).empty());
}

}  // namespace
}  // namespace nuvo
