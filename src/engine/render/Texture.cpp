/*
 * Gives a picture its size at once and its pixels late. The factories record the dimensions and a
 * source: pixels in memory, encoded bytes, or a file path, perhaps with a way to shrink it. The
 * first request for pixels goes through EditPixels to Decode, which turns that source into the
 * buffer kept from then on. A texture with no source decodes to transparent black, which is how
 * blank textures and targets start.
 */
#include "engine/render/Texture.h"

#include <fstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/gl/TextureStorage.h"
#include "engine/resources/Resources.h"

namespace nuvo {

Texture::Texture(int width, int height, AlphaMode alpha)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), alpha_(alpha) {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Create(int width, int height, AlphaMode alpha) {
  return std::make_shared<Texture>(width, height, alpha);
}

std::shared_ptr<Texture> Texture::Create(PixelBuffer pixels, AlphaMode alpha) {
  auto texture = Create(pixels.width, pixels.height, alpha);
  // Pixels whose count does not match the size are dropped, and the texture stays transparent. A 0
  // by 0 buffer is such a case, as its size is raised to 1 by 1.
  if (pixels.pixels.size() == size_t(texture->width_) * texture->height_) texture->pixels_ = std::move(pixels);
  return texture;
}

std::shared_ptr<Texture> Texture::FromBytes(std::string file, std::string name) {
  const std::optional<IVec2> size = MeasurePicture(file);
  if (!size) return nullptr;
  auto texture = Create(size->x, size->y);
  texture->encoded_ = std::move(file);
  texture->name = std::move(name);
  return texture;
}

std::shared_ptr<Texture> Texture::FromShrunkFile(std::filesystem::path file, IVec2 size, ShrinkTo shrink) {
  // Decode checks the shrunk picture against these dimensions, so `size` must shrink to the same
  // result as the file's real size.
  const IVec2 shrunk = shrink.For(size).Size();
  auto texture = Create(shrunk.x, shrunk.y, AlphaMode::Premultiplied);
  texture->name = file.string();
  texture->file_ = std::move(file);
  texture->shrink_ = shrink;
  return texture;
}

std::shared_ptr<Texture> Texture::CreateTarget(int width, int height) {
  auto texture = Create(width, height, AlphaMode::Premultiplied);
  texture->isTarget_ = true;
  return texture;
}

std::shared_ptr<Texture> Texture::LoadResource(const std::string& path) {
  const auto file = Resources::FindFile(path, {".png"});
  if (!file) return nullptr;
  std::string header(4096, '\0');
  std::ifstream(*file, std::ios::binary).read(header.data(), std::streamsize(header.size()));
  const std::optional<IVec2> size = MeasurePicture(header);
  if (!size) throw std::runtime_error("it is not a picture");

  auto texture = Create(size->x, size->y);
  texture->name = file->stem();
  texture->file_ = *file;
  const auto half = Resources::FindFile(path, {"@half.png"});
  // A half picture counts only if it lies in the same folder as the full one.
  if (half && half->parent_path() == file->parent_path()) texture->halfFile_ = *half;
  return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
  static const std::shared_ptr<Texture> white = Create({1, 1, {{255, 255, 255, 255}}});
  return white;
}

PixelBuffer Texture::Decode(bool half) const {
  if (!file_.empty() || !encoded_.empty()) {
    auto picture = shrink_ ? ReadShrunkPicture(file_, *shrink_)
                           : DecodePicture(file_.empty() ? encoded_ : ReadFile(half ? halfFile_ : file_).value_or(""));
    // The half picture has its own smaller size, so only the others must match the texture's.
    if (picture && (half || (picture->width == width_ && picture->height == height_))) return std::move(*picture);
    Log::Error("The picture {} is damaged.", name);
  }
  return {width_, height_, std::vector<Color32>(size_t(width_) * height_)};
}

std::span<const Color32> Texture::Pixels() { return EditPixels(); }

std::span<Color32> Texture::EditPixels() {
  if (pixels_.pixels.empty()) pixels_ = Decode(false);
  // A target is read back on each call, into the buffer that Decode sized on the first, so earlier
  // spans stay valid.
  if (isTarget_) std::ranges::copy(gl::TextureStorage::TargetOf(*this).Read().pixels, pixels_.pixels.begin());
  return pixels_.pixels;
}

// Clipped to the texture first; marking {0, 0, 2, 2} and then {8, 8, 2, 2} leaves {0, 0, 10, 10}.
void Texture::MarkChanged(PixelRect area) { changed_ = Union(changed_, Intersection(area, {0, 0, width_, height_})); }

PixelBuffer Texture::StraightPixels() {
  // Called to fill or refresh `pixels_`, which is then copied because Unpremultiply works in
  // place.
  Pixels();
  PixelBuffer picture = pixels_;
  if (alpha_ == AlphaMode::Premultiplied) Unpremultiply(picture);
  return picture;
}

}  // namespace nuvo
