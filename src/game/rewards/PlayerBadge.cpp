/*
 * Writes the player's level, progress and saved portrait into the widgets it is handed.
 */
#include "game/rewards/PlayerBadge.h"

#include <algorithm>
#include <filesystem>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"

namespace nuvo {

void PlayerBadge::ShowLevel(Image& bar, Label& text, const GameRecordStateModel& record) {
  // At least 1, so equal points cannot divide by zero. With points 380 and 2400, 1390 fans fill
  // (1390 - 380) / 2020 = 0.5 of the bar.
  const int span = std::max(record.currentLevelPoint - record.lastLevelPoint, 1);
  bar.fillAmount = std::clamp(float(record.fansValue - record.lastLevelPoint) / float(span), 0.f, 1.f);
  text.SetText(fmt::format("LV.{}", *record.levelValue));
}

Routine PlayerBadge::ShowPortrait(GamePluginManager& plugins, Ref<Image> icon) {
  constexpr Vec2 kSize{80, 80};
  const std::string file = GamePluginManager::GetTexturePersistentDataPath(GamePluginManager::characterAvatarImagePath);
  // This overload of exists() does not throw, so a path that cannot be examined counts as no
  // portrait.
  if (std::error_code ignored; !std::filesystem::exists(file, ignored)) co_return;
  co_await plugins.ProcessDownloadImage(file, [&](std::shared_ptr<Texture> picture) {
    if (!picture) return;
    icon->sprite = Sprite::Create(std::move(picture));
    icon->GetNode().GetRect().SetSize(kSize);
  });
}

}  // namespace nuvo
