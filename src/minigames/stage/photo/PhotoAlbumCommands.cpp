#include "minigames/stage/photo/PhotoAlbumCommands.h"

#include <filesystem>

#include "data/items/NuvoAssetData.h"
#include "engine/core/Service.h"
#include "engine/platform/Folders.h"
#include "game/flow/GameMainController.h"
#include "game/platform/NuvoGalleryPlugin.h"
#include "game/texts/GameLocalization.h"
#include "minigames/stage/photo/PhotoSignals.h"

namespace nuvo {

void PhotoAlbumSaveImageCommand::Execute() {
  Retain();
  mainController->Run(SaveImage());
}

Routine PhotoAlbumSaveImageCommand::SaveImage() {
  const auto self = shared_from_this();  // Released at the end, whoever hosts the routine.
  mProcessResult = ProcessResult::None;
  mProcessResultInfo.clear();
  const std::string path = *ImagePath;
  const bool saved =
      Service<NuvoGalleryPlugin>().SaveImageToGallery(path, std::filesystem::path(path).stem().stem().string());
  co_await NextFrame();
  mProcessResult = saved ? ProcessResult::ProcessSucceed : ProcessResult::ProcessFailed;
  if (mProcessResult == ProcessResult::ProcessSucceed) {
    Service<NuvoGalleryPlugin>().ShowToast(GameLocalization::Get("txt_prompt_info_share_photo_album_succeed"), false);
  } else {
    // The reason goes on a line of its own, and without one there is no empty line under the message.
    std::string message = GameLocalization::Get("txt_prompt_info_share_photo_album_failed");
    if (!mProcessResultInfo.empty()) message += "\n" + mProcessResultInfo;
    Service<NuvoGalleryPlugin>().ShowToast(message, false);
  }
  Release();
}

void RequestPickImageByAlbumCommand::Execute() {
  Retain();
  mainController->Run(PickImage());
}

Routine RequestPickImageByAlbumCommand::PickImage() {
  const auto self = shared_from_this();
  mProcessResult = ProcessResult::None;
  NuvoGalleryPlugin& gallery = Service<NuvoGalleryPlugin>();
  const Tracked listening;  // The two listeners end with this routine.
  gallery.OnImagePickedEvent.Listen(&listening, [this](const std::string& path) {
    targetImagePath = path;
    mProcessResult = ProcessResult::ProcessSucceed;
  });
  gallery.OnPickCancelledEvent.Listen(&listening, [this] {
    targetImagePath.clear();
    mProcessResult = ProcessResult::ProcessCancelled;
  });
  // The plug-in keeps the picked picture under the name of the cache folder.
  gallery.PickImageFromAlbum(CacheFolder().filename().stem().string());
  // The picker answers between frames, on every platform; without a plug-in it answers with a cancel.
  while (mProcessResult == ProcessResult::None) co_await EndOfFrame();

  nuvoAssetData->targetCategoryType = AssetCategoryType::Photo_AlbumImage;
  nuvoAssetData->targetIconPaths = {targetImagePath};
  resultPickImageSignal->Dispatch(nuvoAssetData.Share());
  Release();
}

}  // namespace nuvo
