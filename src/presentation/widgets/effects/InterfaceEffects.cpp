/*
 * Drives a ring spinner, a text underline and a springing list. The spinner runs as a routine with
 * its own step time, the underline is built once for each call of CreateLink, and the spring moves
 * in Update between SetSpringData and StopSpring.
 */
#include "presentation/widgets/effects/InterfaceEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace nuvo {

NUVO_COMPONENT(CircularProgressBar, progressBarFront, fillDirection, resolution, speed);
NUVO_COMPONENT(TextUnderLine, underlineText);
NUVO_COMPONENT(NuvoUIGrideSpring, isSpring, targetDir, SetSpringData, StopSpring);
NUVO_COMPONENT(NuvoUIAnchor, anchorPos);

void CircularProgressBar::Start() { Run(FillCoro()); }

Routine CircularProgressBar::FillCoro() {
  while (progressBarFront) {
    Image& ring = *progressBarFront;
    // The turn takes a step of its own that leaves the fill alone. With the defaults other steps
    // change it by 0.01 * 1.2 = 0.012, so a full ring is empty after 84 of them.
    if (fillDirection > 0 ? ring.fillAmount <= 0 : ring.fillAmount >= 1) {
      ring.fillReversed = !ring.fillReversed;
      fillDirection = -fillDirection;
    } else {
      ring.fillAmount = Clamp01(ring.fillAmount - resolution * speed * float(fillDirection));
    }
    co_await Seconds(resolution);
  }
}

void TextUnderLine::CreateLink() {
  const Ref<Label> originText = Get<Label>();
  if (!originText || !underlineText) return;
  RectTransform& rect = underlineText->GetNode().GetRect();
  rect.SetAnchors(Vec2(0), Vec2(1));
  rect.SetOffsets(Vec2(0), Vec2(0));
  // A single underscore is set first, to measure how wide one is.
  underlineText->SetText("_");
  const float dash = underlineText->PreferredWidth();
  // Text 103 wide over dashes 10 wide gives 10 underscores. A dash without width would divide by
  // zero, so it counts as one.
  const long count = dash > 0 ? std::lrint(originText->PreferredWidth() / dash) : 1;
  underlineText->SetText(std::string(size_t(std::max(count, 1L)), '_'));
}

void NuvoUIGrideSpring::Start() {
  if (Get<NuvoUIGrideSpring>() != this) return DestroyComponent();
  scrollRect_ = GetNode().GetInParents<ScrollView>();
}

void NuvoUIGrideSpring::SetSpringData(float distance) {
  if (!scrollRect_) return;
  targetDir = scrollRect_->NormalizedPosition().x - distance;
  isSpring = true;
}

void NuvoUIGrideSpring::Update() {
  if (!isSpring || !scrollRect_) return;
  const Vec2 position = scrollRect_->NormalizedPosition();
  // Each frame covers only a share of the remaining way, 4% at 0.02 s, so the exact target is not
  // waited for.
  if (std::abs(position.x - targetDir) < 0.01f) return StopSpring();
  scrollRect_->SetNormalizedPosition({Lerp(position.x, targetDir, 2 * Time::Delta()), position.y});
}

}  // namespace nuvo
