#include "publishing/shelf/NuvoAppShelfIconController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Node.h"
#include "presentation/platform/NuvoPlatformSpecialSettings.h"
#include "publishing/shelf/NuvoAdDownloadManager.h"

namespace nuvo {
namespace {

constexpr std::string_view kTimeKey = "nuvo_ad_update_time", kVersionKey = "nuvo_ad_update_version";

auto& Shelf() { return Service<NuvoAppShelfIconController::Shared>(); }

void Warn(std::string_view what) {
  Log::Warning("NuvoCommon.EmbeddedAdvertising.NuvoAppShelfIconController->{}", what);
}

bool IsNewer(const std::string& time, const std::string& stored) {
  const auto date = ParseDateTime(time), storedDate = ParseDateTime(stored);
  return date && storedDate ? *date > *storedDate : time != stored;
}

}  // namespace

void NuvoAppShelfIconController::InitAd(const std::string& pUrl) {
  if (!Shelf().SharedController) {
    Node::Create("_AppShelfController")->Add<NuvoAppShelfIconController>();
    Shelf().AdPaused = false;
  }
  NuvoAppShelfIconController& controller = *Shelf().SharedController;
  if (controller.status_ != ProcessStatus::Non) return Warn("StartDownloadIndexData: ad process ALREADY started.");
  controller.status_ = ProcessStatus::DataDownload;
  controller.Run(NuvoAdDownloadManager::DownloadIndexData(
      pUrl, std::bind_front(&NuvoAppShelfIconController::IndexDataDownloadFinished, &controller)));
}

bool NuvoAppShelfIconController::AdIsDisplaying() {
  return Shelf().SharedController && Shelf().SharedController->currentImage_;
}

void NuvoAppShelfIconController::TouchAd() {
  if (AdIsDisplaying()) Shelf().SharedController->ShowApp();
}

void NuvoAppShelfIconController::ShowApp() const {
  if (currentApp_)
    NuvoPlatformSpecialSettings::ShowAppInStore(currentApp_->PromotionUrl, currentApp_->PromotionUrlDeep, "");
}

bool NuvoAppShelfIconController::NeedDisplay() const { return Shelf().DisplayAdRoutineFunc != nullptr; }

void NuvoAppShelfIconController::OnCreate() {
  GameView::OnCreate();
  if (!Shelf().SharedController) {
    Shelf().SharedController = this;
  } else {
    Log::Info("sss");
    DestroyComponent();
  }
}

void NuvoAppShelfIconController::IndexDataDownloadFinished(std::optional<NuvoAdIndexData> index) {
  status_ = ProcessStatus::Non;
  if (!index) return Warn("IndexDataDownloadFinished: index data download failed.");
  if (index->AppDatas.empty()) return Warn("IndexDataDownloadFinished: can NOT get app datas.");
  index_ = std::move(*index);
  const auto main = std::ranges::find(index_.AppDatas, index_.MainAppId, &NuvoAdIndexAppData::Id);
  mainApp_ = main == index_.AppDatas.end() ? nullptr : &*main;
  SetUpdateVersion();
  EnterLoopDelay();
}

void NuvoAppShelfIconController::SetUpdateVersion() {
  Preferences& preferences = Service<Preferences>();
  const bool isFirst = !preferences.HasKey(kTimeKey);
  updateVersion_ = isFirst ? 0 : preferences.GetInt(kVersionKey);
  if (!isFirst && !IsNewer(index_.UpdateTime, preferences.GetString(kTimeKey))) return;
  if (!isFirst) ++updateVersion_;
  preferences.SetString(kTimeKey, index_.UpdateTime);
  preferences.SetInt(kVersionKey, updateVersion_);
}

void NuvoAppShelfIconController::EnterLoopDelay() {
  status_ = ProcessStatus::LoopDelay;
  delayLeft_ = index_.LoopDelay;
}

void NuvoAppShelfIconController::Update() {
  if (status_ != ProcessStatus::LoopDelay || Shelf().AdPaused) return;
  const bool hadDisplay = std::exchange(shouldDisplay_, NeedDisplay());
  if (!shouldDisplay_) return;
  if (!hadDisplay) delayLeft_ = 0;
  if (delayLeft_ <= 0) return StartDownloadNextImage();
  delayLeft_ -= Time::Delta();
}

void NuvoAppShelfIconController::StartDownloadNextImage() {
  if (mainApp_ && mainApp_ == currentApp_) return;
  currentIndex_ = (currentIndex_ + 1) % int(index_.AppDatas.size());
  currentApp_ = mainApp_ ? mainApp_ : &index_.AppDatas[currentIndex_];
  if (currentApp_->BundleId.empty() ||
      !NuvoPlatformSpecialSettings::IsAppInstalled(currentApp_->BundleId, currentApp_->UrlScheme))
    Run(ShowNextImage());
}

Routine NuvoAppShelfIconController::ShowNextImage() {
  status_ = ProcessStatus::ImageDownload;
  std::shared_ptr<Texture> image;
  co_await NuvoAdDownloadManager::DownloadImage(currentApp_->Icon, updateVersion_,
                                                [&](auto loaded) { image = loaded; });
  if (image) {
    status_ = ProcessStatus::ImageDisplay;
    while (Shelf().AdPaused) co_await NextFrame();
    if (NeedDisplay()) co_await Shelf().DisplayAdRoutineFunc(image);
    currentImage_ = image;
  } else {
    Warn("IndexDataDownloadFinished: image download failed.");
  }
  EnterLoopDelay();
}

}  // namespace nuvo
