#pragma once

#include <vector>

#include "game/phone/PhoneSignals.h"
#include "game/registry/PhoneRecords.h"
#include "game/widgets/AppClosedReportingView.h"

namespace nuvo {

class GameData;
class GameMainController;
class GamePluginManager;
class GameRecordStateModel;
class Image;
class SoundManager;

/// The phone's popup. It takes the pending message, shows one of its wordings, and tells the map the first answer.
///
/// In a layout, the label "classcontenttext" gets the message, and each "classbtntext" a caption; a button without one
/// is hidden, from two levels above its label.
class GamePhoneMessageAutoCountoller : public AppClosedReportingView {
 public:
  /// What pops in and out.
  Ref<Node> messageParent;
  /// All layouts. Only the chosen one survives.
  std::vector<Ref<Node>> contentTransform;
  std::vector<PhoneMsgContent> content;
  /// Where the sender shows.
  std::vector<Ref<Image>> m_head;
  std::vector<PhoneSenderSpriteMap> SenderSprite;
  /// Where the place that Go leads to shows; either may be absent.
  Ref<Image> m_BuildSprite, m_BuildSprite1;
  std::vector<MapBulidSpriteMap> BuildSprites;

  void Start() override;
  void CheckContent() const override;

 private:
  void OnRegister() override;
  void OnUnRegister() override;
  void ReportAppClosed() override;

  void SetStyle();
  void SetHead();
  /// Answers the wording that it showed, if any.
  const PhoneContentItem* ShowMessage();
  void SetBuilding();
  static void SetContent(Node& layout, const PhoneContentItem& item);

  void OnCloseBtnClicked(PhoneMessageCloseStatus status);
  void PupupClose(bool switchScene);

  PhoneMsgType message_ = PhoneMsgType::None;
  GameSceneId destination_ = GameSceneId::None;

  Inject<GamePhoneMessageCloseSignal> closeSignal{this};
  Inject<GamePhoneMessageDestorySignal> destorySignal{this};
  Inject<GameMainController> mainCtrl{this};
  Inject<GameData> gameData{this};
  Inject<SoundManager> soundManager{this};
  Inject<GamePluginManager> pluginMgr{this};
  Inject<HaveMessageNowSignal> haveMessageNowSignal{this};
  Inject<GameRecordStateModel> recordStateModel{this};
};

}  // namespace nuvo
