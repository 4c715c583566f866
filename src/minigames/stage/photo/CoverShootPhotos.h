#pragma once

#include <memory>

#include "game/registry/PhotoData.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class Camera;
class GameCoverShootPhotoPopupView;
class GameData;
class Image;
class SoundManager;
struct Sprite;

/// One tile of a shot: in the choose-best popup, where a tap chooses it, and in the scene, where each new shot flies
/// in.
class PhotoView : public GameView {
 public:
  PhotoIndex mPhotoIndex = PhotoIndex::Photo0_ID;
  std::shared_ptr<Sprite> mBGSpr_Select, mBGSpr_Normal;
  Ref<Image> mPhotoContent;
  /// Whether choosing moves and scales the tile.
  bool IsCanSacle = false;
  Ref<Node> mSelectPhotoPanel, mNormalPhotoPanel;
  Ref<GameCoverShootPhotoPopupView> mPopupView;
  Ref<Camera> UICamera;

  void PhotoClicked();

 private:
  void OnRegister() override;
  void Start() override;
  void selectPhotoChange(PhotoIndex index);
  void photoSpriteChange(PhotoIndex index, const std::shared_ptr<Sprite>& sprite);
  void ShowPicture(const std::shared_ptr<Sprite>& sprite);
  Routine FlyIn();

  Inject<GameData> mData{this};
  Inject<SelectPhotoChangeSignal> mSelectPhotoChangeSingnal{this};
  Inject<PhotoSpriteChangeSingnal> mPhotoSpriteChangeSingnal{this};
  Inject<SoundManager> soundManager{this};
  int mInitIndex = 0;
};

/// Shows the chosen shot.
class ShowPhotoView : public GameView {
 private:
  void OnRegister() override;
  void Start() override;
  void Show();

  Inject<GameData> mData{this};
  Inject<SelectPhotoChangeSignal> mSelectPhotoChangeSingnal{this};
  Ref<Image> mImage;
};

}  // namespace nuvo
