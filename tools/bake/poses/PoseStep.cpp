/*
 * Builds a job for each clip file that turns timed lists of pose names into JSON tracks of bone
 * keys. A Performance composes the pose at each key up front and can then give the pose at any
 * moment, with trailing hair, breath and blinks laid over the blend. BakeClip asks it for evenly
 * spaced moments, lets Solve turn each pose into bones, and hands the samples of one bone at a
 * time to Keys, which drops those that a straight line can replace.
 */
#include "tools/bake/poses/PoseStep.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "tools/bake/poses/Pose.h"

namespace nuvo::bake {
namespace {

constexpr float kSamplesPerSecond = 30, kBreathSeconds = 3.2f;

bool IsExpression(const std::string& channel) {
  return channel.ends_with("blink") || channel.ends_with("smile") || channel == "mouth";
}

/// The poses of one clip through time.
class Performance {
 public:
  Performance(const Table& clip, const std::string& base, const Table& library)
      : blinks_(clip.value("blinks", std::vector<float>())), breath_(clip.value("breath", 1.f)) {
    for (const Table& key : clip.at("keys")) {
      // The base comes first in the list of names, so a key's own poses lie over it. A clip's
      // "base" wins over the doll's.
      keys_.push_back({key.at(0), Compose(clip.value("base", base) + " " + key.at(1).get<std::string>(), library)});
    }
    // ChannelAt needs a pair of keys to blend between, and its binary search needs them in order
    // of time.
    if (keys_.size() < 2 || !std::ranges::is_sorted(keys_, {}, &Key::time)) throw std::runtime_error("bad keys");
  }

  float Length() const { return keys_.back().time; }

  // The first key decides which channels are blended. ChannelAt looks them up with at(), so a
  // later key that lacks one of them makes this throw.
  Pose At(float time) const {
    Pose pose = keys_.front().pose;
    for (auto& [channel, value] : pose) {
      // The head and fingers trail behind the body a little, except at the clip's ends.
      const float lag = channel == "head" || channel.ends_with("fingers") ? 0.07f : 0;
      // The lag grows over the first quarter second and shrinks over the last, so both end poses
      // are met exactly. In a clip of 2 s, at 0.1 s it is 0.4 * 0.07 = 0.028 s.
      value = ChannelAt(channel, time - lag * glm::clamp(4 * std::min(time, Length() - time), 0.f, 1.f));
    }
    // Hair trails the way she has just moved.
    const auto moved = [&](const char* channel) {
      // Compares two past moments a quarter second apart. Times before the first key give its
      // pose, so the hair starts at rest, and the fade over the last half second brings it back to
      // rest.
      return (ChannelAt(channel, time - 0.1f) - ChannelAt(channel, time - 0.35f)) *
             glm::smoothstep(0.f, 0.5f, Length() - time);
    };
    // Hips are moved in units of length and the swing is in degrees, hence the large factor: a
    // shift of 0.05 gives 8 degrees.
    pose["swing"].z += 0.5f * moved("head").z - 160 * moved("hips").x;
    pose["bounce"].x += std::max(-140 * moved("hips").y, -4.f) + 0.3f * std::abs(moved("chest").y + moved("head").y);
    // A whole number of breaths makes the breath zero at both ends: 10 s gives round(3.125) = 3. A
    // very short clip still gets one.
    const float breaths = std::max(1.f, std::round(Length() / kBreathSeconds));
    const float breath = breath_ * (0.5f - 0.5f * std::cos(glm::two_pi<float>() * breaths * time / Length()));
    pose["chest"].x -= 1.4f * breath;
    pose["head"].x += breath;
    for (const std::string side : {"R ", "L "}) {
      pose[side + "hand"] += breath * glm::vec3(0.005f, 0.003f, 0);
      for (const float blink : blinks_) {
        const float shut =
            glm::smoothstep(-0.08f, -0.02f, time - blink) * (1 - glm::smoothstep(0.03f, 0.14f, time - blink));
        // The larger value wins, so a blink cannot open eyes that the pose holds shut. They are
        // fully shut from 0.02 s before the blink's time to 0.03 s after it.
        pose[side + "blink"] = max(pose[side + "blink"], shut);
      }
    }
    return pose;
  }

 private:
  struct Key {
    float time;
    Pose pose;
  };

