#pragma once

#include "engine/core/Math.h"

namespace nuvo {

/// A component whose colour and alpha tweens and clips can drive.
class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
};

}  // namespace nuvo
