/*
 * Sends the match score to the team service and stays retained until the answer has come. Without
 * a team, or with a score of zero or less, it ends at once and sends nothing.
 */
#pragma once

#include "kernel/context/GameCommand.h"
#include "online/matches/MatchStateModel.h"
#include "online/teams/ITeamSyncService.h"
#include "online/teams/TeamStateModel.h"

namespace nuvo {

/// Adds the score of the current match to the player's team.
class RefreshTeamStateCommand : public GameCommand {
 public:
  void Execute() override {
    logger->Log("RefreshTeamScoreCommand.Execute");
    const int score = matchStateModel->GetScore();
    if (!teamStateModel->PlayerHasATeam() || score <= 0) return;
    // Each Retain needs its Release, which Finally gives after success and failure alike. A new
    // early return therefore belongs above this line.
    Retain();
    teamSyncService->UpdateTeamScore(score)
        .Then(this, [](int total) { Log::Info("Team state score updated successfully :{}", total); })
        .Catch(this, [this] { logger->Log(Tag(), "Team state score update failed"); })
        .Finally(this, [this] { Release(); });
  }

 private:
  Inject<TeamStateModel> teamStateModel{this};
  Inject<MatchStateModel> matchStateModel{this};
  Inject<ITeamSyncService> teamSyncService{this};
};

}  // namespace nuvo
