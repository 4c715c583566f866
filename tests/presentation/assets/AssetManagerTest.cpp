/*
 * Runs an asset manager against an HTTP server on the loopback address to check how it answers
 * requests for resources and for bundles. The fixture serves one real bundle and one body that
 * cannot be parsed, and its helpers turn callbacks into plain return values by running the engine
 * until the answer arrives. Lookups by resource path go through a catalogue, so those tests call
 * FetchCatalog before Load. Download goes by bundle name and needs no catalogue.
 */
#include "engine/platform/Folders.h"
#include "engine/platform/Http.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Bundle.h"
#include "presentation/assets/AssetManager.h"
#include "tests/support/KernelTest.h"
#include "tests/support/LoopbackServer.h"

namespace nuvo {
namespace {

class AssetManagerTest : public KernelTest {
 protected:
  AssetManagerTest() {
    // Catalogue and bundle requests both go to the same local server, so server.Requests() sees
    // them all.
    assets.assetServerAddress = assets.bundleServerAddress = {"127.0.0.1", server.Port()};
    assets.maintainBundleCache = false;
    server.On("/good", {.body = bundleFile});
    server.On("/junk", {.body = "not a bundle"});
  }

  // The comma first gives HTTP up to 50 ms to progress, then tests the condition, whose value
  // alone decides. On a timeout ASSERT_TRUE leaves only this helper, so the caller carries on with
  // whatever it has.
  void Await(const std::function<bool()>& condition) {
    ASSERT_TRUE(RunUntil([&] { return WaitForHttp(std::chrono::milliseconds(50)), condition(); }));
  }

  void FetchCatalog(LoopbackServer::Reply reply) {
    server.On("/api/assetcatalogs", reply);
    const TaskPtr init = assets.GetInitializer(application.GetServiceResolver())->Start();
    Await([&] { return init->IsDone(); });
  }

  ResourceMap Load(const std::vector<std::string>& paths) {
    // The optional tells "not answered yet" from an answer that is an empty map.
    std::optional<ResourceMap> loaded;
    assets.LoadResources(paths, [&](ResourceMap map) { loaded = map; });
    Await([&] { return loaded.has_value(); });
    return loaded.value_or(ResourceMap());
  }

  // Results stand in the order of the answers, which need not be the order of the names. A failed
  // bundle still counts, as a null entry, so the wait ends for failures too.
  std::vector<std::shared_ptr<Bundle>> Download(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<Bundle>> bundles;
    for (const std::string& name : names) assets.GetBundle(name, [&](auto bundle) { bundles.push_back(bundle); }, 0);
    Await([&] { return bundles.size() == names.size(); });
    return bundles;
  }

