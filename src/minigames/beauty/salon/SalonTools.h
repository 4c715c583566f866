#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace nuvo {

class AudioSource;
class Camera;
class Collider;
class Node;
class SoundManager;
struct PointerEvent;

/// What the salon's tools do alike: they are pictures on the canvas moved by the finger, compared in the world of
/// the interface's camera.
namespace SalonTools {

/// The camera of the scene's "Camera_UI".
Ref<Camera> UICamera();
/// Strictly within the two bounds, in world x and y.
bool IsNear(Vec3 a, Vec3 b, float boundX, float boundY);
/// The collider that a line through the canvas at that point meets first, among the interface's own.
Ref<Collider> ColliderUnder(Vec3 point);
/// Shows the hit area that fits the hair she wears: the bob has one of its own.
void SetColliderBox(Node& usual, Node& bob);
/// Holds the tool in hand: larger in x and y, and turned about z.
void Hold(Node& tool, float scale, float degrees);
void PutBack(Node& tool, float scale, Vec3 localPosition, float degrees);
/// The tool's own sound, which follows the Music layer's mute.
void StartSound(AudioSource* sound, const SoundManager& soundManager);
void StopSound(AudioSource* sound);

}  // namespace SalonTools
}  // namespace nuvo
