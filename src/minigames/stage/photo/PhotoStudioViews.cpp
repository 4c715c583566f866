/*
 * Runs the snapshot popup and the button that switches between the dolls. The popup sizes its
 * frame, captures the main camera, shows the result and keeps it as a file; saving merely sends
 * that file's path by signal, and closing shrinks the popup before its modal goes. The button
 * trades its picture with one held in the shared game data and announces the mode named by the
 * picture it showed until then.
 */
#include "minigames/stage/photo/PhotoStudioViews.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/platform/GamePluginManager.h"
#include "game/registry/GameData.h"
#include "game/widgets/GameButtonSignals.h"
#include "minigames/stage/photo/PhotoFiles.h"
#include "minigames/stage/photo/PhotoSignals.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

namespace {

/// A sprite's resource name without its folders: the mode it pictures.
std::string ModeName(const std::shared_ptr<Sprite>& sprite) {
  if (!sprite) return "";
  // A sprite named "Photo/boy_photos" gives "boy_photos", so sprite file names must match the
  // modes that listeners of the change signal expect.
  return std::filesystem::path(sprite->name).filename().string();
}

}  // namespace

// Capture and save both go through kSnapshotName, so the path sent to the album is that of the
// file kept at the start.
std::string PhotoStudioPhotoTemplateView::SnapshotPath() { return GamePluginManager::ScreenshotPath(kSnapshotName); }

void PhotoStudioPhotoTemplateView::OnCreate() {
  GameView::OnCreate();
  // The frame has the screen's proportions, whatever its shape.
  if (mPhotoImageBG) {
    RectTransform& frame = mPhotoImageBG->GetNode().GetRect();
    // Only the width follows the screen; the height stays as laid out. A frame 600 high at an
    // aspect of 1.5 becomes 900 wide, its picture 827, and the close button sits at 389 from the
    // centre.
    const float width = frame.Size().y * Screen::Aspect();
    Log::Info("rwbg{}", width);
    frame.SetSize({width, frame.Size().y});
    if (mPhotoImage) {
      Log::Info("rw{}", mPhotoImage->GetNode().GetRect().Size().y * Screen::Aspect());
      mPhotoImage->GetNode().GetRect().SetSize({width - 73, mPhotoImage->GetNode().GetRect().Size().y});
    }
    if (mCloseBtnImage) {
      Node& close = mCloseBtnImage->GetNode();
      close.SetLocalPosition({width * 0.5f - 61, close.LocalPosition().y, 0});
    }
  }
}

void PhotoStudioPhotoTemplateView::Start() {
  GameView::Start();
  soundManager->PlaySound(CustomSoundMapping::Map().CommonScreenShot, SoundLayer::Main, false);
  Camera* camera = Camera::Main();
  // Half the screen in each direction is a quarter of its pixels: 1920 by 1080 gives 960 by 540.
  const std::shared_ptr<Texture> snapshot =
      camera ? GamePluginManager::TakeCameraScreenCapture(*camera, int(Screen::Width() * 0.5f),
                                                          int(Screen::Height() * 0.5f))
             : nullptr;
  if (snapshot) {
    // The popup shows the capture from memory, so it appears even if writing the file fails.
    if (mPhotoImage) mPhotoImage->texture = snapshot;
    PhotoFiles::KeepPicture(*snapshot, kSnapshotName);
  } else {
    // An earlier visit's snapshot is no picture of this one: with none kept, Save says that it failed.
    Log::Error("The snapshot could not be taken{}", camera ? "" : ": there is no camera");
    PhotoFiles::ForgetPicture(kSnapshotName);
  }
  commonIdButtonSignal->Listen(this, &PhotoStudioPhotoTemplateView::ProcessButtonClicks);
  templateViewAppear();
}

void PhotoStudioPhotoTemplateView::templateViewAppear() {
  // Grows from nothing, slightly past full size and back, on unscaled time, so it also plays while
  // game time stands still.
  ScaleTo(GetNode(), Vec3(1), 0.5f, Ease::OutBack).From(Vec3(0)).Unscaled();
  Log::Warning("Photo_ScreenShot_Appear {}", Time::UnscaledNow());
}

void PhotoStudioPhotoTemplateView::ProcessButtonClicks(GameButtonID button) {
  // The signal carries the ids of other buttons too, which are ignored here.
  if (button != GameButtonID::Photo_SavePhoto) return;
  soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
  photoAlbumSaveImageSignal->Dispatch(SnapshotPath());
}

void PhotoStudioPhotoTemplateView::templateViewDisAppear() {
  // The flag is set on the first call, so a second tap during the half second of shrinking neither
  // repeats the sound nor starts another closing routine.
  if (std::exchange(closing_, true)) return;
  soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
  Run(DisappearAndClose());
}

Routine PhotoStudioPhotoTemplateView::DisappearAndClose() {
  ScaleTo(GetNode(), Vec3(0), 0.5f).Unscaled();
  // Waits in real time for as long as the unscaled tween above lasts; the two durations must
  // change together, or the modal closes too early or lingers empty.
  co_await RealSeconds(0.5f);
  if (const Ref<AppModalView> modal = GetNode().GetInParents<AppModalView>()) modal->Close();
}

void PhotoStudioPhotoTemplateView::OnUnRegister() { Resources::UnloadUnused(); }

void PhotoChangeCharacterView::Start() {
  GameView::Start();
  // The button's own picture is its background; the first image below it is the face.
  for (const Ref<Image>& image : GetNode().GetAllInChildren<Image>(Inactive::Include)) {
    if (&image->GetNode() == &GetNode()) continue;
    buttonBackImage = image;
    break;
  }
  // Replaces whatever an earlier button left in the shared data.
  gameData->targetSprite = targetSprite;
}

void PhotoChangeCharacterView::OnPointerClick(const PointerEvent&) {
  if (!buttonBackImage) return;
  // If the button shows A and the shared data holds B, a click puts B on the button, stores A and
  // announces A's mode. The next click turns this round and announces B. The old sprite must be
  // recorded before the button's is overwritten.
  gameData->recordSprite = buttonBackImage->sprite;
  buttonBackImage->sprite = gameData->targetSprite;
  gameData->targetSprite = gameData->recordSprite;
  changeCharacterSignal->Dispatch(ModeName(gameData->recordSprite));
}

NUVO_COMPONENT(PhotoStudioPhotoTemplateView, mPhotoImageBG, mPhotoImage, mCloseBtnImage, templateViewAppear,
               templateViewDisAppear);
NUVO_COMPONENT(PhotoChangeCharacterView, targetSprite);

}  // namespace nuvo
