/*
 * Fills the cards of an events screen and registers the player for the event under a chosen name.
 * Both cards read their assets once, in Start, and hand each picture to a routine that sets it
 * when loaded. The name view remembers the event's id in OnRegister, and a click uses that id
 * without asking for the available event again.
 */
#include "online/events/EventViews.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextInput.h"
#include "online/connection/NetworkCheck.h"
#include "online/events/EventSystemService.h"
#include "online/images/RemoteImageService.h"
#include "online/social/SocialStateModel.h"

namespace nuvo {
namespace {

std::vector<AssetData> AvailableAssets(EventSystemService& events) {
  const std::vector<EventConfigData> available = events.GetAvailableEvents();
  return available.empty() ? std::vector<AssetData>() : available.front().assets;
}

// The routine holds its own copy of the target reference, since it goes on after the caller's
// Start has returned.
Routine SetBanner(RemoteImageService::Request request, Ref<RawImage> target) {
  return RemoteImageService::WhenLoaded(std::move(request), [target](auto picture) { target->texture = picture; });
}

// Counts characters, not bytes, so an accented letter is not counted twice: 99 characters pass and
// 100 do not.
bool IsAcceptableName(const std::string& name) {
  constexpr int kTooLong = 100;
  const auto characters = std::ranges::count_if(name, StartsCharacter);
  return !name.empty() && name != " " && characters < kTooLong;
}

}  // namespace

NUVO_COMPONENT(EventAvailableView, bannerImage, prizeImage, RegisterToEvent);
NUVO_COMPONENT(EventCurentView, bannerImage, Go);
NUVO_COMPONENT(EventPlayerNameView, nameTextInput, OnClick);
NUVO_COMPONENT(EventExtendedView, CheckEvents);

void EventAvailableView::Start() {
  MainView::Start();
  const std::vector<AssetData> assets = AvailableAssets(*eventSystemService);
  // The order of the assets matters: the first is the banner, the second the prize. An event with
  // one asset sets only the banner.
  if (assets.size() > 0) Run(SetBanner(remoteImageService->LoadRemoteImage(assets[0]), bannerImage));
  if (assets.size() > 1) Run(SetBanner(remoteImageService->LoadRemoteImage(assets[1]), prizeImage));
}

void EventCurentView::Start() {
  MainView::Start();
  const std::vector<AssetData> assets = AvailableAssets(*eventSystemService);
  if (!assets.empty()) Run(SetBanner(remoteImageService->getCachedRequest(assets[0].value), bannerImage));
}

void EventPlayerNameView::OnRegister() {
  const std::vector<EventConfigData> events = eventSystemService->GetAvailableEvents();
  if (!events.empty()) eventId_ = events.front().id;
}

void EventPlayerNameView::OnClick() {
  if (eventId_.empty() || !networkCheck->HasInternetConnection() || !IsAcceptableName(nameTextInput->text)) return;
  socialStateModel->SetPlayerName(nameTextInput->text);
  eventSystemService->RegisterToEvent(eventId_);
}

void EventExtendedView::CheckEvents() {
  // Indexed by the value of EventDispatch, so the texts must keep its order: noEvents is 3 and
  // gives "No Events Available".
  constexpr const char* kByDispatch[] = {"No Internet Available", "Show Current Available", "Show Available events",
                                         "No Events Available", "Request to server failed"};
  Log::Warning("EventExtendedView {}", kByDispatch[int(eventSystemService->CheckEventState())]);
}

}  // namespace nuvo
