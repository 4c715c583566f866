#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/widgets/AppClosedReportingView.h"

namespace nuvo {

class GameData;
class GamePluginManager;
class GameRecordStateModel;
class Image;
class SoundManager;

/// The rivals' fans, which are also what ranks 5 to 1 take.
inline constexpr std::array kRivalFans{380, 5150, 10700, 24150, 48350};

/// A row of the ranking.
struct RankList {
  /// Also the path of her portrait.
  std::string playerName;
  int playerFans = 0;
  bool isMy = false;
  int playerShows = 0;
};

/// The five rivals and the player, by their fans. In a tie the rival stays ahead.
std::vector<RankList> MakeRanking(int playerFans);

/// The ranking's popup, which shows the first five.
class RankTemplateView : public AppClosedReportingView {
 public:
  /// The first two labels of each are the name and the fans.
  std::vector<Ref<Node>> rankLines;
  /// For each line, a mark that shows only on the player's, and the portrait.
  std::vector<Ref<Image>> rankupStars, headIcons;
  /// An inactive effect, for when a message has led here.
  Ref<Node> rankPar;
  /// What pops in and out.
  Ref<Node> rankBg;

  /// Content binds it to the close button.
  void popupDisAppear();
  void Start() override;

 private:
  void OnRegister() override;
  void OnUnRegister() override;
  void ReportAppClosed() override { ReportWayIn("App_Closed"); }
  void ReportWayIn(const std::string& eventName);
  void changeData();
  void FinishClosing();

  bool closing_ = false;
  Inject<SoundManager> soundManager{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<GameData> gameData{this};
  Inject<GamePluginManager> pluginMgr{this};
};

}  // namespace nuvo
