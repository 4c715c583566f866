/*
 * Gives the salon's tools their common helpers, which keep no state of their own: finding the
 * interface camera, testing what is near or under a point, posing a tool, and starting or stopping
 * its sound.
 */
#include "minigames/beauty/salon/SalonTools.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/input/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerEvents.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo::SalonTools {
namespace {

constexpr int kInterfaceLayer = 5;
constexpr float kLineReach = 50;

}  // namespace

Ref<Camera> UICamera() {
  const Ref<Node> node = Node::Find("Camera_UI");
  return node ? node->Get<Camera>() : nullptr;
}

bool IsNear(Vec3 a, Vec3 b, float boundX, float boundY) {
  return std::abs(a.x - b.x) < boundX && std::abs(a.y - b.y) < boundY;
}

Ref<Collider> ColliderUnder(Vec3 point) {
  // The line runs along z from -50 to 50, so the point's own z plays no part. The mask 1 << 5 is
  // 32, a single bit that lets in layer 5 alone.
  const auto hit = Linecast({point.x, point.y, -kLineReach}, {point.x, point.y, kLineReach}, 1 << kInterfaceLayer);
  return hit ? hit->collider : nullptr;
}

void SetColliderBox(Node& usual, Node& bob) {
  bool wearsBob = false;
  if (const Ref<Node> girl = Node::Find("MainCharacter"))
    for (const Ref<Node>& child : girl->Children())
      wearsBob |= child->name.find("hairsalon_hair_item_002") != std::string::npos;
  // Exactly one of the two areas is on afterwards; without a girl in the scene it is the usual
  // one.
  usual.SetActive(!wearsBob);
  bob.SetActive(wearsBob);
}

void Hold(Node& tool, float scale, float degrees) {
  tool.SetLocalScale({scale, scale, tool.LocalScale().z});
  tool.SetLocalEuler({0, 0, degrees});
}

void PutBack(Node& tool, float scale, Vec3 localPosition, float degrees) {
  tool.SetLocalScale({scale, scale, tool.LocalScale().z});
  tool.SetLocalPosition(localPosition);
  tool.SetLocalEuler({0, 0, degrees});
}

void StartSound(AudioSource* sound, const SoundManager& soundManager) {
  // A sound already playing is left alone, so repeated calls do not restart it.
  if (!sound || soundManager.IsLayerMuted(SoundLayer::Music) || sound->IsPlaying()) return;
  sound->Play();
}

void StopSound(AudioSource* sound) {
  if (sound) sound->Stop();
}

}  // namespace nuvo::SalonTools
