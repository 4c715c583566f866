/*
 * Holds the player's team membership and saves it with each setter that changes it. Listeners get
 * a signal only when the membership is replaced as a whole, by SetState or by a synchronisation; a
 * new name or score is saved silently. An empty team id stands for having no team.
 */
#pragma once

#include <string>

#include "data/models/StateModel.h"
#include "online/teams/TeamRecords.h"

namespace nuvo {

/// The player joined a team, or a synchronisation replaced the membership.
struct TeamStateUpdatedSignal : Signal<> {};

/// Every change is saved.
class TeamStateModel : public StateModel<TeamStateData> {
 public:
  bool PlayerHasATeam() const { return !data_.teamInfo.id.empty(); }
  const std::string& GetTeamId() const { return data_.teamInfo.id; }
  const std::string& GetTeamCountry() const { return data_.teamInfo.countryId; }
  const std::string& GetTeamName() const { return data_.teamInfo.name; }
  const std::string& GetPlayerName() const { return data_.playerName; }
  int GetScore() const { return data_.score; }

  void SetPlayerName(std::string name) {
    data_.playerName = std::move(name);
    Save();
  }

  /// The score only rises.
  void SetScore(int score) {
    // With 50 stored, 40 and 50 write nothing and 60 is saved. SetState is not bound by this and
    // can lower the score.
    if (score <= data_.score) return;
    data_.score = score;
    Save();
  }

  void SetState(TeamStateData state) {
    // The new state is in place and saved before the signal, so listeners that read the model see
    // the new team.
    data_ = std::move(state);
    Save();
    teamStateUpdatedSignal->Dispatch();
  }

 private:
  void PerformAfterSync() override { teamStateUpdatedSignal->Dispatch(); }

  Inject<TeamStateUpdatedSignal> teamStateUpdatedSignal{this};
};

}  // namespace nuvo
