#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/flow/Signal.h"
#include "engine/resources/Resources.h"
#include "presentation/scenes/GameSceneId.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class Camera;
class GameData;
class GameRecordStateModel;
class IAnalyticsService;
class IModalityManager;
class Texture;
enum class GameLanguage;
struct GameCommonNameButtonSignal;
struct RequestDressCodesSignal;
struct RequestGeneralLocalNotificationSignal;
struct RewardedAdReadySignal;

/// Whatever offers a rewarded video should look again whether one is ready.
struct RequestRefreshButtonRvSignal : Signal<> {};

/// The game's way to the platform and the publisher, for the whole run. It also counts sessions and minutes of play,
/// and chooses the language at start.
class GamePluginManager : public GameView {
 public:
  static constexpr bool IsGFWCustomized = false;

  GameLanguage Language() const { return language_; }

  // ---- Analytics

  /// `parameters` is a JSON object.
  void LogEvent(const std::string& eventName, const Json& parameters = Json::object());
  void LogEvent(const std::string& eventName, const std::string& paraName, const std::string& paraValue);
  /// A timed event.
  void LogStartEvent(const std::string& eventName);
  void LogStartEvent(const std::string& eventName, const std::string& paraName, const std::string& paraValue);
  void LogEndEvent(const std::string& eventName);
  void LogEndEvent(const std::string& eventName, const std::string& paraName, const std::string& paraValue);

  /// What events call the scene.
  static std::string GetFlurryStringBySceneId(GameSceneId scene);
  /// Counts the entry, too.
  void SceneEntryFlurry(GameSceneId scene);
  void StartCurSceneDurationFlurry(GameSceneId scene);
  void EndCurSceneDurationFlurry(GameSceneId scene);
  void SceneCompleteRecord();
  /// One event for each parameter; `needSceneId` puts the current scene's name in front.
  void CommonButtonClickRecord(const std::string& eventName, const std::vector<std::string>& parameterNames,
                               const std::vector<std::string>& parameterValues, bool needSceneId);
  void ButtonRvClickedRecord(std::string parameterValue, int index);
  void ButtonHairSalonRvClickedRecord(const std::string& type);
  /// These three send nothing.
  void StartCurSceneComplteDurationFlurry() {}
  void EndCurSceneComplteDurationFlurry(GameSceneId) {}
  void SceneBackToMapFlurry(GameSceneId) {}

  // ---- Permissions

  static constexpr const char* PERMISSION_READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
  static constexpr const char* PERMISSION_WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
  static constexpr const char* PERMISSION_CAMERA = "android.permission.CAMERA";

  /// Asks for one of the three, with the rationale where the system wants one. `endAction` hears whether it is granted.
  Routine RequestPremission(std::string permission, std::string rationale, std::function<void(bool)> endAction);
  /// Without a second text there is one button. `endAction` hears whether the first was pressed.
  Routine ShowAlert(std::string title, std::string message, std::string buttonOne, std::string buttonTwo,
                    std::function<void(bool)> endAction);
  void OpenAppSettings();

  // ---- Pictures

  static constexpr const char* characterAvatarImagePath = "characterAvatarImage";
  /// Followed by a show's name, it names the show's preview.
  static constexpr const char* TempTextureName = "ShowRecordTexture_";
  /// The latest preview of a performance.
  std::shared_ptr<Texture> TempScreenCaptureTexture;

  static std::shared_ptr<Texture> TakeCameraScreenCapture(Camera& camera, int width, int height);
  /// The PNG file of that name. A name that could lead out of the folder is logged and gives an empty path.
  static std::string GetTexturePersistentDataPath(std::string_view name);
  static std::string GetTextureTemporaryCachePath(std::string_view name);
  static std::string ScreenshotPath(std::string_view name) { return GetTextureTemporaryCachePath(name); }
  /// A failure is logged, leaves the earlier file whole and answers false.
  static bool SaveTextureToPersistentDataPath(Texture& texture, std::string_view name);
  static bool SaveTextureToTemporaryCachePath(Texture& texture, std::string_view name);
  /// Hands over the file's picture in the next frame; null, with a logged error, when it cannot be read.
  Routine ProcessDownloadImage(std::string path, std::function<void(std::shared_ptr<Texture>)> callback);

  template <class T>
  static std::shared_ptr<T> LoadResourceMatchDevice(const std::string& name) {
    return Resources::Load<T>(name);
  }

  /// 1 or -1: how this device's live camera picture must be mirrored.
  static float FrontCamScaleXReverse();
  static float FrontCamScaleYReverse();
  static float BackCamScaleXReverse();
  static float BackCamScaleYReverse();

 private:
  void OnRegister() override;
  void InitLanguage();
  std::string CurrentSceneName() const;
  Routine ExplainPermission(std::string rationale, bool canAskAgain, bool& shouldRequest);
  Routine AskSystemForPermission(std::string permission, bool& granted);

  Inject<RequestGeneralLocalNotificationSignal> requestGeneralLocalNotificationSignal{this};
  Inject<RequestDressCodesSignal> requestDressCodesSignal{this};
  Inject<IAnalyticsService> flurryAnalystics{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<GameData> gameData{this};
  Inject<RewardedAdReadySignal> rewardedAdReadySignal{this};
  Inject<RequestRefreshButtonRvSignal> refreshRvSignal{this};
  Inject<IModalityManager> modalityManager{this};
  Inject<GameCommonNameButtonSignal> namebuttonSignal{this};

  GameLanguage language_{};
};

}  // namespace nuvo
