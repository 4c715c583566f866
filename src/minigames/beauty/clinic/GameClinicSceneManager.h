#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/registry/BeautyData.h"
#include "minigames/beauty/clinic/ClinicVoice.h"
#include "presentation/scenes/GameSceneId.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class Animator;
class AudioSource;
class ClipPlayer;
class GameCharacterController;
class GameData;
class GameMakeupController;
class GamePlayerDressController;
class GamePluginManager;
class Material;
class ParticleSystem;
class SoundManager;
struct ClinicItemUpDownStateSignal;
struct ClinicPlayAniSignal;
struct GameDelayLoadLevelSignal;
struct GenerateStarSingal;
struct IsClinicCanDragSignal;
struct PlaySparyAnimSingal;
struct PlayStandLoopSignal;
struct StateMachine;
struct StopPlayStandLoopSignal;

/// The clinic: a poorly girl in a hospital gown, made for this scene while the main girl waits hidden. Each tool's work
/// makes her react and pays its coins; after the eighth she cheers. It moves the tool panel when a group of four is
/// done.
class GameClinicSceneManager : public GameView {
 public:
  /// The props' clip players: the cup, the ice bag, the towel and the pill.
  Ref<ClipPlayer> CupAnim, IceBagAnim, TowelAnim, PillAnim;
  /// Her reactions.
  std::shared_ptr<StateMachine> targetAnimatorController;
  /// Laid over her head: the fever that the injection takes away, and the bump that the ice bag cools.
  std::shared_ptr<Material> faceMaterial, headMaterial;
  /// The ice bag's mist.
  Ref<ParticleSystem> IceBagPar;
  /// Alpha a second.
  float fadeSpeed = 0.5f;

  void Update() override;

 private:
  struct Reaction {
    std::string flag, state;
  };

  void OnRegister() override;
  void OnUnRegister() override;
  void Start() override;

  Routine InitCharacter();
  void DressOverlays();
  void PlayAni(GameClinicItemId tool);
  Routine PlayAniRoutine(GameClinicItemId tool);
  Routine Cheer();
  void PlayAniFinish(GameClinicItemId tool);
  Routine MaterialColorFade(std::shared_ptr<Material> material);
  Routine PlayIdleAnima();
  void RestartIdle();
  void OnStandLoop();
  void OnStopStandLoop();
  void PlaySprayAnim();
  Routine SprayAgain();

  /// Every frame until she is in that state; "Base Layer." before the name is the same state.
  Routine UntilState(std::string state);
  Routine WhileState(std::string state);
  bool IsIn(const std::string& state) const;
  bool HasMachine() const;
  /// Until the state she is in has played its clip to the end, or she has left it, however long the frames are; at
  /// least a frame.
  Routine UntilStatePlayed();
  void SetBool(const std::string& name, bool value);
  bool AllDone(std::initializer_list<GameClinicItemId> tools) const;

  Inject<GamePlayerDressController> dressController{this};
  Inject<GameData> gameData{this};
  Inject<GameMakeupController> makeupController{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<SoundManager> soundManager{this};
  Inject<IsClinicCanDragSignal> mIsCanDragSignal{this};
  Inject<ClinicPlayAniSignal> mClinicPlayAniSignal{this};
  Inject<GenerateStarSingal> mGenerateStarSingal{this};
  Inject<PlayStandLoopSignal> mPlayStandLoopSignal{this};
  Inject<StopPlayStandLoopSignal> mStopPlayStandLoopSignal{this};
  Inject<PlaySparyAnimSingal> mPlaySparyAnimSingal{this};
  Inject<ClinicItemUpDownStateSignal> mClinicItemUpDownStateSignal{this};
  Inject<GameDelayLoadLevelSignal> delayLoadLevelSignal{this};

  GameSceneId mCurSceneId = GameSceneId::Clinic;
  std::string hairId;
  std::map<GameClinicItemId, Reaction> reactions_;
  std::map<GameClinicItemId, bool> ItemCompleteState;
  int itemCompleteCount = 0;
  bool isPlaying = false, isPlaingIdle = false;
  Ref<GameCharacterController> characterController;
  Ref<Node> mCharacterTrans;
  Ref<Animator> charaterAnimator;
  bool characterActiveStatus = true;
  Ref<AudioSource> audioSource;
  ClinicVoice voice_;
};

}  // namespace nuvo
