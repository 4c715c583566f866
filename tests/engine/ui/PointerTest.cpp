/*
 * Feeds mouse, finger, wheel and key input to interfaces built from JSON and checks which elements
 * answer, and in what order. Probe components append a word for each event to one shared string,
 * and each test compares that string with the sequence it expects. Reading it through Heard() also
 * empties it, so every comparison covers just the input since the last one. Buttons, toggles, text
 * fields and scrolling lists are driven the same way, mostly judged by their scale, text or
 * content position after some frames.
 */
#include <vector>

#include "engine/core/Screen.h"
#include "engine/scene/FrameSteps.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "tests/support/WithMouse.h"

namespace nuvo {
namespace {

// Global because the probes are created from JSON and have no link to the test. It outlives a
// test, so the fixture's constructor clears it.
std::string heard;

struct TapProbe : Component, PressHandler, ClickHandler {
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }
};

struct DragProbe : Component, DragHandler {
  void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
  void OnDrag(const PointerEvent&) override { heard += "drag "; }
  void OnEndDrag(const PointerEvent&) override { heard += "end "; }
  void Note(std::string word) { heard += word; }
};

/// Answers touches only while it is open, as a map's button does once the map has settled.
struct GateProbe : Component, TouchGate {
  bool open = false;
  bool TakesTouch() const override { return open; }
};

// Registration lets the JSON below create these components by name. Note is listed so that an
// onClick entry can call it with its argument.
NUVO_COMPONENT(TapProbe);
NUVO_COMPONENT(GateProbe, open);
NUVO_COMPONENT(DragProbe, Note);

class PointerTest : public WithMouse<> {
 protected:
  PointerTest() {
    heard.clear();
    camera = Build(R"({"tag": "UICamera", "position": [3, 1, -10], "Camera": {"orthographic": true}})");
  }

  // Takes the inside of a JSON array, so several siblings can be passed, separated by commas.
  // Later siblings lie above earlier ones.
  static Ref<Node> Show(const std::string& children) {
    return Build(R"({"Canvas": {}, "children": [)" + children + "]}");
  }
  // The offset is in screen pixels from the middle of the screen, not in canvas units; the two
  // differ once the screen is resized. No hit gives an empty string.
  static std::string HitAt(Vec2 offset) {
    const Ref<Node> hit = Pointers::HitTest(Vec2(Screen::Size()) / 2.f + offset);
    return hit ? hit->name : "";
  }
  static std::string Heard() { return std::exchange(heard, {}); }