  glm::vec3 ChannelAt(const std::string& channel, float time) const {
    // Leaving the first and last key out of the search keeps both `from` and `to` within the list,
    // even for a time outside the clip.
    const auto to = std::ranges::lower_bound(keys_.begin() + 1, keys_.end() - 1, time, {}, &Key::time), from = to - 1;
    // Eyes and lips snap from one shape to the next, however slowly the body moves.
    // A spin keeps its pace from key to key.
    if (channel == "spin")
      return mix(from->pose.at(channel), to->pose.at(channel), (time - from->time) / (to->time - from->time));
    const float middle = (from->time + to->time) / 2, half = (to->time - from->time) / 2;
    // With keys at 0 and 1 s, the body eases over the whole second but a smile changes between
    // 0.43 and 0.57 s.
    const float ease = IsExpression(channel) ? std::min(half, 0.07f) : half;
    return mix(from->pose.at(channel), to->pose.at(channel), glm::smoothstep(middle - ease, middle + ease, time));
  }

  std::vector<Key> keys_;
  std::vector<float> blinks_;
  float breath_;
};

/// The keys that straight lines between them need to stay within `tolerance` of the samples.
Table Keys(const std::vector<glm::vec4>& samples, int numbers, float seconds, float tolerance) {
  const int last = int(samples.size()) - 1;
  const auto isStraight = [&](int from, int to) {
    for (int i = from + 1; i < to; ++i) {
      if (distance(samples[i], mix(samples[from], samples[to], float(i - from) / (to - from))) > tolerance)
        return false;
    }
    return true;
  };
  const auto rounded = [](float number) { return std::round(number * 1e4) / 1e4; };
  Table keys = Table::array();
  for (int i = 0, kept = 0; i <= last; ++i) {
    // A sample is dropped while a line from the last kept one to the next sample still passes
    // close to those between. Of the values 0, 1, 2, 2, 2 the first, third and last stay.
    if (i > 0 && i < last && isStraight(kept, i + 1)) continue;
    Table& key = keys.emplace_back(Table::array({rounded(seconds * i / last)}));
    for (int k = 0; k < numbers; ++k) key.push_back(rounded(samples[i][k]));
    kept = i;
  }
  return keys;
}

Table BakeClip(const Performance& performance, const Skeleton& skeleton) {
  // Rounding up and then dividing the length evenly puts the last sample right on the clip's end:
  // 1.01 s gives 31 steps.
  const int steps = int(std::ceil(performance.Length() * kSamplesPerSecond)), count = int(skeleton.Bones().size());
  std::vector<std::vector<glm::vec4>> positions(count), rotations(count);
  for (int step = 0; step <= steps; ++step) {
    const std::vector<BonePose> bones = Solve(performance.At(performance.Length() * step / steps), skeleton);
    for (int i = 0; i < count; ++i) {
      const glm::vec4 turn(bones[i].rotation.x, bones[i].rotation.y, bones[i].rotation.z, bones[i].rotation.w);
      // A quaternion and its negative are the same turn. Taking the sign nearer to the previous
      // sample keeps straight lines between keys from cutting through zero.
      rotations[i].push_back(step > 0 && dot(turn, rotations[i].back()) < 0 ? -turn : turn);
      positions[i].emplace_back(bones[i].position, 0);
    }
  }
  Table tracks;
  for (int i = 0; i < count; ++i) {
    Table& track = tracks[skeleton[i].NodeName()];
    const bool isSlider = skeleton[i].travel != glm::vec3(0);
    // Sliders get a position and no rotation. Other bones get a rotation, and bone 0 has its
    // position written as well.
    if (isSlider || i == 0) track["position"] = Keys(positions[i], 3, performance.Length(), 0.0002f);
    if (!isSlider) track["rotation"] = Keys(rotations[i], 4, performance.Length(), 0.0006f);
  }
  return {{"tracks", tracks}};
}

}  // namespace

void AddPoseJobs(Plan& plan) {
  const fs::path figure = plan.content / "wardrobe/figure.jsonc", poses = plan.content / "wardrobe/poses.jsonc";
  for (const fs::path& file : plan.Files("wardrobe/clips", ".jsonc")) {
    plan.Add({.name = plan.NameOf(file), .sources = {file, figure, poses}, .run = [=](Outputs& outputs) {
                const Skeleton skeleton(ReadTable(figure));
                const Table library = ReadTable(poses), doll = ReadTable(file);
                for (const auto& [name, clip] : doll.at("clips").items()) {
                  try {
                    Table baked = BakeClip(Performance(clip, doll.at("base"), library), skeleton);
                    baked["wrap"] = clip.value("wrap", "Once");
                    outputs.Write(fmt::format("Clips/{}/{}.json", file.stem().string(), name), baked.dump());
                  } catch (const std::exception& error) {
                    // One file holds several clips, so the error needs the name of the one that
                    // failed.
                    throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
                  }
                }
              }});
  }
}

}  // namespace nuvo::bake
