#pragma once

#include <memory>
#include <string>

#include "engine/flow/Signal.h"
#include "kernel/services/IService.h"

namespace nuvo {

class Node;

/// Whether a modal that opens first brings up the mask, and whether a tap on the mask closes it.
enum class IModalMaskType { Masked, CloseOnOutSideTap, NonMasked };

/// A popup as the modality manager sees it, from the request to the end of its closing.
class IModalHandle {
 public:
  virtual ~IModalHandle() = default;

  /// It is about to open.
  Signal<> OpenHandlerEvent;
  /// It has closed; CloseCompleteEvent follows.
  Signal<> CloseHandlerEvent;
  /// It has closed, or could not be shown.
  Signal<> CloseCompleteEvent;
  IModalMaskType MaskType = IModalMaskType::Masked;
  /// Whether it ends with the scene that was in front when it was added, the moment that scene begins to close,
  /// however it is left. A question that a service asks, which belongs to no scene, and a reward that pays until it
  /// closes itself, clear it.
  bool EndsWithScene = true;
  /// What its node goes under. The manager sets it.
  Ref<Node> Parent;

  virtual std::string Name() const = 0;
  virtual void Close() = 0;

  // For the manager.
  virtual void Open() = 0;
  virtual void MoveToBackground() = 0;
  virtual void RetunToForeground() = 0;
  virtual void Destroy() = 0;
};

using ModalPtr = std::shared_ptr<IModalHandle>;

/// Shows one modal at a time over a mask. Those pushed aside come back first, then those that waited. What a scene
/// opens is closed at once, and reported closed, when that scene begins to close.
class IModalityManager {
 public:
  virtual ~IModalityManager() = default;

  /// Over another modal: with neither flag it waits its turn, with one it hides the other until it closes, and with
  /// both the other stays visible. Answers the handle.
  virtual ModalPtr Add(ModalPtr handle, bool isOverriding, bool isStacking) = 0;
  virtual bool IsModalPresent() const = 0;
  /// Of the one in front; empty when there is none.
  virtual std::string ModalName() const = 0;
  /// Closes the one in front and drops all others.
  virtual void CloseAllModals() = 0;
};

/// Stands in until the real one is resolved. It opens nothing, so it says that nothing is open: a start-up waiting
/// on it is not held as if the player were asked.
class NullModalityManager : public NullService, public IModalityManager {
 public:
  ModalPtr Add(ModalPtr handle, bool, bool) override { return handle; }
  bool IsModalPresent() const override { return false; }
  std::string ModalName() const override { return "NullModal"; }
  void CloseAllModals() override {}
};

}  // namespace nuvo
