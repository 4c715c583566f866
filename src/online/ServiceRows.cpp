/*
 * Fills the main context with the rows for the online services, group by group. A Bind row says
 * what a requested type resolves to, with To naming the class behind an interface, and an On row
 * names the command that a signal runs. BindOnlineServiceRows is the one entry point and calls the
 * group functions in turn. The groups pass nothing to each other except through the context.
 */
#include "online/ServiceRows.h"

#include "engine/flow/Context.h"
#include "online/connection/NetworkCheck.h"
#include "online/connection/PlayerInfoService.h"
#include "online/events/EventSystemService.h"
#include "online/friends/FriendCommands.h"
#include "online/friends/RelationshipScoreStateModel.h"
#include "online/friends/RequestsManager.h"
#include "online/matches/MatchStateModel.h"
#include "online/regions/RegionalService.h"
#include "online/reports/VantaAnalyticsProvider.h"
#include "online/social/GamesServiceCatalogues.h"
#include "online/social/SocialCommands.h"
#include "online/social/SocialSignals.h"
#include "online/social/SocialStateModel.h"
#include "online/social/SocialSync.h"
#include "online/sync/ModelSyncService.h"
#include "online/teams/TeamStateModel.h"
#include "online/teams/TeamSyncService.h"

namespace nuvo {
namespace {

// ConnectionHandler has no Singleton mark, unlike the other rows here. It keeps the database and
// settings from Init in its own fields, so any further instance needs its own Init before it
// sends.
void BindConnection(Context& main) {
  main.Bind<ConnectionHandler>().Shared();
  main.Bind<PlayerInfoService>().Singleton().Shared();
  // Both keys lead to the one NetworkCheck, so code that asks for IReachability sees the same
  // state as code that asks for the class.
  main.Bind<NetworkCheck, IReachability>().To<NetworkCheck>().Singleton().Shared();
  main.Bind<NetworkConnectionChangedSignal>().Singleton().Shared();
  main.Bind<ServerResponseSignal>().Singleton().Shared();
  main.Bind<RemoteImageService>().Singleton().Shared();
  main.Bind<RegionalService>().Singleton().Shared();
  main.Bind<IVantaAnalyticsProvider>().To<VantaAnalyticsProvider>().Singleton().Shared();
}

void BindModelSync(Context& main) {
  // The interface and the class share one instance; two separate rows would give two sync
  // services, each with its own state.
  main.Bind<ISyncService, ModelSyncService>().To<ModelSyncService>().Singleton().Shared();
  main.Bind<ModelSyncStartSignal>().Singleton().Shared();
  main.Bind<ModelSyncCompletedSignal>().Singleton().Shared();
  main.Bind<ConnectionDisconnectedSignal>().Singleton().Shared();
  main.Bind<ConnectionAllowUserToSwitchUserSignal>().Singleton().Shared();
  main.Bind<ConnectionAllowUserToStartNewGameSignal>().Singleton();
}

void BindSocialService(Context& main) {
  main.Bind<SocialStateModel>().Singleton().Shared();
  main.Bind<AchievementsConfigModel>().Singleton().Shared();
  main.Bind<LeaderboardConfigModel>().Singleton().Shared();
  main.Bind<ISocialSync, SocialSync>().To<SocialSync>().Singleton().Shared();
  main.Bind<SocialServiceEvents>().Singleton().Shared();
  main.Bind<SocialServiceAuthenticateSignal>().Singleton().Shared();
  main.Bind<SocialSyncStartedSignal>().Singleton().Shared();
  main.Bind<SocialSyncCompletedSignal>().Singleton().Shared();
  main.Bind<RequestShowAchievementsSignal>().Singleton().Shared();
  main.Bind<RequestShowLeaderboardSignal>().Singleton().Shared();
  main.Bind<ReportSocialProgressSignal>().Singleton().Shared();
  // Just these three signals start a command from this group. The sync and progress signals have a
  // binding alone, so whatever should follow them has to listen for itself.
  main.On<SocialServiceAuthenticateSignal>().Run<SocialServiceAuthenticateCommand>();
  main.On<RequestShowAchievementsSignal>().Run<ShowAchievementsCommand>();
  main.On<RequestShowLeaderboardSignal>().Run<ShowLeaderboardButtonCommand>();
}

void BindSocialNetworkService(Context& main) {
  main.Bind<SocialNetworkInitSignal>().Singleton().Shared();
  main.Bind<SocialNetworkLoginCompletedSignal>().Singleton().Shared();
  main.Bind<SocialNetworkPhotoSignal>().Singleton().Shared();
  main.Bind<SocialNetworkAppRequestSignal>().Singleton().Shared();
  main.Bind<SocialNetworkUserNameReadySignal>().Singleton().Shared();
  main.Bind<SocialNetworkServerVerificationCompleteSignal>().Singleton().Shared();
  main.Bind<SocialImageReadySignal>().Singleton().Shared();
  // Each stage of the sign-in has its own command: the init signal runs one, a completed login
  // runs the authentication, and a completed server verification runs the last. To change one
  // stage, change its row and leave the others.
  main.On<SocialNetworkInitSignal>().Run<OnSocialNetworkInitCommand>();
  main.On<SocialNetworkLoginCompletedSignal>().Run<SocialNetworkAuthenticateCommand>();
  main.On<SocialNetworkAppRequestSignal>().Run<SocialNetworkAppRequestResultCommand>();
  main.On<SocialNetworkServerVerificationCompleteSignal>().Run<HandleSocialServerVerificationCompleteCommand>();
  main.On<SocialNetworkUserEmailReadySignal>().Run<SocialNetworkUserEmailReadyCommand>();
}

void BindFriends(Context& main) {
  main.Bind<RelationshipScoreStateModel>().Singleton().Shared();
  main.Bind<RelationshipsScoresUpdateSignal>().Singleton().Shared();
  main.Bind<RelationshipStateModel>().Singleton().Shared();
  main.Bind<RelationshipsUpdateSignal>().Singleton().Shared();
  main.Bind<RequestStateModel>().Singleton().Shared();
  main.Bind<RequestReceivedSignal>().Singleton().Shared();
  main.Bind<RequestsManager>().Singleton().Shared();
  // RelationshipsUpdateSignal runs this command, while the similarly named
  // RelationshipsScoresUpdateSignal runs none here. Mixing up the two would leave the
  // relationships unhandled.
  main.On<RelationshipsUpdateSignal>().Run<HandleRelationshipsUpdateCommand>();
  main.On<RequestReceivedSignal>().Run<OnRequestReceivedCommand>();
}

void BindEventSystem(Context& main) {
  // Code that needs just the timetable can ask for IEventSchedule and still reads the same
  // EventConfigModel that others fill.
  main.Bind<EventConfigModel, IEventSchedule>().To<EventConfigModel>().Singleton().Shared();
  main.Bind<EventStateModel>().Singleton().Shared();
  main.Bind<EventConcludedSignal>().Singleton().Shared();
  main.Bind<EventEndedSignal>().Singleton().Shared();
  main.Bind<EventSystemService>().Singleton().Shared();
}

void BindTeams(Context& main) {
  main.Bind<TeamSyncConnectionHandler>().Shared();
  // Bound under the interface alone, so users have to ask for ITeamSyncService; this row does not
  // answer for the class itself.
  main.Bind<ITeamSyncService>().To<TeamSyncService>().Singleton().Shared();
  main.Bind<TeamStateModel>().Singleton().Shared();
  main.Bind<TeamStateUpdatedSignal>().Singleton().Shared();
  main.Bind<TeamScoreUpdatedSignal>().Singleton().Shared();
  main.Bind<RankChangedSignal>().Singleton().Shared();
}

// No command is tied to a match signal here, so starting, ending or restoring a match has effect
// through listeners.
void BindMatch(Context& main) {
  main.Bind<MatchStateModel>().Singleton().Shared();
  main.Bind<MatchStartSignal>().Singleton().Shared();
  main.Bind<MatchEndSignal>().Singleton().Shared();
  main.Bind<MatchRestoreSignal>().Singleton().Shared();
  main.Bind<MatchScoreUpdatedSignal>().Singleton().Shared();
}

}  // namespace

// Has to run before the first online signal is dispatched, since a command row cannot answer a
// signal sent earlier. No type is bound in two groups, so a new row belongs in just one of them.
void BindOnlineServiceRows(Context& main) {
  BindConnection(main);
  BindModelSync(main);
  BindSocialService(main);
  BindSocialNetworkService(main);
  BindFriends(main);
  BindEventSystem(main);
  BindTeams(main);
  BindMatch(main);
}

}  // namespace nuvo
