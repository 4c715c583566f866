/*
 * Asks for the pictures of the player and the friends when the view registers, and for the
 * friends' again on each relationships update. Each goes through ShowPicture, which starts a load
 * and hands the result to the displayer later, so pictures may arrive in another order than they
 * were asked for.
 */
#include "online/friends/SocialMapView.h"

#include "data/sync/ISyncService.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "online/friends/RelationshipStateModel.h"
#include "online/images/RemoteImageService.h"
#include "online/social/SocialStateModel.h"

namespace nuvo {

NUVO_COMPONENT(SocialMapView, ShowImagesOnMap);

void SocialMapView::OnRegister() {
  displayer_ = Get<IMapImagesDisplayer>();
  // Without a displayer the view carries on: pictures are still requested, and the callback drops
  // them.
  if (!displayer_) Log::Error("Cannot find a behaviour implementing the map images displayer interface");
  ShowImagesOnMap();
  relationshipsUpdateSignal->Listen(this, [this] {
    Log::Info("MapView.OnRelationshipsUpdated triggered - Attempt to display friends images");
    ShowFriends();
  });
}

void SocialMapView::ShowImagesOnMap() {
  ShowPicture(socialStateModel->GetProfileImage().value, syncService->GetMaxProgress());
  ShowFriends();
}

void SocialMapView::ShowFriends() {
  Log::Warning("MapPlayerView: Getting list of friends. Friend count {}", relationshipStateModel->GetFriendCount());
  Log::Warning("MapPlayerView: Showing image thumbnails of friends per level");
  for (const RelationshipStateData& each : relationshipStateModel->GetAllSharedState())
    ShowPicture(each.image.value, each.progress.maxLevel);
}

void SocialMapView::ShowPicture(const std::string& url, int level) {
  if (url.empty()) return;
  Run(RemoteImageService::WhenLoaded(remoteImageService->getCachedRequest(url), [this, level](auto picture) {
    // The level is tested only once the picture has arrived, so a picture for level 0 is fetched
    // but not shown.
    if (displayer_ && level > 0) displayer_->DisplayImageForLevel(level, std::move(picture));
  }));
}

}  // namespace nuvo
