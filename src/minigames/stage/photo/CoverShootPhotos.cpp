/*
 * Shows the shots of the cover shoot. One view is a tile bound to a fixed photo index, which marks
 * itself when its shot is chosen and flies a new picture in; the other shows whichever shot is
 * chosen now. Both read the game data once at start and then follow its signals, and a tap on a
 * tile writes the choice back to that data.
 */
#include "minigames/stage/photo/CoverShootPhotos.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/registry/GameData.h"
#include "minigames/stage/photo/CoverShootPopups.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

void PhotoView::OnRegister() {
  mSelectPhotoChangeSingnal->Listen(this, &PhotoView::selectPhotoChange);
  mPhotoSpriteChangeSingnal->Listen(this, &PhotoView::photoSpriteChange);
}

void PhotoView::Start() {
  GameView::Start();
  mInitIndex = GetNode().SiblingIndex();
  // The signals tell only of changes, so the present choice and picture are fetched here.
  selectPhotoChange(mData->CurSelectPhotoIndex());
  ShowPicture(mData->getPhotoSprite(mPhotoIndex));
}

void PhotoView::ShowPicture(const std::shared_ptr<Sprite>& sprite) {
  if (!mPhotoContent) return;
  mPhotoContent->sprite = sprite;
  // A shot without a sprite hides its content node, rather than leaving an empty image on show.
  mPhotoContent->GetNode().SetActive(sprite != nullptr);
}

void PhotoView::selectPhotoChange(PhotoIndex index) {
  const bool chosen = index == mPhotoIndex;
  if (const Ref<Image> frame = Get<Image>()) frame->sprite = chosen ? mBGSpr_Select : mBGSpr_Normal;
  if (!IsCanSacle) return;
  ScaleTo(GetNode(), Vec3(chosen ? 1.1f : 0.9f), 0.2f);
  const Ref<Node>& panel = chosen ? mSelectPhotoPanel : mNormalPhotoPanel;
  // Keeping the world placement stops the tile from jumping when it changes panels. A tile already
  // in the right panel is left alone.
  if (panel && GetNode().Parent() != panel) GetNode().SetParent(panel.Get(), Keep::World);
}

void PhotoView::PhotoClicked() {
  // A tile with no popup set ignores taps, and so does one whose popup is still appearing.
  if (!mPopupView || !mPopupView->IsCanClick) return;
  soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
  mData->SetCurSelectPhotoIndex(mPhotoIndex);
}

void PhotoView::photoSpriteChange(PhotoIndex index, const std::shared_ptr<Sprite>& sprite) {
  if (index != mPhotoIndex) return;
  Log::Warning("{}", GetNode().name);
  ShowPicture(sprite);
  if (sprite) Run(FlyIn(), "FlyIn");
}

Routine PhotoView::FlyIn() {
  // A tile without its picture shows none, so nothing flies.
  if (!mPhotoContent) co_return;
  const Ref<Node> content(mPhotoContent->GetNode());
  // Read before the content is moved, since it is the place to fly back to.
  const Vec3 home = content->Position();
  const Vec3 centre =
      UICamera ? UICamera->ScreenToWorldPoint({float(Screen::Width() / 2), float(Screen::Height() / 2), 0}) : home;
  content->SetPosition(centre);
  content->SetLocalScale(Vec3(3));
  ScaleTo(content, Vec3(4), 0.3f);
  co_await Seconds(0.3f);
  ScaleTo(content, Vec3(3), 0.3f);
  co_await Seconds(0.3f);
  MoveTo(content, home, 0.5f);
  ScaleTo(content, Vec3(1), 0.5f);
  // Two half turns of 0.25 seconds fill the 0.5 seconds of the flight, so the picture is upright
  // again as it lands, 1.1 seconds after the start.
  RotateTo(content, Space::Local, {0, 0, 180}, 0.25f);
  co_await Seconds(0.25f);
  RotateTo(content, Space::Local, {0, 0, 360}, 0.25f);
  co_await Seconds(0.25f);
  if (const Ref<ParticleSystem> particles = GetNode().GetInChildren<ParticleSystem>()) particles->Play();
  soundManager->PlaySound(CustomSoundMapping::Map().CoverShootSelectCover, SoundLayer::Main, false);
}

void ShowPhotoView::OnRegister() {
  mSelectPhotoChangeSingnal->Listen(this, [this](PhotoIndex) { Show(); });
}

void ShowPhotoView::Start() {
  GameView::Start();
  mImage = Get<Image>();
  Show();
}

void ShowPhotoView::Show() {
  // The image is fetched in Start, so a signal that comes earlier does nothing here; Start then
  // shows the current shot itself.
  if (mImage) mImage->sprite = mData->getCurPhotoSprite();
}

NUVO_COMPONENT(PhotoView, mPhotoIndex, mBGSpr_Select, mBGSpr_Normal, mPhotoContent, IsCanSacle, mSelectPhotoPanel,
               mNormalPhotoPanel, mPopupView, UICamera, PhotoClicked);
NUVO_COMPONENT(ShowPhotoView);

}  // namespace nuvo
