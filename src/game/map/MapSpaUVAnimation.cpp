#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

/// Scrolls a renderer's texture sideways, like running water.
class MapSpaUVAnimation : public Component {
 public:
  Ref<MeshRenderer> spaMeshRenderer;
  /// Seconds for one width; its sign is the direction.
  float speed = -5;

  void Update() override {
    if (!spaMeshRenderer || speed == 0) return;
    offsetX_ += Time::Delta() / speed;
    if (offsetX_ > 1) offsetX_ = 0;
    if (offsetX_ < 0) offsetX_ = 1;
    if (const auto material = spaMeshRenderer->OwnMaterial()) {
      material->SetFloat("_OffsetU", offsetX_);
      material->SetFloat("_OffsetV", 0);
    }
  }

 private:
  float offsetX_ = 0;
};
NUVO_COMPONENT(MapSpaUVAnimation, spaMeshRenderer, speed);

}  // namespace nuvo
