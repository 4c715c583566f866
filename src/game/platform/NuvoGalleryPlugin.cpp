/*
 * Links the game to the device's picture album and draws a picker and toasts of its own. Requests
 * go to the native plug-in, and answers come back as messages to the receiver, which passes them
 * on as the two events of NuvoGalleryPlugin. ShowAlbum opens a picker whose thumbnails report taps
 * to it. The picker answers through the same messages, so listeners need not know which side
 * showed the album.
 */
#include "game/platform/NuvoGalleryPlugin.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/motion/Tween.h"
#include "engine/platform/DesktopAnswers.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Thumbnails.h"
#include "engine/render/Pixels.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace nuvo {

namespace {

// The class is looked up on each call. The result is empty where the plug-in does not exist, and
// each caller has to handle that.
std::optional<NativeObject> Plugin() { return NativeObject::Find(kGalleryPluginClass); }

void SendToReceiver(const std::string& message, const std::string& text) {
  Service<NativeBridge>().SendMessage(std::string(kGalleryReceiver), message, text);
}

}  // namespace

bool NuvoGalleryPlugin::SaveImageToGallery(const std::string& path, const std::string& title) {
  const auto plugin = Plugin();
  return plugin && plugin->Call<bool>("saveImageToGallery", path, title);
}

void NuvoGalleryPlugin::PickImageFromAlbum(const std::string& name) {
  if (const auto plugin = Plugin()) return plugin->Call("pickImageFromAlbum", name);
  Log::Warning("There is no album to pick a picture from");
  // Whoever asked is waiting for one of the two events, so a missing plug-in answers as a cancel.
  // It takes the route through the receiver, like the other answers.
  SendToReceiver("OnPickCancelled", "");
}

void NuvoGalleryPlugin::ShowToast(const std::string& text, bool isLong) {
  if (const auto plugin = Plugin()) plugin->Call("showToast", text, isLong);
}

void NuvoGalleryReceiver::OnImagePicked(const std::string& path) {
  Service<NuvoGalleryPlugin>().OnImagePickedEvent.Dispatch(path);
}

void NuvoGalleryReceiver::OnPickCancelled(const std::string&) {
  Service<NuvoGalleryPlugin>().OnPickCancelledEvent.Dispatch();
}

void NuvoGalleryReceiver::ShowAlbum(const std::string& files) {
  std::vector<std::string> paths = SplitAlbumFiles(files);
  const Ref<Node> album = Instantiate(albumTemplate, &GetNode());
  // The search includes inactive nodes, so a template saved with its picker switched off still
  // works.
  const Ref<AlbumPickerView> picker = album ? album->GetInChildren<AlbumPickerView>(Inactive::Include) : nullptr;
  if (!picker) {
    Log::Error("The album picker {} is missing", albumTemplate);
    // Without a picker no tap can ever answer, so the request is ended here as a cancel.
    return OnPickCancelled("");
  }
  picker->Show(std::move(paths));
}

void NuvoGalleryReceiver::ShowToast(const std::string& text, float seconds) {
  const Ref<Node> toast = Instantiate(toastTemplate, &GetNode());
  if (!toast) return Log::Error("The toast {} is missing", toastTemplate);
  if (const Ref<Label> label = toast->GetInChildren<Label>()) label->SetText(text);
  const Vec3 shown = toast->LocalPosition();
  // The resting place is read before the tween moves the node. The toast starts 160 units lower on
  // the y axis and slides to that place in 0.3 seconds.
  MoveLocalTo(toast, shown, 0.3f, Ease::OutBack).From(shown - Vec3(0, 160, 0));
  // The fade waits for `seconds`: a short toast begins to fade after 2 seconds and is removed at
  // about 2.3. The node may be gone by then, so the reference is tested first.
  FadeTo(toast, 0, 0.3f).Delay(seconds).OnComplete([toast] {
    if (toast) toast->Destroy();
  });
}

// Both are defined here, where Thumbnails is a complete type. The header only declares it, and a
// unique_ptr needs the full type to delete what it owns.
AlbumPickerView::AlbumPickerView() = default;
AlbumPickerView::~AlbumPickerView() = default;

void AlbumPickerView::Show(std::vector<std::string> files) {
  thumbnails_ = std::make_unique<Thumbnails>(thumbnailPixels);
  if (emptyAlbum) emptyAlbum->SetActive(files.empty());
  std::vector<std::filesystem::path> wanted;
  for (const std::string& file : files) {
    const Ref<Node> cell = grid ? Instantiate(thumbnailTemplate, grid.Get()) : nullptr;
    if (!cell) return Log::Error("The album's thumbnail {} is missing", thumbnailTemplate);
    cell->name = std::filesystem::path(file).stem().string();
    if (const Ref<AlbumThumbnailView> thumbnail = cell->GetInChildren<AlbumThumbnailView>()) {
      thumbnail->file = file;
      thumbnail->picker = Ref<AlbumPickerView>(this);
    }
    // The cell remembers its picture under the file's path, so that Update can find it when the
    // thumbnail arrives. The picture may be inactive until then, or null if the template has none.
    cells_.emplace_back(file, cell->GetInChildren<RawImage>(Inactive::Include));
    wanted.emplace_back(file);
  }
  thumbnails_->Request(std::move(wanted));
}

void AlbumPickerView::Update() {
  if (!thumbnails_) return;
  for (Thumbnails::Ready& ready : thumbnails_->Collect()) {
    if (!ready.pixels) {
      Log::Warning("{} is not a picture that can be shown", ready.file.string());
      continue;
    }
    for (auto& [file, picture] : cells_) {
      // Results are matched by path, not by position. The loop runs on after a match, so a file
      // listed twice fills both of its cells.
      if (file != ready.file.string() || !picture) continue;
      picture->texture = Texture::Create(*ready.pixels, AlphaMode::Premultiplied);
      // The crop is worked out from the new texture's size, so the texture has to be set first.
      picture->uvRect = CentredCrop(picture->texture->Size(), picture->GetNode().GetRect().Size());
      picture->GetNode().SetActive(true);
    }
  }
}

void AlbumPickerView::Pick(const std::string& file) { Answer("OnImagePicked", file); }

void AlbumPickerView::Cancel() { Answer("OnPickCancelled", ""); }

void AlbumPickerView::Answer(const std::string& message, const std::string& file) {
  // Only the first answer counts. A second tap, or a cancel after a pick, finds `answered_`
  // already true and sends nothing.
  if (std::exchange(answered_, true)) return;
  SendToReceiver(message, file);
  // With the thumbnails gone, Update returns at once should it still run before the node is
  // destroyed.
  thumbnails_.reset();
  GetNode().Destroy();
}

void AlbumThumbnailView::OnPointerClick(const PointerEvent&) {
  if (picker) picker->Pick(file);
}

NUVO_COMPONENT(NuvoGalleryReceiver, toastTemplate, albumTemplate, OnImagePicked, OnPickCancelled, ShowAlbum,
               ShowShortToast, ShowLongToast);
NUVO_COMPONENT(AlbumPickerView, grid, thumbnailTemplate, emptyAlbum, thumbnailPixels, Cancel);
NUVO_COMPONENT(AlbumThumbnailView, file, picker);

}  // namespace nuvo
