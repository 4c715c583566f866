/*
 * Guards the way to the face and paints the blemishes on it. SetUp notes the controller's two kits
 * through weak pointers, and every later access compares them with what the controller holds by
 * then, so a kit from another visit is never handed out. The blemish functions work on a kit that
 * the caller has already obtained, and fill or erase a whole layer with a single dab.
 */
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
  // Two things can fail: the kit is gone, or the controller has moved on to another. The raw
  // pointer owns nothing; the controller keeps the kit alive, so do not store it.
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
  // Any negative distance means no limit, which is what the default of -1 relies on.
  const auto hit = controller.face.collider->Raycast(camera->ScreenPointToRay(screenPoint),
                                                     maxDistance < 0 ? kAnyDistance : maxDistance);
  return hit ? std::optional(hit->uv) : std::nullopt;
}

void SpaFace::CleanPaintData(GameMakeupController& controller) const {
  // Keeps ResetAll from wiping the makeup of a face that this visit did not set up.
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

float WholeFaceDab(IVec2 textureSize, int screenWidth) {
  // Twice the longest side, so that a dab centred on the texture reaches past every corner: a 1024
  // by 1024 texture in a window 800 wide gives 2048, in one 1280 wide 2560.
  return 2.0f * float(std::max({textureSize.x, textureSize.y, screenWidth}));
}

void FillWith(NuvoMakeupPaintKit& kit, MakeupStepType layer, const std::shared_ptr<Texture>& brush,
              const std::shared_ptr<Texture>& picture, bool erase) {
  const auto& texture = kit.TargetTexture();
  // Nothing to paint on yet: the kit's settings stay as they were.
  if (!texture) return;
  const Camera* camera = Camera::Main();
  kit.CurrentStepType = layer;
  kit.SetCurrentCanvasLayer(int(layer));
  kit.IsEraseMode = erase;
  kit.CurrentBrush.emplace(brush).SetSize(
      WholeFaceDab({texture->Width(), texture->Height()}, camera ? camera->PixelSize().x : 0));
  kit.CurrentPaintMask.emplace(picture);
  kit.CurrentPattern.emplace(picture, NuvoMakeupPattern::FillMode::CanvasArea);
  // The centre of the texture, from which the oversized dab covers all of it.
  kit.Paint(0.5f, 0.5f);
  kit.PaintEnd();
}

void Fill(NuvoMakeupPaintKit& kit, const SpaBlemish& blemish, bool erase) {
  FillWith(kit, blemish.layer, Resources::Load<Texture>("brush/brush"), Resources::Load<Texture>(blemish.texture),
           erase);
}

}  // namespace SpaBlemishes
}  // namespace nuvo
