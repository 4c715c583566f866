#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace nuvo {

class IRetainer {
 public:
  virtual ~IRetainer() = default;
  virtual void Retain(std::shared_ptr<const void> object) = 0;
};

/// Keeps objects alive for as long as it lives.
class Retainer : public IRetainer {
 public:
  void Retain(std::shared_ptr<const void> object) override {
    if (std::ranges::find(objects_, object) == objects_.end()) objects_.push_back(std::move(object));
  }

 private:
  std::vector<std::shared_ptr<const void>> objects_;
};

}  // namespace nuvo
