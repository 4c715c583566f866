/*
 * Plays real clips through the sound manager and checks the audio sources it makes, the layers
 * they belong to and the mute flags it stores. Tests move time on by running the engine, then look
 * at the sources in the scene or ask whether a clip is playing. Making a second manager from the
 * same context stands for a restart, because it reads the stored flags afresh. The last test
 * checks the lists that the clip names come from.
 */
#include <fstream>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/flow/Context.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

using enum SoundLayer;

class SoundManagerTest : public EngineTest {
 protected:
  SoundManagerTest() {
    context.Bind<SoundManagerReadySignal>().Singleton();
    sound = context.Make<SoundManager>();
  }

  static std::vector<Ref<AudioSource>> Sources() { return Node::FindComponents<AudioSource>(); }
  bool Plays(const std::string& name, SoundLayer layer = Main) { return sound->IsClipPlaying("Sounds/" + name, layer); }

  Context context;
  std::shared_ptr<SoundManager> sound;
};

TEST_F(SoundManagerTest, RoutesByLayerAndReusesIdleSources) {
  sound->PlaySound(CustomSoundMapping::Map().MapBgMusic, Music, true);
  // An empty list, an empty name and a clip that does not exist are ignored; the count of sources
  // below shows that none was made for them.
  for (const SoundList& nothing : {SoundList{}, {""}, {"missing"}}) sound->PlaySound(nothing, Main, false);
  sound->PlaySound(SoundMapping::Map().GeneralButtonClick, Main, false);
  EXPECT_TRUE(Plays("general_button"));
  RunSeconds(60);
  EXPECT_FALSE(Plays("general_button"));
  sound->PlaySound({"1.02"}, Main, false);
  // One source for music and one for the main layer: "1.02" took over the source of the button
  // click, which had ended.
  ASSERT_EQ(Sources().size(), 2u);
  EXPECT_EQ(Sources()[0]->group.value().name, "Music");
  EXPECT_EQ(Sources()[1]->group.value().name, "Main");
  sound->StopSoundLayer(Main);
  EXPECT_FALSE(Plays("1.02"));
  EXPECT_TRUE(Plays("bgm_map", Music));
}

TEST_F(SoundManagerTest, AReplayRestartsItsClipAndNeverCutsOffAnother) {
  sound->PlaySound({"tool_dryer"}, Main, false);
  RunSeconds(1);
  sound->PlaySound({"tool_dryer"}, Main, false);
  ASSERT_EQ(Sources().size(), 1u);
  // The second request restarted the clip on the source it already had, instead of adding another.
  EXPECT_EQ(Sources()[0]->Elapsed(), 0);
  RunSeconds(3);

  sound->PlaySound({"tool_water"}, Main, false);
  sound->PlaySound({"tool_dryer"}, Main, false);
  // The missing name in the list must not keep the other from being stopped, and "tool_water" on
  // the same layer plays on.
  sound->StopSound({"missing", "tool_dryer"}, Main);
  EXPECT_TRUE(Plays("tool_water"));
  EXPECT_FALSE(Plays("tool_dryer"));
}

TEST_F(SoundManagerTest, MuteFlagsSurviveARestart) {
  sound->PlaySound({"bgm_map"}, Music, true);
  sound->MuteSoundLayer(Music);
  EXPECT_TRUE(Sources()[0]->mute);
  EXPECT_EQ(Preferences().GetInt("soundMute/Music"), 1);

  // Stored before the new manager is made, so it must start with the main layer muted. A muted
  // sound still plays, only silently.
  Service<Preferences>().SetInt("soundMute/Main", 1);
  sound = context.Make<SoundManager>();
  EXPECT_TRUE(sound->IsLayerMuted(Main));
  sound->PlaySound({"1.04"}, Main, false);
  EXPECT_TRUE(Sources()[1]->mute && Plays("1.04"));

  sound->UnMuteAllLayers();
  EXPECT_FALSE(Sources()[0]->mute || Sources()[1]->mute);
  // The default of -1 tells a stored 0 from a key that is not there.
  EXPECT_EQ(Preferences().GetInt("soundMute/Music", -1), 0);
}