  // Read as a member initializer, so the bytes are there when the constructor body registers them
  // for "/good". A missing file makes value() throw before any test body runs.
  const std::string bundleFile =
      ReadFile(StreamingAssetsFolder() / "assetbundles_android/models/basics/model_basic_001_boy_eye.model.glb")
          .value();
  LoopbackServer server;
  AssetManager& assets = *Node::Create("Assets")->Add<AssetManager>();
};

TEST_F(AssetManagerTest, ListedAssetsComeFromTheirBundleAndEveryFailureFallsBack) {
  const auto bundle = [](const char* name, const char* path, std::string asset) {
    return Json{{"path", name}, {"asset_set", {Json{{"path", path}, {"name", asset}}}}};
  };
  // The mesh name is taken from the bundle itself, so "eyes" is sure to match. The other entries
  // fail in three ways: a good bundle without the asset, a body that is no bundle, and a path the
  // server was never given.
  const Json bundles{bundle("good", "eyes", Bundle::Parse(bundleFile)->MainMesh()->name),
                     bundle("good", "ui/star", "absent"), bundle("junk", "ui/heart", "x"),
                     bundle("missing", "ui/coin", "x")};
  FetchCatalog({.body = JsonText(Json::array({{{"assetbundle_set", bundles}}}))});
  EXPECT_FALSE(assets.GetResource<Mesh>("eyes")) << "a lookup at once never downloads";

  // "ui/pill" is in no catalogue entry and comes from the built-in resources, while "nothing" is
  // found in neither place and must come back empty.
  ResourceMap loaded = Load({"eyes", "ui/star", "ui/heart", "ui/coin", "ui/pill", "nothing"});
  EXPECT_TRUE(loaded["eyes"].As<Mesh>());
  // Once loaded, the immediate lookup finds the asset, and it is the same mesh object, not a
  // second copy.
  EXPECT_EQ(assets.GetResource<Mesh>("eyes"), loaded["eyes"].As<Mesh>());
  for (const char* path : {"ui/star", "ui/heart", "ui/coin", "ui/pill"}) EXPECT_TRUE(loaded[path].As<Sprite>()) << path;
  EXPECT_FALSE(loaded["nothing"]);
}

// The replies are a server error, an empty array, cut-off JSON, an object in place of the array,
// and a number in place of a bundle entry. After each one a built-in resource must still load.
TEST_F(AssetManagerTest, ABadCatalogueIsAnEmptyOne) {
  for (const LoopbackServer::Reply& reply : std::vector<LoopbackServer::Reply>{
           {.status = 500}, {.body = "[]"}, {.body = "{"}, {.body = "{}"}, {.body = R"([{"assetbundle_set": [7]}])"}}) {
    FetchCatalog(reply);
    EXPECT_TRUE(Load({"ui/pill"})["ui/pill"]) << reply.body;
  }
}

TEST_F(AssetManagerTest, MemoryKeepsOneCopyOfTheBundlesMostAskedForAndNoFailure) {
  // The server answers "good1" to "good4" from its "/good" entry, so they are separate bundles to
  // the manager though their bytes are the same.
  const auto twins = Download({"good1", "good1"});
  EXPECT_TRUE(twins[0] && twins[0] == twins[1]);
  EXPECT_FALSE(Download({"junk"})[0]);
  // The server now gives a real bundle for the name that has just failed. The second request
  // succeeds only if the failure was not remembered.
  server.On("/junk", {.body = bundleFile});
  EXPECT_TRUE(Download({"junk"})[0]);

  Download({"good2", "good3"});
  RunSeconds(60);
  // Five bundles have now loaded and four stay. good2 was asked for once, before the minute
  // passed; good3 was asked for again, and good4 came last.
  Download({"good1", "junk", "good3", "good4"});
  for (const char* kept : {"good1", "junk", "good3", "good4"}) EXPECT_TRUE(assets.GetBundle(kept, 0)) << kept;
  EXPECT_FALSE(assets.GetBundle("good2", 0));
}

// Asked for together, as a preloader asks for its templates, a bundle is fetched once, and its failure reaches both.
TEST_F(AssetManagerTest, TwoAssetsOfOneBundleAskedForTogetherCostOneDownload) {
  const auto asset = [](const char* path) { return Json{{"path", path}, {"name", "x"}}; };
  const Json bundles = Json::array({{{"path", "junk"}, {"asset_set", {asset("ui/heart"), asset("ui/star")}}}});
  FetchCatalog({.body = JsonText(Json::array({{{"assetbundle_set", bundles}}}))});
  // Counts requests by their exact path, so "/good.glb" does not also count "/good1.glb".
  const auto gets = [&](std::string_view path) {
    return std::ranges::count_if(server.Requests(), [&](const auto& request) { return request.path == path; });
  };
  const auto lines = [&](std::string_view text) {
    return std::ranges::count_if(logged, [&](const std::string& line) { return line.find(text) != line.npos; });
  };

  const auto twins = Download({"good", "good"});
  EXPECT_TRUE(twins[0] && twins[0] == twins[1]);
  EXPECT_EQ(gets("/good.glb"), 1);

  // Both sprites are listed in the junk bundle. One download gives one retrieval error, but each
  // asset logs its own load error, hence 1 and 2 below, and each then falls back to its built-in
  // sprite.
  ResourceMap loaded = Load({"ui/heart", "ui/star"});
  for (const char* path : {"ui/heart", "ui/star"}) EXPECT_TRUE(loaded[path].As<Sprite>()) << "built in: " << path;
  EXPECT_EQ(gets("/junk.glb"), 1);
  EXPECT_EQ(lines("unable to retrieve bundle"), 1);
  EXPECT_EQ(lines("unable to load bundle junk"), 2) << "both hear the failure";
}

}  // namespace
}  // namespace nuvo
