/*
 * Reads keyed motion from JSON and gives each track's value at a time. Parse walks the file's
 * nodes and properties, ReadTrack and ReadKey bring the short forms of keys to one Vec4, and the
 * latest key or event sets the length unless the file does. Sample relies on what ReadTrack
 * ensures: at least one key, in order of time.
 */
#include "engine/motion/Clip.h"

#include <algorithm>

#include "engine/resources/Resources.h"

namespace nuvo {
namespace {

struct EventFile : Clip::Event {};
NUVO_RECORD(EventFile, time, method, argument)

struct ClipFile {
  std::optional<float> length;
  WrapMode wrap = WrapMode::Once;
  Ease ease = Ease::Linear;
  std::vector<EventFile> events;
  Json tracks = Json::object();
};
NUVO_RECORD(ClipFile, length, wrap, ease, events, tracks)

/// [time, numbers..., ease]; the ease may be left out.
Clip::Key ReadKey(const Json& json, Clip::Track& track, Ease ease) {
  if (!json.is_array() || json.size() < 2 || json.size() > 6) ThrowExpected("a key", json);
  Clip::Key key{FromJson<float>(json[0]), Vec4(0), ease};
  int count = 0;
  for (size_t i = 1; i < json.size(); ++i) {
    const Json& part = json[i];
    if (i == 1 && part.is_string()) {
      key.value = FromJson<Color>(part).ToVec4();
    } else if (part.is_string()) {
      key.ease = FromJson<Ease>(part);
    } else if (count < 4) {
      key.value[count++] = part.is_boolean() ? float(part.get<bool>()) : FromJson<float>(part);
    }
  }
  const bool isScale = track.property == ClipProperty::scale, isRotation = track.property == ClipProperty::rotation;
  // One number scales all axes alike, so 2 becomes (2, 2, 2); two numbers leave z at 1.
  if (isScale && count < 3) key.value = count == 1 ? Vec4(key.value.x) : Vec4(key.value.x, key.value.y, 1, 0);
  if (isRotation && count == 1) key.value = {0, 0, key.value.x, 0};
  track.quaternions = isRotation && count == 4;
  return key;
}

Clip::Track ReadTrack(const std::string& node, const std::string& property, const Json& keys, Ease ease) {
  // A name that is no listed property falls to field and must then begin with a dot: ".range"
  // gives the field "range".
  Clip::Track track{node, ParseEnum<ClipProperty>(property).value_or(ClipProperty::field)};
  if (track.property == ClipProperty::field) {
    if (!property.starts_with('.')) throw JsonError("there is no property \"" + property + "\"");
    track.field = property.substr(1);
  }
  // Without an ease of its own, a key leaves the value before it in place until its time comes.
  if (track.property == ClipProperty::active) ease = Ease::Step;
  for (const Json& key : keys) track.keys.push_back(ReadKey(key, track, ease));
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Clip::Key::time))
    throw JsonError(node + ", " + property + ": the keys must be in order of time");
  return track;
}

}  // namespace

Vec4 MixRotations(Vec4 from, Vec4 to, float t) {
  const Quat mixed = glm::slerp(Quat(from.w, from.x, from.y, from.z), Quat(to.w, to.x, to.y, to.z), t);
  return glm::normalize(Vec4(mixed.x, mixed.y, mixed.z, mixed.w));
}

Vec4 Clip::Track::Sample(float time) const {
  // The first key later than `time`, so the two keys mixed below never share a time and the
  // division is by more than 0. Outside the keys the nearest one's value holds. With linear keys 0
  // at time 0 and 10 at time 2, time 0.5 gives t = 0.25 and the value 2.5.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  Vec4 value = next == keys.end() ? keys.back().value : next->value;
  if (next != keys.begin() && next != keys.end()) {
    const Key& last = next[-1];
    const float t = Eased(next->ease, (time - last.time) / (next->time - last.time));
    value = quaternions ? MixRotations(last.value, value, t) : glm::mix(last.value, value, t);
  }
  if (property != ClipProperty::rotation || quaternions) return value;
  // Euler angles are mixed as plain numbers and converted last, so such a track can turn further
  // than the shorter way.
  const Quat rotation = FromEuler(value);
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

std::shared_ptr<Clip> Clip::LoadResource(const std::string& path) {
  const auto text = Resources::Read(path, {".json"});
  return text ? Parse(path.substr(path.rfind('/') + 1), ParseJson(*text)) : nullptr;
}

std::shared_ptr<Clip> Clip::Parse(std::string name, const Json& json) {
  const auto file = FromJson<ClipFile>(json, {.strict = true});
  auto clip = std::make_shared<Clip>(Clip{std::move(name), 0, file.wrap, {}, {file.events.begin(), file.events.end()}});
  for (const auto& [node, properties] : file.tracks.items())
    for (const auto& [property, keys] : properties.items())
      clip->tracks.push_back(ReadTrack(node, property, keys, file.ease));
  for (const Track& track : clip->tracks) clip->length = std::max(clip->length, track.keys.back().time);
  for (const Event& event : clip->events) clip->length = std::max(clip->length, event.time);
  // A length in the file wins, even over later keys: keys up to 1.5 and an event at 2 give 2, but
  // a stated length of 1 gives 1.
  clip->length = file.length.value_or(clip->length);
  return clip;
}

}  // namespace nuvo
