#pragma once

#include <memory>
#include <vector>

#include "game/map/MapSceneManager.h"

namespace nuvo {

struct Sprite;

/// Runs the map: it shows what has happened since the last visit, makes the tutorial's calls, and zooms onto the
/// building that the player chooses.
///
/// `mapStar` holds the stars of Nail, Spa, School, Dress, HairSalon and MakeUp.
class GameMapSceneManager : public MapSceneManager {
 public:
  GameMapSceneManager() : MapSceneManager(0.8f) {}

  /// Its width places the outer zooms.
  Ref<Node> canvasUI;
  /// The level's bar and text.
  Ref<Image> LVPower;
  Ref<Label> LVText;
  Ref<Image> playerIcon;
  /// The star counter's pulse is its first clip.
  Ref<ClipPlayer> mapStarAnim;
  /// The icon that rings, and what the phone's popup opens under.
  Ref<Image> phone;
  Ref<Node> messageTarget;
  /// Who calls: the host, or the musician, artist, rebel, jock or nerd.
  std::shared_ptr<Sprite> phoneHead;
  std::vector<std::shared_ptr<Sprite>> PhoneHeads;
  /// Ends the tutorial for good.
  bool IsDebugMode = false;

  void Start() override;
  void Update() override;

 private:
  void OnRegister() override;
  void ReportAppClosed() override;
  void ReportWayIn(const std::string& eventName);

  Routine ControlLoadLevel(GameSceneId scene) override;
  void AddStarCount() override;
  void ProcessBackButtonEvent(const std::string& buttonName) override;
  void ChangeRank();

  // In MapEntry.cpp.
  Routine MapEnterMove();
  Routine FlyStars();
  Routine MakeTutorialCall();
  /// Rings, and then opens the phone on that message.
  Routine Call(PhoneMsgType message, std::shared_ptr<Sprite> caller, std::string eventName = {});
  std::shared_ptr<Sprite> BoyHead() const;
  void CreatePhoneMessage() override;
  void PhoneControl(GameSceneId destination, PhoneMsgType message) override;
  void CloseRankAndVideo() override;

  std::shared_ptr<Sprite> oriPhoneHead_;
};

}  // namespace nuvo
