/*
 * Stateless helpers for odds, colours, coordinates and texts. The colour helpers reach a node's
 * materials through OwnMaterialsOf and do nothing where the component is absent. The coordinate
 * helpers pass through Convert, so the missing camera is dealt with in one place. The text readers
 * share ParseNumbers and fall back to a fixed value unless the count of numbers fits.
 */
#include "presentation/widgets/tools/NVTool.h"

#include <charconv>
#include <numeric>
#include <ranges>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace nuvo {
namespace {

constexpr std::string_view kMainColor = "_Color";

// Takes the conversion as a member pointer, so that one null check serves both directions and both
// cameras.
Vec3 Convert(const Camera* camera, Vec3 (Camera::*conversion)(Vec3) const, Vec3 point) {
  if (camera) return (camera->*conversion)(point);
  Log::Warning("NVTool: the scene lacks a camera to convert a position with");
  return Vec3(0);
}

/// Empty unless every part between the commas is a number.
std::vector<float> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (const auto range : std::views::split(text, ',')) {
    std::string_view part(range.begin(), range.end());
    while (part.starts_with(' ')) part.remove_prefix(1);
    while (part.ends_with(' ')) part.remove_suffix(1);
    // from_chars skips no spaces, hence the trimming, and it stops at the first foreign character:
    // "1x" leaves end short of the part's end and is refused. An empty part, as in "1,,2", fails
    // too.
    const auto [end, error] = std::from_chars(part.begin(), part.end(), numbers.emplace_back());
    if (error != std::errc() || end != part.end()) return {};
  }
  return numbers;
}

std::span<const std::shared_ptr<Material>> OwnMaterialsOf(Node& node) {
  const Ref<MeshRenderer> renderer = node.Get<MeshRenderer>();
  return renderer ? renderer->OwnMaterials() : std::span<const std::shared_ptr<Material>>();
}

}  // namespace

// Walks the weights, taking each off the draw until it drops below zero. With {1, 3, 6} a draw of
// 3 becomes 2, then -1, and gives index 1. A weight of 0 cannot push the draw below zero, so it is
// not picked. Weights must not be negative.
int NVTool::RandomByWeight(std::span<const int> weights) {
  int draw = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
  for (size_t index = 0; index < weights.size(); ++index)
    if ((draw -= weights[index]) < 0) return int(index);
  return 0;
}

bool NVTool::RandomBool() { return Random::Range(0, 2) > 0; }

void NVTool::SetOpacity(Node& node, float opacity) {
  for (const auto& material : OwnMaterialsOf(node)) SetMaterialAlpha(*material, opacity);
}

// Replaces the alpha along with the colour, whereas SetOpacity keeps the colour.
void NVTool::SetColor(Node& node, Color color) {
  for (const auto& material : OwnMaterialsOf(node)) material->SetColor(kMainColor, color);
}

void NVTool::SetImageOpacity(Node& node, float opacity) {
  if (const Ref<Image> image = node.Get<Image>()) image->color = Color::White().WithAlpha(opacity);
}

void NVTool::SetMaterialAlpha(Material& material, float alpha) {
  material.SetColor(kMainColor, material.GetColor(kMainColor).WithAlpha(Clamp01(alpha)));
}

Camera* NVTool::UICamera() {
  for (Camera* camera : Camera::All())
    if (camera->GetNode().tag == "UICamera") return camera;
  return nullptr;
}

Vec3 NVTool::GetUIToScreenPos(Vec3 world) { return Convert(UICamera(), &Camera::WorldToScreenPoint, world); }

Vec3 NVTool::GetSceneToScreenPos(Vec3 world) { return Convert(Camera::Main(), &Camera::WorldToScreenPoint, world); }

Vec3 NVTool::GetScreenToUIWorldPos(Vec3 screen) { return Convert(UICamera(), &Camera::ScreenToWorldPoint, screen); }

Vec3 NVTool::GetSceneToUIWorldPos(Vec3 world) { return {Vec2(GetScreenToUIWorldPos(GetSceneToScreenPos(world))), 0}; }

Vec2 NVTool::GetSceneSize(float z) {
  // ViewportToWorldPoint needs a distance from the camera, not a world z, so the depth of a point
  // at that z is taken first.
  const float depth = GetSceneToScreenPos({0, 0, z}).z;
  const auto corner = [&](float at) { return Convert(Camera::Main(), &Camera::ViewportToWorldPoint, {at, at, depth}); };
  // Corners at (-5, -9) and (5, 9) give (10, 18); abs keeps the size positive whichever way the
  // camera is turned.
  return glm::abs(corner(1) - corner(0));
}

Vec2 NVTool::GetWindowSize() {
  const Ref<Canvas> canvas = Node::FindComponent<Canvas>();
  return canvas ? canvas->GetNode().GetRect().Size() : Vec2(0);
}

Vec3 NVTool::CreateVecotr3(std::string_view text) {
  // Drops the first and last characters without looking at them. The size check keeps size() - 2
  // from wrapping round for a shorter text.
  const auto numbers = ParseNumbers(text.size() < 2 ? "" : text.substr(1, text.size() - 2));
  return numbers.size() == 3 ? Vec3(numbers[0], numbers[1], numbers[2]) : Vec3(0);
}

std::string NVTool::Vector3ToString(Vec3 vector) { return fmt::format("({}, {}, {})", vector.x, vector.y, vector.z); }

Color NVTool::StringToColor(std::string_view text) {
  // Without a "(" find gives npos, and npos + 1 is 0, so nothing is cut and bare numbers are read
  // as well.
  text.remove_prefix(text.find('(') + 1);
  const auto numbers = ParseNumbers(text.substr(0, text.find(')')));
  return numbers.size() == 4 ? Color{numbers[0], numbers[1], numbers[2], numbers[3]} : Color::White();
}

float NVTool::GetAnimLength(Node& node, std::string_view clipName) {
  const Ref<ClipPlayer> player = node.Get<ClipPlayer>();
  const ClipState* state = player ? player->Find(clipName.empty() ? player->autoPlay : clipName) : nullptr;
  return state ? state->Length() : 0;
}

void NVShader::Set(MeshRenderer* renderer, NVShaderType type) {
  constexpr std::string_view kShaders[] = {"CUSTOM/Toon/Transparent", "CUSTOM/Toon/Transparent (Queue Deferred)",
                                           "CUSTOM/Toon/Transparent_Cutout"};
  const auto material = renderer ? renderer->SharedMaterial() : nullptr;
  // The cast turns a negative type into a huge index, so one comparison guards both ends of the
  // table.
  if (!material || size_t(type) >= std::size(kShaders)) return;
  const Shader& shader = *Shader::Find(kShaders[size_t(type)]);
  material->SetShader(shader);
  material->SetFloat("_Queue", float(shader.queue));
}

void NVDark::SetImage(Image* image, int grey) {
  // 255 gives 1 and 51 gives 0.2; a grey outside 0 to 255 is not clamped.
  const float level = float(grey) / 255;
  if (image) image->color = {level, level, level, image->color.a};
}

void NVDark::SetImage(Node* node, int grey) {
  if (node) SetImage(node->Get<Image>(), grey);
}

}  // namespace nuvo
