#pragma once

#include <string>

#include "tools/bake/pictures/Bitmap.h"
#include "tools/bake/wardrobe/Model.h"

namespace nuvo::bake {

/// The head and the thin shells that lie on it. Their art is drawn on one canvas: the face straight from the front,
/// 1024 units square. See docs/wardrobe.md.
class Face {
 public:
  Face(const Table& figure, const Skeleton& skeleton);

  /// Adds the "face" that `piece` names: "skin", "lids", "eyes", "lashes" or "brows".
  void Add(const Table& piece, Model& model) const;

  /// Redraws a picture of the canvas in the layout of the head's texture.
  Bitmap Warp(const Bitmap& frontView) const;

 private:
  /// How far down the canvas a point moves for each expression.
  struct Slides {
    float blink = 0, smile = 0;
  };

  void AddSkin(const Finish& finish, Model& model) const;
  void AddMouth(const Finish& finish, Model& model) const;
  void AddEars(const Finish& finish, Model& model) const;
  void AddShell(const std::string& kind, Finish finish, Model& model) const;
  /// A vertex of the shell over the eye on the canvas's right, `t` of the way down its column.
  Vertex ShellVertex(const std::string& kind, float x, float t) const;
  /// A vertex just off the skin at `point`, far enough forward to stay outside it wherever it slides.
  Vertex OnSkin(glm::vec2 point, Slides slides) const;
  /// Gives `slider`, or its rising twin, the share of `vertex` that moves it `down` canvas units.
  void Slide(Vertex& vertex, const std::string& slider, float down) const;
  glm::vec2 SkinUv(glm::vec2 point) const;
  void AddMorphs(Model& model) const;

  const Table& table_;
  const Skeleton& skeleton_;
  Limb head_;
  int headBone_;
  /// Lines across the canvas, by the distance from its middle.
  Profile lidOpen_, lidShut_, lidSmiling_, eyeBottom_, lipLine_, mouthDepth_;
};

}  // namespace nuvo::bake
