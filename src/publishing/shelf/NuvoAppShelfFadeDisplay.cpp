/*
 * Shows the shelf's icons on a raw image, one after another. Start() gives the index address to
 * NuvoAppShelfIconController; enabling the component registers its DisplayImage routine in the
 * controller's shared state, to be run with a texture.
 */
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "kernel/config/Configuration.h"
#include "publishing/shelf/NuvoAppShelfIconController.h"

namespace nuvo {

/// Cross-fades the icons of the studio's other apps. It stays empty, and asks for nothing, without an index address.
class NuvoAppShelfFadeDisplay : public GameView {
 public:
  /// The raw image on its own node, unless it is set.
  Ref<RawImage> mIconRawTexture;

  void TouchAd() { NuvoAppShelfIconController::TouchAd(); }

  void Start() override {
    GameView::Start();
    if (!mIconRawTexture) mIconRawTexture = Get<RawImage>();
    const std::string address = GetConfiguration("publishing")["appShelfIndex"].ToString();
    if (!address.empty()) NuvoAppShelfIconController::InitAd(address);
  }

  void OnEnable() override {
    Shelf().DisplayAdRoutineFunc = std::bind_front(&NuvoAppShelfFadeDisplay::DisplayImage, this);
  }
  // Cleared, since the bound function holds a plain pointer to this component.
  void OnDisable() override { Shelf().DisplayAdRoutineFunc = nullptr; }

 private:
  static constexpr float kFadeSeconds = 0.25f;

  static NuvoAppShelfIconController::Shared& Shelf() { return Service<NuvoAppShelfIconController::Shared>(); }

  Routine DisplayImage(std::shared_ptr<Texture> texture) {
    // An icon already on show needs no fade, so the routine ends at once, without the waits.
    if (!mIconRawTexture || mIconRawTexture->texture == texture) co_return;
    // With both random waits and both fades, one change takes about 2.5 to 6.5 seconds: 1 + 0.25 +
    // 0.25 + 1 at the least.
    co_await Seconds(Random::Range(1.f, 3.f, Random::Stream::Looks));
    co_await ColorTo(mIconRawTexture, Color::White().WithAlpha(0), kFadeSeconds);
    // Swapped while fully transparent, so the change itself is not seen.
    mIconRawTexture->texture = texture;
    co_await ColorTo(mIconRawTexture, Color::White(), kFadeSeconds);
    co_await Seconds(Random::Range(1.f, 3.f, Random::Stream::Looks));
  }
};
NUVO_COMPONENT(NuvoAppShelfFadeDisplay, mIconRawTexture, TouchAd);

}  // namespace nuvo
