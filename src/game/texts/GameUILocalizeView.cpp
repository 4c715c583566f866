/*
 * Looks a key up in GameLocalization and hands the result to the Label and the Image on the same
 * node.
 */
#include "game/texts/GameUILocalizeView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/texts/GameLocalization.h"
#include "game/texts/TextCheck.h"

namespace nuvo {

NUVO_COMPONENT(GameUILocalizeView, key);

void GameUILocalizeView::Start() {
  started_ = true;
  Localize();
}

void GameUILocalizeView::OnEnable() {
  // An enable that comes before Start does nothing; Start then does the first lookup.
  if (started_) Localize();
}

void GameUILocalizeView::CheckContent() const { TextCheck::RequireKey(Key()); }

std::string GameUILocalizeView::Key() const {
  const Ref<Label> label = Get<Label>();
  return key.empty() && label ? label->text : key;
}

void GameUILocalizeView::Localize() {
  // Kept before SetText overwrites the label, or the next enable would take the translated text
  // for the key.
  key = Key();
  const std::string value = key.empty() ? "" : GameLocalization::Get(key);
  if (value.empty()) return;
  if (const Ref<Label> label = Get<Label>()) label->SetText(value);
  if (const Ref<Image> image = Get<Image>()) {
    image->LoadSprite(value);
    image->SetNativeSize();
  }
}

}  // namespace nuvo
