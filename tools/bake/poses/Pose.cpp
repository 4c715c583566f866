#include "tools/bake/poses/Pose.h"

#include <fmt/format.h>

#include <sstream>

namespace nuvo::bake {
namespace {

const glm::quat kUnturned{1, 0, 0, 0};
const glm::vec3 kForward{0, 0, 1};

void Overlay(const std::string& names, bool isMirrored, const Table& library, Pose& pose) {
  std::istringstream words(names);
  for (std::string name; words >> name;) {
    const bool mirrors = isMirrored != name.starts_with('~');
    for (const auto& [channel, value] : Named(library, name.substr(name.starts_with('~')), "pose").items()) {
      if (channel == "from") {
        Overlay(value, mirrors, library, pose);
      } else if (value.is_object()) {
        for (const auto& [part, numbers] : value.items()) {
          if (channel != (mirrors ? "right" : "left")) pose["R " + part] = ToVector(numbers);
          if (channel != (mirrors ? "left" : "right")) pose["L " + part] = ToVector(numbers);
        }
      } else {
        const bool isTurn = channel == "pelvis" || channel == "chest" || channel == "head";
        const glm::vec3 mirror = isTurn ? glm::vec3(1, -1, -1) : glm::vec3(channel == "hips" ? -1 : 1, 1, 1);
        pose[channel] = ToVector(value) * (mirrors ? mirror : glm::vec3(1));
      }
    }
  }
}

glm::quat Turned(glm::vec3 degrees) { return glm::quat_cast(Turn(degrees)); }

/// The axes that have x along `main` and y as near to `hint` as can be.
glm::mat3 Axes(glm::vec3 main, glm::vec3 hint) {
  const glm::vec3 x = normalize(main), z = normalize(cross(x, hint));
  return {x, cross(z, x), z};
}

glm::quat Between(const glm::mat3& from, const glm::mat3& to) { return glm::quat_cast(to * transpose(from)); }

class Solver {
 public:
  Solver(const Pose& pose, const Skeleton& skeleton) : pose_(pose), skeleton_(skeleton) {
    for (int i = 0; i < std::ssize(skeleton.Bones()); ++i) bones.push_back({skeleton.LocalPosition(i)});
    Local("Hip") = {Bind("Hip") + pose.at("hips"), Turned(pose.at("pelvis"))};
    // The chest and head are given against the room, so that a tilted hip does not tip them over.
    Local("Spine").rotation = Local("Spine1").rotation =
        slerp(kUnturned, inverse(Local("Hip").rotation) * Turned(pose.at("chest")), 0.5f);
    Local("Neck").rotation = slerp(kUnturned, Turned(pose.at("head")), 0.3f);
    Local("Head").rotation = slerp(kUnturned, Turned(pose.at("head")), 0.7f);
    Slide("Jaw", pose.at("mouth").x);
    Local("Hip").position.y -= std::max({0.f, Overreach("R "), Overreach("L ")});
    for (const std::string side : {"R ", "L "}) {
      PoseLeg(side);
      PoseArm(side);
      PoseFingers(side);
      PoseEye(side);
      PoseTail(side);
    }
  }

  std::vector<BonePose> bones;

 private:
  BonePose& Local(const std::string& bone) { return bones[skeleton_.IndexOf(bone)]; }
  glm::vec3 Bind(const std::string& bone) const { return skeleton_[skeleton_.IndexOf(bone)].position; }
  static glm::vec3 Mirror(const std::string& side) { return {side == "L " ? -1 : 1, 1, 1}; }
  glm::vec3 Sided(const std::string& side, const char* channel) const {
    return pose_.at(side + channel) * Mirror(side);
  }

  /// The ankle's place, from the top of the leg.
  glm::vec3 Stride(const std::string& side) {
    const BonePose& hip = Local("Hip");
    return Bind(side + "Foot") + Sided(side, "foot") - hip.position - hip.rotation * Local(side + "Thigh").position;
  }

  /// How far the hip must sink for this foot to reach its place.
  float Overreach(const std::string& side) {
    const glm::vec3 stride = Stride(side);
    const float leg = distance(Bind(side + "Thigh"), Bind(side + "Foot"));
    return -stride.y - std::sqrt(leg * leg - stride.x * stride.x - stride.z * stride.z);
  }

  /// The turns, in the space of `reach`, of two bones whose end is to be at `reach` from their root. Their joint
  /// points towards `hint`, as it does towards `bindHint` in the bind pose.
  std::pair<glm::quat, glm::quat> Reach(const std::string& joint, const std::string& end, glm::vec3 reach,
                                        glm::vec3 hint, glm::vec3 bindHint) {
    const glm::vec3 upper = Local(joint).position, lower = Local(end).position;
    const float a = length(upper), b = length(lower), span = glm::clamp(length(reach), 0.05f, a + b - 1e-5f);
    const float along = (a * a - b * b + span * span) / (2 * span);
    const glm::mat3 axes = Axes(reach, hint);
    const glm::vec3 toJoint = axes * glm::vec3(along, std::sqrt(std::max(a * a - along * along, 0.f)), 0);
    const glm::vec3 hinge = cross(upper + lower, bindHint);
    return {Between(Axes(upper, hinge), Axes(toJoint, axes[2])),
            Between(Axes(lower, hinge), Axes(axes[0] * span - toJoint, axes[2]))};
  }

