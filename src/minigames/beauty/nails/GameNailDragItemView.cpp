/*
 * Drives one draggable item of the nail panel, which by its category is a polish, ring, nail
 * shape, nail pattern or bracelet. Once pulled out of the list, the item follows the finger, and
 * each move applies it to the colliders passed since the last one. Shapes and patterns may have to
 * wait for loading, so their nails queue in nailsToJudge_ and a routine works through them one by
 * one. isChangeWork and paintWorked note whether the drag achieved anything; FinishDrag reads them
 * to pay coins and then resets the drag's state.
 */
#include "minigames/beauty/nails/GameNailDragItemView.h"

#include <algorithm>

#include "characters/dressing/GamePlayerDressController.h"
#include "characters/panel/PanelSignals.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/flow/GameMainController.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/rewards/RewardSignals.h"
#include "minigames/beauty/BeautySignals.h"
#include "minigames/beauty/nails/NailHandObjects.h"
#include "minigames/beauty/paint/GameMakeupController.h"
#include "minigames/beauty/paint/GameMakeupSetupCommand.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/tools/NVCollider.h"

namespace nuvo {
namespace {

using enum AssetCategoryType;

/// While it is dragged, the item stands so far left of and above the finger.
constexpr Vec3 kPullOut{45, -45, 0};
constexpr float kIconPixelsPerUnit = 2;
constexpr const char* kNoRing = "nail_ring_item_000";
constexpr const char* kNoAccessory = "nail_accessories_item_000";

/// How much thicker each finger is than the ring model.
float RingScaleOf(const std::string& finger) {
  static constexpr std::pair<const char*, float> kFingers[] = {{"ring_collider01", 1.15f},
                                                               {"ring_collider02", 1.19f},
                                                               {"ring_collider03", 1.10923f},
                                                               {"ring_collider04", 1.02194f},
                                                               {"ring_collider05", 0.77439f}};
  for (const auto& [name, scale] : kFingers)
    if (finger == name) return scale;
  // A collider that is not in the table gets the ring at the model's own size.
  return 1;
}

// Inactive meshes go as well, so a hidden ring cannot linger under the next one.
void DestroyMeshesBelow(const Ref<Node>& holder) {
  if (!holder) return;
  for (const Ref<MeshRenderer>& mesh : holder->GetAllInChildren<MeshRenderer>(Inactive::Include))
    mesh->GetNode().Destroy();
}

}  // namespace

void GameNailDragItemView::OnRegister() {
  mUICamera = GameMainController::UICamera();
  // A star that is not found in the scene leaves its field as it was; PlayStar does nothing with a
  // null one.
  for (const auto& [star, name] :
       {std::pair(&mParticleStar01, "Particle_nail_star_001"), std::pair(&mParticleStar02, "Particle_nail_star_002")})
    if (const Ref<Node> node = Node::Find(name)) *star = node->Get<ParticleSystem>();
  if (mSelectObj) mSelectObj->SetActive(false);
  m_DefaultDragType = DragMoveType::Horizontal;

  // Heard once, so a later signal meant for another view does not replace the item taken here.
  makeupItemInitSignal->ListenOnce(this, &GameNailDragItemView::Init);
  itemSelectSignal->Listen(this, &GameNailDragItemView::OnItemSelected);
  resultMaterialSignal->Listen(this, &GameNailDragItemView::OnMaterialResult);
}

void GameNailDragItemView::OnUnRegister() {
  // An item that goes before its icon has come still reports itself, and one that has already
  // reported does so again.
  if (makeupAssetData && itemInitFinishedSigal) itemInitFinishedSigal->Dispatch(Category());
}

AssetCategoryType GameNailDragItemView::Category() const {
  return makeupAssetData ? makeupAssetData->targetCategoryType : None;
}

void GameNailDragItemView::Init(const Item& data) {
  makeupAssetData = data;
  // Listens before asking, so that an icon delivered at once is not missed.
  resultIconSignal->Listen(this, &GameNailDragItemView::OnIconResult);
  requestIconSignal->Dispatch(data);
}

void GameNailDragItemView::OnIconResult(const Item& data) {
  // Icons of other items arrive here too. The view goes on listening until its own comes, and only
  // then reports that it is ready.
  if (data->targetAssetId != makeupAssetData->targetAssetId) return;
  resultIconSignal->Unlisten(this);
  ShowIcon(0, 0);
  if (mSelectObj) mSelectObj->SetActive(mIsSelect);
  itemInitFinishedSigal->Dispatch(Category());
}

// Keeps the present picture if the item has no icon at this index, so asking for a missing one is
// harmless.
void GameNailDragItemView::ShowIcon(int index, float degrees) {
  if (!mTargetImage || !makeupAssetData || std::ssize(makeupAssetData->targetIcons) <= index) return;
  const std::shared_ptr<Texture>& icon = makeupAssetData->targetIcons[index];
  if (!icon) return;
  mTargetImage->sprite = Sprite::Create(icon, kIconPixelsPerUnit);
  mTargetImage->SetNativeSize();
  mTargetImage->SetEnabled(true);
  mTargetImage->GetNode().SetLocalEuler({0, 0, degrees});
}

void GameNailDragItemView::OnItemSelected(const Item& data) {
  // Selection is kept per category: choosing a ring leaves the mark on a polish alone.
  if (!makeupAssetData || data->targetCategoryType != Category()) return;
  mIsSelect = data->targetAssetId == makeupAssetData->targetAssetId;
  if (mSelectObj) mSelectObj->SetActive(mIsSelect);
}

// For polish, only the view that owns the item takes the texture and passes it on for painting. A
// result of any other category just clears isDownMaterial, which lets a waiting CreateNailPattern
// go on; it does not prove that the awaited material itself arrived.
void GameNailDragItemView::OnMaterialResult(const Item& data) {
  if (data->targetCategoryType != Nail_Polish) {
    isDownMaterial = false;
    return;
  }
  if (!makeupAssetData || data->targetAssetId != makeupAssetData->targetAssetId) return;
  if (data->targetMats.empty() || !data->targetMats.front() || !data->targetMats.front()->MainTexture()) return;
  targetTexture = data->targetMats.front()->MainTexture();
  makeupSetupSignal->Dispatch(Nail_Polish, targetTexture);
}

void GameNailDragItemView::OnButtonPress(bool pressed) {
  NVScrollDragButton::OnButtonPress(pressed);
  if (!makeupAssetData) return;
  showToolTipSignal->Dispatch(pressed ? Category() : None, pressed);
}

void GameNailDragItemView::OnStartDarg(const PointerEvent&) {
  GetNode().SetLocalPosition(GetNode().LocalPosition() + kPullOut);
  soundManager->PlaySound(CustomSoundMapping::Map().CategoryItemButtonClick, SoundLayer::Main, false);
  showToolTipSignal->Dispatch(Category(), true);
  mIsCanDrag = true;
  // Without this, the way would run from where the last drag ended to the new start and touch
  // whatever lies between.
  itemWay_.Forget();
  if (Category() != Nail_Polish) return;

  if (!initMakeupTargetCharacter) RegisterPaintTargets();
  // The material is asked for once per drag: the exchange sets the flag, and both
  // RegisterPaintTargets and FinishDrag clear it.
  if (!std::exchange(finishedInitPaintData, true)) requestAssetMaterialSignal->Dispatch(makeupAssetData);
  // Polish shows its second icon, tilted, while dragged; FinishDrag puts the first one back
  // upright.
  if (makeupAssetData->targetIcons.size() >= 2 && makeupAssetData->targetIcons[1]) ShowIcon(1, 45);
  paintWorked = false;
  brushWay_.Forget();
}

// Hands the girl's nail meshes to the paint controller, numbered in the order they are found and
// up to kNailCount. The targets count as registered only if at least one nail was found; otherwise
// the next polish drag tries again.
void GameNailDragItemView::RegisterPaintTargets() {
  const Ref<Node> girl = dressController->mCharacterTrans;
  if (!girl) return;
  const Vec3 scale = girl->LocalScale();
  // She has unit scale while her nails are registered and baked. An early return before the scale
  // is restored below would leave her at the wrong size.
  girl->SetLocalScale(Vec3(1));
  int index = 0;
  for (const Ref<SkinnedMeshRenderer>& mesh : girl->GetAllInChildren<SkinnedMeshRenderer>()) {
    if (mesh->Name().find("nail_nail") == std::string::npos || index >= GameMakeupController::kNailCount) continue;
    // Has to come before the collider is read, since the entry at this index belongs to the target
    // being set.
    makeupController->SetNailsTarget(mesh->GetNode(), index);
    // The hand is held up, away from the pose the mesh was made in, so the ray must meet the nail as it is shown.
    if (const Ref<MeshCollider>& shape = makeupController->nails[index].collider) shape->mesh = mesh->Bake();
    ++index;
  }
  initMakeupTargetCharacter = index > 0;
  girl->SetLocalScale(scale);
  finishedInitPaintData = false;
}

// Both parts matter: the item must be following the finger, and the move must be the kind that
// takes it out rather than scrolls the list.
bool GameNailDragItemView::IsPulledOut() const { return IsFollowing() && CurMoveType == m_DefaultDragType; }

Vec2 GameNailDragItemView::ItemPixel() const {
  return mUICamera ? Vec2(mUICamera->WorldToScreenPoint(Position())) : Vec2(0);
}

// Takes the item's pixel from the interface camera but looks for colliders through the main
// camera, as the item and the hand are seen by different ones. Each spot is returned once, in the
// order it was passed, however many pixels of the way hit it.
std::vector<Ref<NailColliderObject>> GameNailDragItemView::SpotsAlongWay() {
  if (!mUICamera) return {};
  std::vector<Ref<NailColliderObject>> spots;
  for (const Vec2 pixel : itemWay_.To(ItemPixel()))
    for (const Ref<NailColliderObject>& spot : NVCollider::GetComponents<NailColliderObject>(Camera::Main(), pixel))
      if (!std::ranges::count(spots, spot)) spots.push_back(spot);
  return spots;
}

// Null also while some of her clothes are still loading, so callers need a single test before they
// change her.
Ref<GameCharacterController> GameNailDragItemView::ReadyGirl() const {
  const Ref<GameCharacterController> girl = dressController->mCharacterController;
  return girl && girl->IsAllClothReady() ? girl : nullptr;
}

// Carries the place from one camera to the other by way of its screen pixel. The star keeps its
// own depth, so it stays in the layer where it was set up.
void GameNailDragItemView::PlayStar(const Ref<ParticleSystem>& star, Node& spot) {
  const Camera* camera = Camera::Main();
  if (!star || !camera || !mUICamera) return;
  const Vec2 pixel(camera->WorldToScreenPoint(spot.Position()));
  Vec3 place = mUICamera->ScreenToWorldPoint(Vec3(pixel, 0));
  place.z = star->GetNode().Position().z;
  star->GetNode().SetPosition(place);
  star->Play();
}

void GameNailDragItemView::PlayNailAdd() {
  soundManager->PlaySound(CustomSoundMapping::Map().NailAdd, SoundLayer::Main, false);
}

void GameNailDragItemView::OnDrag(const PointerEvent& event) {
  if (!Follow(event)) return;
  // On the wrist the bracelet goes on and back into the list at once.
  if (PutOnWhatItPassed()) Run(OnDragEnd({.position = ItemPixel()}));
}

bool GameNailDragItemView::Follow(const PointerEvent& event) {
  NVScrollDragButton::OnDrag(event);
  if (!makeupAssetData || !IsPulledOut()) return false;
  // kPullOut is subtracted on each move, which shifts the item by -45 in x and +45 in y from where
  // the base class put it.
  GetNode().SetLocalPosition(GetNode().LocalPosition() - kPullOut);
  return true;
}

// Returns true only when a bracelet has reached the wrist, which tells OnDrag to end the drag
// early.
bool GameNailDragItemView::PutOnWhatItPassed() {
  // Remembered so that OnEndDrag can tell whether the polish has moved since it was last judged.
  judgedAt_ = ItemPixel();
  if (Category() == Nail_Polish) {
    DragPolish();
    return false;
  }
  // Along the whole way since the last frame: a long frame must not step over a finger, a nail or the wrist.
  const std::vector<Ref<NailColliderObject>> spots = SpotsAlongWay();
  switch (Category()) {
    case Nail_Ring:
      DragRing(spots);
      return false;
    case Nail_Shape:
    case Nail_Pattern:
      JudgeNails(spots);
      return false;
    case Nail_Accessories:
      return PutAccessoryOn(spots);
    default:
      return false;
  }
}

// Puts the ring on each finger passed, on both hands. The old meshes go first, and the new id is
// recorded per finger.
void GameNailDragItemView::DragRing(const std::vector<Ref<NailColliderObject>>& spots) {
  const std::string& id = makeupAssetData->targetAssetId;
  for (const Ref<NailColliderObject>& spot : spots) {
    if (spot->m_NailCategoryType != Nail_Ring) continue;
    const std::string finger = spot->GetNode().name;
    // The finger already has this ring. Without this check, resting on it would rebuild the ring
    // and replay the star and sound on every move.
    if (gameData->getCurRingId(finger) == id) continue;
    const bool isEmpty = id == kNoRing;
    const std::string model = isEmpty ? "" : GameData::getNailRingModel(id);
    // A ring that the table does not know changes nothing.
    if (!isEmpty && model.empty()) continue;
    const Ref<NailRingObject> holders = spot->Get<NailRingObject>();
    // Tested before anything is destroyed or recorded, so a spot without holders stays as it was.
    if (!holders) continue;

    isChangeWork = true;
    DestroyMeshesBelow(holders->m_LeftRingObj);
    DestroyMeshesBelow(holders->m_RightRingObj);
    PlayStar(mParticleStar01, spot->GetNode());
    gameData->setCurRingId(finger, id);
    PlayNailAdd();
    if (isEmpty) return;
    const float fingerScale = RingScaleOf(finger);
    for (const auto& [holder, side] :
         {std::pair(holders->m_LeftRingObj, -1.f), std::pair(holders->m_RightRingObj, 1.f)}) {
      if (!holder) continue;
      const Ref<Node> ring = Instantiate(model, holder);
      if (!ring) continue;
      ring->SetLocalPosition(Vec3(0));
      ring->SetLocalRotation(kNoRotation);
      // The left ring is mirrored in x: for ring_collider01 the scales are (-1.15, 1.15, 1.15) on
      // the left and (1.15, 1.15, 1.15) on the right.
      ring->SetLocalScale(Vec3(side, 1, 1) * fingerScale);
    }
  }
}

// Shapes and patterns both land on spots marked Nail_Shape. New nails are only queued while a
// routine is busy, since its loop picks them up; a second routine at the same time would change
// the same nails.
void GameNailDragItemView::JudgeNails(const std::vector<Ref<NailColliderObject>>& spots) {
  for (const Ref<NailColliderObject>& spot : spots)
    if (spot->m_NailCategoryType == Nail_Shape && !std::ranges::count(nailsToJudge_, spot))
      nailsToJudge_.push_back(spot);
  if (Category() == Nail_Shape && !isChangeShape) Run(CreateNailShape());
  if (Category() == Nail_Pattern && !isDownMaterial && !isChangePattern) Run(CreateNailPattern());
}

// Takes nails in the order they were passed and skips those that have become null while they
// waited in the queue.
Ref<NailColliderObject> GameNailDragItemView::NextNail() {
  while (!nailsToJudge_.empty()) {
    const Ref<NailColliderObject> nail = nailsToJudge_.front();
    nailsToJudge_.erase(nailsToJudge_.begin());
    if (nail) return nail;
  }
  return nullptr;
}

// Swaps the nail model finger by finger and carries the look of the old nail over to the new one.
Routine GameNailDragItemView::CreateNailShape() {
  // Copied, because the routine outlives the call and may run on after a wait.
  const std::string shapeId = makeupAssetData->targetAssetId;
  // An id from a replaced catalogue that the shape table does not have changes nothing.
  if (!GameData::IsNailShape(shapeId)) nailsToJudge_.clear();
  while (const Ref<NailColliderObject> spot = NextNail()) {
    const std::string finger = spot->GetNode().name;
    // The model depends on the finger as well as the shape, so this model id is what is compared
    // and recorded, not the item's id.
    const std::string model = GameData::getNailNailModel(shapeId, finger);
    if (model == gameData->getCurShapeId(finger)) continue;
    // Nothing goes on her while she changes for another reason.
    const Ref<GameCharacterController> girl = ReadyGirl();
    if (!girl) {
      nailsToJudge_.clear();
      co_return;
    }

    // Set before the wait below, so that JudgeNails does not start a second routine during it.
    isChangeWork = isChangeShape = true;
    const AssetCategoryType nail = GameData::getNailNailCategoryType(finger);
    std::vector<std::shared_ptr<Material>> copies;
    // Copies the worn nail's materials before the request replaces it; afterwards its polish and
    // pattern could not be read from there.
    if (const Item worn = girl->GetDressupStatusRef(nail); worn && !worn->targetSMRs.empty() && worn->targetSMRs[0])
      for (const auto& material : worn->targetSMRs[0]->materials)
        if (material) copies.push_back(material->Copy());
    PlayStar(mParticleStar01, spot->GetNode());
    PlayNailAdd();
    girl->RequestNewClothByClothAssetData(model, false);
    // She may disappear during the wait, so she is tested again after it.
    if (girl) co_await girl->WaitForClothes();
    const Item fresh = girl ? girl->GetDressupStatusRef(nail) : nullptr;
    // Recorded only if the requested model is what she now wears. Otherwise the finger keeps its
    // old id, and passing it again makes another attempt.
    if (fresh && fresh->targetAssetId == model) {
      if (!copies.empty() && !fresh->targetSMRs.empty() && fresh->targetSMRs[0]) {
        // The asset and its mesh get the same list, so whichever is read later, it shows the look
        // carried over.
        fresh->targetMats = copies;
        fresh->targetSMRs[0]->materials = copies;
      }
      gameData->setCurShapeId(finger, model);
    }
    isChangeShape = false;
  }
}

// Lays a pattern over each queued nail as a second material, loading the pattern first if needed.
Routine GameNailDragItemView::CreateNailPattern() {
  // Holds on to the pattern for the whole routine, including the wait for its download.
  const Item pattern = makeupAssetData;
  while (const Ref<NailColliderObject> spot = NextNail()) {
    const std::string finger = spot->GetNode().name;
    if (gameData->getCurPatternId(finger) == pattern->targetAssetId) continue;
    const Ref<GameCharacterController> girl = ReadyGirl();
    if (!girl) {
      nailsToJudge_.clear();
      co_return;
    }
    const Item nail = girl->GetDressupStatusRef(GameData::getNailNailCategoryType(finger));
    // Only a nail that has a mesh can take a pattern, so others are passed over before any flag is
    // set.
    if (!nail || nail->targetSMRs.empty() || !nail->targetSMRs[0]) continue;

    isChangeWork = isChangePattern = true;
    mCurAssetData = nail;
    if (pattern->targetMats.empty()) {
      isDownMaterial = true;
      requestAssetMaterialSignal->Dispatch(pattern);
      co_await EndOfFrame();
      // Ends when the materials are there, when OnMaterialResult clears the flag, or when the
      // bound in real time runs out. Two of these do not promise materials, hence the test that
      // follows.
      co_await Until([this, pattern] { return !isDownMaterial || !pattern->targetMats.empty(); },
                     {"the materials of " + pattern->targetAssetId, kDownloadBoundSeconds, Bound::Clock::Real});
      isDownMaterial = false;
    }
    // A material that failed to load leaves the nails as they are.
    if (pattern->targetMats.empty() || std::ranges::count(pattern->targetMats, nullptr)) {
      isChangeWork = isChangePattern = false;
      nailsToJudge_.clear();
      co_return;
    }
    // Each nail gets its own copy, so a later change to one does not show on the others.
    const std::shared_ptr<Material> overlay = pattern->targetMats.front()->Copy();
    // Read again here, as the mesh found before the wait may have gone in the meantime.
    const Ref<SkinnedMeshRenderer> mesh = mCurAssetData->targetSMRs[0];
    if (!mesh) {
      isChangePattern = false;
      continue;
    }
    // Keeps just the base and puts the overlay second, so patterns do not pile up: base and old
    // pattern become base and new pattern.
    std::vector<std::shared_ptr<Material>> pair{mesh->materials.empty() ? nullptr : mesh->materials.front(), overlay};
    if (!pair.front()) pair.front() = mesh->OwnMaterial();
    mesh->materials = pair;
    mCurAssetData->targetMats = pair;

    PlayStar(mParticleStar01, spot->GetNode());
    PlayNailAdd();
    gameData->setCurPatternId(finger, pattern->targetAssetId);
    isChangePattern = false;
  }
}

// Paints from the brush tip, which is the collider's position, rather than from the middle of the
// item. Every nail is offered every pixel of the way, and one that takes paint is enough to set
// paintWorked.
void GameNailDragItemView::DragPolish() {
  if (!collider || !mUICamera) return;
  // Along the whole way since the last frame: a long frame must not step over a nail.
  for (const Vec2 pixel : brushWay_.To(Vec2(mUICamera->WorldToScreenPoint(collider->Position()))))
    for (int index = 0; index < GameMakeupController::kNailCount; ++index)
      // Only a kit that really painted counts: one without its polish yet paints nothing.
      paintWorked |= makeupController->ProcessNailUpdate(pixel, index);
}

// Returns true whenever the wrist was reached, even if the bracelet was already on or the girl was
// not ready, so the item goes back to the list in all these cases.
bool GameNailDragItemView::PutAccessoryOn(const std::vector<Ref<NailColliderObject>>& spots) {
  const std::string& id = makeupAssetData->targetAssetId;
  const auto wrist =
      std::ranges::find_if(spots, [](const auto& spot) { return spot->m_NailCategoryType == Nail_Accessories; });
  if (wrist == spots.end()) return false;
  if (gameData->CurAccessoriesId == id) return true;
  if (const Ref<GameCharacterController> girl = ReadyGirl()) {
    isChangeWork = true;
    PlayStar(mParticleStar02, (*wrist)->GetNode());
    PlayNailAdd();
    if (id == kNoAccessory)
      girl->RemoveClothByClothAssetData(gameData->CurAccessoriesId, false);
    else
      girl->RequestNewClothByClothAssetData(id, false);
    // Written last, because taking the bracelet off above still needs the old id.
    gameData->CurAccessoriesId = id;
  }
  return true;
}

// Takes the event by value: OnDrag passes a temporary, and a reference to it would no longer be
// valid after the wait.
Routine GameNailDragItemView::OnDragEnd(PointerEvent event) {
  co_await IMoveBack();
  FinishDrag(event);
}

void GameNailDragItemView::OnEndDrag(const PointerEvent& event) {
  // Let go where it is, which a drag that a long frame cut short may not have judged yet: the item follows a drag's
  // first move only once it has decided to leave the list.
  if (Follow(event) && (Category() != Nail_Polish || ItemPixel() != judgedAt_)) PutOnWhatItPassed();
  FinishDrag(event);
}

// Closes a drag however it ended. Work that was done reports the category finished each time, but
// an item pays coins only when its id is new to changedDress.
void GameNailDragItemView::FinishDrag(const PointerEvent& event) {
  if (makeupAssetData && (isChangeWork || (Category() == Nail_Polish && paintWorked))) {
    if (dressController->changedDress.insert(makeupAssetData->targetAssetId).second) {
      const int times = gameRecord->NailSceneTimes;
      // Counts 1, 2 and 3 use indexes 0, 1 and 2; any other count, zero included, uses index 3.
      const int visit = times >= 1 && times <= 3 ? times - 1 : 3;
      if (makeupAssetData->lockDefault)
        mGenerateStarSingal->Dispatch(7, RVstarVale[visit]);
      else
        mGenerateStarSingal->Dispatch(5, starVale[visit]);
    }
    categoryOverSignal->Dispatch(Category());
  }
  isChangeWork = false;
  paintWorked = false;
  mIsCanDrag = true;
  showToolTipSignal->Dispatch(None, false);
  if (Category() == Nail_Polish) ShowIcon(0, 0);
  // The targets are released after each polish drag, so the next one registers the nails she has
  // by then, whose shape may have changed.
  if (initMakeupTargetCharacter) {
    makeupController->Clean();
    initMakeupTargetCharacter = false;
  }
  finishedInitPaintData = false;
  // Comes last, after the item's own state has been reset.
  NVScrollDragButton::OnEndDrag(event);
}

NUVO_COMPONENT(GameNailDragItemView, mTargetImage, mSelectObj, collider);

}  // namespace nuvo
