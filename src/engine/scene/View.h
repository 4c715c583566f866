#pragma once

#include "engine/scene/Component.h"

namespace nuvo {

/// A component that owns a context, for the views below it to find.
class ContextOwner {
 public:
  virtual ~ContextOwner() = default;
  /// Null until it is built.
  virtual Context* GetContext() const = 0;
};

/// A component whose Inject members a context fills. Unless it has joined one already, it joins the context of the
/// nearest ContextOwner above it when it is created, and tries again at its start, then falling back to the first
/// context.
class View : public Component {
 public:
  /// Injects and mediates this view and every view below it, active or not, that has joined no context yet.
  /// An unbound member is logged and leaves its view unregistered.
  void JoinContext(Context& context);
  bool IsRegistered() const { return registered_; }

  void OnCreate() override;
  void Start() override;

 private:
  Context* ContextAbove() const;
  void Join(Context& context);

  bool registered_ = false;
};

}  // namespace nuvo
