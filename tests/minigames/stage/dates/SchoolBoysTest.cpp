#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "game/registry/GameData.h"
#include "minigames/stage/dates/SchoolBoys.h"

namespace nuvo {
namespace {

// The registry is made anew when the game starts again; the boys' clips must be those of the registry now.
TEST(SchoolBoysTest, TheClipsAreThoseOfTheRegistryOfEachStart) {
  for (int start = 0; start < 2; ++start) {
    Engine engine({.seed = 1, .virtualClock = true});
    const GameData& registry = GameData::Instance();
    EXPECT_EQ(&SchoolBoys::Clips(GameBoyCharaterTypes::Nerd).stand_01, &registry.CA_School_Nerd_stand_01);
    EXPECT_EQ(&SchoolBoys::Clips(GameBoyCharaterTypes::None).speak, &registry.CA_School_Jock_speak);
  }
}

}  // namespace
}  // namespace nuvo
