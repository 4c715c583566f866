/*
 * Finds assets through a catalogue fetched at start-up, and falls back to the built-in resources.
 * There are two ways in: `FindResource` answers at once from bundles already in memory, while the
 * task from `MakeLoader` waits for the catalogue and may download the bundle first. Both search a
 * bundle through `FindInBundle`. They share `catalog_`, which `Init` fills even when the fetch
 * fails, because having a value is the sign that waiting is over.
 */
#include "presentation/assets/AssetManager.h"

#include <algorithm>

#include "engine/platform/Http.h"
#include "engine/resources/Bundle.h"
#include "engine/scene/ComponentRegistry.h"
#include "kernel/log/CoreLogger.h"
#include "presentation/scenes/Stopwatch.h"

namespace nuvo {
namespace {

using namespace CoreLogger;
constexpr int kLog = LoggerModules::AssetManager;

// Tries the types from left to right and stops at the first that the kind accepts and the bundle
// holds under that name. A kind that accepts both meshes and textures therefore gets the mesh when
// both exist. The recursion drops one type per step and ends with an empty resource.
template <class T, class... Others>
AnyResource FindIn(const Bundle& bundle, ResourceKind kind, const std::string& name) {
  if (const auto found = kind.Accepts<T>() ? bundle.Find<T>(name) : nullptr) return found;
  if constexpr (sizeof...(Others) > 0) return FindIn<Others...>(bundle, kind, name);
  return {};
}

constexpr auto FindInBundle = FindIn<Mesh, Material, Texture>;

class LoadFromBundleTask : public ResourceTask {
 public:
  LoadFromBundleTask(AssetManager& assets, ResourceKind kind, std::string path)
      : assets_(assets), kind_(kind), path_(std::move(path)) {
    Init(assets, EnumerableAction::Create([this] { return LoadAsset(); }));
  }

 private:
  Routine LoadAsset() {
    // Until the catalogue is there, `GetBundleName` answers empty for every path, and a listed
    // asset would go straight to the built-in resources.
    co_await assets_->CatalogWaiter();
    const std::string bundleName = assets_->GetBundleName(path_);
    if (bundleName.empty()) {
      LogWarning(kLog, "unable to find asset bundle for asset {}", path_);
    } else {
      std::shared_ptr<Bundle> bundle;
      // The handler may write to a local because this routine's frame stays suspended, locals
      // included, while the download runs. Version 0 has to match the one `FindResource` asks for,
      // or bundles fetched here would not be found there.
      co_await assets_->DownloadAndCache(bundleName, [&bundle](auto received) { bundle = received; }, 0);
      if (TakeFrom(bundle.get(), bundleName)) co_return;
    }
    co_await NextFrame();
    // If there is no built-in resource either, the routine ends without setting a result.
    if (AnyResource builtIn = kind_.loadBuiltIn(path_)) SetResult(std::move(builtIn));
  }

  // Sets the task's result and answers true, or answers false to send `LoadAsset` on to the
  // built-in resource.
  bool TakeFrom(const Bundle* bundle, const std::string& bundleName) {
    if (!bundle) {
      LogWarning(kLog, "unable to load bundle {} for asset {} - will try to load locally", bundleName, path_);
      return false;
    }
    const std::string assetName = assets_->GetAssetName(path_);
    LogInfo(kLog, "requesting load of asset {} from bundle {} - waiting...", assetName, bundleName);
    AnyResource asset = FindInBundle(*bundle, kind_, assetName);
    if (!asset) {
      LogWarning(kLog, "failed to retrieve asset {} from bundle {} - will try to load locally", path_, bundleName);
      return false;
    }
    SetResult(std::move(asset));
    LogInfo(kLog, "finished loading asset {}", path_);
    return true;
  }