  void PoseLeg(const std::string& side) {
    const glm::vec3 toes = pose_.at(side + "toes") * glm::vec3(1, Mirror(side).x, Mirror(side).x);
    const auto [thigh, calf] =
        Reach(side + "Calf", side + "Foot", Stride(side), Turned({0, toes.y / 2, 0}) * kForward, kForward);
    Local(side + "Thigh").rotation = inverse(Local("Hip").rotation) * thigh;
    Local(side + "Calf").rotation = inverse(thigh) * calf;
    Local(side + "Foot").rotation = inverse(calf) * Turned(toes);
  }

  /// Which way the palm faces in the bind pose.
  glm::vec3 BindPalm(const std::string& side) {
    return Mirror(side).x * normalize(cross(Local(side + "Hand").position, kForward));
  }

  void PoseArm(const std::string& side) {
    const glm::vec3 reach = Sided(side, "hand") - Bind(side + "UpperArm"), bindArm = Local(side + "Hand").position;
    auto [upper, fore] = Reach(side + "Forearm", side + "Hand", reach, Sided(side, "elbow"), -kForward);
    const glm::quat hand = Between(Axes(bindArm, BindPalm(side)), Axes(Sided(side, "fingers"), Sided(side, "palm")));
    // The forearm takes half of the hand's twist, or the wrist would be wrung thin.
    const glm::quat wrist = inverse(fore) * hand;
    const glm::vec3 axis = normalize(bindArm);
    fore *=
        slerp(kUnturned, normalize(glm::quat(wrist.w, axis * dot(axis, glm::vec3(wrist.x, wrist.y, wrist.z)))), 0.5f);
    Local(side + "UpperArm").rotation = upper;
    Local(side + "Forearm").rotation = inverse(upper) * fore;
    // Half way between the two, it keeps a bent elbow round.
    Local(side + "Elbow").rotation = slerp(kUnturned, inverse(upper) * fore, 0.5f);
    Local(side + "Hand").rotation = inverse(fore) * hand;
  }

  void PoseFingers(const std::string& side) {
    constexpr float kFist = glm::radians(88.f);
    const glm::vec3 grip = pose_.at(side + "grip");
    const float curls[] = {0.55f * grip.x, grip.y, grip.z, grip.z, grip.z};
    for (int finger = 0; finger < 5; ++finger) {
      const std::string name = fmt::format("{}Finger{}", side, finger);
      const glm::vec3 axis = normalize(cross(Local(name + "1").position, BindPalm(side)));
      Local(name).rotation = Local(name + "1").rotation = angleAxis(kFist * curls[finger], axis);
    }
  }

  /// A pigtail hangs nearly straight however the head leans, and flies out as she swings.
  void PoseTail(const std::string& side) {
    const glm::vec3 lean = (pose_.at("head") + pose_.at("chest")) * glm::vec3(1, 0, 1);
    Local(side + "Tail").rotation =
        Turned(pose_.at("swing") - 0.6f * lean + glm::vec3(0, 0, Mirror(side).x * pose_.at("bounce").x));
  }

  void Slide(const std::string& slider, float share) {
    Local(slider).position += share * skeleton_[skeleton_.IndexOf(slider)].travel;
  }

  void PoseEye(const std::string& side) {
    const float smile = pose_.at(side + "smile").x, blink = pose_.at(side + "blink").x * (1 - smile);
    for (const char* way : {"", " Rise"}) {
      Slide(side + "Eyelid" + way, blink);
      Slide(side + "Smile" + way, smile);
    }
    Slide(side + "Brow", pose_.at(side + "brow").x);
    Slide(side + "Brow Inner", pose_.at(side + "brow").y);
  }

  const Pose& pose_;
  const Skeleton& skeleton_;
};

}  // namespace

Pose Compose(const std::string& names, const Table& library) {
  Pose pose;
  Overlay(names, false, library, pose);
  return pose;
}

std::vector<BonePose> Solve(const Pose& pose, const Skeleton& skeleton) {
  std::vector<BonePose> bones = Solver(pose, skeleton).bones;
  // A spin turns all of her about the upright line through her feet, once her limbs are in place.
  const auto spin = pose.find("spin");
  if (spin != pose.end() && spin->second.y != 0) {
    const glm::quat turn = Turned({0, spin->second.y, 0});
    BonePose& hip = bones[skeleton.IndexOf("Hip")];
    hip = {turn * hip.position, turn * hip.rotation};
  }
  return bones;
}

}  // namespace nuvo::bake
