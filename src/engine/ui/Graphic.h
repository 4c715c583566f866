#pragma once

#include "engine/motion/Tintable.h"
#include "engine/scene/Component.h"

namespace nuvo {

class Batcher;

/// Something that a canvas draws in its node's rectangle.
class Graphic : public Component, public Tintable {
 public:
  Color color = Color::White();
  /// Whether the rectangle catches the pointer, however transparent it is.
  bool takesTouches = true;

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }

  virtual void Draw(Batcher& batcher) = 0;

  void OnCreate() override;
};

/// Fades, or shuts off from the pointer, its node and all below.
class CanvasGroup : public Component, public Tintable {
 public:
  float alpha = 1;
  /// While false, buttons and toggles below still catch the pointer but do not answer.
  bool interactable = true;
  /// While false, the pointer passes through.
  bool takesTouches = true;

  Color GetColor() const override { return Color::White().WithAlpha(alpha); }
  void SetColor(Color value) override { alpha = value.a; }
};

/// The nodes below show, and are touched, only inside this node's rectangle.
class RectClip : public Component {};

}  // namespace nuvo
