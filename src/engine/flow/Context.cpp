/*
 * Answers requests by type from two tables: the context's own and one shared with the contexts
 * that join its root. Adding a row files it under each of its keys. Resolving looks in the local
 * table first, makes the object when the row has a maker and keeps no instance, then fills that
 * object's members by resolving them in turn, so one request can build a whole graph. Command rows
 * and mediations belong to the single context, not to the shared table.
 */
#include "engine/flow/Context.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "engine/core/Service.h"
#include "engine/core/TypeName.h"

namespace nuvo {
namespace {

struct FirstContext {
  Ref<Context> context;
};

/// Keys are compared by name: a file that sees only a class's declaration has a type_info of its own for it.
std::string_view NameOf(const std::type_info& key) { return key.name(); }

}  // namespace

// One Row can stand under several keys; the key is stored per entry because each has its own cast.
struct Context::Rows {
  struct Entry {
    Row::Key key;
    std::shared_ptr<Row> row;
  };

  std::unordered_map<std::string_view, Entry> byKey;
  /// Singletons and owned values, also of rows that were removed since.
  std::vector<std::shared_ptr<void>> objects;

  // Destroys in reverse order of storing, which the vector itself does not promise. If singleton A
  // causes B to be made, the list is [A, B] and B goes first.
  ~Rows() {
    while (!objects.empty()) objects.pop_back();
  }
};

void AddRow(Context& context, Row row) { context.Add(std::move(row)); }

Context::Context(Context* root)
    : shared_(root ? root->shared_ : std::make_shared<Rows>()), local_(std::make_shared<Rows>()) {
  // A local row, so a context that joined a root still answers with itself.
  Bind<Context>().ToValue(this);
  if (!First()) Service<FirstContext>().context = this;
}

Context::~Context() { EndLife(); }

Ref<Context> Context::First() { return Service<FirstContext>().context; }

void Context::Add(Row added) {
  Rows& rows = added.shared ? *shared_ : *local_;
  // Members do not own what a row keeps, or services that inject each other would never end.
  if (added.instance.owner) rows.objects.push_back(std::move(added.instance.owner));
  const auto row = std::make_shared<Row>(std::move(added));
  // All keys point at one Row, so a singleton made through one key is found through the others.
  for (const Row::Key& key : row->keys) rows.byKey[NameOf(*key.type)] = {key, row};
}

bool Context::IsBound(const std::type_info& key) const {
  return local_->byKey.contains(NameOf(key)) || shared_->byKey.contains(NameOf(key));
}

void Context::Unbind(const std::type_info& key) {
  // With a key in both tables, the first call uncovers the shared row and a second one removes it
  // for every context that shares it.
  if (!local_->byKey.erase(NameOf(key))) shared_->byKey.erase(NameOf(key));
}

std::vector<const std::type_info*> Context::Keys() const {
  std::vector<const std::type_info*> keys;
  for (const auto& rows : {local_, shared_})
    for (const auto& [name, entry] : rows->byKey) keys.push_back(entry.key.type);
  return keys;
}

Instance Context::Resolve(const std::type_info& key) {
  Rows& rows = local_->byKey.contains(NameOf(key)) ? *local_ : *shared_;
  const auto found = rows.byKey.find(NameOf(key));
  if (found == rows.byKey.end()) throw InjectionError(fmt::format("nothing is bound to {}", TypeName(key)));
  // Copied, since making and injecting may bind or unbind and so invalidate the map's entry.
  const auto [rowKey, row] = found->second;

  Instance instance = row->instance;
  if (row->make && !instance.pointer) {
    const Row::Made made = row->make();
    // A singleton is handed out without an owner, as `objects` keeps it; otherwise the receiver
    // owns it.
    instance = {&key, made.object.get(), made.object, row->singleton ? nullptr : made.object};
    if (row->singleton) {  // Stored before it is injected, so that a cycle finds it.
      row->instance = instance;
      rows.objects.push_back(made.object);
    }
    try {
      if (made.injectable) InjectInto(*made.injectable);
    } catch (const InjectionError&) {
      // Later requests then make a new object instead of getting a half-filled one.
      row->instance = {};
      throw;
    }
  }
  instance.key = &key;
  // The stored pointer is to the made class; the cast adjusts it to the requested key, which may
  // be a base at another address.
  instance.pointer = rowKey.cast(instance.Get());
  return instance;
}

void* Context::GetKept(const std::type_info& key) {
  const Instance instance = Resolve(key);
  // The instance dies with this call, so a pointer to an object that it owns would dangle.
  if (instance.owner) throw InjectionError(fmt::format("{} is made per request: use GetNew", TypeName(key)));
  if (!instance.Get()) throw InjectionError(fmt::format("{} is bound to an empty value", TypeName(key)));
  return instance.pointer;
}

void Context::InjectInto(Injectable& object, std::span<const Instance> overrides) {
  for (Instance* member : object.members_) {
    const auto given = std::ranges::find(overrides, NameOf(*member->key), [](auto& each) { return NameOf(*each.key); });
    try {
      *member = given != overrides.end() ? *given : Resolve(*member->key);
    } catch (const InjectionError& error) {
      // Each level adds itself: when C injects B and B lacks A, the text ends as "nothing is bound
      // to A, for B, for C".
      throw InjectionError(fmt::format("{}, for {}", error.what(), TypeName(typeid(object))));
    }
  }
  // The flag is set before the call, so injecting again from within OnInjected does not repeat it.
  if (!std::exchange(object.injected_, true)) object.OnInjected();
}

CommandRow& Context::CommandsOf(SignalBase& signal) {
  auto& row = commands_[&signal];
  if (!row) {
    row = std::make_unique<CommandRow>(*this);
    // The signal may outlive this context's row, hence a Ref that is checked on each dispatch.
    signal.AttachCommands([row = Ref(row.get())](std::vector<Instance> arguments) {
      if (row) row->Trigger(std::move(arguments));
    });
  }
  return *row;
}

void Context::AddMediation(const std::type_info& view, std::function<void(Injectable&)> mediate) {
  mediations_.emplace(view, std::move(mediate));
}

void Context::RunMediation(Injectable& view) {
  for (auto [row, end] = mediations_.equal_range(typeid(view)); row != end; ++row) row->second(view);
}

}  // namespace nuvo