TEST_F(SoundManagerTest, AHushLeavesThePlayersStoredChoiceAlone) {
  sound->MuteSoundLayer(Main);
  sound->PlaySound({"1.04"}, Main, false);
  // Lifting the hush makes the layer audible at once, but the stored flag stays 1. So the manager
  // made at the end starts muted again.
  sound->HushSoundLayer(Main, false);
  EXPECT_FALSE(sound->IsLayerMuted(Main) || Sources()[0]->mute);
  EXPECT_EQ(Preferences().GetInt("soundMute/Main"), 1);
  sound->HushSoundLayer(Main, true);
  EXPECT_TRUE(Sources()[0]->mute);
  sound = context.Make<SoundManager>();
  EXPECT_TRUE(sound->IsLayerMuted(Main));
}

TEST_F(SoundManagerTest, APausedLayerHoldsItsSoundsExceptThoseStoppedMeanwhile) {
  sound->PlaySound({"tool_water"}, Main, false);
  sound->PlaySound({"tool_dryer"}, Main, false);
  sound->PauseAllLayers();
  // Asked for during the pause, this sound is held and starts when the layer resumes. The one
  // stopped during the pause must not come back.
  sound->PlaySound({"1.01"}, Main, false);
  sound->StopSound({"tool_dryer"}, Main);
  RunSeconds(5);
  EXPECT_FALSE(Plays("tool_water") || Plays("1.01"));
  sound->UnPauseAllLayers();
  EXPECT_TRUE(Plays("tool_water") && Plays("1.01"));
  EXPECT_FALSE(Plays("tool_dryer"));
}

TEST_F(SoundManagerTest, ATimedLoopIsExtendedAndEndsOnlyItself) {
  sound->PlayTimedSound({"1.01"}, Main, 1);
  RunSeconds(0.5);
  // The first call would end the loop at 1.0 seconds; this one, made at 0.5, moves the end to 1.5.
  // So it still plays at 1.4 and is silent at 1.6.
  sound->PlayTimedSound({"1.01"}, Main, 1);
  RunSeconds(0.9);
  EXPECT_TRUE(Plays("1.01"));
  RunSeconds(0.2);
  EXPECT_FALSE(Plays("1.01"));

  sound->PlayTimedSound({"1.01"}, Main, 1);
  // Pausing ends a timed loop for good, unlike the plain sounds in the test before.
  sound->PauseSoundLayer(Main);
  RunFrames();
  sound->UnPauseSoundLayer(Main);
  EXPECT_FALSE(Plays("1.01"));

  sound->PlayTimedSound({"1.01"}, Main, 1);
  // The loop is stopped before its second is over. Its old timer runs out during the two seconds
  // below and must not stop the water.
  sound->StopSoundLayer(Main);
  sound->PlaySound({"tool_water"}, Main, false);
  RunSeconds(2);
  EXPECT_TRUE(Plays("tool_water"));
}

TEST_F(SoundManagerTest, StoredListsReplaceTheDefaultsAndAreDrawnFromAtRandom) {
  // The stream is a temporary, so the file is written and closed by the end of this line, before
  // the folder is searched. Only HeartUp is in it, so RankUp keeps its default.
  std::ofstream(DataFolder() / "CustomSoundMapping.json") << R"({"HeartUp": ["a", "b", "c"]})";
  Resources::SetFolders({DataFolder()});
  const CustomSoundMapping& map = CustomSoundMapping::Map();
  EXPECT_EQ(map.RankUp, SoundList{"1.13"});
  std::set<std::string> drawn;
  // With three equally likely names, the chance that 50 draws miss one of them is about five in a
  // billion.
  for (int draw = 0; draw < 50; ++draw) drawn.insert(SoundMapping::GetSoundClipPathForEventType(map.HeartUp));
  EXPECT_EQ(drawn, (std::set<std::string>{"Sounds/a", "Sounds/b", "Sounds/c"}));
}

}  // namespace
}  // namespace nuvo
