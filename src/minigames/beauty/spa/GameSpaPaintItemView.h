#pragma once

#include <memory>
#include <vector>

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
  void ProcessPaintMaskUpdate();
  /// Paints with the kit where the tool points, or ends its stroke where it points off the face.
  void PaintUnderTool(NuvoMakeupPaintKit* kit, bool dismissesHint);
  void ProcessCleanPimplePaint();
  void ProcessCleanMainMaskPaint();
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
  Ref<Camera> particleCamera_;
  Ref<ParticleSystem> pimpleParticle_;
};

}  // namespace nuvo
