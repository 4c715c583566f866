#include "minigames/beauty/spa/SpaFace.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "minigames/beauty/paint/GameMakeupController.h"

namespace nuvo {
namespace {

using enum AssetCategoryType;

// Both nose-strip names are in use; the resources answer either.
constexpr SpaBlemish kBlemishes[] = {{Spa_Cleanser, MakeupStepType::Cleanser, "Spa/cleanser_002"},
                                     {Spa_Mask, MakeupStepType::Mask, "Spa/mask_004"},
                                     {Spa_Nosestrip, MakeupStepType::Nosestrip, "Spa/noseStrip_001"},
                                     {Spa_Steam, MakeupStepType::Steam, "Spa/steam_001"},
                                     {Spa_Pouch, MakeupStepType::Pouch, "Spa/pouch_001"},
                                     {Spa_Concealer, MakeupStepType::Concealer, "Spa/concealer"}};

}  // namespace

void SpaFace::Forget() {
  face_.reset();
  main_.reset();
}

void SpaFace::SetUp(const GameMakeupController& controller) {
  face_ = controller.face.kit;
  main_ = controller.mMainMakeupKit;
}

NuvoMakeupPaintKit* SpaFace::FaceKit(const GameMakeupController& controller) const {
  const auto kit = face_.lock();
  return kit && kit == controller.face.kit ? kit.get() : nullptr;
}

NuvoMakeupPaintKit* SpaFace::MainKit(const GameMakeupController& controller) const {
  const auto kit = main_.lock();
  return kit && kit == controller.mMainMakeupKit ? kit.get() : nullptr;
}

std::optional<Vec2> SpaFace::UvAt(const GameMakeupController& controller, Vec2 screenPoint, float maxDistance) const {
  // Before the set-up and after the visit, the controller's collider belongs to nobody here, or is gone.
  const Camera* camera = Camera::Main();
  if (!camera || !FaceKit(controller) || !controller.face.collider) return {};
  const auto hit = controller.face.collider->Raycast(camera->ScreenPointToRay(screenPoint),
                                                     maxDistance < 0 ? kAnyDistance : maxDistance);
  return hit ? std::optional(hit->uv) : std::nullopt;
}

void SpaFace::CleanPaintData(GameMakeupController& controller) const {
  if (!FaceKit(controller)) return;
  controller.ResetAll();
  controller.ClearMakupDataAssets();
}

namespace SpaBlemishes {

const SpaBlemish* Of(AssetCategoryType category) {
  const SpaBlemish* blemish = std::ranges::find(kBlemishes, category, &SpaBlemish::category);
  return blemish == std::end(kBlemishes) ? nullptr : blemish;
}

std::span<const SpaBlemish> All() { return kBlemishes; }

float WholeFaceDab(const NuvoMakeupPaintKit& kit) {
  const Camera* camera = Camera::Main();
  const float screen = camera ? 2.0f * float(camera->PixelSize().x) : 0;
  const auto& texture = kit.TargetTexture();
  const float side = texture ? 2.0f * float(std::max(texture->Width(), texture->Height())) : 0;
  return std::max(screen, side);
}

void Fill(NuvoMakeupPaintKit& kit, const SpaBlemish& blemish, bool erase) {
  const auto texture = Resources::Load<Texture>(blemish.texture);
  kit.CurrentStepType = blemish.layer;
  kit.SetCurrentCanvasLayer(int(blemish.layer));
  kit.IsEraseMode = erase;
  kit.CurrentBrush.emplace(Resources::Load<Texture>("brush/brush")).SetSize(WholeFaceDab(kit));
  kit.CurrentPaintMask.emplace(texture);
  kit.CurrentPattern.emplace(texture, NuvoMakeupPattern::FillMode::CanvasArea);
  kit.Paint(0.5f, 0.5f);
  kit.PaintEnd();
}

}  // namespace SpaBlemishes
}  // namespace nuvo
