#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/flow/Signal.h"

namespace nuvo {

struct NuvoAssetData;
struct Sprite;

enum class CoverIndex { None = -1, Cover0_ID, Cover1_ID, Cover2_ID };
NUVO_ENUM(CoverIndex, None, Cover0_ID, Cover1_ID, Cover2_ID);

enum class PhotoIndex { None = -1, Photo0_ID, Photo1_ID, Photo2_ID };
NUVO_ENUM(PhotoIndex, None, Photo0_ID, Photo1_ID, Photo2_ID);

struct SelectCoverChangeSignal : Signal<CoverIndex> {};
struct SelectPhotoChangeSignal : Signal<PhotoIndex> {};
struct PhotoSpriteChangeSingnal : Signal<PhotoIndex, std::shared_ptr<Sprite>> {};

/// One shot of the cover shoot.
struct CoverPhotoAttribute {
  PhotoIndex mPhotoIndex = PhotoIndex::None;
  std::shared_ptr<Sprite> mPhotoSprite;
  /// Of its PNG file.
  std::string mPhotoPath;

  void setAttribute(PhotoIndex index, std::shared_ptr<Sprite> sprite, std::string path);
  void resetAttribute() { setAttribute(mPhotoIndex, nullptr, ""); }
};

/// The part of GameData that the views of the cover shoot and the photo studio share.
class PhotoData {
 public:
  // ---- Cover shoot

  /// The game context answers with these very signals.
  SelectCoverChangeSignal mSelectCoverChangeSingnal;
  SelectPhotoChangeSignal mSelectPhotoChangeSingnal;
  PhotoSpriteChangeSingnal mPhotoSpriteChangeSingnal;

  /// Each setter raises its signal.
  CoverIndex CurSelectCoverIndex() const { return curSelectCoverIndex_; }
  PhotoIndex CurSelectPhotoIndex() const { return curSelectPhotoIndex_; }
  void SetCurSelectCoverIndex(CoverIndex index);
  void SetCurSelectPhotoIndex(PhotoIndex index);
  void setCoverPhotoAttribute(PhotoIndex index, std::shared_ptr<Sprite> sprite, std::string path);

  /// Empty for a shot not yet taken, and for None.
  std::shared_ptr<Sprite> getPhotoSprite(PhotoIndex index) const;
  std::shared_ptr<Sprite> getCurPhotoSprite() const { return getPhotoSprite(curSelectPhotoIndex_); }
  std::string getCurPhotoPath() const;
  /// Drops the shots and selects the first cover and shot, without a signal.
  void resetCoverPhotoAttribute();

  // ---- Photo studio

  /// The backgrounds, and the one in the middle of the carousel.
  std::vector<std::shared_ptr<NuvoAssetData>> listPhotoImageData;
  int PhotoStudioCenterImageIndex = 0;
  /// The two pictures of the button that switches dolls.
  std::shared_ptr<Sprite> recordSprite, targetSprite;

 private:
  bool IsShot(PhotoIndex index) const { return size_t(index) < photos_.size(); }

  CoverIndex curSelectCoverIndex_ = CoverIndex::Cover0_ID;
  PhotoIndex curSelectPhotoIndex_ = PhotoIndex::None;
  std::array<CoverPhotoAttribute, 3> photos_{{{.mPhotoIndex = PhotoIndex::Photo0_ID},
                                              {.mPhotoIndex = PhotoIndex::Photo1_ID},
                                              {.mPhotoIndex = PhotoIndex::Photo2_ID}}};
};

}  // namespace nuvo
