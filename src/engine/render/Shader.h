#pragma once

#include <string_view>

namespace nuvo {

/// One of the engine's ways to colour a surface; docs/content.md lists them with their properties.
struct Shader {
  enum class Look { Toon, Face, Unlit, Crossfade };
  enum class Blend { Opaque, Cutout, Transparent, Additive };

  /// Null for an unknown name. Shaders live as long as the program.
  static const Shader* Find(std::string_view name);

  bool IsBlended() const { return blend == Blend::Transparent || blend == Blend::Additive; }

  std::string_view name;
  Look look;
  Blend blend;
  int queue = 0;  ///< The default of "_Queue".
};

}  // namespace nuvo
