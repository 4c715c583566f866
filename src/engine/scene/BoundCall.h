#pragma once

#include <string>

#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

/// A call that content binds to a button or an event: `{ "target": "..", "method": "OnClose", "argument": 3 }`.
/// The method is one that NUVO_COMPONENT lists; the target is the content's own node unless it is given.
struct BoundCall {
  Ref<Node> target;
  std::string method;
  Json argument;

  /// `eventValue` is passed when content gave no argument.
  void operator()(const Json& eventValue = {}) const;
};

/// Throws JsonError when no component of the target has the method.
void ReadJson(const Json& json, BoundCall& call, const JsonOptions& options);

inline void Relink(BoundCall& call, const Counterparts& counterparts) { Relink(call.target, counterparts); }

}  // namespace nuvo
