#include <gmock/gmock.h>

#include <functional>

#include "engine/core/Time.h"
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

// A tap is known only once the finger lifts, a frame or more after the press, and a slow machine's frame is a third
// of a second of game time: every gesture tells when its press came, so that what that moment decides keeps to it.
TEST_F(GestureTest, EachGestureCarriesTheGameTimeOfItsPress) {
  std::vector<double> pressTimes;
  const auto note = [&pressTimes](const auto& gesture) { pressTimes.push_back(gesture.pressTime); };
  recognizer->tapped.Listen(nullptr, note);
  recognizer->longPressed.Listen(nullptr, note);
  recognizer->swiped.Listen(nullptr, note);
  recognizer->dragged.Listen(nullptr, note);
  recognizer->twoFingerDragged.Listen(nullptr, note);
  recognizer->pinched.Listen(nullptr, note);
  const std::vector<std::pair<std::string, std::function<void()>>> gestures{
      {"tap ", [this] { Drag({600, 300}, {0, 0}, 0); }},
      {"long ",
       [this] {
         Press({600, 300});
         RunSeconds(1.5);
         Release();
       }},
      {"drag1 drag2 drag3 swipe2 ", [this] { Drag({600, 300}, {-200, 30}, 3); }},
      {"two1 two3 ", [this] { TwoFingers(60, 70); }},
      {"pinch1 pinch3 ", [this] { TwoFingers(0, 80); }},
      {"pinch1 pinch2 pinch3 ", [] { InputFeed::TurnWheel(-1); }}};
  for (const double step : {Engine::kFrameSeconds, FrameSteps::kLongest}) {
    steps = FrameSteps(step);
    for (const auto& [heard, make] : gestures) {
      SCOPED_TRACE(testing::Message() << heard << "at a step of " << step << " s");
      pressTimes.clear();
      // What is fed now comes with the next frame, which begins at this moment.
      const double pressed = Time::Exact();
      make();
      // The wheel's pinch eases out over many frames.
      RunFrames(60);
      EXPECT_EQ(Heard(), heard);
      EXPECT_THAT(pressTimes, testing::Each(testing::DoubleNear(pressed, 1e-6)));
    }
  }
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
