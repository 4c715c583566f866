#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/flow/Signal.h"
#include "game/registry/NVAnimationData.h"

namespace nuvo {

class Camera;
class Node;
struct RecordVideoData;
struct Sprite;

enum class DanceStep {
  None,
  Start,
  DesignStage,
  DesignDance,
  PlayDance,
  Finished,
  ShowFinalScore,
  ShowReplayPopup,
  ViewVideo,
  Replay
};
NUVO_ENUM(DanceStep, None, Start, DesignStage, DesignDance, PlayDance, Finished, ShowFinalScore, ShowReplayPopup,
          ViewVideo, Replay);

/// A move on its way from its button to a slot.
struct DesignDanceEffectData {
  Ref<Node> fromTrans, toTrans;
  int targetIndex = 0;
  std::shared_ptr<Sprite> targetImage;
  int targetAnimIndex = 0;
  bool isAdvanced = false;
};

/// The part of GameData that the views of the dance designer, the show and its replay share.
struct DanceData {
  static constexpr int kDanceSlots = 5;
  static constexpr int kNoMove = -1;

  DanceStep curDanceStep = DanceStep::None;

  // ---- The designer

  /// For each slot: its move (negative while it is empty), whether that is an advanced one, and its node.
  std::array<int, kDanceSlots> designDanceDataArray{};
  std::array<bool, kDanceSlots> designDanceAdvancedArray{};
  std::array<Ref<Node>, kDanceSlots> danceListItemPosArray;
  /// The slots that the player may use.
  std::vector<int> listAvailableDanceItem;
  /// The selected slot (-1 for none) and move button.
  int curDanceListIndex = 0, curDanceSkillIndex = 1;
  std::vector<std::string> listDesignStageData;
  std::string stageName = "dance_scene_01", showDanceMusicName = "dancemusic";
  /// A hint of the tutorial is up.
  bool IsTeachStep = false;
  /// Pixels to a canvas unit; 0 until a move button is first pressed.
  float ScreenUIFactor = 0;

  // ---- The performance

  std::vector<std::string> listRecordDesignStage, listRecordDanceEffect;
  std::vector<NVAnimationData> danceAnimationList, boyDanceAnimationList;
  bool canPlayDanceEffect = false, isPlayingRecord = false;
  /// The record being made or played, and how far, in tenths of a second.
  std::shared_ptr<RecordVideoData> curRecordVideoData;
  int curTimeIndex = 0;

  // ---- Events

  /// With a move.
  Signal<int> curDanceShowAnimSignal, curDanceSkillSelectSignal;
  /// With a slot.
  Signal<int> curDanceListSelectSignal, curDanceListSelectByIndexSignal;
  Signal<> checkDesignDanceOverSignal, checkDesignStageOverSignal, showEffectUISingal;
  /// A slot and its new picture, which is null when it was emptied.
  Signal<int, std::shared_ptr<Sprite>> setDanceItemListItemDataSignal;
  /// Slot, picture, move, advanced.
  Signal<int, std::shared_ptr<Sprite>, int, bool> initDanceListItemSignal;
  Signal<DesignDanceEffectData> initDanceListItemDataSignal;
  Signal<DanceStep, std::string> curDanceCategorySelectSignal, curDanceItemSelectSignal;
  Signal<bool> pauseGameSignal;
  Signal<int> showEffectRoseSingal, initRecordVideoItemSignal;
  Signal<std::string, bool> playRecordVideoSignal;

  void ResetDanceData();
  /// A move dragged out of `slot` was let go: on another slot the two swap, near one nothing happens, and anywhere else
  /// the slot is emptied.
  void CheckChangeDanceListItemData(const Camera& camera, int slot, Node& dragged);
  /// A new move was let go: offers it to the nearest slot within reach.
  void CheckDanceListItemInitDis(const Camera& camera, const Node& dragged, std::shared_ptr<Sprite> picture, int move,
                                 bool advanced);
  /// A move's button was tapped: puts it into the first empty slot.
  void CheckDanceListItemInitDisByPress(Node& pressed, std::shared_ptr<Sprite> picture, int move, bool advanced);
};

}  // namespace nuvo
