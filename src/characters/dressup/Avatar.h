#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/flow/Routine.h"

namespace nuvo {

class Camera;
class Node;
struct PixelBuffer;

/// Makes transparent every pixel of the picture where the mask is clear, whatever the mask's size.
void CutToMask(PixelBuffer& picture, const PixelBuffer& mask);
/// Saves what the camera sees, cut to a disc, as the player's avatar picture. Without the mask it is saved whole.
void SaveAvatar(Camera& camera);
/// Puts the camera on the character at that place, lets a frame show her there, saves the avatar, and destroys the
/// camera a frame later.
Routine TakePortrait(Ref<Camera> camera, Ref<Node> character, Vec3 place, Vec3 angles);

}  // namespace nuvo
