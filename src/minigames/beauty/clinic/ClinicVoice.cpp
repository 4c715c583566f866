#include "minigames/beauty/clinic/ClinicVoice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Clip.h"
#include "engine/resources/Resources.h"

namespace nuvo {
namespace {

/// A state that has just begun.
constexpr float kJustEntered = 0.001f;

}  // namespace

void ClinicVoice::Update(const Animator& animator, bool isMuted) {
  if (!source_) return;
  // Starting it here would only have it stopped a frame later: a click of sound with the layer off.
  if (isMuted) {
    if (source_->IsPlaying()) source_->Stop();
    return;
  }
  if (!animator.CurrentClip() || animator.NormalizedTime() > kJustEntered) return;
  curAnimName_ = animator.CurrentClip()->name;
  const auto sound = sounds.find(curAnimName_);
  if (sound == sounds.end()) return source_->Stop();
  source_->clip = Resources::Load<AudioClip>("Sounds/" + sound->second);
  if (!source_->clip) return source_->Stop();
  source_->Play();
}

}  // namespace nuvo
