#pragma once

#include <string_view>

#include "engine/core/DateTime.h"

namespace nuvo {

/// When timed events end. The online layer's EventConfigModel answers it.
class IEventSchedule {
 public:
  virtual ~IEventSchedule() = default;

  /// On the game's clock.
  virtual DateTime GetEventEndDate(std::string_view eventId) const = 0;
};

}  // namespace nuvo