  Ref<Node> camera;
};

TEST_F(PointerTest, EventsBubbleAndComeInOrder) {
  Show(R"({"name": "Item", "rect": {}, "TapProbe": {}, "DragProbe": {}, "children": [{"name": "Icon", "Image": {}}]})");
  // The handlers sit on Item while only Icon has an image to hit, so every word proves that the
  // event went up to the parent. A move of 4 by 4 is too short to begin a drag and stays a click.
  Drag(MiddleOf("Icon"), {4, 4}, 1);
  EXPECT_EQ(Heard(), "down up click ");
  // The first moving frame brings both begin and drag. The click survives the drag, since Item
  // handles both and the finger lifts over it, and it comes before end.
  Drag(MiddleOf("Icon"), {40, 0}, 2);
  EXPECT_EQ(Heard(), "down begin drag drag up click end ");

  Press(MiddleOf("Icon"));
  const Ref<Node> item = Node::Find("Item");
  // Hiding Item mid-press takes away the click but not the closing up and end, so a handler can
  // still undo what it began.
  item->SetActive(false);
  Move({40, 0});
  Release();
  EXPECT_EQ(Heard(), "down begin drag up end ") << "a hidden element keeps the pointer";

  item->SetActive(true);
  Press(MiddleOf("Icon"));
  // A cancelled press is closed by up without a click.
  InputFeed::CancelAll();
  RunFrames(2);
  EXPECT_EQ(Heard(), "down up ");

  Press(MiddleOf("Icon"));
  // A destroyed node has nobody left to tell, so neither up nor end follows.
  item->DestroyNow();
  Move({40, 0});
  Release();
  EXPECT_EQ(Heard(), "down ");
}

TEST_F(PointerTest, ThePressedElementKeepsThePointerWhenMovedOrCovered) {
  const Ref<Node> canvas = Show(
      R"({"name": "Item", "rect": {}, "TapProbe": {}, "DragProbe": {}, "Image": {}}, {"name": "Shelf", "rect": {}})");
  // Changing the parent leaves the press whole. A cover laid over Item still lets it have drag, up
  // and end, but the finger now lifts over something else and there is no click. The cover stays
  // in the canvas, so this case has to come last.
  const std::pair<std::string, std::function<void()>> cases[] = {
      {"down begin drag up click end ", [] { Node::Find("Item")->SetParent(Node::Find("Shelf")); }},
      {"down begin drag up end ", [&] { Build(R"({"rect": {"anchor": "stretch"}, "Image": {}})", canvas); }},
  };
  for (const auto& [expected, meddle] : cases) {
    Press(MiddleOf("Item"));
    meddle();
    Move({40, 0});
    Release();
    EXPECT_EQ(Heard(), expected);
  }
}

TEST_F(PointerTest, AnEventTriggerMakesItsCallsAndKeepsTheEvent) {
  // The parent's TapProbe would add its own down, up and click if the events went past Item. The
  // trigger keeps them, so the one "down" heard is from the listener added here.
  Show(R"({"rect": {}, "TapProbe": {}, "children": [{"name": "Item", "Image": {}, "DragProbe": {},
           "EventTrigger": {"onClick": [{"method": "Note", "argument": "called "}]}}]})");
  Node::Find("Item")->Get<EventTrigger>()->On(PointerEventKind::Down).Listen(nullptr, [] { heard += "down "; });
  Tap("Item");
  EXPECT_EQ(Heard(), "down called ");
}

TEST_F(PointerTest, AnAncestorsDragCancelsTheClick) {
  Show(R"({"rect": {}, "DragProbe": {}, "children": [{"name": "Item", "Image": {}, "TapProbe": {}}]})");
  // Press and drag belong to different nodes here: once the parent begins its drag, Item gets up
  // at once, before the first drag, and no click. On a single node, as in
  // EventsBubbleAndComeInOrder, the click stays.
  Drag(MiddleOf("Item"), {30, 0}, 1);
  EXPECT_EQ(Heard(), "down begin up drag end ");
}

TEST_F(PointerTest, HitsFollowOrderClipsGroupsAndTransforms) {
  // Each sibling after Back could wrongly cover it. Turned is rotated about its left edge and so
  // reaches left from the middle, with its back to the viewer, yet it is hit. The clip shows only
  // 50 units to either side of its centre, so Long is hit at 40 but not at 60. Flat has no area,
  // Group refuses touches, and a Label alone is no target.
  Show(R"({"name": "Back", "rect": {"anchor": "stretch"}, "Image": {}},
          {"name": "Turned", "rect": {"size": [300, 20], "pivot": [0, 0.5]}, "rotation": [0, 180, 0], "Image": {}},
          {"rect": {"position": [0, 200]}, "RectClip": {}, "children": [
            {"name": "Long", "rect": {"size": [600, 50]}, "Image": {}}]},
          {"name": "Flat", "rect": {"anchor": "stretch"}, "scale": 0, "Image": {}},
          {"name": "Group", "rect": {}, "CanvasGroup": {"takesTouches": false}, "children": [{"Image": {}}]},
          {"name": "Text", "rect": {"anchor": "stretch"}, "Label": {}})");
  EXPECT_EQ(HitAt({-20, 0}), "Turned");
  EXPECT_EQ(HitAt({20, 0}), "Back");
  EXPECT_EQ(HitAt({40, 200}), "Long");
  EXPECT_EQ(HitAt({60, 200}), "Back");

  // Twice the pixels in each direction leave the canvas at 1024 by 768 units, so the pixel offset
  // (80, 400) is the same canvas point as (40, 200) before.
  Screen::Resize({2048, 1536});
  RunFrames();
  EXPECT_EQ(HitAt({80, 400}), "Long");
  EXPECT_EQ(Node::Find("Back")->GetRect().Size(), Vec2(1024, 768));
}

