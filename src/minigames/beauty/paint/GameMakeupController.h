#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "minigames/beauty/paint/PaintSurface.h"
#include "presentation/views/GameView.h"

namespace nuvo {

/// Holds what the beauty scenes paint on, for the whole run, so that paint and its layers outlive a scene.
class GameMakeupController : public GameView {
 public:
  static constexpr int kNailCount = 5;

  PaintSurface face, eyeArea;
  std::array<PaintSurface, kNailCount> nails;
  /// The spa's blemishes: a second kit on its girl's face.
  std::shared_ptr<NuvoMakeupPaintKit> mMainMakeupKit;

  // ---- Targets. Each replaces the kit before it and ignores an empty node. No property means "_MainTex".

  void SetMakeupTarget(Ref<Node> target, std::string_view textureProperty = {});
  /// The same for the main girl, whose kit ResetMakeup finds again whichever face was painted meanwhile.
  void SetMainGirlMakeupTarget(Ref<Node> target);
  void SetMakeupEyeShadowTarget(Ref<Node> target, std::string_view textureProperty = {});
  void SetNailsTarget(Ref<Node> target, int index, std::string_view textureProperty = {});

  // ---- Steps. Only one is set at a time.

  void SetMakeupData(const MakeupStepData& step);
  void SetMakeupEyeShadowData(const MakeupStepData& step);
  /// For all the nails.
  void SetNailData(const MakeupStepData& step);
  void UpdateBrushSize(float size) { face.SetBrushSize(size); }
  void UpdateEyeShadowBrushSize(float size) { eyeArea.SetBrushSize(size); }
  void UpdateNailBrushSize(float size);
  void SetCurrentCanvasLayerId(int layerId);

  // ---- Strokes at a pixel of the screen. Each answers whether it painted, which needs a step.

  bool ProcessMakeupUpdate(Vec2 screenPoint) { return face.step && face.PaintAt(screenPoint); }
  bool ProcessMakeupEyeShadowUpdate(Vec2 screenPoint) { return eyeArea.step && eyeArea.PaintAt(screenPoint); }
  bool ProcessNailUpdate(Vec2 screenPoint, int index);
  void ProcessMakeupEnd() { face.PaintEnd(); }

  // ---- Clearing. All of it is safe whatever has or has not been set.

  /// The face's current layer, or all its layers.
  void ResetCurrentStepType();
  void ResetAll();
  /// Takes all paint off the faces and the eye area. Where another scene's kit has taken the main girl's face over,
  /// with her makeup as its origin, her own kit and its clean pixels come back.
  void ResetMakeup();
  /// Forgets every step.
  void ClearMakeupData();
  /// Lets go of the steps' textures, but keeps the steps of the face and the eye area.
  void ClearMakupDataAssets();
  /// For a scene's end: removes the colliders, the steps and the tools. The paint stays.
  void Clean();

 private:
  bool IsCoveredByCopy(const NuvoMakeupPaintKit& kit) const;

  std::shared_ptr<NuvoMakeupPaintKit> mainGirlFaceKit_;
};

}  // namespace nuvo
