/*
 * Queues what a doll is asked to wear, starts the change once loading is over, and answers for
 * what is worn, saved and scored. A request joins the queue, raises the pending flag and has its
 * assets fetched; Update then waits until the owner has no downloads left and calls ChangeClothes.
 * OnChanged must lead to EndChange, which lowers the flags. While the pending flag is up, plain
 * requests and removals are dropped, but design requests still join the queue. Turning to the
 * camera runs beside this in the same Update.
 */
#include "characters/dressing/CharacterController.h"

#include <algorithm>

#include "characters/dressing/CharacterSignals.h"
#include "characters/dressing/DressController.h"
#include "data/items/ItemConfigModelExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace nuvo {
namespace {

constexpr Vec3 kHidingPlace{0, 2000, 0};
constexpr float kTurnSpeed = 10, kTurnedDegrees = 0.1f;
constexpr int kMaxDressScore = 1340;

CharacterController::Item FirstOf(const std::vector<CharacterController::Item>& items, AssetCategoryType category) {
  const auto found = std::ranges::find(items, category, &NuvoAssetData::targetCategoryType);
  return found == items.end() ? nullptr : *found;
}

bool IsMissing(const CharacterController::Item& item) {
  if (item && !item->targetAssetId.empty()) return false;
  Log::Error("Target Asset is NUll !!!");
  return true;
}

}  // namespace

void CharacterController::InitCharacter(const NuvoCharacterData& data) {
  // Data meant for another doll's node is ignored.
  if (data.targetBoneTrans != &GetNode()) return;
  GetNode().name = selfCharacterName = data.targetPersonName;
  mCharacterTrans = GetNode();
  mCharacterRootTrans = GetNode().Parent();
}

// ---- Requests

void CharacterController::RequestNewClothByClothAssetData(Item item, bool showEffect) {
  if (IsMissing(item)) return;
  const Item worn = GetDressupStatusRef(item->targetCategoryType);
  if (worn && worn->targetAssetId == item->targetAssetId) return Log::Warning(" Already wear {}", item->targetAssetId);
  if (isProcessClothList_) return;

  // The partner is looked up in the default outfit first and in the item configuration second. If
  // a top needs a bottom and none is worn, both are queued here and go on in one change. Without
  // any partner the item goes on alone.
  if (const auto necessary = NecessaryFor(item->targetCategoryType); necessary && !Wears(*necessary)) {
    Item partner = FirstOf(DefaultItems(), *necessary);
    if (!partner) {
      partner = ItemConfigModelExtension::GetBasicAssetDataByCategoryAndIndex(*itemConfigModel, *necessary);
      if (partner) Log::Info("{}", EnumName(*necessary));
    }
    // Sent as a design request, since it raises the pending flag. The item itself must then go the
    // same way, because a plain request would now be dropped.
    if (partner) RequestNewClothByDesign(partner, showEffect);
  }
  RequestNewClothByDesign(item, showEffect);
}

void CharacterController::RequestNewClothByClothAssetData(const std::string& itemId, bool showEffect) {
  RequestNewClothByClothAssetData(NewItem(itemId), showEffect);
}

void CharacterController::RemoveClothByClothAssetData(Item item, bool showEffect) {
  if (isProcessClothList_ || IsMissing(item)) return;
  // Raised before the early returns below. If nothing gets queued, Update still runs an empty
  // change, and EndChange lowers the flag.
  isProcessClothList_ = true;
  const std::vector<Item> defaults = DefaultItems();
  if (defaults.empty()) return Log::Error("Desing Cloth Info Error !!");

  // A default item of the same category simply replaces the worn one, so no removal is queued.
  // Asking to remove the default item itself changes nothing.
  if (const Item replacement = FirstOf(defaults, item->targetCategoryType)) {
    if (replacement->targetAssetId != item->targetAssetId) RequestNewClothByDesign(replacement, showEffect);
    return;
  }
  removeClothList_.push_back(item);
  // With a dress taken off and a default outfit of top and bottom, both are requested here, so the
  // doll is not left bare.
  for (const AssetCategoryType conflict : ConflictsOf(item->targetCategoryType))
    if (const Item replacement = FirstOf(defaults, conflict)) RequestNewClothByDesign(replacement, showEffect);
}

void CharacterController::RemoveClothByClothAssetData(const std::string& itemId, bool showEffect) {
  if (!itemId.empty()) RemoveClothByClothAssetData(NewItem(itemId), showEffect);
}

void CharacterController::RequestNewClothByDesign(Item item, bool showEffect) {
  if (IsMissing(item)) return;
  isProcessClothList_ = true;
  item->showEffect = showEffect;
  item->targetCharacterName = selfCharacterName;
  requestClothList_.push_back(item);
  // Comes last, when the record is complete and in the queue.
  RequestAssets(item);
}

void CharacterController::RequestNewClothByDesign(const std::string& itemId, bool showEffect) {
  RequestNewClothByDesign(NewItem(itemId), showEffect);
}

