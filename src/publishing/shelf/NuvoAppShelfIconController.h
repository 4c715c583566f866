#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "presentation/views/GameView.h"
#include "publishing/shelf/NuvoAdIndexData.h"

namespace nuvo {

class Texture;

/// Rotates the icons of the studio's other apps through whichever display is enabled. It ends with its scene.
class NuvoAppShelfIconController : public GameView {
 public:
  /// What all displays and the one controller share: `Service<NuvoAppShelfIconController::Shared>()`.
  struct Shared {
    Ref<NuvoAppShelfIconController> SharedController;
    std::function<Routine(std::shared_ptr<Texture>)> DisplayAdRoutineFunc;
    bool AdPaused = false;
  };

  /// Makes the controller if there is none, and has it fetch the index.
  static void InitAd(const std::string& pUrl);
  static bool AdIsDisplaying();
  /// Opens the store page of the app on display.
  static void TouchAd();

  void ShowApp() const;
  bool NeedDisplay() const;

  void OnCreate() override;
  void Update() override;

 private:
  enum class ProcessStatus { Non, DataDownload, ImageDownload, ImageDisplay, LoopDelay };

  void IndexDataDownloadFinished(std::optional<NuvoAdIndexData> index);
  void SetUpdateVersion();
  void StartDownloadNextImage();
  Routine ShowNextImage();
  void EnterLoopDelay();

  ProcessStatus status_ = ProcessStatus::Non;
  bool shouldDisplay_ = false;
  NuvoAdIndexData index_;
  /// Both point into the index.
  const NuvoAdIndexAppData* mainApp_ = nullptr;
  const NuvoAdIndexAppData* currentApp_ = nullptr;
  int currentIndex_ = -1;
  double delayLeft_ = 0;
  std::shared_ptr<Texture> currentImage_;
  int updateVersion_ = 0;
};

}  // namespace nuvo
