/*
 * Turns a sound type or a scene into a clip name and hands it to the SoundManager as a list of
 * one, with effects on the Main layer and music on the Music layer.
 */
#include "presentation/sound/NVSound.h"

#include "presentation/sound/GameAudioData.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

void NVSound::Play(GameAudioType type) {
  soundManager->PlaySound({audioData->GetAudioName(type)}, SoundLayer::Main, false);
}

void NVSound::PlayBgMusic(GameSceneId scene) {
  // Without this the old loop would keep its source and play on under the new one.
  soundManager->StopSoundLayer(SoundLayer::Music);
  soundManager->PlaySound({audioData->GetBgName(scene)}, SoundLayer::Music, true);
}

void NVSound::PlayTimedSound(GameAudioType type, float timeToPlay) {
  soundManager->PlayTimedSound({audioData->GetAudioName(type)}, SoundLayer::Main, timeToPlay);
}

void NVSound::SetSoundEnable(bool enable) { enable ? soundManager->UnMuteAllLayers() : soundManager->MuteAllLayers(); }

}  // namespace nuvo