TEST_F(PointerTest, APersistentCanvasStaysOnTopWhateverBecomesOfTheCamera) {
  // Built before the scene's canvas, so Popup wins by its sorting order and not by coming later.
  Build(
      R"({"Canvas": {"sortingOrder": 5}, "children": [{"name": "Popup", "rect": {"position": [200, 0]}, "Image": {}}]})");
  const Ref<Node> scene = Show(R"({"name": "Back", "rect": {"anchor": "stretch"}, "Image": {}})");
  EXPECT_EQ(HitAt({200, 0}), "Popup");
  camera->DestroyNow();
  RunFrames();
  EXPECT_EQ(HitAt({200, 0}), "Popup");
  scene->DestroyNow();

  Build(R"({"tag": "MainCamera", "position": [0, 0, -5], "Camera": {}})");
  const Ref<Node> bubble = Build(R"({"scale": 0.01, "position": [0, 1, 0], "Canvas": {"mode": "World"}, "Image": {}})");
  EXPECT_EQ(Pointers::HitTest(ScreenRectOf(*bubble)->Center()), bubble);
  EXPECT_EQ(HitAt({0, 0}), "");
}

TEST_F(PointerTest, AButtonBouncesAndMakesItsCalls) {
  const Ref<Node> canvas = Show(
      R"({"name": "Go", "scale": 2, "Image": {}, "DragProbe": {}, "Button": {"onClick": [{"method": "Note", "argument": "go"}]}})");
  const Ref<Node> button = Node::Find("Go");
  // Pressed, the button goes to nine tenths of its own scale, 2 * 0.9 = 1.8. Its half width falls
  // from 100 to 90, which leaves the pointer at 97 outside, and the release must still count as a
  // click.
  Press(MiddleOf("Go") + Vec2(97, 0));  // So near the edge that the button shrinks away from it.
  RunSeconds(0.5);
  EXPECT_NEAR(button->LocalScale().x, 1.8, 0.02);
  Release();
  RunSeconds(1);
  EXPECT_EQ(button->LocalScale(), Vec3(2));
  EXPECT_EQ(Heard(), "go");

  canvas->Add<CanvasGroup>()->interactable = false;
  Tap("Go");
  EXPECT_EQ(Heard(), "");
  canvas->Get<CanvasGroup>()->interactable = true;

  // The listener hides the button in the middle of its own click. Its scale must be back at 2
  // straight away, because a hidden button gets no more frames to grow in and would reappear
  // shrunken.
  button->Get<Button>()->clicked.Listen(nullptr, [&] { button->SetActive(false); });
  Tap("Go");
  EXPECT_TRUE(Pointers::IsOverInterface()) << "the tap that closed it must not reach the scene";
  EXPECT_EQ(button->LocalScale(), Vec3(2));
}

TEST_F(PointerTest, AButtonWhoseNodeTakesNoTouchYetShowsNoPressAndMakesNoCall) {
  Show(R"({"name": "Go", "Image": {}, "GateProbe": {}, "DragProbe": {},
           "Button": {"onClick": [{"method": "Note", "argument": "go"}]}})");
  const Ref<Node> button = Node::Find("Go");
  Press(MiddleOf("Go"));
  RunSeconds(0.3);
  EXPECT_EQ(button->LocalScale(), Vec3(1));
  Release();
  EXPECT_EQ(Heard(), "");

  // The same press now shrinks the button and makes the call, so the closed gate alone held both
  // back.
  button->Get<GateProbe>()->open = true;
  Press(MiddleOf("Go"));
  RunSeconds(0.3);
  EXPECT_LT(button->LocalScale().x, 0.95);
  Release();
  EXPECT_EQ(Heard(), "go");
}

