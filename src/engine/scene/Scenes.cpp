/*
 * Queues scene loads and carries them out one at a time in the frame's Destruction phase. The free
 * functions reach one shared Loader through Service; Load and LoadAsync put a request with its due
 * frame at the back and return the operation at once. LoadDue takes the front request when its
 * frame has come, and Activate builds the template's children as roots and tells the components.
 * On failure WhyNotLoaded works out the reason again from the file itself.
 */
#include "engine/scene/Scenes.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <deque>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace nuvo::Scenes {
namespace {

constexpr float kProgressBeforeActivation = 0.9f;

std::string PathOf(std::string_view name) { return "Scenes/" + std::string(name); }

class Loader {
 public:
  std::string current;
  Signal<std::string> loaded;
  Signal<std::string, std::string> failed;

  Loader() {
    World::Get();  // First, so that a frame's destroyed nodes go before its scene comes.
    Frame::Every(Phase::Destruction, [this] { LoadDue(); });
  }

  std::shared_ptr<SceneLoad> Request(std::string name, Mode mode, int64_t frame) {
    requests_.push_back({std::move(name), mode, frame, std::make_shared<SceneLoad>()});
    return requests_.back().load;
  }

 private:
  struct Pending {
    std::string name;
    Mode mode;
    int64_t frame;
    std::shared_ptr<SceneLoad> load;
  };

  /// One a frame, so that each scene's components get to start.
  void LoadDue() {
    // The queue is strictly first in, first out: if LoadAsync and then Load are called in frame
    // 10, the first is due in 11, so the second, though due in 10, waits until 12.
    if (requests_.empty() || requests_.front().frame > Time::FrameCount()) return;
    // A copy, because the entry is popped before Activate runs hooks and listeners, which may
    // themselves request scenes.
    const Pending request = requests_.front();
    request.load->SetProgress(kProgressBeforeActivation);
    if (!request.load->allowActivation) return;
    requests_.pop_front();
    request.load->failed = !Activate(request);
    if (request.load->failed) request.load->reason = WhyNotLoaded(request.name);
    request.load->Finish();
    if (request.load->failed) failed.Dispatch(request.name, request.load->reason);
  }

  bool Activate(const Pending& request) {
    const auto scene = Resources::Load<Template>(PathOf(request.name));
    if (!scene) {
      Log::Error("The scene \"{}\" cannot be loaded", request.name);
      return false;
    }
    if (request.mode == Mode::Replace) {
      // Clearing comes after the template was found, so a load that finds none leaves the old
      // scene standing.
      World::Get().ClearScene();
      current = request.name;
    }
    scene->InstantiateChildren();
    if (request.mode == Mode::Replace) {
      World::Get().Broadcast(&Component::OnLevelLoaded);
      // Once the new scene has started and taken what it needs, what only the old one held can go.
      Frame::Once(Phase::EndOfFrame, [] { Resources::UnloadUnused(); });
    }
    // Dispatched before LoadDue finishes the operation, whereas a failure is dispatched after it.
    loaded.Dispatch(request.name);
    return true;
  }

  std::deque<Pending> requests_;
};

}  // namespace

std::string WhyNotLoaded(std::string_view name) {
  const std::string path = PathOf(name);
  constexpr const char* kExtension = ".jsonc";
  const auto file = Resources::FindFile(path, {kExtension});
  if (!file) {
    std::vector<std::string> folders;
    for (const auto& folder : Resources::Folders()) folders.push_back(folder.string());
    return fmt::format("{}{} is missing from {}", path, kExtension, fmt::join(folders, " and "));
  }
  try {
    // Goes to the template loader directly, so that a parse error's own text reaches the catch
    // below.
    if (!Template::LoadResource(path)) return fmt::format("{} cannot be read", file->string());
    return fmt::format("{} could not be loaded", file->string());
  } catch (const std::exception& error) {
    return fmt::format("{} is broken: {}", file->string(), error.what());
  }
}

bool Exists(std::string_view name) { return Resources::FindFile(PathOf(name), {".jsonc"}).has_value(); }

const std::string& Current() { return Service<Loader>().current; }

std::shared_ptr<SceneLoad> Load(std::string name, Mode mode) {
  return Service<Loader>().Request(std::move(name), mode, Time::FrameCount());
}

std::shared_ptr<SceneLoad> LoadAsync(std::string name, Mode mode) {
  return Service<Loader>().Request(std::move(name), mode, Time::FrameCount() + 1);
}

Signal<std::string>& Loaded() { return Service<Loader>().loaded; }

Signal<std::string, std::string>& Failed() { return Service<Loader>().failed; }

}  // namespace nuvo::Scenes
