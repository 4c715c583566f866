#pragma once

#include <string>

#include "engine/motion/Ease.h"
#include "engine/ui/PointerEvents.h"
#include "presentation/sound/SoundLayer.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GameData;
class GameRecordStateModel;
class Label;
class SoundManager;
enum class DanceStep;

/// Pops a talk bubble in, whatever the time scale. Without `isScale` it keeps its `startScale`.
class GameTShowTalkPopupsView : public GameView {
 public:
  bool isScale = false;
  Vec3 startScale{0}, endScale{1};
  float scaleTime = 1;
  Ease scaleType = Ease::Linear;
  bool isMove = false;
  Vec3 startMove{0}, endMove{0};
  float moveTime = 1;
  Ease moveType = Ease::OutBack;

  void OnCreate() override;
  void Start() override;
};

/// A hint of the dance designer that slides away once the pointer has kept off it for `delayTime` seconds. It stays
/// throughout the first dance.
class AutoDestoryUIView : public GameView, public HoverHandler {
 public:
  Ref<Node> targetDestoryObj;
  float delayTime = 2;
  Vec3 toPos{0};
  /// Slides more slowly.
  bool afterMove = false;
  /// The step whose categories it leaves unselected.
  DanceStep targetDanceStep{};

  void Update() override;
  void OnPointerEnter(const PointerEvent&) override { worked_ = true; }
  void OnPointerExit(const PointerEvent&) override { RestartCountdown(); }

 private:
  void OnRegister() override { RestartCountdown(); }
  void RestartCountdown();

  float recordTime_ = 0;
  bool worked_ = false;
  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};
};

/// Destroys its node after `lifeTime` seconds, and silences it if the music is off.
class AutoDestroySelfTool : public GameView {
 public:
  float lifeTime = 1;

  void Update() override;

 private:
  void OnRegister() override;

  float timeRecord_ = 0;
  Inject<SoundManager> soundManager{this};
};

class DestroySelf : public Component {
 public:
  /// For a clip's event or a button.
  void KillPopup();
};

/// Plays the audio source beside it for as long as it is enabled, unless the music is off.
class GamePlayParticleSoundView : public GameView {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool HasSoundToPlay() const;

  Inject<SoundManager> soundManager{this};
};

/// Plays a clip at its start.
class GameSoundView : public GameView {
 public:
  std::string soundName;
  SoundLayer soundLayer = SoundLayer::Music;
  bool loop = false;

  void Start() override;

 private:
  Inject<SoundManager> soundManager{this};
};

/// An unseen label with the game's version, which a tap brings out for a while.
class ShowAppVersionButtonView : public GameView, public ClickHandler {
 public:
  /// Without it, the first label on its node or below.
  Ref<Label> versionText;
  float stayTime = 5, colorChangeSpeed = 2;

  void OnPointerClick(const PointerEvent&) override;
  void Update() override;

 private:
  void OnRegister() override;

  float timeRecord_ = 0;
  Inject<GameRecordStateModel> recordStateModel{this};
};

/// Shows its image only in Chinese, or only in the other languages.
class GameInitLogoView : public GameView {
 public:
  bool IsChinese = false;

  void Start() override;
};

}  // namespace nuvo
