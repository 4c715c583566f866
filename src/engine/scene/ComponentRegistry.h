#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/TypeName.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Relink.h"

/// In a component's .cpp, in namespace nuvo: lets content name the class, set the listed public fields, and call the
/// listed public member functions (of no argument or one). What a registered base class lists is inherited.
///
/// A field is anything that Json.h reads, a Ref to a node or component (a path from the component's node: "Icon",
/// "../Stars", "." or, in a scene, "/Canvas/Home"), a shared_ptr to a resource or Template (its path), or a list, map
/// or record of these.
#define NUVO_COMPONENT(Type, ...) \
  NUVO_RECORD(Type, __VA_ARGS__)  \
  [[maybe_unused]] static const bool k##Type##Registered = ::nuvo::ComponentRegistry::Register<Type>()

namespace nuvo {

struct ComponentMember {
  std::string_view name;
  bool isMethod;
  /// Sets the field to the value, or calls the method with it.
  void (*apply)(Component& component, const Json& value, const JsonOptions& options);
  /// Does nothing for a method.
  void (*copy)(Component& from, Component& to, const Counterparts& counterparts);
};

struct ComponentClass {
  std::string name;
  /// Null for an abstract class.
  std::unique_ptr<Component> (*make)();
  bool (*isInstance)(const Component&);
  std::vector<ComponentMember> members;
};

/// The node that a Ref field's path names; null for an empty path. Throws JsonError for a dangling one.
Node* ReadNodePath(const Json& json, const JsonOptions& options);

template <class T>
void ReadJson(const Json& json, Ref<T>& ref, const JsonOptions& options) {
  Node* node = ReadNodePath(json, options);
  if constexpr (std::is_same_v<T, Node>) {
    ref = node;
  } else {
    ref = node ? node->Get<T>() : nullptr;
    if (node && !ref) throw JsonError(node->Path() + " has no " + TypeName<T>());
  }
}

namespace ComponentRegistry {

bool Add(ComponentClass componentClass);
/// Null for an unknown class.
const ComponentClass* Find(std::string_view className);
/// Null for an unknown or abstract class.
std::unique_ptr<Component> Make(std::string_view className);
const ComponentMember* FindMember(const Component& component, std::string_view name);
/// Every listed field, between two components of one class.
void CopyFields(Component& from, Component& to, const Counterparts& counterparts);

template <class Result, class Class, class... Argument>
void Apply(Class& object, Result (Class::*method)(Argument...), const Json& value, const JsonOptions& options) {
  static_assert(sizeof...(Argument) <= 1, "Content can pass one argument at most.");
  (void)(object.*method)(FromJson<std::decay_t<Argument>>(value, options)...);
}

template <class Field, class Class>
  requires(!std::is_function_v<Field>)
void Apply(Class& object, Field Class::* field, const Json& value, const JsonOptions& options) {
  ReadJson(value, object.*field, options);
}

template <class T, class Member, class Class>
Class& DeclaringPart(Component& component, Member Class::*) {
  return static_cast<T&>(component);
}

template <class T, class Described>
void CopyMember(Component& from, Component& to, const Counterparts& counterparts) {
  constexpr auto member = Described::pointer;
  if constexpr (std::is_member_object_pointer_v<decltype(member)>)
    Relink(DeclaringPart<T>(to, member).*member = DeclaringPart<T>(from, member).*member, counterparts);
}

template <class T, class Described>
ComponentMember MemberOf() {
  return {Described::name, std::is_member_function_pointer_v<decltype(Described::pointer)>,
          [](Component& component, const Json& value, const JsonOptions& options) {
            Apply(DeclaringPart<T>(component, Described::pointer), Described::pointer, value, options);
          },
          CopyMember<T, Described>};
}

template <class T, template <class...> class List, class... Described>
std::vector<ComponentMember> MembersOf(List<Described...>) {
  return {MemberOf<T, Described>()...};
}

template <class T>
bool Register() {
  using namespace boost::describe;
  std::unique_ptr<Component> (*make)() = nullptr;
  if constexpr (std::is_default_constructible_v<T>)
    make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  return Add({TypeName<T>(), make, [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; },
              MembersOf<T>(describe_members<T, mod_public | mod_any_member>())});
}

}  // namespace ComponentRegistry
}  // namespace nuvo
