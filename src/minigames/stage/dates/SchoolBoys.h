#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/registry/CharacterTypes.h"

namespace nuvo {

class ISceneAnimationData;
struct NVAnimationData;

/// One of the five places in the cafeteria, and the boy who stands there.
struct SchoolBoySlot {
  GameBoyCharaterTypes type;
  /// In the invitation, in English; "txt_school_boy_" and the slot's index is the key of his name in every language.
  const char* name;
  Vec3 holderPosition;
  /// About the vertical axis, in degrees.
  float holderTurn;
  /// Where the girl stops to talk to him, and where the camera rests after he said no.
  float girlStopX, cameraXAfterRefusal;
  /// What he puts on over his type's outfit; null for nothing.
  const char* wears = nullptr;
};

/// The school clips of one kind of boy.
struct SchoolBoyClips {
  const NVAnimationData &stand_01, &stand_02, &zhuanshen, &huishen, &speak, &standby, &ShakeHead;
};

/// What each boy carries.
enum class SchoolProp { Glasses, DrawingBoard, Phone, Guitar, Basketball };

/// A prop's clip that goes with a boy's.
struct SchoolPropCue {
  SchoolProp prop;
  std::string propClip;
};

namespace SchoolBoys {

/// 0 Nerd, 1 Artist, 2 Rebel, 3 Musician, 4 Jock.
const SchoolBoySlot& Slot(int index);
/// None counts as the jock.
SchoolBoyClips Clips(GameBoyCharaterTypes type);
std::shared_ptr<ISceneAnimationData> MakeChooser(GameBoyCharaterTypes type);
/// Null for a boy's clip that moves no prop.
const SchoolPropCue* PropCueFor(std::string_view boyClip);

}  // namespace SchoolBoys
}  // namespace nuvo
