/*
 * Holds the parts of the models that need no record type: the class name for logs, the reload
 * filter and the load report.
 */
#include "data/models/Model.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace nuvo {

// Inside a member function, typeid of the object gives the derived class, as Model is polymorphic.
const std::string& Model::Tag() const { return TypeName(typeid(*this)); }

void Model::ReloadOn(SyncSignal& signal, std::string name, std::function<void()> reload) {
  signal.Listen(this, [name = std::move(name), reload = std::move(reload)](const std::vector<std::string>& replaced) {
    if (std::ranges::find(replaced, name) != replaced.end()) reload();
  });
}

void Model::LogLoad(std::string_view kind, std::string_view noun, size_t count, size_t limit,
                    const std::function<std::string(size_t)>& textOf) const {
  Log::Text text = Log::Format("LOAD {} ({}) got {} {}:", kind, Tag(), count, noun);
  // With 30 records and a limit of 25, this writes 25 lines and the closing note follows.
  for (size_t i = 0; i < std::min(count, limit); ++i) text += Log::Format("\n{}", textOf(i));
  if (count > limit)
    text += Log::Format("\n.... (Reached maximum items to display. Displayed {} items out of {})", limit, count);
  Log::Write(LogLevel::Info, text);
}

}  // namespace nuvo
