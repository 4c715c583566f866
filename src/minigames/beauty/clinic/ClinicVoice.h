#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"

namespace nuvo {

class Animator;
class AudioSource;

/// The clinic girl's voice: a sung chirp as she enters each state whose clip has one.
class ClinicVoice {
 public:
  /// Clip name to sound name under "Sounds/".
  std::map<std::string, std::string> sounds;

  void SetSource(Ref<AudioSource> source) { source_ = source; }
  /// Once a frame. With the Main layer muted nothing starts, and what plays stops.
  void Update(const Animator& animator, bool isMuted);
  /// The clip whose voice was chosen last.
  const std::string& CurrentClip() const { return curAnimName_; }

 private:
  Ref<AudioSource> source_;
  std::string curAnimName_;
};

}  // namespace nuvo
