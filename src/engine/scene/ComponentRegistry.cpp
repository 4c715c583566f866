/*
 * Keeps the component classes that content can name, and finds their members. NUVO_COMPONENT
 * registers classes through Add during static initialisation. FindMember gathers the members of a
 * component's type once and keeps them, while CopyFields gathers them anew on each call.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace nuvo {
namespace {

using Members = std::unordered_map<std::string_view, const ComponentMember*>;

std::map<std::string, ComponentClass, std::less<>>& Classes() {
  // Local to the function, because registrations in other source files may run before a global of
  // this file is initialised.
  static std::map<std::string, ComponentClass, std::less<>> classes;
  return classes;
}

/// The members of the component's own class and of every registered class that it derives from.
Members CollectMembers(const Component& component) {
  Members members;
  for (const auto& [name, componentClass] : Classes()) {
    if (!componentClass.isInstance(component)) continue;
    const bool isOwnClass = name == TypeName(typeid(component));
    // Classes come in order of name, not of descent. The component's own class therefore
    // overwrites what a base has entered, and a base only fills gaps.
    for (const ComponentMember& member : componentClass.members)
      if (isOwnClass || !members.contains(member.name)) members[member.name] = &member;
  }
  return members;
}

}  // namespace

Node* ReadNodePath(const Json& json, const JsonOptions& options) {
  const auto path = FromJson<std::string>(json);
  if (path.empty()) return nullptr;
  Node* found = nullptr;
  if (options.origin && path.starts_with('/')) {
    // "/Canvas/Home" is looked up as "Canvas/Home" from the root.
    found = options.origin->Root()->FindChild(path.substr(1));
  } else if (options.origin) {
    found = options.origin->FindChild(path);
  }
  if (!found) throw JsonError("there is no node \"" + path + "\"");
  return found;
}

bool ComponentRegistry::Add(ComponentClass componentClass) {
  const std::string name = componentClass.name;
  // A second class of the same name is not stored, and the answer is then false.
  return Classes().emplace(name, std::move(componentClass)).second;
}

const ComponentClass* ComponentRegistry::Find(std::string_view className) {
  const auto found = Classes().find(className);
  return found == Classes().end() ? nullptr : &found->second;
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view className) {
  const ComponentClass* found = Find(className);
  return found && found->make ? found->make() : nullptr;
}

const ComponentMember* ComponentRegistry::FindMember(const Component& component, std::string_view name) {
  static std::unordered_map<std::type_index, Members> membersByClass;
  // Kept for the whole process, so a class has to be registered before the first lookup on a
  // component that derives from it. The member pointers stay valid because map elements do not
  // move and none is removed.
  const auto [entry, isNew] = membersByClass.try_emplace(typeid(component));
  if (isNew) entry->second = CollectMembers(component);
  const auto member = entry->second.find(name);
  return member == entry->second.end() ? nullptr : member->second;
}

void ComponentRegistry::CopyFields(Component& from, Component& to, const Counterparts& counterparts) {
  for (const auto& [name, member] : CollectMembers(from)) member->copy(from, to, counterparts);
}

Tracked* Counterparts::Of(Tracked* original) const {
  const auto found = copies.find(original);
  // What was not copied stands for itself, so a reference out of the copied part keeps its target.
  return found == copies.end() ? original : found->second;
}

}  // namespace nuvo