TEST_F(PointerTest, InAGroupTheOldToggleGoesOffFirst) {
  Show(R"({"ToggleGroup": {}, "children": [
            {"name": "A", "Image": {}, "Toggle": {"group": "..", "isOn": true}},
            {"name": "B", "rect": {"position": [200, 0]}, "Image": {}, "Toggle": {"group": ".."}}]})");
  // Listening starts after the build, so A's initial state is not heard. The first tap gives
  // "A-B+"; the second finds B already on, and in a group it stays on and reports that again.
  for (const std::string name : {"A", "B"})
    Node::Find(name)->Get<Toggle>()->changed.Listen(nullptr, [=](bool on) { heard += name + (on ? "+" : "-"); });
  Tap("B");
  Tap("B");
  EXPECT_EQ(Heard(), "A-B+B+");
}

TEST_F(PointerTest, TextIsTypedByWholeCharacters) {
  // The limit counts characters, not bytes: three fit and "b" is dropped. Backspace then removes
  // the whole three-byte character, and after Enter the field no longer takes input, so "late" is
  // lost.
  Show(R"({"name": "Field", "Image": {}, "Label": {}, "TextInput": {"label": ".", "characterLimit": 3}})");
  Tap("Field");
  InputFeed::Type("aя猫b");
  for (const Key key : {Key::Backspace, Key::Enter})
    for (const bool down : {true, false}) InputFeed::SetKey(key, down);
  InputFeed::Type("late");
  RunFrames(8);
  EXPECT_EQ(Node::Find("Field")->Get<Label>()->text, "aя");
}

TEST_F(PointerTest, AListScrollsGlidesAndPullsItsContentBack) {
  Show(
      R"({"name": "List", "rect": {"size": [200, 400]}, "TouchArea": {}, "ScrollView": {"content": "Grid"}, "children": [
            {"name": "Grid", "rect": {"anchor": "top", "pivot": [0.5, 1], "position": [7, -10000], "size": [200, 2000]}}]})");
  // The content starts far outside its range and must return to 0 in y, while x keeps its 7
  // because only the vertical offset is pulled back.
  RectTransform& grid = Node::Find("Grid")->GetRect();
  RunSeconds(1);
  EXPECT_EQ(grid.AnchoredPosition(), Vec2(7, 0));

  Drag(MiddleOf("List"), {0, 150}, 10);
  EXPECT_NEAR(grid.AnchoredPosition().y, 150, 20);
  RunSeconds(3);
  const float rest = grid.AnchoredPosition().y;
  EXPECT_GT(rest, 350);

  InputFeed::MoveMouse(MiddleOf("List"));
  // One notch up moves the content 110 back. Fifty down would be 5500, but the range ends at 2000
  // - 400 = 1600.
  InputFeed::TurnWheel(1);
  RunSeconds(1);
  EXPECT_NEAR(grid.AnchoredPosition().y, rest - 110, 1);
  InputFeed::TurnWheel(-50);
  RunSeconds(1);
  EXPECT_NEAR(grid.AnchoredPosition().y, 1600, 0.01);

  grid.SetSize({200, 100});
  RunSeconds(1);
  EXPECT_NEAR(grid.AnchoredPosition().y, 0, 0.01) << "short content rests at the top";
}