Routine CharacterController::WaitForClothes() {
  // Lets requests made later in this frame count as well.
  co_await EndOfFrame();
  co_await Until([this] { return IsAllClothReady(); }, ClothesBound());
}

Bound CharacterController::ClothesBound() const {
  return {"the clothes of " + selfCharacterName, kDownloadBoundSeconds, Bound::Clock::Real};
}

CharacterController::Item CharacterController::NewItem(const std::string& itemId) const {
  return ItemConfigModelExtension::GetNuvoAssetDataById(*itemConfigModel, itemId);
}

std::vector<CharacterController::Item> CharacterController::DefaultItems() const {
  std::vector<Item> items;
  for (const std::string& id : DefaultOutfit())
    if (Item item = NewItem(id)) items.push_back(std::move(item));
  return items;
}

// ---- What is worn

CharacterController::Item CharacterController::GetDressupStatusRef(AssetCategoryType category) const {
  return Wears(category) ? dicDressupStatus_.at(category) : nullptr;
}

std::vector<std::string> CharacterController::GetDressTagsByCategory(AssetCategoryType category) const {
  const Item worn = GetDressupStatusRef(category);
  if (!worn) return {};
  return ItemConfigModelExtension::GetAssetDataTags(*itemConfigModel, worn->targetAssetId);
}

std::vector<std::string> CharacterController::WornIds() const {
  std::vector<std::string> ids;
  for (const auto& [category, item] : dicDressupStatus_) ids.push_back(item->targetAssetId);
  return ids;
}

// Earrings and necklace together add one share. With 100 points, two listed categories worn and
// both jewels on, the score is 100 * (2 + 1) = 300; 14 shares would give 1400 and are cut to 1340.
int CharacterController::ScoreOutfit(int points, std::initializer_list<AssetCategoryType> categories) const {
  const bool jewellery = Wears(AssetCategoryType::Dressup_Earrings) || Wears(AssetCategoryType::Dressup_Necklace);
  const int worn = int(std::ranges::count_if(categories, [this](AssetCategoryType each) { return Wears(each); }));
  return std::min(points * (worn + jewellery), kMaxDressScore);
}

void CharacterController::SaveClothRecord() {
  if (!dicDressupStatus_.empty()) StoreOutfit(OutfitToSave());
}

bool CharacterController::SaveHairRecord(const std::string& oldId, const std::string& newId) {
  // What she wears only for a visit is dropped here too, or a quit in the salon would bring it back.
  std::vector<std::string> ids = OutfitToSave();
  // Must be asked before the replacement, which removes the old id. With {a, b}, replacing a by c
  // stores {c, b} and answers true; replacing an absent id stores the list as it is and answers
  // false.
  const bool isWorn = std::ranges::count(ids, oldId) > 0;
  std::ranges::replace(ids, oldId, newId);
  if (!ids.empty()) StoreOutfit(ids);
  return isWorn;
}

// ---- Place

void CharacterController::MakeCharacterFaceToCamera(Ref<Node> camera, Ref<Node> target) {
  if (!camera && Camera::Main()) camera = Camera::Main()->GetNode();
  if (!target) target = mCharacterTrans;
  if (!camera || !target) return;
  // Dropping the height difference keeps the doll upright under a camera that stands higher or
  // lower.
  mTargetRotation_ = LookRotation((camera->Position() - target->Position()) * Vec3(1, 0, 1));
  mIsFaceToCamera_ = true;
}

void CharacterController::TurnToCamera() {
  if (!mIsFaceToCamera_ || !mCharacterTrans) return;
  // Covers a share of the remaining angle, so the turn slows towards its end. A frame of 0.02
  // seconds covers a fifth of it; from 0.1 seconds on, the clamp makes the doll arrive at once.
  mCharacterTrans->SetRotation(
      glm::slerp(mCharacterTrans->Rotation(), mTargetRotation_, Clamp01(Time::Delta() * kTurnSpeed)));
  // Wraps the difference into -180 to 180. A yaw of 359 against a target of 1 gives 358 + 180 =
  // 538, wrapped to 178, and so -2 degrees rather than 358.
  const float degreesLeft = Repeat(mCharacterTrans->Euler().y - ToEuler(mTargetRotation_).y + 180, 360) - 180;
  mIsFaceToCamera_ = std::abs(degreesLeft) >= kTurnedDegrees;
}

void CharacterController::ShowOrHideCharacter(bool show) {
  if (mCharacterTrans) mCharacterTrans->SetLocalPosition(show ? Vec3(0) : kHidingPlace);
}

void CharacterController::Update() {
  TurnToCamera();
  // The owner's whole download list must be empty, so one doll also waits for what another doll of
  // the same owner has requested.
  if (isProcessClothList_ && !isChangeCloth_ && Owner()->bundles.GetListDownloadIds().empty()) ChangeClothes();
}

}  // namespace nuvo
