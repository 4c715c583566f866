/*
 * Holds the shots of a cover shoot and the current selection, and signals changes to the views.
 * Each setter stores first and dispatches afterwards, so a listener that reads back finds the new
 * value.
 */
#include "game/registry/PhotoData.h"

#include "engine/core/Log.h"

namespace nuvo {

void CoverPhotoAttribute::setAttribute(PhotoIndex index, std::shared_ptr<Sprite> sprite, std::string path) {
  // A mismatch is only logged; the sprite and path are stored all the same.
  if (index != mPhotoIndex) Log::Error("-- CoverPhotoAttribute -> setAttribute PhotoIndex is error --");
  mPhotoSprite = std::move(sprite);
  mPhotoPath = std::move(path);
}

void PhotoData::SetCurSelectCoverIndex(CoverIndex index) {
  curSelectCoverIndex_ = index;
  mSelectCoverChangeSingnal.Dispatch(index);
}

void PhotoData::SetCurSelectPhotoIndex(PhotoIndex index) {
  curSelectPhotoIndex_ = index;
  mSelectPhotoChangeSingnal.Dispatch(index);
}

void PhotoData::setCoverPhotoAttribute(PhotoIndex index, std::shared_ptr<Sprite> sprite, std::string path) {
  // None is -1 and turns into a huge size_t, so the range check rejects it too.
  if (!IsShot(index)) return Log::Error("There is no cover photo {}", EnumName(index));
  // The sprite is copied here because the signal below takes the original.
  photos_[size_t(index)].setAttribute(index, sprite, std::move(path));
  mPhotoSpriteChangeSingnal.Dispatch(index, std::move(sprite));
}

std::shared_ptr<Sprite> PhotoData::getPhotoSprite(PhotoIndex index) const {
  return IsShot(index) ? photos_[size_t(index)].mPhotoSprite : nullptr;
}

std::string PhotoData::getCurPhotoPath() const {
  return IsShot(curSelectPhotoIndex_) ? photos_[size_t(curSelectPhotoIndex_)].mPhotoPath : "";
}

void PhotoData::resetCoverPhotoAttribute() {
  curSelectCoverIndex_ = CoverIndex::Cover0_ID;
  curSelectPhotoIndex_ = PhotoIndex::Photo0_ID;
  for (CoverPhotoAttribute& photo : photos_) photo.resetAttribute();
}

}  // namespace nuvo
