#pragma once

#include <memory>
#include <string>

#include "engine/core/Describe.h"
#include "engine/flow/Command.h"

namespace nuvo {

class GameMainController;
struct NuvoAssetData;
struct ResultPickImageByAlbumSignal;

enum class ProcessResult { None = 0, ProcessSucceed = 1, ProcessFailed = 2, ProcessCancelled = 3 };
NUVO_ENUM(ProcessResult, None, ProcessSucceed, ProcessFailed, ProcessCancelled);

/// Copies the picture of the signal into the device's album, then says in a toast whether that worked.
class PhotoAlbumSaveImageCommand : public Command {
 public:
  void Execute() override;

 private:
  Routine SaveImage();

  Inject<GameMainController> mainController{this};
  Inject<std::string> ImagePath{this};
  ProcessResult mProcessResult = ProcessResult::None;
  std::string mProcessResultInfo;
};

/// Lets the player pick a picture from the album, and answers with it, or with an empty path when she cancels.
class RequestPickImageByAlbumCommand : public Command {
 public:
  void Execute() override;

 private:
  Routine PickImage();

  Inject<GameMainController> mainController{this};
  Inject<ResultPickImageByAlbumSignal> resultPickImageSignal{this};
  Inject<NuvoAssetData> nuvoAssetData{this};
  std::string targetImagePath;
  ProcessResult mProcessResult = ProcessResult::None;
};

}  // namespace nuvo
