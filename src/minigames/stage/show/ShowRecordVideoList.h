#pragma once

#include <memory>
#include <string>

#include "presentation/views/GameView.h"

namespace nuvo {

class GameData;
class GamePluginManager;
class GameRecordStateModel;
class Label;
class RawImage;
class ScrollView;
class Template;

/// The strip of saved performances, newest first, followed by two empty tiles.
class ShowRecordVideoUIPopupView : public GameView {
 public:
  /// Holds the tiles, with a grid layout.
  Ref<Node> targetGride;

 private:
  void OnRegister() override;
  void BuildStrip();

  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};
};

/// One saved performance: its picture, number, fans and "new" mark; it plays or
/// deletes its record.
class ShowRecordVideoItemView : public GameView {
 public:
  Ref<RawImage> targetPreviwImage;
  Ref<Label> titleContentText, fansNumText;
  Ref<Node> newTagObj;

  void OnPlay();
  void OnDelete();

 private:
  void OnRegister() override;
  void Init(int index);
  void RefreshNewTag();

  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<GamePluginManager> pluginManager{this};

  bool fed_ = false;
  int targetIndex_ = 0, showTimesIndex_ = 0;
  std::string previewTexturePath_, targetShowName_;
};

}  // namespace nuvo
