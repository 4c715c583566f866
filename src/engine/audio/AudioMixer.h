#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Describe.h"

namespace nuvo {

struct AudioMixerGroup {
  std::string name;
  /// Multiplies the volume of every source in the group.
  float volume = 1;
};
NUVO_RECORD(AudioMixerGroup, name, volume);

/// A resource that sets the balance between kinds of sound.
struct AudioMixer {
  std::vector<AudioMixerGroup> groups;

  std::optional<AudioMixerGroup> FindGroup(std::string_view name) const {
    for (const AudioMixerGroup& group : groups)
      if (group.name == name) return group;
    return {};
  }
};
NUVO_RECORD(AudioMixer, groups);

}  // namespace nuvo
