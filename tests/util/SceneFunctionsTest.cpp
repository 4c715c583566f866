/*
 * Pins down how the node-tree, camera and cloning helpers behave. Most tests share one small tree,
 * built afresh by the fixture, in which two nodes have the same name, so a result shows which walk
 * order was used. The camera and clone tests build their own nodes from JSON instead.
 */
#include "engine/core/Screen.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineTest.h"
#include "util/AuthoringTools.h"
#include "util/CameraUtils.h"
#include "util/ClipOverrideExtensions.h"
#include "util/CollectionExtensions.h"
#include "util/NodeTrees.h"
#include "util/ReflectionUtils.h"
#include "util/RuntimePlatformExtensions.h"
#include "util/TransformExtensions.h"

namespace nuvo {
namespace {

// Reads each name without a check, so every reference must be set.
std::string Names(const std::vector<Ref<Node>>& nodes) {
  return ICollectionExtensions::ArrayString(
      ICollectionExtensions::Select(nodes, [](auto& node) { return node->name; }));
}

class SceneFunctionsTest : public EngineTest {
 protected:
  // R holds A and then an X; A holds the other X. Members are initialised in this order, so each
  // parent exists before its children.
  const Ref<Node> root = Node::Create("R"), a = Node::Create("A", root), a1 = Node::Create("X", a),
                  b = Node::Create("X", root);
};

TEST_F(SceneFunctionsTest, WalksInTheirOwnOrders) {
  using namespace TransformExtensions;
  // The X below A wins over the root's own child X, because the search goes down the first branch
  // before it tries the next.
  EXPECT_EQ(FindNode(*root, "X").Get(), a1.Get());
  EXPECT_FALSE(FindNode(*root, "A", false));
  // Here the last child comes first: R, its own X, then A and the X below it.
  EXPECT_EQ(Names(SelectSubtree(*root)), "[R,X,A,X]");
  // A node is listed again after each child's return, so 3 edges give 2 * 3 + 1 = 7 entries.
  EXPECT_EQ(Names(TreeUtils::GetEulerianPath(*root)), "[R,A,X,A,R,X,R]");
  EXPECT_EQ(GetPath(*a1), "R\n\tA\n\t\tX\n");
}

TEST_F(SceneFunctionsTest, FindsCommonAncestorsOnlyInsideTheTree) {
  const LCAFinder finder(*root);
  const Ref<Node> outside = Node::Create("outside");
  // A node counts as its own ancestor, so a1 with its parent A gives A.
  EXPECT_EQ(Names({finder.FindLCA(b, a1), finder.FindLCA(a1, a), finder.FindLCA(a, a), finder.FindLCA({a1, a, b})}),
            "[R,A,A,R]");
  EXPECT_FALSE(finder.FindLCA({a1, outside, b}));
}

TEST_F(SceneFunctionsTest, ASnapshotKeepsTheLastOfSiblingsWithOneName) {
  // The first A has a child and this one has none, so losing the first also loses a1; the X in the
  // text is the root's own.
  const Ref<Node> second = Node::Create("A", root);
  const TreeSnapshot snapshot(*root);
  EXPECT_EQ(snapshot.ToString(), " R\n\t A\n\t X\n");
  EXPECT_EQ(snapshot["A"]->Root().Get(), second.Get());
  EXPECT_FALSE(snapshot.Contains(*a1));
}

TEST_F(SceneFunctionsTest, ACameraIsKeptWithinTheEdgesAlongTheAllowedAxes) {
  Screen::Resize({200, 100});
  const Ref<Camera> camera = CameraUtils::CloneCamera(
      *Build(R"({"position": [9, 9, -5], "Camera": {"orthographic": true, "orthographicSize": 1}})")->Get<Camera>());
  // The view is 2 units high and, on a 2:1 screen, 4 wide. Its centre can thus go no further right
  // than 5 - 2 = 3, while y stays at 9 because that axis is switched off.
  const Edges edges{.left = {-5, 0, 0}, .right = {5, 0, 0}, .top = {0, 5, 0}, .bottom = {0, -5, 0}};
  CameraUtils::FixCameraToBoundries(*camera, camera->GetNode(), edges, true, false);
  EXPECT_LT(glm::distance(camera->Position(), Vec3(3, 9, -5)), 1e-3f);
}

TEST_F(SceneFunctionsTest, ACloneHasTheLiveFieldsAndRefersIntoItself) {
  const Ref<Node> tree = Build(R"({"name": "Tree", "ToggleGroup": {}, "children": [
    {"name": "Box", "rect": {"size": [30, 20]},
     "Toggle": {"group": "..", "checkmark": "Mark"}, "children": [{"name": "Mark", "rect": {}, "Image": {}}]}]})");
  const Ref<Toggle> original = tree->GetInChildren<Toggle>();
  // Changed after the build, so a copy made from the JSON would miss it.
  original->interactable = false;

  const Ref<Node> copy = TreeOperations::Clone(&original->GetNode());
  const Ref<Toggle> toggle = copy->Get<Toggle>();
  EXPECT_EQ(copy->Path(), "Box(Clone)");
  EXPECT_EQ(copy->GetRect().Size(), Vec2(30, 20));
  EXPECT_FALSE(toggle->interactable);
  // The group lies outside the copied branch, so the copy shares it.
  EXPECT_EQ(toggle->group.Get(), original->group.Get());
  // With the original gone, the checkmark is still set only if it refers to the copy's own Mark.
  original->GetNode().DestroyNow();
  EXPECT_TRUE(toggle->checkmark);
  EXPECT_EQ(ReflectionUtils::FindTypes<Toggle>("Toggle").size() + ReflectionUtils::FindTypes<Toggle>("Image").size(),
            1);
}

}  // namespace
}  // namespace nuvo
