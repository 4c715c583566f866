/*
 * Reads a bound call from content and later makes it. Reading settles the target and refuses a
 * method that no component there lists, so a wrong name fails on loading, not when the call is
 * made.
 */
#include "engine/scene/BoundCall.h"

#include <algorithm>

namespace nuvo {

void BoundCall::operator()(const Json& eventValue) const {
  if (target) target->Call(method, argument.is_null() ? eventValue : argument);
}

void ReadJson(const Json& json, BoundCall& call, const JsonOptions& options) {
  // Set before the members are read, so that content without a "target" keeps its own node.
  call.target = options.origin;
  ReadMembers(json, options, [&](const std::string& key, const Json& value) {
    if (key == "target") ReadJson(value, call.target, options);
    if (key == "method") ReadJson(value, call.method, options);
    if (key == "argument") call.argument = value;
    return key == "target" || key == "method" || key == "argument";
  });
  auto hasMethod = [&](const auto& component) {
    const ComponentMember* member = ComponentRegistry::FindMember(*component, call.method);
    return member && member->isMethod;
  };
  if (!call.target || !std::ranges::any_of(call.target->Components(), hasMethod))
    throw JsonError("the target has no method \"" + call.method + "\"");
}

}  // namespace nuvo
