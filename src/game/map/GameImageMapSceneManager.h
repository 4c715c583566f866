#pragma once

#include "game/map/MapSceneManager.h"

namespace nuvo {

struct SetButtonStateSignal;

/// The older manager of the map: it has no zoom and makes no tutorial calls, lets the player act from the first frame,
/// and shows fans and rank as numbers.
///
/// `mapStar` holds the stars of School, Spa, MakeUp, HairSalon, Nail, Dress and Clinic.
class GameImageMapSceneManager : public MapSceneManager {
 public:
  GameImageMapSceneManager() : MapSceneManager(0.6f) {}

  /// What the phone's popup opens under.
  Ref<Node> archor;
  /// The star counter's pulse is its first clip.
  Ref<ClipPlayer> starAnima;
  Ref<Label> fansText, rankText;

  /// Gives the map back to the player after that many seconds.
  Routine ReSetButtonState(float seconds);

  void Start() override;
  void Update() override;

 private:
  void OnRegister() override;
  void OnUnRegister() override;
  void ReportAppClosed() override {}

  Routine ControlLoadLevel(GameSceneId scene) override;
  void AddStarCount() override { TakeInStar(starAnima); }
  void CreatePhoneMessage() override;
  void PhoneControl(GameSceneId destination, PhoneMsgType message) override;
  void CloseRankAndVideo() override;
  void ProcessBackButtonEvent(const std::string& buttonName) override;

  void ChangeRank();
  Routine MapEnterMove();
  Routine CreateSecondMsg();

  /// The phone has been opened during this visit.
  bool hasMsg_ = false;
  Ref<Node> lastPhone_;
  Inject<SetButtonStateSignal> setButtonStateSignal{this};
};

}  // namespace nuvo
