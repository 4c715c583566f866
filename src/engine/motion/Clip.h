#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/motion/Ease.h"

namespace nuvo {

/// Default leaves the choice to the player, and then to the clip.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
NUVO_ENUM(WrapMode, Default, Once, Loop, PingPong, ClampForever)

enum class ClipProperty { position, rotation, scale, anchoredPosition, size, color, alpha, active, field };
NUVO_ENUM(ClipProperty, position, rotation, scale, anchoredPosition, size, color, alpha, active)

/// Keyed motion of the nodes below a player: bones, props, cameras, interface. See "Clips" in docs/content.md.
struct Clip {
  struct Key {
    float time = 0;
    Vec4 value{0};
    /// Of the way from the key before.
    Ease ease = Ease::Linear;
  };

  struct Track {
    /// A path from the player's node, or the name of any node below it.
    std::string node;
    ClipProperty property = ClipProperty::position;
    /// For ClipProperty::field: the number field of one of the node's components.
    std::string field;
    /// Rotation keys are quaternions (x, y, z, w) rather than Euler angles.
    bool quaternions = false;
    std::vector<Key> keys;

    /// A rotation comes as a quaternion.
    Vec4 Sample(float time) const;
  };

  /// A call of a method that NUVO_COMPONENT lists, on the player's node.
  struct Event {
    float time = 0;
    std::string method;
    Json argument;
  };

  /// The last part of its path.
  std::string name;
  float length = 0;
  WrapMode wrap = WrapMode::Once;
  std::vector<Track> tracks;
  std::vector<Event> events;

  static std::shared_ptr<Clip> LoadResource(const std::string& path);
  /// Throws JsonError.
  static std::shared_ptr<Clip> Parse(std::string name, const Json& json);
};

/// Between two quaternions (x, y, z, w), the shorter way.
Vec4 MixRotations(Vec4 from, Vec4 to, float t);

}  // namespace nuvo
