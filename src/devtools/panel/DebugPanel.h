#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "devtools/panel/LogCapture.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class Button;
class ConfigurationService;
class GeneralParameterConfigModel;
class Image;
class ISocialService;
class Label;
class LongText;
class NetworkCheck;
class PlayerInfoService;
class ScrollView;
class ServerTime;
class SocialSync;
class TestSuite;
class TextInput;
class Toggle;
struct RelayRestartAppSignal;

/// The developer canvas's main page. Each public function belongs to one control; see docs/developer-panel.md.
class DebugPanel : public MainView {
 public:
  Ref<Label> serverAddress, localTime, playerId;
  Ref<TextInput> playerIdToSwitch;
  Ref<Toggle> fakeNoNetworkToggle;
  /// The log page; the log is captured while it is switched on. The LongText below it shows the capture.
  Ref<Node> detailsView;
  Ref<ScrollView> scrollRect;
  Ref<Image> debugViewBackground;
  Ref<Button> ClearLogBttn, SendEmailBttn;
  /// Optional.
  Ref<Node> AdditionalDebugPanel;

  /// "Day", "Hour" or "Minute".
  void OnSkipTime(const std::string& unit);
  void ToggleFakeNoConnection();
  void ToggleAdditionalDebugPanel();
  void ResetAchievements();
  void RestartApp();

  void OnTestLogging();
  void ClearLog() { captured_.Clear(); }
  void ReportLog();
  /// Lets the game be seen, and touched, through the log page.
  void TransparencyToggle();

  void OnTestRequests();
  void OnTestEvents();
  void OnTestEnergy();
  void OnTestTeams();
  void OnTestPublishing();
  void OnTestSocial();
  void OnTestStore();

  void Update() override;

 private:
  void OnRegister() override;
  void Refresh();
  void OnSubmitNewPlayerId(const std::string& text);
  void UpdateLogView(LogLevel level, const std::string& message);

  template <class Suite>
  void LoadModalWithTestSuite(std::string_view templatePath);
  void LoadModal(std::shared_ptr<TestSuite> suite, std::string_view templatePath);

  bool transparency_ = false;
  Ref<LongText> log_;
  LogBuffer captured_;
  std::unique_ptr<DebugPanelLogger> panelLogger_;

  Inject<ServerTime> serverTime{this};
  Inject<NetworkCheck> networkCheck{this};
  Inject<PlayerInfoService> playerInfoService{this};
  Inject<ConfigurationService> configurationService{this};
  Inject<GeneralParameterConfigModel> generalParameterConfigModel{this};
  Inject<ISocialService> socialService{this};
  Inject<SocialSync> socialSync{this};
  Inject<Context> injector{this};
  Inject<RelayRestartAppSignal> relayRestartAppSignal{this};
};

}  // namespace nuvo
