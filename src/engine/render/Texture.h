#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Pixels.h"
#include "engine/render/ShrunkPicture.h"

namespace nuvo {
namespace gl {
struct TextureStorage;
}

enum class AlphaMode { Straight, Premultiplied };

/// A picture to draw with. Files are decoded when their pixels are first needed and nothing reaches the graphics driver
/// before it is drawn, so a game that draws nothing pays for neither. The size never changes.
///
/// As a resource: `<path>.png`, with `<path>@half.png` standing in on small screens if there is one.
class Texture {
 public:
  /// Transparent black, or the given pixels.
  static std::shared_ptr<Texture> Create(int width, int height, AlphaMode alpha = AlphaMode::Straight);
  static std::shared_ptr<Texture> Create(PixelBuffer pixels, AlphaMode alpha = AlphaMode::Straight);
  /// From the bytes of a PNG or JPEG file; empty if it is neither. The name tells the picture in the log when its
  /// pixels turn out to be damaged.
  static std::shared_ptr<Texture> FromBytes(std::string file, std::string name);
  /// A PNG or JPEG file of `size` pixels, as its header gives it, made small as `shrink` says, premultiplied. It is
  /// read a row at a time when its pixels are first needed, so that a photo of any size costs no more than the small
  /// copy; one whose rows turn out damaged is logged and comes out transparent.
  static std::shared_ptr<Texture> FromShrunkFile(std::filesystem::path file, IVec2 size, ShrinkTo shrink);
  /// Something for cameras to draw into, with a depth buffer. It starts transparent.
  static std::shared_ptr<Texture> CreateTarget(int width, int height);
  static std::shared_ptr<Texture> LoadResource(const std::string& path);
  /// One opaque white pixel.
  static const std::shared_ptr<Texture>& White();

  Texture(int width, int height, AlphaMode alpha);
  ~Texture();

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return Vec2(width_, height_); }
  AlphaMode Alpha() const { return alpha_; }

  /// All pixels, row by row from v = 0, valid as long as the texture. A target reads back what was last drawn into it.
  std::span<const Color32> Pixels();
  /// The same for writing. Report what was written with MarkChanged.
  std::span<Color32> EditPixels();
  /// Only the rectangle around all marked areas is uploaded, once, when the texture is next drawn.
  void MarkChanged(PixelRect area);
  void MarkChanged() { MarkChanged({0, 0, width_, height_}); }

  /// A copy of the pixels with straight alpha, as a file wants them.
  PixelBuffer StraightPixels();
  std::string EncodePng() { return nuvo::EncodePng(StraightPixels()); }

  std::string name;
  bool repeats = false;  ///< Whether coordinates outside 0..1 wrap around; else the edge goes on.

 private:
  friend struct gl::TextureStorage;

  /// Decodes the source. A damaged one is logged and comes out transparent.
  PixelBuffer Decode(bool half) const;

  int width_, height_;
  AlphaMode alpha_;
  bool isTarget_ = false;
  std::filesystem::path file_, halfFile_;
  std::optional<ShrinkTo> shrink_;  ///< How the file is read, if it is shrunk.
  std::string encoded_;
  PixelBuffer pixels_;  ///< Empty until somebody asks for them.
  PixelRect changed_;
  std::unique_ptr<gl::TextureStorage> storage_;
};

}  // namespace nuvo
