#include "engine/input/GestureRecognizer.h"
#include "tests/support/WithMouse.h"

namespace nuvo {
namespace {

class GestureTest : public WithMouse<> {
 protected:
  GestureTest() {
    recognizer->tapped.Listen(nullptr, [this] { Note("tap"); });
    recognizer->longPressed.Listen(nullptr, [this] { Note("long"); });
    recognizer->swiped.Listen(nullptr, [this](SwipeGesture swipe) { Note("swipe", int(swipe.direction)); });
    recognizer->dragged.Listen(nullptr, [this](DragGesture drag) { Note("drag", int(drag.phase), drag.deltaMove.x); });
    recognizer->twoFingerDragged.Listen(nullptr,
                                        [this](DragGesture drag) { Note("two", int(drag.phase), drag.deltaMove.x); });
    recognizer->pinched.Listen(nullptr, [this](PinchGesture pinch) { Note("pinch", int(pinch.phase), pinch.delta); });
  }

  void Note(const std::string& name, int number = 0, float amount = 0) {
    const std::string word = name + (number ? std::to_string(number) : "") + " ";
    if (!heard.ends_with(word)) heard += word;
    total += amount;
  }

  std::string Heard() {
    RunSeconds(1);
    return std::exchange(heard, {});
  }

  /// Both start 100 pixels apart and go sideways.
  void TwoFingers(float left, float right) {
    InputFeed::PressFinger(7, {400, 300});
    InputFeed::PressFinger(9, {500, 300});
    InputFeed::MoveFinger(7, {400 + left, 300});
    InputFeed::MoveFinger(9, {500 + right, 300});
    RunFrames(2);
    InputFeed::LiftFinger(7);
    InputFeed::MoveFinger(9, {900, 300});
    InputFeed::LiftFinger(9);
  }

  Ref<GestureRecognizer> recognizer = Node::Create("Gestures")->Add<GestureRecognizer>();
  std::string heard;
  float total = 0;
};

TEST_F(GestureTest, OneFinger) {
  for (const bool down : {true, false}) InputFeed::SetMouseButton(MouseButton::Left, down);
  EXPECT_EQ(Heard(), "tap ") << "a click within one frame is not lost";

  Drag({600, 300}, {-200, 30}, 40);
  EXPECT_EQ(Heard(), "drag1 drag2 drag3 swipe2 ");
  EXPECT_NEAR(total, -200, 0.01);

  // On a slow machine the frame in which the finger lifts may be a second long: the finger rested only if the frames
  // before it say so.
  for (const auto& [restSeconds, heard] : {std::pair{0.0, "drag1 drag2 drag3 swipe2 "}, {0.5, "drag1 drag2 drag3 "}}) {
    Press({600, 300});
    Move({-200, 30}, 3);
    RunSeconds(restSeconds);
    steps = FrameSteps(FrameSteps::kLongest);
    Release();
    steps = FrameSteps(Engine::kFrameSeconds);
    EXPECT_EQ(Heard(), heard) << "after a rest of " << restSeconds << " s";
  }

  Press({600, 300});
  RunSeconds(1.2);
  Move({0, 200});
  RunSeconds(1);
  Release();
  EXPECT_EQ(Heard(), "long drag1 drag2 drag3 ");

  Press({600, 300});
  Move({50, 0});
  recognizer->SetEnabled(false);
  EXPECT_EQ(Heard(), "drag1 drag3 ");
}

TEST_F(GestureTest, TwoFingersEitherPinchOrDrag) {
  TwoFingers(0, 80);
  EXPECT_EQ(Heard(), "pinch1 pinch3 ");
  EXPECT_EQ(std::exchange(total, 0), 80);
  TwoFingers(60, 70);
  EXPECT_EQ(Heard(), "two1 two3 ");
  EXPECT_EQ(total, 65);
}

TEST_F(GestureTest, TheWheelPinchesAndTheRightButtonDragsWithTwoFingers) {
  InputFeed::TurnWheel(-1);
  EXPECT_EQ(Heard(), "pinch1 pinch2 pinch3 ");
  EXPECT_LT(total, -50);

  InputFeed::SetMouseButton(MouseButton::Right, true);
  Move({90, 0}, 5);
  InputFeed::SetMouseButton(MouseButton::Right, false);
  EXPECT_EQ(Heard(), "two1 two2 two3 ");
}

}  // namespace
}  // namespace nuvo
