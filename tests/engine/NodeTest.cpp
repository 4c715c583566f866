/*
 * Checks the life of nodes and components: the order of their hooks, destruction, scene changes,
 * searches, templates and rectangles. Probe components append a line to one global list whenever a
 * hook runs, and the tests compare that list after building trees from JSON and running frames.
 * Content tests write files into a temporary folder and point the resources there. Destruction and
 * scene changes take effect as frames run, so many checks are made both before and after a frame.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/flow/Signal.h"
#include "engine/platform/Files.h"
#include "engine/scene/BoundCall.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Global because probes are also built from JSON, by class name, and have no way to be handed a
// test's own list.
std::vector<std::string> hooks;

struct HookProbe : Component {
  Ref<Node> other;
  int number = 0;
  BoundCall call;

  void Note(std::string what) { hooks.push_back(what + " " + Name()); }
  // The root's name tells whether the node already hung below the shelf when the hook ran.
  void OnCreate() override { Note(GetNode().Root()->name == "Shelf" ? "create on the shelf" : "create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnLevelLoaded() override { Note("loaded"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "focus lost"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }
};
// Registers the fields that JSON may set, and Note as a method that a BoundCall can reach by name.
NUVO_COMPONENT(HookProbe, other, number, call, Note);

struct DerivedProbe : HookProbe {
  Color color;
};
// Lists just its own field; number and call are taken over from the registered base.
NUVO_COMPONENT(DerivedProbe, color);

/// Notes what its creation hook can already see of its tree.
struct TreeProbe : Component {
  int number = 0;
  void OnCreate() override {
    // Inactive children are included because the probe it looks for sits on one; -1 would mean
    // that the child was not there yet.
    const Ref<HookProbe> lid = GetNode().GetInChildren<HookProbe>(Inactive::Include);
    hooks.push_back(fmt::format("tree {} {}", number, lid ? lid->number : -1));
  }
};
NUVO_COMPONENT(TreeProbe, number);

/// Makes a component in its own hook, and notes when that hook is over.
struct Maker : Component {
  bool inStart = false;
  void Make(const char* hook) {
    Node::Create(hook)->Add<HookProbe>();
    hooks.push_back(fmt::format("made in {}", hook));
  }
  void Start() override {
    if (inStart) Make("Start");
  }
  void Update() override {
    // The exchange marks the first update as used, so that later frames make nothing more.
    if (!std::exchange(made_, true) && !inStart) Make("Update");
  }

 private:
  bool made_ = false;
};

class NodeTest : public EngineTest {
 protected:
  // The list outlives each fixture, so lines from the previous test must go.
  NodeTest() { hooks.clear(); }

  void UseContent(const std::map<std::string, std::string>& files) {
    for (const auto& [name, text] : files) {
      std::filesystem::create_directories((folder_.Path() / name).parent_path());
      // The stream is a temporary that closes at the end of the statement, so the text is on disk
      // before the resources look for it.
      std::ofstream(folder_.Path() / name) << text;
    }
    Resources::SetFolders({folder_.Path()});
  }

  // Empties the list as it hands it over, so the next check sees just what came after.
  static std::vector<std::string> TakeHooks() { return std::exchange(hooks, {}); }

 private:
  TemporaryFolder folder_;
};

TEST_F(NodeTest, HooksRunBeforeParentingAndAnInactiveNodesWait) {
  const Ref<Node> box = Build(R"({"name": "Box", "HookProbe": {},
                                  "children": [{"name": "Lid", "active": false, "HookProbe": {}}]})",
                              Node::Create("Shelf"));
  // Not "on the shelf": the box was created and enabled before it got its parent. The inactive lid
  // has run no hook at all, and once activated it finds itself below the shelf.
  EXPECT_THAT(TakeHooks(), ElementsAre("create Box(Clone)", "enable Box(Clone)"));
  EXPECT_FALSE(Node::Find("Lid"));
  box->FindChild("Lid")->SetActive(true);
  EXPECT_TRUE(Node::Find("/Shelf/Box(Clone)/Lid"));
  RunFrames(2);
  EXPECT_THAT(TakeHooks(), ElementsAre("create on the shelf Lid", "enable Lid", "start Box(Clone)", "start Lid"));
  box->SetActive(false);
  EXPECT_THAT(TakeHooks(), ElementsAre("disable Box(Clone)", "disable Lid"));
}

TEST_F(NodeTest, TheWholeTreeIsBuiltBeforeACreationHook) {
  Build(R"({"TreeProbe": {"number": 3}, "children": [{"active": false, "HookProbe": {"number": 4}}]})");
  EXPECT_THAT(TakeHooks(), ElementsAre("tree 3 4"));
}

TEST_F(NodeTest, StartNeverRunsInsideItsCreatorsHook) {
  for (const bool inStart : {false, true}) {
    // The flag can be set after Add because Start waits for a frame.
    Node::Create("Maker")->Add<Maker>()->inStart = inStart;
    RunFrames(2);
    const std::string hook = inStart ? "Start" : "Update";
    // "made in" comes before "start", so the new component's Start waited until its creator's hook
    // was over.
    EXPECT_THAT(TakeHooks(), ElementsAre("create " + hook, "enable " + hook, "made in " + hook, "start " + hook));
  }
}

TEST_F(NodeTest, QuittingLosesFocusPausesAndQuitsOnce) {
  Node::Create("Game")->Add<HookProbe>();
  TakeHooks();
  engine.NotifyQuit();
  // The second call must add nothing to the list.
  engine.NotifyQuit();
  EXPECT_THAT(TakeHooks(), ElementsAre("focus lost Game", "pause Game", "quit Game"));
}

TEST_F(NodeTest, DestructionWaitsForTheFramesEndAndSparesAChildThatMoved) {
  const Ref<Node> box = Build(R"({"children": [{"name": "Toy"}, {"name": "Lid", "HookProbe": {}}]})");
  const Ref<Node> toy = box->Child(0);
  const Ref<HookProbe> lid = box->GetInChildren<HookProbe>();
  box->Destroy();
  // Destroy only marks the node, and references hold until the frame ends. That leaves time to
  // move the toy out of the doomed tree.
  EXPECT_TRUE(box);
  toy->SetParent(nullptr);
  RunFrames(2);
  EXPECT_TRUE(toy);
  EXPECT_FALSE(box || lid);
  EXPECT_EQ(hooks.back(), "destroy Lid");
  // A reference to something destroyed throws when used, so the mistake shows at once.
  EXPECT_THROW(lid->Name(), std::logic_error);
}

// A tool that is done removes its own node from inside the dispatch that tells every tool to fly home.
TEST_F(NodeTest, AListenerThatDestroysItsNodeInADispatchLeavesTheRestToHearIt) {
  Signal<bool> letGo;
  const Ref<Node> tray = Build(R"({"children": [{"name": "Used"}, {"name": "Other"}]})");
  const Ref<Node> used = tray->Child(0), other = tray->Child(1);
  const Ref<HookProbe> usedProbe = used->Add<HookProbe>(), otherProbe = other->Add<HookProbe>();
  // Destroys its own owner during the call. The node must stay whole until the frame ends, and the
  // other listener must still get its turn.
  letGo.Listen(usedProbe.Get(), [&](bool) {
    used->Destroy();
    hooks.push_back(used ? "used still whole" : "used gone");
  });
  letGo.Listen(otherProbe.Get(), [&](bool) { hooks.push_back("other heard"); });
  RunFrames(1);
  TakeHooks();
  letGo.Dispatch(true);
  EXPECT_THAT(TakeHooks(), ElementsAre("used still whole", "other heard"));
  RunFrames(1);
  EXPECT_FALSE(used || usedProbe);
  // Drops the lines written by the used node's destruction, which do not matter here.
  TakeHooks();
  letGo.Dispatch(true);
  EXPECT_THAT(TakeHooks(), ElementsAre("other heard"));
}

TEST_F(NodeTest, ASceneReplacesAllButTheKeptRoots) {
  // New refers to Far, which comes after it in the file, so references can be resolved only once
  // the whole scene is built.
  UseContent(
      {{"Scenes/Next.jsonc", R"({"children": [{"name": "New", "HookProbe": {"other": "/Far"}}, {"name": "Far"}]})"}});
  Node::Create("Old")->Add<HookProbe>();
  // Inner is a child, so asking to keep it has no effect and it goes with Old.
  Node::Create("Inner", Node::Find("Old"))->KeepAcrossScenes();
  Node::Create("Kept")->Add<HookProbe>()->GetNode().KeepAcrossScenes();
  RunFrames();
  TakeHooks();
  const auto missing = Scenes::Load("Nowhere"), load = Scenes::LoadAsync("next");
  // Holds the finished load back: three frames pass without a single hook, and the scene that is
  // missing leaves the current one untouched.
  load->allowActivation = false;
  RunFrames(3);
  EXPECT_TRUE(missing->failed && TakeErrors("Nowhere") == 1 && hooks.empty());
  load->allowActivation = true;
  RunFrames();
  // The old scene is gone before the new one is created, and "loaded" follows for the kept and the
  // new nodes once all of it stands.
  EXPECT_THAT(hooks,
              ElementsAre("disable Old", "destroy Old", "create New", "enable New", "loaded Kept", "loaded New"));
  EXPECT_EQ(Node::Find("/New")->Get<HookProbe>()->other, Node::Find("/Far"));
  EXPECT_FALSE(Node::Find("Inner")) << "only a root can be kept";

  // A scene can be loaded again while it is the current one.
  const auto again = Scenes::Load("next");
  RunFrames(2);
  EXPECT_TRUE(again->IsDone() && !again->failed);
}

TEST_F(NodeTest, ASceneThatCannotLoadSaysWhichFileAndWhy) {
  UseContent({{"Scenes/Broken.jsonc", R"({"children": [)"},
              {"Scenes/Lost.jsonc", R"({"children": [{"template": "Nowhere/Part"}]})"},
              {"Scenes/List.jsonc", "[]"}});
  const std::string folder = Resources::Folders().front().string();
  std::vector<std::string> heard;
  // Owns the listener on a signal that is not the test's own. It is destroyed before the list the
  // listener writes to, and the listener ends with it.
  const Tracked listening;
  Scenes::Failed().Listen(&listening, [&](const std::string& name, const std::string&) { heard.push_back(name); });
  // Covers a file that is not there, JSON that breaks off, a template that does not exist and a
  // root that is no node. Each reason must name the file and the cause.
  for (const auto& [name, words] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"Missing", {"Scenes/Missing.jsonc is missing from " + folder}},
           {"Broken", {folder + "/Scenes/Broken.jsonc is broken", "Scenes/Broken"}},
           {"Lost", {folder + "/Scenes/Lost.jsonc is broken", "Nowhere/Part"}},
           {"List", {folder + "/Scenes/List.jsonc is broken", "a node"}}}) {
    const auto load = Scenes::Load(name);
    RunFrames();
    ASSERT_TRUE(load->IsDone() && load->failed) << name;
    for (const std::string& word : words) EXPECT_THAT(load->reason, HasSubstr(word));
    EXPECT_GE(TakeErrors(), 1) << name;
  }
  EXPECT_THAT(heard, ElementsAre("Missing", "Broken", "Lost", "List"));
}

TEST_F(NodeTest, WhatOnlyTheOldSceneHeldIsUnloadedOnceTheNewOneHasStarted) {
  UseContent({{"Scenes/Next.jsonc", R"({"children": [{"name": "New"}]})"}, {"Notes/Old.txt", "old"}});
  // A weak pointer watches the text without keeping it alive, so the later checks see the cache's
  // own hold on it. The name is matched without regard to case or extension.
  const std::weak_ptr<TextResource> dropped = Resources::Load<TextResource>("notes/old");
  RunFrames(2);
  ASSERT_FALSE(dropped.expired()) << "kept for whoever asks again";
  Scenes::Load("next");
  RunFrames(2);
  EXPECT_TRUE(dropped.expired());
}

TEST_F(NodeTest, SearchesSeeActiveNodesInPreOrder) {
  const Ref<Node> root = Build(R"({"name": "A", "tag": "T", "DerivedProbe": {}, "children": [
      {"name": "B", "tag": "T", "children": [{"name": "C", "tag": "T"}]}, {"name": "C", "tag": "T"},
      {"name": "Off", "tag": "T", "active": false, "HookProbe": {}, "children": [{"name": "C", "tag": "T"}]}]})");
  std::vector<std::string> tagged;
  for (const Ref<Node>& node : Node::FindAllWithTag("T")) tagged.push_back(node->Path());
  // A parent comes before its children, and the inactive Off hides its own child C although that
  // one is not switched off itself.
  EXPECT_THAT(tagged, ElementsAre("A(Clone)", "A(Clone)/B", "A(Clone)/B/C", "A(Clone)/C"));
  EXPECT_EQ(Node::Find("C")->Path(), "A(Clone)/B/C");
  EXPECT_EQ(Node::Find("A(Clone)/C")->Path(), "A(Clone)/C");
  EXPECT_FALSE(Node::Find("Off/C"));
  EXPECT_EQ(root->GetInChildren<HookProbe>().Get(), root->Get<DerivedProbe>().Get()) << "by base class";
  // The derived probe on the root and the one on the inactive node.
  EXPECT_EQ(root->GetAllInChildren<HookProbe>(Inactive::Include).size(), 2u);
  EXPECT_TRUE(root->Add("HookProbe") && root->GetAll<HookProbe>().size() == 2) << "made by class name";
}

TEST_F(NodeTest, ATemplateCanStartFromAnother) {
  UseContent({{"ui/Base.jsonc", R"({"DerivedProbe": {"number": 1, "color": "#ff000080"},
                                    "children": [{"name": "Icon", "HookProbe": {"number": 2, "other": ".."}}]})"}});
  // Fields given here replace the template's one by one: number becomes 5 while the color stays.
  // Children are added after the template's, and overrides reach an existing child by name.
  const Ref<Node> node = Build(R"({"template": "UI/base", "children": [{"name": "Extra"}],
      "DerivedProbe": {"number": 5, "call": {"target": "Icon", "method": "Note", "argument": "called"}},
      "overrides": {"Icon": {"HookProbe": {"number": 7}}}})");
  const Ref<DerivedProbe> probe = node->Get<DerivedProbe>();
  const Ref<HookProbe> icon = node->Child(0)->Get<HookProbe>();
  EXPECT_EQ(probe->number, 5);
  // The last pair of digits is alpha: 80 in hexadecimal is 128.
  EXPECT_EQ(Color32::From(probe->color), (Color32{255, 0, 0, 128}));
  EXPECT_TRUE(icon->number == 7 && icon->other == node && node->Child(1)->name == "Extra");
  probe->call();
  EXPECT_EQ(hooks.back(), "called Icon");
}

TEST_F(NodeTest, BadContentIsLoggedWithItsPlaceAndTheRestIsBuilt) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("Missing": {})", "Missing: no such component"},
      {R"("HookProbe": {"nmber": 1})", "HookProbe.nmber: no such field"},
      {R"("HookProbe": {"number": "1"})", "HookProbe.number: expected"},
      {R"("HookProbe": {"other": "Gone"})", "HookProbe.other: there is no node"},
      {R"("HookProbe": {"call": {"method": "Nope"}})", "HookProbe.call: the target has no method"},
      {R"("rect": {"anchor": "middle"})", "rect: there is no anchor"},
  };
  for (const auto& [fault, message] : cases) {
    // The fault sits in the middle child, so finding C shows that building went on past it.
    const Ref<Node> node = Build(R"({"name": "A", "children": [{"name": "B", )" + fault + R"(}, {"name": "C"}]})");
    EXPECT_EQ(TakeErrors("test, node A/B, " + message), 1) << fault;
    EXPECT_TRUE(node->FindChild("C"));
  }
}

TEST_F(NodeTest, RectanglesFollowTheirParentAndReparentingKeepsTheWorldPlace) {
  const Ref<Node> panel = Build(R"({"rect": {"size": [400, 200]}, "scale": 0.5, "children": [
      {"rect": {"anchor": "top-left", "position": [10, -10]}},
      {"rect": {"anchor": "stretch", "margins": [10, 20, 30, 40]}}]})");
  const Ref<Node> corner = panel->Child(0), sheet = panel->Child(1);
  panel->GetRect().SetSize({800, 200});
  // The top left corner of 800 by 200 is (-400, 100). The offset makes it (-390, 90), and the
  // scale of 0.5 halves that.
  EXPECT_EQ(corner->Position(), Vec3(-195, 45, 0));
  // The margins are left, top, right and bottom: 800 - 10 - 30 is 760 and 200 - 20 - 40 is 140.
  EXPECT_EQ(sheet->GetRect().Size(), Vec2(760, 140));
  corner->SetParent(sheet);
  EXPECT_EQ(corner->Position(), Vec3(-195, 45, 0));
  // The sheet's top left corner is at (-390, 80) in the panel, so the unmoved node is now 10 above
  // it.
  EXPECT_EQ(corner->GetRect().AnchoredPosition(), Vec2(0, 10));
}

TEST(Space, EulerAnglesTurnAroundZThenXThenYAndReadBackPositive) {
  EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Vec3(0, 0, 1), Vec3(1, 0, 0)), 1e-5);
  // Tells the order of the turns: around Z the x axis goes to y, around X that goes to z, and
  // around Y it comes back to x.
  EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * Vec3(1, 0, 0), Vec3(1, 0, 0)), 1e-5);
  EXPECT_LT(glm::distance(ToEuler(FromEuler({-20, 200, -30})), Vec3(340, 200, 330)), 1e-3);
  // At 90 degrees around X the other two turns share one axis, so the angles are not unique; the
  // whole turn must be read back as Y, with Z at 0.
  EXPECT_LT(glm::distance(ToEuler(FromEuler({90, 40, 0})), Vec3(90, 40, 0)), 1e-2);
}

}  // namespace
}  // namespace nuvo