TEST_F(PointerTest, AListFollowsTheWholeWayOfADragThatComesInFewFrames) {
  Show(
      R"({"name": "List", "rect": {"size": [200, 400]}, "TouchArea": {}, "ScrollView": {"content": "Grid"}, "children": [
            {"name": "Grid", "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [200, 20000]}}]})");
  RectTransform& grid = Node::Find("Grid")->GetRect();
  // However few frames carry the move, the content has gone the full 150 before the release. Each
  // pass starts where the last glide came to rest, hence the start value.
  for (const int frames : {1, 2, 10}) {
    const float start = grid.AnchoredPosition().y;
    Press(MiddleOf("List"));
    Move({0, 150}, frames);
    EXPECT_NEAR(grid.AnchoredPosition().y, start + 150, 1) << frames;
    Release();
    RunSeconds(3);
  }
}

TEST_F(PointerTest, AListGlidesAsFarAtAnyFrameStep) {
  // A finger that lifts from a moving list leaves it gliding; a long frame must not take it farther than short ones.
  Show(
      R"({"name": "List", "rect": {"size": [200, 400]}, "TouchArea": {}, "ScrollView": {"content": "Grid"}, "children": [
            {"name": "Grid", "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [200, 20000]}}]})");
  RectTransform& grid = Node::Find("Grid")->GetRect();
  ScrollView& list = *Node::Find("List")->Get<ScrollView>();
  std::vector<float> glided;
  for (const double step : {Engine::kFrameSeconds, 0.25, FrameSteps::kLongest}) {
    steps = FrameSteps(step);
    grid.SetAnchoredPosition(Vec2(0));
    RunFrames(1);
    list.velocity = Vec2(0, 900);
    RunSeconds(5);
    glided.push_back(grid.AnchoredPosition().y);
  }
  // Speed that decays at 2.4 per second covers 900 / 2.4 = 375 in all. Moving each frame at the
  // speed it began with would give about 499 at steps of 0.25 s, which is why the longer steps are
  // compared with the short one.
  EXPECT_NEAR(glided[0], 900 / 2.4, 5) << "its friction";
  EXPECT_NEAR(glided[1], glided[0], 1);
  EXPECT_NEAR(glided[2], glided[0], 1);
}

TEST_F(PointerTest, AListHandedADragAsItBeginsTakesTheWholeWaySinceThePressAtOnce) {
  // As a list's item does once it sees that the finger goes along the list: in a long frame that first move may be
  // the whole way, with no other after it.
  Show(
      R"({"name": "List", "rect": {"size": [200, 400]}, "TouchArea": {}, "ScrollView": {"content": "Grid"}, "children": [
            {"name": "Grid", "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [200, 20000]}}]})");
  PointerEvent drag;
  drag.pressPosition = MiddleOf("List");
  drag.position = drag.pressPosition + Vec2(0, 150);
  // Called directly, with no OnDrag after it, so the 150 between press position and position must
  // be applied by the beginning itself.
  Node::Find("List")->Get<ScrollView>()->OnBeginDrag(drag);
  EXPECT_NEAR(Node::Find("Grid")->GetRect().AnchoredPosition().y, 150, 1);
}

TEST_F(PointerTest, WithoutMultiTouchASecondFingerIsIgnoredToItsEnd) {
  Show(R"({"name": "Left", "rect": {"position": [-200, 0], "size": [100, 100]}, "Image": {}, "TapProbe": {}},
          {"name": "Right", "rect": {"position": [200, 0], "size": [100, 100]}, "Image": {}, "TapProbe": {}})");
  // With multi-touch both fingers press and click on their own. Without it the second finger adds
  // nothing, even after the first has lifted.
  for (const bool multiTouch : {true, false}) {
    Pointers::SetMultiTouch(multiTouch);
    InputFeed::PressFinger(1, MiddleOf("Left"));
    RunFrames();
    InputFeed::PressFinger(2, MiddleOf("Right"));
    RunFrames();
    InputFeed::LiftFinger(1);
    RunFrames();
    // A finger that moves while no other is down could be mistaken for a new press; this move
    // checks that it stays ignored.
    InputFeed::MoveFinger(2, MiddleOf("Right") + Vec2(1, 0));
    RunFrames();
    InputFeed::LiftFinger(2);
    RunFrames();
    EXPECT_EQ(Heard(), multiTouch ? "down down up click up click " : "down up click ") << multiTouch;
  }
  // The setting is made through a static call, so the loop's last value is put back here.
  Pointers::SetMultiTouch(true);
}

}  // namespace
}  // namespace nuvo
