#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>

/// After a struct, at namespace scope: names the public fields that JSON and content map, in order (at most 50).
#define NUVO_RECORD(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))
/// The same for a record whose base is a record too; the base's fields come first.
#define NUVO_DERIVED_RECORD(Type, Base, ...) BOOST_DESCRIBE_STRUCT(Type, (Base), (__VA_ARGS__))
/// After an enumeration, at namespace scope: names its values, for content and for EnumName.
#define NUVO_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)

namespace nuvo {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

/// Calls `visit(name, field)` for each field of a record.
template <class T, class Visit>
void ForEachField(T& record, Visit&& visit) {
  using namespace boost::describe;
  boost::mp11::mp_for_each<describe_members<std::remove_const_t<T>, mod_public | mod_inherited>>(
      [&](auto field) { visit(field.name, record.*field.pointer); });
}

/// A value without a name gives its number.
template <class E>
std::string EnumName(E value) {
  const char* name = boost::describe::enum_to_string(value, nullptr);
  return name ? name : std::to_string(static_cast<long long>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  E value{};
  if (!boost::describe::enum_from_string(std::string(name).c_str(), value)) return {};
  return value;
}

}  // namespace nuvo
