/*
 * Keeps the logging of failed lookups out of the ConfigModel template's header.
 */
#include "data/models/ConfigModel.h"

#include "engine/core/Log.h"

namespace nuvo {

void LogUnknownConfig(std::string_view model, std::string_view id) {
  Log::Error("{}.GetConfig(id) - Request for config data with illegal id: {}", model, id);
}

}  // namespace nuvo
