/*
 * Checks, by comparing runs of eight draws taken after a reseed, that each random stream depends
 * on its seed alone and that no two streams yield the same numbers.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/core/Random.h"

namespace nuvo {
namespace {

using Random::Stream;

constexpr Stream kStreams[] = {Stream::Game, Stream::Particles, Stream::Looks, Stream::Polls};

std::vector<int> Draws(Stream stream) {
  std::vector<int> draws;
  // With about a million values and eight draws, two unrelated runs practically never agree, so
  // the inequalities below do not hang on luck.
  for (int draw = 0; draw < 8; ++draw) draws.push_back(Random::Range(0, 1'000'000, stream));
  return draws;
}

TEST(Random, EachStreamReplaysItsSeedWhateverTheOthersDraw) {
  for (const Stream stream : kStreams) {
    SCOPED_TRACE(int(stream));
    Random::Seed(3);
    const std::vector<int> alone = Draws(stream);
    Random::Seed(3);
    for (const Stream other : kStreams)
      if (other != stream) Draws(other);
    // There is no reseed after the other streams' 24 draws, which would have moved a shared
    // generator on.
    EXPECT_EQ(Draws(stream), alone);
    Random::Seed(4);
    EXPECT_NE(Draws(stream), alone);
  }
}

// Each from the same seed, so that streams on one generator, or seeded alike, draw the same.
TEST(Random, NoTwoStreamsDrawAlike) {
  std::vector<std::vector<int>> seen;
  for (const Stream stream : kStreams) {
    Random::Seed(3);
    seen.push_back(Draws(stream));
  }
  for (size_t one = 0; one < seen.size(); ++one)
    for (size_t other = one + 1; other < seen.size(); ++other) EXPECT_NE(seen[one], seen[other]) << one << other;
}

}  // namespace
}  // namespace nuvo