  Ref<AssetManager> assets_;
  ResourceKind kind_;
  std::string path_;
};

}  // namespace

NUVO_COMPONENT(AssetManager, assetServerAddress);

TaskPtr AssetManager::GetInitializer(IServiceResolver& resolver) {
  return resolver.GetTaskFactory().FromEnumerableAction([this] { return Init(); });
}

Routine AssetManager::LoadValue(std::string url, std::function<void(std::optional<Json>)> handler) {
  LogInfo(kLog, "url {} requested", url);
  const auto request = Fetch({.url = url});
  co_await request;
  if (request->Succeeded()) co_return handler(TryParseJson(request->body));
  // Prefers the request's own error text; when that is empty, the status line says what went
  // wrong.
  LogWarning(kLog, "failed to retrieve url - {}", request->error.empty() ? request->StatusLine() : request->error);
  handler({});
}

Routine AssetManager::CatalogWaiter() {
  co_await Until([this] { return CatalogReady(); }, {"the asset catalogue", kDownloadBoundSeconds, Bound::Clock::Real});
}

Routine AssetManager::Init() {
  std::optional<Json> answer;
  co_await LoadValue(fmt::format("http://{}/api/assetcatalogs", assetServerAddress.ToString()),
                     [&answer](std::optional<Json> value) { answer = std::move(value); });
  // An empty catalogue goes in before the answer is judged, so that a failed fetch also ends the
  // wait in `CatalogWaiter`. Lookups then find nothing and use the built-in resources. Of an array
  // only the first element is used: [a, b] gives the catalogue a, and [] keeps the empty one.
  catalog_.emplace();
  if (!answer || !answer->is_array())
    co_return LogWarning(kLog, "response is not a json array - no catalog will be available");
  LogInfo(kLog, "received catalog: {}", JsonText(*answer));
  if (!answer->empty()) catalog_.emplace(answer->front());
}

AssetCatalog::Entry AssetManager::EntryOf(const std::string& assetPath) const {
  return catalog_ ? (*catalog_)[assetPath] : AssetCatalog::Entry();
}

AnyResource AssetManager::FindResource(ResourceKind kind, const std::string& path, bool) {
  const Stopwatch watch;
  const auto [assetName, bundleName] = EntryOf(path);
  // This overload only looks in memory, and a hit counts as a request, which helps the bundle to
  // stay there.
  if (const auto bundle = GetBundle(bundleName, 0)) {
    // Bundles know their assets by name; the path finds one that is named after it.
    for (const std::string& name : {path, assetName}) {
      AnyResource asset = FindInBundle(*bundle, kind, name);
      if (!asset) continue;
      LogDebug(kLog, "resource {} requested immediately, loaded from bundle {} in {} seconds", path, bundleName,
               watch.RealSeconds());
      return asset;
    }
  }
  LogDebug(kLog, "unable to obtain bundle {} from cache; loading {} locally in {} seconds", bundleName, path,
           watch.RealSeconds());
  return kind.loadBuiltIn(path);
}

std::shared_ptr<ResourceTask> AssetManager::MakeLoader(ResourceKind kind, std::string path) {
  LogDebug(kLog, "resource {} requested - adding a loader task from bundle", path);
  return std::make_shared<LoadFromBundleTask>(*this, kind, std::move(path));
}

// Starts nothing itself: the returned maker runs the downloads one after another. Each lambda
// copies its name, since the loop is long over when it runs. The handler ignores the bundle
// because storing it in memory is the whole purpose.
RoutineMaker AssetManager::GetBundleCacher(std::vector<std::string> bundleNames) {
  std::vector<RoutineMaker> downloads;
  for (const std::string& name : bundleNames)
    if (!name.empty())
      downloads.push_back([self = Ref(this), name] { return self->DownloadAndCache(name, [](auto) {}, 0); });
  return EnumerableAction::Serialize(std::move(downloads));
}

// Bundle names are looked up now, not when the maker runs, so the catalogue must be ready before
// this call. Two paths in bundle "a" and one unlisted path give {"a", ""}, from which
// `GetBundleCacher` makes a single download.
RoutineMaker AssetManager::GetResourceCacher(const std::vector<std::string>& resourceNames) {
  std::vector<std::string> bundleNames;
  for (const std::string& path : resourceNames)
    if (std::string name = GetBundleName(path); std::ranges::count(bundleNames, name) == 0) bundleNames.push_back(name);
  return GetBundleCacher(std::move(bundleNames));
}

}  // namespace nuvo
