/*
 * Drives the modal service through real taps, back keys and scene switches, and checks which
 * popups show, whether the mask is up and what is left on the dialog canvas. Modals are either
 * queued, put in place of the current one, or stacked in front of it. Tests add them through the
 * fixture, which runs the frames a view needs to appear, or through the dialog service. Closing
 * may be animated, so many tests let time pass before they look.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kernel/facade/IGeneralDialogService.h"
#include "kernel/pool/ObjectPool.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/scenes/SceneController.h"
#include "presentation/scenes/SceneManager.h"
#include "tests/presentation/PresentationTest.h"

namespace nuvo {
namespace {

class ModalsTest : public PresentationTest {
 protected:
  using Modal = std::shared_ptr<AppModalHandle>;

  // A button off to the left, outside the popups, counts the taps that get past the mask.
  ModalsTest() {
    const Ref<Node> canvas = Build(R"({"template": "ui/Canvas", "children": [
        {"template": "ui/RoundButton", "name": "Behind", "rect": {"position": [-600, 0]}}]})");
    canvas->GetInChildren<Button>()->clicked.Listen(nullptr, [this] { ++tapsBehind; });
  }

  // By default a modal is masked and not stacked. Without overriding it waits its turn behind a
  // modal that is already open.
  Modal Add(bool overriding, bool stacking = false, IModalMaskType mask = IModalMaskType::Masked,
            std::string path = "Test/Popup") {
    const Modal modal = MakeModal(path, mask);
    modals.Add(modal, overriding, stacking);
    RunFrames();
    return modal;
  }

  // The cast is unchecked, so pass only handles that really are AppModalHandle objects.
  static bool Shows(const ModalPtr& modal) { return Shows(std::static_pointer_cast<AppModalHandle>(modal)); }
  // A modal can be out of sight in two ways: it has no view yet or any more, or its view exists
  // but its node is inactive.
  static bool Shows(const Modal& modal) { return modal->ModalView() && modal->ModalView()->GetNode().IsActive(); }
  static bool MaskShows() { return Node::Find("DialogCanvas/Mask") != nullptr; }
  // The mask stays a child of the canvas even when no modal is open, so one is taken off the
  // count.
  int ModalNodes() const { return application.GetNode().FindChild("DialogCanvas")->ChildCount() - 1; }

  IModalityManager& modals = application.GetModalityManager();
  IGeneralDialogService& dialogs = application.GetGeneralDialog();
  int tapsBehind = 0;
};

TEST_F(ModalsTest, OneBackKeyClosesOneModalAndTheStackComesBeforeTheQueue) {
  // "first" opens, "queued" waits behind it, "over" pushes "first" aside, and "stacked" opens in
  // front of "over" without hiding it. So the last two show.
  const Modal first = Add(false), queued = Add(false), over = Add(true), stacked = Add(true, true);
  const auto showing = [&] { return std::vector{Shows(first), Shows(queued), Shows(over), Shows(stacked)}; };
  // While the SDK claims the back key, the press must not reach the modals.
  sdk.takesBackKey = true;
  PressBack();
  sdk.takesBackKey = false;
  // The key goes down and is not let go here, so nothing may close yet.
  InputFeed::SetKey(Key::Escape, true);
  RunFrames(3);
  EXPECT_EQ(showing(), (std::vector{false, false, true, true})) << "the back key acts on its release";

  // Each row is the state before one press. The presses close "stacked", then "over", which brings
  // back "first", then "first", which lets "queued" open, then "queued", which leaves nothing.
  for (const auto& expected : {std::vector{false, false, true, true}, std::vector{false, false, true, false},
                               std::vector{true, false, false, false}, std::vector{false, true, false, false}}) {
    EXPECT_EQ(showing(), expected);
    EXPECT_TRUE(MaskShows());
    PressBack();
  }
  EXPECT_FALSE(modals.IsModalPresent());
  EXPECT_FALSE(MaskShows());
  EXPECT_EQ(ModalNodes(), 0);
}

TEST_F(ModalsTest, TheMaskTakesTapsAndClosesOnlyAModalThatAllowsIt) {
  const Modal firm = Add(true), loose = Add(true, false, IModalMaskType::CloseOnOutSideTap);
  // A tap on the popup itself is not a tap outside it, so even the loose modal stays.
  Tap("Popup(Clone)");
  EXPECT_TRUE(Shows(loose));
  // The first tap outside closes "loose" and uncovers "firm"; the second meets the mask of "firm",
  // which does not close. The button behind receives neither.
  Tap("Behind");
  Tap("Behind");
  EXPECT_TRUE(Shows(firm));
  EXPECT_EQ(tapsBehind, 0);

  firm->Close();
  // The modal without a mask now comes first and a masked one goes over it. The mask stays off, so
  // the tap reaches the button.
  Add(true, false, IModalMaskType::NonMasked);
  Add(true);
  Tap("Behind");
  EXPECT_EQ(tapsBehind, 1) << "only the first modal decides the mask";
}

TEST_F(ModalsTest, AQueuedModalThatFailsIsTriedOnce) {
  const Modal first = Add(false);
  // Two modals that cannot open wait in the queue: one names a template that does not exist, the
  // other a template without the needed component.
  Add(false, false, IModalMaskType::Masked, "Test/Nowhere");
  Add(false, false, IModalMaskType::Masked, "ui/Panel");
  const Modal last = Add(false);
  // Closing the first modal must pass over both failures and open the last one. One error for each
  // shows that neither was tried again.
  first->Close();
  EXPECT_EQ(TakeErrors("not found"), 1);
  EXPECT_EQ(TakeErrors("Open Panel(Clone) does not contain AppModalBase component"), 1);
  EXPECT_TRUE(Shows(last));

  last->Close();
  // With a panel in the pool the view comes from there instead of being newly made. That path has
  // its own error message and must also leave no modal present.
  application.Transform().Get<ObjectPool>()->AddToPool("ui/Panel", 1);
  Add(false, false, IModalMaskType::Masked, "ui/Panel");
  EXPECT_EQ(TakeErrors("GetViewFromCache Panel(Clone) dous not contain AppModalBase component"), 1);
  EXPECT_FALSE(modals.IsModalPresent());
}

TEST_F(ModalsTest, AModalAddedOverAClosingOneLeavesNothingBehind) {
  const ModalPtr dialog = dialogs.Show({}, true, false, false);
  RunSeconds(1);
  // No frame runs between closing the dialog and adding the next modal, so the new one arrives
  // while the dialog is still on its way out.
  dialog->Close();
  const Modal next = Add(true);
  EXPECT_TRUE(Shows(next) && MaskShows());
  next->Close();
  EXPECT_FALSE(modals.IsModalPresent() || MaskShows());
}

TEST_F(ModalsTest, CloseAllDestroysTheStackAndBringsUpNothing) {
  // Leaves one modal in front, others pushed aside and one queued, so closing them all has each
  // kind to deal with.
  for (const bool overriding : {true, false, true, true}) Add(overriding);
  modals.CloseAllModals();
  RunFrames();
  EXPECT_FALSE(modals.IsModalPresent() || MaskShows());
  EXPECT_EQ(ModalNodes(), 0);
}

TEST_F(ModalsTest, AStudioPopupLeavesTheBackKeyAtOnceAndClosesEvenInTheBackground) {
  const Modal below = Add(true), popup = Add(true, true, IModalMaskType::Masked, "Test/StudioPopup");
  RunSeconds(1);
  // The popup starts to close but is still visible. It has already given up the back key, so the
  // next press goes to the modal below.
  PressBack();
  EXPECT_TRUE(Shows(below) && Shows(popup));
  PressBack();
  EXPECT_FALSE(Shows(below));
  // The new modal pushes the closing popup into the background. After 0.6 seconds only the new
  // modal's node is left, so the popup finished closing while hidden.
  Add(true);
  RunSeconds(0.6);
  EXPECT_EQ(ModalNodes(), 1);
}

TEST_F(ModalsTest, TheDialogIgnoresTheBackKeyAndRunsOneActionOnce) {
  Signal<int> chosen;
  std::vector<int> choices;
  chosen.Listen(nullptr, [&](int choice) { choices.push_back(choice); });
  dialogs.Show({.title = "Oops!",
                .message = "There is no connection. Shall we try again?",
                .imageTemplatePath = "Test/Cloud",
                .buttons = {SignalDialogButtonData("Later", chosen, 1), SignalDialogButtonData("Retry", chosen, 2)}},
               true, false, false);
  RunSeconds(1);
  // The dialog must ignore this press; otherwise there would be no buttons left to find below.
  PressBack();
  const Ref<Node> retry = Node::Find("Buttons")->Child(1);
  EXPECT_EQ(retry->GetInChildren<Label>()->text, "Retry");
  // A drag of no distance is a tap. The second one lands while the dialog is closing and must not
  // send the choice again, so the list is {2} and not {2, 2}.
  for (int tap = 0; tap < 2; ++tap) Drag(ScreenRectOf(*retry)->Center(), Vec2(0), 0);
  RunSeconds(0.5);
  EXPECT_EQ(choices, std::vector{2});
  EXPECT_FALSE(modals.IsModalPresent());

  // Empty texts, no picture and no buttons leave their parts out altogether, yet the Close button
  // must still work.
  dialogs.Show({.title = "", .message = ""}, true, false, false);
  RunSeconds(1);
  for (const char* part : {"Title", "Message", "Picture", "Buttons"}) EXPECT_FALSE(Node::Find(part)) << part;
  Tap("Close");
  RunSeconds(0.5);
  EXPECT_FALSE(modals.IsModalPresent());
}

/// Takes each back key that reaches it, as a scene's Home button does.
class BackKeyTaker : public Component, public IBackButtonListener {
 public:
  int taken = 0;
  // Counts and claims the key in one step: after the increment the count is at least 1, so the
  // answer is true.
  bool HandleBackButtonPress() override { return ++taken > 0; }
};

// A popup pushed behind a dialog, which takes no key, keeps the key from what lies under it and stays; once it is on
// top again it takes the key before a listener that came while it was hidden, as the next scene's Home under a gift
// that stays.
TEST_F(ModalsTest, OneBackKeyActsOnceOnWhatIsOnTop) {
  const Ref<BackKeyTaker> before = Build("{}")->Add<BackKeyTaker>();
  IBackButtonService& backKey = mainContext.Get<IBackButtonService>();
  // Registered before the popup, so it lies under it.
  backKey.AddListener(before);
  const Modal popup = Add(true);
  RunSeconds(1);
  dialogs.Show({.title = "", .message = ""}, true, false, false);
  RunSeconds(1);
  ASSERT_FALSE(Shows(popup));
  PressBack();
  EXPECT_EQ(before->taken, 0) << "the key went under the popup";
  // Registered while the popup is hidden, so it is the newest listener. The popup must still come
  // first once it is back on top.
  const Ref<BackKeyTaker> after = Build("{}")->Add<BackKeyTaker>();
  backKey.AddListener(after);
  Tap("Close");
  RunSeconds(1);
  ASSERT_TRUE(Shows(popup));
  PressBack();
  RunSeconds(1);
  EXPECT_FALSE(Shows(popup));
  EXPECT_EQ(after->taken, 0) << "the key went under the popup";
  // With the popup gone the newest listener takes the key and claims it, so the older one still
  // has no press.
  PressBack();
  EXPECT_EQ(after->taken, 1);
  EXPECT_EQ(before->taken, 0);
}

/// Holds its scene until it is let go.
class HeldExit : public SceneExit {
 public:
  // Ends the wait. Until it is called, the scene that is closing stays in place.
  void LetGo() { done_ = true; }
};

// The dialog, shown through its service, must outlive scene A, while the modals added by the scene
// must end as soon as the switch begins. The held exit keeps A in place so that the moment between
// the two can be checked.
TEST_F(ModalsTest, AScenesModalsEndAtOnceWhenItBeginsToCloseAndAServicesDialogStays) {
  SceneManager& scenes = *application.Get<SceneManager>();
  const auto loaded = [&] { return !scenes.PendingLoad(); };
  scenes.SwitchScene("A");
  ASSERT_TRUE(RunUntil(loaded));
  RunFrames(3);
  const ModalPtr dialog = dialogs.Show({.title = "Retry?"}, true, false, false);
  RunSeconds(1);
  // One pushed aside, one waiting its turn, and one stacked in front.
  const std::vector<Modal> ofTheScene = {Add(true), Add(false), Add(true, true)};
  // A count for each modal, not a flag, so that a modal reported closed twice would show as 2.
  std::vector<int> closings(ofTheScene.size());
  for (size_t i = 0; i < ofTheScene.size(); ++i)
    ofTheScene[i]->CloseCompleteEvent.Listen(nullptr, [&closings, i] { ++closings[i]; });
  const Ref<HeldExit> exit = Node::Find("SceneController")->Add<HeldExit>();

  scenes.SwitchScene("B");
  // The exit still holds the scene, so what follows is the work of the switch beginning and not of
  // the scene being unloaded.
  RunFrames(2);
  EXPECT_EQ(closings, (std::vector{1, 1, 1})) << "each is reported closed once";
  EXPECT_EQ(ModalNodes(), 1);
  EXPECT_TRUE(Shows(dialog) && MaskShows());
  // The closing scene's next one is over before it opens.
  int lateClosings = 0;
  // Added directly and not through the fixture's Add, because the listener has to be in place
  // first: the closing is reported before modals.Add returns.
  const Modal late = MakeModal("Test/Popup");
  late->CloseCompleteEvent.Listen(nullptr, [&] { ++lateClosings; });
  modals.Add(late, true, false);
  EXPECT_EQ(lateClosings, 1);
  EXPECT_FALSE(late->ModalView());
  EXPECT_TRUE(Shows(dialog));

  exit->LetGo();
  ASSERT_TRUE(RunUntil(loaded));
  RunFrames(3);
  EXPECT_TRUE(Shows(dialog));
  // The same once more with B, this time letting the switch run to its end: B's modal hides the
  // dialog, and leaving B brings the dialog back.
  const Modal ofB = Add(true);
  EXPECT_FALSE(Shows(dialog));
  scenes.SwitchScene("C");
  ASSERT_TRUE(RunUntil(loaded));
  RunFrames(3);
  EXPECT_FALSE(ofB->ModalView());
  EXPECT_TRUE(Shows(dialog));
  EXPECT_EQ(closings, (std::vector{1, 1, 1}));
}

}  // namespace
}  // namespace nuvo
