#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace nuvo {

class Texture;

/// A video source that the computer has.
struct CameraDevice {
  std::string name;
  /// A desktop's cameras are never the phone's front camera.
  bool isFrontFacing = false;
};

/// The setting that replaces the computer's cameras by one pipeline, such as "videotestsrc is-live=true"; set but
/// empty, there is no camera at all. Tests use it so that they never open a real device.
inline constexpr const char* kCameraPipelineVariable = "NUVO_CAMERA_PIPELINE";

/// The cameras, in the order the system lists them.
std::vector<CameraDevice> CameraDevices();

/// One camera's live picture in a texture, at a set rate. Frames arrive on the media library's threads and wait there;
/// Update, once a frame, copies only the newest into the texture. Stops the camera when destroyed.
class LiveCamera {
 public:
  /// Asks for about that size, in pixels, and that many frames a second; the camera may give another size.
  LiveCamera(std::string deviceName, IVec2 requestedSize, int framesPerSecond);
  LiveCamera(const LiveCamera&) = delete;
  LiveCamera& operator=(const LiveCamera&) = delete;
  ~LiveCamera();

  const std::string& DeviceName() const { return deviceName_; }
  /// A device that cannot be opened is logged, and the camera stays without a picture.
  void Play();
  void Stop();
  bool IsPlaying() const;
  /// Takes the newest frame. Answers whether the texture changed.
  bool Update();
  /// Null until the first frame; replaced by another when the frame's size changes.
  const std::shared_ptr<Texture>& Picture() const { return picture_; }
  int FramesShown() const { return framesShown_; }

 private:
  struct Pipeline;

  std::string deviceName_;
  IVec2 requestedSize_;
  int framesPerSecond_;
  std::unique_ptr<Pipeline> pipeline_;
  std::shared_ptr<Texture> picture_;
  int framesShown_ = 0;
};

}  // namespace nuvo
