#pragma once

#include <string>
#include <vector>

namespace nuvo {

/// Alternative clips for one event, named without their folder.
using SoundList = std::vector<std::string>;

/// The clips of the framework's own buttons and menus.
struct SoundMapping {
  SoundList GeneralButtonClick{"general_button"};
  SoundList MenuSlideIn{"menu_slide_in"};
  SoundList MenuSlideOut{"menu_slide_out"};
  SoundList MatchStart{"match_start"};
  SoundList MatchEndList{"match_start"};

  /// The resource "SoundMapping" laid over these defaults.
  static const SoundMapping& Map();

  /// The resource path of a clip picked at random; the list must not be empty.
  static std::string GetSoundClipPathForEventType(const SoundList& list);
  static std::string GetSoundClipPathForEventType(const std::string& name) { return "Sounds/" + name; }
};

}  // namespace nuvo
