#pragma once

#include <string>

#include "presentation/views/GameView.h"

/// Parts for an events screen. Without an event, or without its pictures, they stay as content made them.
namespace nuvo {

class EventSystemService;
class NetworkCheck;
class RawImage;
class RemoteImageService;
class SocialStateModel;
class TextInput;

/// The card of the event that the player can join.
class EventAvailableView : public MainView {
 public:
  Ref<RawImage> bannerImage, prizeImage;

  void Start() override;
  /// Registering needs a name, so it is left to EventPlayerNameView.
  void RegisterToEvent() {}

 private:
  Inject<EventSystemService> eventSystemService{this};
  Inject<RemoteImageService> remoteImageService{this};
};

/// The card of the event that the player takes part in.
class EventCurentView : public MainView {
 public:
  Ref<RawImage> bannerImage;

  void Start() override;
  /// This game has no event levels to go to.
  void Go() {}

 private:
  Inject<EventSystemService> eventSystemService{this};
  Inject<RemoteImageService> remoteImageService{this};
};

/// Takes the player's name and registers for the available event.
class EventPlayerNameView : public MainView {
 public:
  Ref<TextInput> nameTextInput;

  void OnClick();

 private:
  void OnRegister() override;

  std::string eventId_;

  Inject<EventSystemService> eventSystemService{this};
  Inject<NetworkCheck> networkCheck{this};
  Inject<SocialStateModel> socialStateModel{this};
};

class EventExtendedView : public GameView {
 public:
  /// Logs which screen should be shown.
  void CheckEvents();

 private:
  Inject<EventSystemService> eventSystemService{this};
};

}  // namespace nuvo
