/*
 * Turns JSON name pairs into context rows, copying each from the table that Allow filled, so that
 * data can choose only among the pairs listed there.
 */
#include "engine/flow/NamedBindings.h"

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/flow/Context.h"

namespace nuvo {
namespace {

struct NamedRow {
  std::string Bind, To;
  std::vector<std::string> Options;
};
NUVO_RECORD(NamedRow, Bind, To, Options)

std::string WithoutPrefix(const std::string& name) { return name.substr(name.rfind('.') + 1); }

std::vector<NamedRow> ReadRows(std::string_view text) {
  try {
    return FromJsonText<std::vector<NamedRow>>(text);
  } catch (const JsonError& error) {
    throw InjectionError(error.what());
  }
}

}  // namespace

void NamedBindings::BindFromJson(Context& context, std::string_view text) const {
  for (const NamedRow& named : ReadRows(text)) {
    // An empty To binds the key to its own class, which must be an allowed pair too. "game.IFoo"
    // is looked up as "IFoo".
    const auto found = rows_.find({WithoutPrefix(named.Bind), WithoutPrefix(named.To.empty() ? named.Bind : named.To)});
    if (found == rows_.end()) throw InjectionError(fmt::format("cannot bind {} to {}", named.Bind, named.To));
    Row row = found->second;
    for (const std::string& option : named.Options) {
      if (option != "ToSingleton" && option != "CrossContext") throw InjectionError("unknown option " + option);
      (option == "ToSingleton" ? row.singleton : row.shared) = true;
    }
    // Rows go in one by one: those before a failing entry stay added.
    context.Add(std::move(row));
  }
}

}  // namespace nuvo
