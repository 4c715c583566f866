/*
 * Commands that react to news about friends: one walks all stored friends and asks the image
 * service for their pictures, the other only logs.
 */
#pragma once

#include "kernel/context/GameCommand.h"
#include "online/friends/RelationshipStateModel.h"
#include "online/images/RemoteImageService.h"

namespace nuvo {

/// Fetches the friends' pictures ahead of their use.
class HandleRelationshipsUpdateCommand : public Command {
 public:
  void Execute() override {
    Log::Info("HandleRelationshipsUpdageCommand.Execute - Updating all images");
    for (const RelationshipStateData& each : relationshipStateModel->GetAllSharedState()) {
      // A friend without a picture has an empty address, and there is nothing to request for it.
      if (each.image.value.empty()) continue;
      Log::Info("HandleRelationshipsUpdateCommand - Adding image to cache...");
      // The returned request is dropped, because the call is made for the cache and not for a
      // picture to show now.
      remoteImageService->getCachedRequest(each.image.value);
    }
  }

 private:
  Inject<RemoteImageService> remoteImageService{this};
  Inject<RelationshipStateModel> relationshipStateModel{this};
};

class OnRequestReceivedCommand : public GameCommand {
 public:
  void Execute() override { logger->Log(Tag(), "Execute"); }
};

}  // namespace nuvo
