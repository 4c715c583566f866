#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace nuvo {

/// The base of a kind of component, T, that a system goes through every frame without walking the tree.
template <class T>
class Listed : public Component {
 public:
  /// Those that are active and enabled, oldest first.
  static std::vector<T*> AllEnabled() {
    std::vector<T*> enabled;
    for (Listed* each : List())
      if (each->IsActiveAndEnabled()) enabled.push_back(static_cast<T*>(each));
    return enabled;
  }

  Listed() { List().push_back(this); }
  ~Listed() override { std::erase(List(), this); }

 private:
  static std::vector<Listed*>& List() {
    static std::vector<Listed*> list;
    return list;
  }
};

}  // namespace nuvo
