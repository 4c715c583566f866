#pragma once

#include "engine/core/Describe.h"
#include "engine/scene/Component.h"

namespace nuvo {

class Image;
class Label;
class ScrollView;

/// A spinner: empties a radially filled image, turns round, fills it again, and so on.
class CircularProgressBar : public Component {
 public:
  Ref<Image> progressBarFront;
  /// 1 empties the ring, -1 fills it.
  int fillDirection = 1;
  /// Seconds a step.
  float resolution = 0.01f;
  float speed = 1.2f;

  void Start() override;

 private:
  Routine FillCoro();
};

/// Underlines the label on its node with a second one made of underscores.
class TextUnderLine : public Component {
 public:
  Ref<Label> underlineText;

  void Start() override { CreateLink(); }
  void CreateLink();
};

/// Eases the horizontal list above it to a position. A node keeps only one.
class NuvoUIGrideSpring : public Component {
 public:
  bool isSpring = false;
  /// The position to reach, from 0 at the list's left end to 1.
  float targetDir = 0;

  /// Aims that far to the left of where the list is.
  void SetSpringData(float distance);
  void StopSpring() { isSpring = false; }

  void Start() override;
  void Update() override;

 private:
  Ref<ScrollView> scrollRect_;
};

enum class UIAnchorPos { TopLeft = 1, Top, TopRight, MiddleLeft, Middle, MiddleRight, BottomLeft, Bottom, BottomRight };
NUVO_ENUM(UIAnchorPos, TopLeft, Top, TopRight, MiddleLeft, Middle, MiddleRight, BottomLeft, Bottom, BottomRight);

/// Tags a node with the part of the screen that it belongs to.
class NuvoUIAnchor : public Component {
 public:
  UIAnchorPos anchorPos = UIAnchorPos::Middle;
};

}  // namespace nuvo
