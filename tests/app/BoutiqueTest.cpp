/*
 * Checks that leaving the dress-up scene for the map writes the girl's portrait to a file, cut to
 * the avatar mask, and that leaving the boy's scene writes none. The tests move by Load(), which
 * waits out the transition, and read the result back from disk through Portrait().
 */
#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/flow/GameMainController.h"
#include "game/flow/SceneSignals.h"
#include "game/platform/GamePluginManager.h"
#include "tests/app/BootTest.h"

namespace nuvo {
namespace {

class BoutiqueTest : public BootTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "CoverPage"; }));
  }

  void Load(GameSceneId scene) {
    Game().Get<GameLoadLevelSignal>().Dispatch(scene);
    ASSERT_TRUE(RunUntil([] { return Game().Get<GameMainController>().SceneTranstionFinished; }));
  }

  static std::shared_ptr<Texture> Portrait() {
    auto file = ReadFile(GamePluginManager::GetTexturePersistentDataPath(GamePluginManager::characterAvatarImagePath));
    return file ? Texture::FromBytes(std::move(*file), "portrait") : nullptr;
  }
};

TEST_F(BoutiqueTest, LeavingTakesHerPortraitInTheMasksShapeAndTheBoysTakesNone) {
  Load(GameSceneId::Dress);
  ASSERT_EQ(Scenes::Current(), "Dressup");
  // A portrait already on disk would let the test pass without a new one being taken.
  ASSERT_FALSE(Portrait());
  Load(GameSceneId::Map);
  const auto portrait = Portrait(), mask = Resources::Load<Texture>("brush/AvatarMask");
  ASSERT_TRUE(portrait && mask);
  ASSERT_EQ(portrait->Size(), Vec2(512));
  int clear = 0, seen = 0;
  // Both pictures are walked with one index, which needs them to be equal in size.
  for (size_t pixel = 0; pixel < mask->Pixels().size(); ++pixel) {
    if (mask->Pixels()[pixel].a == 0)
      clear += portrait->Pixels()[pixel].a == 0;
    else
      seen += portrait->Pixels()[pixel].a > 0;
  }
  EXPECT_EQ(clear, std::ranges::count(mask->Pixels(), 0, &Color32::a));
  // The mask alone cannot satisfy this: over 65,536 of the 262,144 pixels must show something.
  EXPECT_GT(seen, 512 * 512 / 4) << "she is in the picture";

  // The girl's file has to go first, or it would be taken for the boy's.
  std::filesystem::remove(GamePluginManager::GetTexturePersistentDataPath(GamePluginManager::characterAvatarImagePath));
  Load(GameSceneId::BoyDress);
  ASSERT_EQ(Scenes::Current(), "BoyDressup");
  Load(GameSceneId::Map);
  EXPECT_FALSE(Portrait());
}

}  // namespace
}  // namespace nuvo
