#pragma once

#include <memory>
#include <string>

#include "engine/ui/PointerEvents.h"
#include "presentation/views/GameView.h"
#include "presentation/widgets/GameButtonID.h"

namespace nuvo {

class GameData;
class GamePluginManager;
class Image;
class RawImage;
class SoundManager;
class Texture;
struct ChangeCharacterSignal;
struct GameCommonIdButtonSignal;
struct PhotoAlbumSaveImageSignal;
struct Sprite;

/// The studio's snapshot: half the screen's size, shown in a frame of the screen's proportions, kept in a file that
/// its Save button sends to the album.
class PhotoStudioPhotoTemplateView : public GameView {
 public:
  /// Written anew by each snapshot. The path function adds ".png" once more.
  static constexpr const char* kSnapshotName = "PhotoStudioPicture.png";

  Ref<Image> mPhotoImageBG;
  Ref<RawImage> mPhotoImage;
  Ref<Image> mCloseBtnImage;

  static std::string SnapshotPath();

  void templateViewAppear();
  void templateViewDisAppear();

 private:
  void OnCreate() override;
  void Start() override;
  void OnUnRegister() override;
  void ProcessButtonClicks(GameButtonID button);
  Routine DisappearAndClose();

  Inject<GameCommonIdButtonSignal> commonIdButtonSignal{this};
  Inject<PhotoAlbumSaveImageSignal> photoAlbumSaveImageSignal{this};
  Inject<GamePluginManager> gamePluginManager{this};
  Inject<SoundManager> soundManager{this};
  bool closing_ = false;
};

/// Switches between the girl, the boy and both. Its face always shows a mode other than the current one, and the
/// registry holds the current one's picture, so that several such buttons offer every mode not shown.
class PhotoChangeCharacterView : public GameView, public ClickHandler {
 public:
  /// The picture of the mode shown when the studio opens.
  std::shared_ptr<Sprite> targetSprite;

  void OnPointerClick(const PointerEvent&) override;

 private:
  void Start() override;

  Ref<Image> buttonBackImage;
  Inject<GameData> gameData{this};
  Inject<ChangeCharacterSignal> changeCharacterSignal{this};
};

}  // namespace nuvo
