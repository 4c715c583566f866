#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/flow/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace nuvo {

class RawImage;
class Thumbnails;

/// The device's picture album, through the native gallery plug-in: `Service<NuvoGalleryPlugin>()`.
class NuvoGalleryPlugin {
 public:
  /// The answers to PickImageFromAlbum: a picture's path, or a cancel.
  Signal<std::string> OnImagePickedEvent;
  Signal<> OnPickCancelledEvent;

  /// Whether the file was saved into the album; false without a plug-in.
  bool SaveImageToGallery(const std::string& path, const std::string& title);
  /// Answers by one of the events, in a later frame; without a plug-in, by a cancel.
  void PickImageFromAlbum(const std::string& name);
  /// A short toast stays two seconds, a long one three and a half.
  void ShowToast(const std::string& text, bool isLong);
};

/// Where the plug-in's messages arrive: its answers, and on the desktop what it leaves the game to draw. It sits on
/// the node the plug-in names, a canvas over every scene.
class NuvoGalleryReceiver : public Component {
 public:
  std::string toastTemplate = "UIPrefabs/Photo/Toast";
  std::string albumTemplate = "UIPrefabs/Photo/AlbumPicker";

  void OnImagePicked(const std::string& path);
  void OnPickCancelled(const std::string&);
  /// The pictures' paths, newest first, as JoinAlbumFiles (Gallery.h) joins them.
  void ShowAlbum(const std::string& files);
  void ShowShortToast(const std::string& text) { ShowToast(text, 2); }
  void ShowLongToast(const std::string& text) { ShowToast(text, 3.5f); }

 private:
  void ShowToast(const std::string& text, float seconds);
};

/// The desktop's album picker: a thumbnail for each picture, which a tap picks, and a cancel. Thumbnails are made on
/// another thread and appear as they are ready.
class AlbumPickerView : public Component {
 public:
  Ref<Node> grid;
  std::string thumbnailTemplate = "UIPrefabs/Photo/AlbumThumbnail";
  /// Shown when there is no picture to pick.
  Ref<Node> emptyAlbum;
  /// Pixels of a thumbnail's longest side.
  int thumbnailPixels = 256;

  AlbumPickerView();
  ~AlbumPickerView() override;

  void Show(std::vector<std::string> files);
  /// A tap on a thumbnail.
  void Pick(const std::string& file);
  void Cancel();
  void Update() override;

 private:
  void Answer(const std::string& message, const std::string& file);

  std::unique_ptr<Thumbnails> thumbnails_;
  std::vector<std::pair<std::string, Ref<RawImage>>> cells_;
  bool answered_ = false;
};

/// One thumbnail of the picker.
class AlbumThumbnailView : public Component, public ClickHandler {
 public:
  std::string file;
  Ref<AlbumPickerView> picker;

  void OnPointerClick(const PointerEvent&) override;
};

}  // namespace nuvo
