#pragma once

#include <memory>
#include <vector>

#include "engine/core/Way.h"
#include "minigames/beauty/spa/SpaTool.h"

namespace nuvo {

class AudioSource;
class Camera;
class NuvoMakeupPaintKit;
class ParticleSystem;
class Texture;

/// A tool dragged over the face: the cleanser and the mask paint their foam on, the needle and the swab take the
/// pimples off one by one, and the eye-bag tool and the concealer rub their blemish away.
class GameSpaPaintItemView : public SpaTool {
 public:
  std::shared_ptr<Texture> brushMask, canvasMask;
  /// Unless set, the node's own.
  Ref<AudioSource> audioSource;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnRegister() override;
  void OnUnRegister() override;

  void InitPaintOverPosData();
  void InitTipData();
  void InitMainMakeupKitData();
  void InitPaintData();
  /// At a pixel of the way that the tool's working point went since the last frame.
  void ProcessPaintMaskUpdate(Vec2 pixel);
  /// Paints with the kit at that pixel, or ends its stroke where it is off the face.
  void PaintUnderTool(NuvoMakeupPaintKit* kit, bool dismissesHint, Vec2 pixel);
  void ProcessCleanPimplePaint(Vec2 pixel);
  void ProcessCleanMainMaskPaint(Vec2 pixel);
  void CheckHitOverPos(Vec2 uv);
  void InitPimpleTip();
  void FinishedTip();
  void ProcessCategoryOver();
  void CleanPaintData();
  void PlayLoopAudio(bool play);
  void PlayAudioEffect(bool play);

  bool IsPimpleTool() const;
  bool IsRubbingTool() const;
  bool PaintsFoam() const;
  std::vector<Vec2>& Pimples() const;
  NuvoMakeupPaintKit* MainKit() const;
  NuvoMakeupPaintKit* FaceKit() const;

  bool isCategoryFinished_ = false;
  /// Of the working point, on the screen.
  Way<Vec2> workingWay_{16};
  Ref<Camera> particleCamera_;
  Ref<ParticleSystem> pimpleParticle_;
};

}  // namespace nuvo
