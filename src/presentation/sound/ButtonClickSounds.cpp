// Marks that content may put on a button. They play nothing: a button's sound is its own view's business.
#include "engine/audio/AudioClip.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/View.h"

namespace nuvo {

class ButtonClickSound : public View {};
NUVO_COMPONENT(ButtonClickSound);

class ButtonClickBasicSound : public Component {
 public:
  std::shared_ptr<AudioClip> sound;
};
NUVO_COMPONENT(ButtonClickBasicSound, sound);

}  // namespace nuvo
