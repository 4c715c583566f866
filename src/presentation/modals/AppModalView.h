#pragma once

#include <string>

#include "engine/flow/Signal.h"
#include "engine/scene/Component.h"

namespace nuvo {

/// On the root of every modal: where it is between opening and closing. This one takes no time for either.
class AppModalView : public Component {
 public:
  enum class States { Closed, Opening, Open, Closing };

  Signal<> OpenEvent, OpenCompleteEvent, CloseCompleteEvent;

  States State() const { return state_; }
  bool IsOpen() const { return state_ != States::Closed; }

  void Open();
  /// One that is still opening, or in the background, skips its closing stage.
  void Close();
  /// Hides it; one that is closing is closed at once.
  virtual void MoveToBackground();
  virtual void RetunToForeground();

 protected:
  virtual void OnOpen() { OnOpenComplete(); }
  virtual void OnOpenComplete();
  virtual void OnClose() { OnCloseComplete(); }
  virtual void OnCloseComplete();

 private:
  States state_ = States::Closed;
  bool isInBackground_ = false;
};

/// Opens and closes by triggers of the Animator beside it, whose clips must end with the two events below.
class AnimatorModalView : public AppModalView {
 public:
  std::string _openTrigger = "open", _closeTrigger = "close";

  using AppModalView::Close;
  using AppModalView::Open;
  void Open(std::string trigger);
  void Close(std::string trigger);

  void OnOpenAnimationComplete();
  void OnCloseAnimationComplete();

  void OnEnable() override;

 private:
  void OnOpen() override;
  void OnClose() override;
};

}  // namespace nuvo
