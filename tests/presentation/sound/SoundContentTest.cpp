/*
 * Checks the shipped sound content itself rather than the code that plays it. The first two tests
 * look for clips that are named but do not exist; the third decodes each Ogg file and measures its
 * samples. Sounds that are looped are judged at the seam between end and start, the others at
 * their last sample.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/OggStream.h"
#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

using SoundContentTest = EngineTest;

TEST_F(SoundContentTest, EveryListNamesOnlyClipsThatExist) {
  // The counts are exact, so adding or removing a list means changing the number here.
  for (const auto& [mapping, size] : {std::pair{"CustomSoundMapping", 76u}, {"SoundMapping", 5u}}) {
    const Json lists = ParseJson(Resources::Load<TextResource>(mapping)->text);
    EXPECT_EQ(lists.size(), size);
    for (const auto& [key, names] : lists.items()) {
      EXPECT_FALSE(names.empty()) << key;
      for (const std::string name : names) EXPECT_TRUE(Resources::Load<AudioClip>("Sounds/" + name)) << key;
    }
  }
}

TEST_F(SoundContentTest, EveryNumberedButtonAndVoiceExists) {
  std::vector<std::string> names{"1.13", "1.20"};  // The new level and the phone, which no list names.
  for (int button = 1; button <= 8; ++button) names.push_back(fmt::format("1.{:02}", button));
  // Voices 25, 26, 36 and 37 have three takes each, such as 2.25_1 to 2.25_3, and four numbers are
  // not used. That makes 61 + 12 voices and, with the ten names above, 83 clips.
  for (int voice = 1; voice <= 69; ++voice) {
    if (voice == 25 || voice == 26 || voice == 36 || voice == 37) {
      for (int take = 1; take <= 3; ++take) names.push_back(fmt::format("2.{}_{}", voice, take));
    } else if (voice != 14 && voice != 57 && voice != 58 && voice != 68) {
      names.push_back(fmt::format("2.{:02}", voice));
    }
  }
  for (const std::string& name : names) EXPECT_TRUE(Resources::Load<AudioClip>("Sounds/" + name)) << name;
}

/// The sharpest bend of the left channel in a range of frames. A click is a bend much sharper than those around it.
int SharpestBend(const std::vector<int16_t>& stereo, size_t from, size_t to) {
  int sharpest = 0;
  // Left samples stand at the even indices. The values 0, 100, 0 bend by 200, while a straight
  // rise 0, 100, 200 gives 0. The frames just before and just after the range are read too, so
  // both must exist.
  for (size_t i = from * 2; i < to * 2; i += 2)
    sharpest = std::max(sharpest, std::abs(stereo[i - 2] - 2 * stereo[i] + stereo[i + 2]));
  return sharpest;
}

TEST_F(SoundContentTest, NoSoundIsSilentOrClippedOrClicks) {
  const auto paths = Resources::List("Sounds", ".ogg");
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    OggStream stream(Resources::Load<AudioClip>(path)->ogg);
    const size_t frames = std::lround(stream.Seconds() * kAudioRate);
    constexpr size_t kAround = kAudioRate / 50;
    // Reads a fiftieth of a second past the end, looping, so the buffer runs across the seam. The
    // extra frame is the neighbour that the last bend needs.
    std::vector<int16_t> stereo((frames + kAround + 1) * 2);
    ASSERT_EQ(stream.Read(stereo, /*loop=*/true), stereo.size());

    // Negated as an int, since the negative of -32768 does not fit in 16 bits.
    const int peak = std::max<int>(std::ranges::max(stereo), -std::ranges::min(stereo));
    EXPECT_GT(peak, INT16_MAX * 0.08);
    EXPECT_LT(peak, INT16_MAX * 0.8);

    const bool isMusic = path.starts_with("Sounds/bgm_");
    if (isMusic) EXPECT_GE(stream.Seconds(), 30);
    if (isMusic || path.starts_with("Sounds/tool_")) {
      // The usual bend is measured on both sides of the seam, leaving out the two frames next to
      // it. The seam may be no sharper than that, or than 200 where the sound is quiet.
      const int usual = std::max(SharpestBend(stereo, frames - kAround, frames - 2),
                                 SharpestBend(stereo, frames + 2, frames + kAround));
      EXPECT_LE(SharpestBend(stereo, frames - 2, frames + 2), std::max(usual, 200));
    } else {
      // The left sample of the last frame must be near zero, or the sound ends in a click.
      EXPECT_LT(std::abs(stereo[frames * 2 - 2]), 100) << "is cut off";
    }
  }
}

}  // namespace
}  // namespace nuvo
