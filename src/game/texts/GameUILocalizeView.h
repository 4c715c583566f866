#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace nuvo {

/// Gives the label on its node the text of `key`, or the image there the picture whose path that text is. It does so
/// at its start, and whenever it is enabled again.
class GameUILocalizeView : public Component {
 public:
  /// Without one, the label's own text is the key.
  std::string key;

  void Start() override;
  void OnEnable() override;
  void CheckContent() const override;

 private:
  std::string Key() const;
  void Localize();

  bool started_ = false;
};

}  // namespace nuvo
