#pragma once

#include <memory>
#include <string>

namespace nuvo {

/// A sound, kept compressed and decoded only as it is heard: `Resources::Load<AudioClip>("Sounds/1.01")`.
struct AudioClip {
  /// In seconds; more than 0.
  float length = 0;
  std::shared_ptr<const std::string> ogg;

  static std::shared_ptr<AudioClip> LoadResource(const std::string& path);
};

}  // namespace nuvo
