#pragma once

namespace nuvo {

/// A doll whose outfit earns fans. The boutique's gift asks the one on the node "MainCharacter".
class IDressScore {
 public:
  virtual ~IDressScore() = default;
  virtual int GetDressScore() const = 0;
};

}  // namespace nuvo
