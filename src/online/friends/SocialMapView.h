#pragma once

#include <memory>
#include <string>

#include "presentation/views/GameView.h"

namespace nuvo {

class ISyncService;
class RelationshipStateModel;
class RemoteImageService;
class SocialStateModel;
class Texture;
struct RelationshipsUpdateSignal;

class IMapImagesDisplayer {
 public:
  virtual ~IMapImagesDisplayer() = default;
  virtual void DisplayImageForLevel(int level, std::shared_ptr<Texture> image) = 0;
};

/// Puts the pictures of the player and the friends at the levels they have reached, through the IMapImagesDisplayer on
/// its own node.
class SocialMapView : public GameView {
 public:
  void ShowImagesOnMap();

 private:
  void OnRegister() override;
  void ShowFriends();
  void ShowPicture(const std::string& url, int level);

  Ref<IMapImagesDisplayer> displayer_;

  Inject<SocialStateModel> socialStateModel{this};
  Inject<RelationshipStateModel> relationshipStateModel{this};
  Inject<RelationshipsUpdateSignal> relationshipsUpdateSignal{this};
  Inject<RemoteImageService> remoteImageService{this};
  Inject<ISyncService> syncService{this};
};

}  // namespace nuvo
