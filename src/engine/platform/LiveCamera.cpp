/*
 * Shows a camera's live picture by running a GStreamer pipeline that ends in an appsink.
 * CameraDevices lists names, and Play looks such a name up again to build the pipeline, or uses
 * the one from the environment setting for the test camera. Update must then be called regularly:
 * it first checks the bus for an error, then copies the waiting frame into the texture. Stop
 * merely pauses, so a later Play resumes the same pipeline, while an error discards it and the
 * next Play builds a new one.
 */
#include "engine/platform/LiveCamera.h"

#include <fmt/format.h>
#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace nuvo {

namespace {

// Both listing and playing come through here, so whichever is first initializes GStreamer, and
// call_once keeps that to one time across threads.
void StartMediaLibrary() {
  static std::once_flag started;
  std::call_once(started, [] { gst_init(nullptr, nullptr); });
}

/// The pipeline of the setting, if it is set.
const char* PipelineSetting() { return std::getenv(kCameraPipelineVariable); }

// CameraDevices gives out this name and Play compares against it, so both must use the same
// constant.
constexpr std::string_view kTestCameraName = "Test camera";

/// The element that reads the device of that name, or null.
GstElement* DeviceSource(const std::string& name) {
  GstDeviceMonitor* monitor = gst_device_monitor_new();
  gst_device_monitor_add_filter(monitor, "Video/Source", nullptr);
  GstElement* source = nullptr;
  GList* devices = gst_device_monitor_get_devices(monitor);
  for (GList* item = devices; item; item = item->next) {
    GstDevice* device = GST_DEVICE(item->data);
    gchar* deviceName = gst_device_get_display_name(device);
    // Of several devices with one name the first is taken. The loop still runs on, since each
    // display name has to be freed.
    if (!source && name == deviceName) source = gst_device_create_element(device, nullptr);
    g_free(deviceName);
  }
  g_list_free_full(devices, gst_object_unref);
  gst_object_unref(monitor);
  return source;
}

}  // namespace

std::vector<CameraDevice> CameraDevices() {
  // The setting is looked at before GStreamer starts, so with it no device is probed.
  if (const char* pipeline = PipelineSetting()) {
    if (!*pipeline) return {};
    return {{std::string(kTestCameraName)}};
  }
  StartMediaLibrary();
  std::vector<CameraDevice> cameras;
  GstDeviceMonitor* monitor = gst_device_monitor_new();
  gst_device_monitor_add_filter(monitor, "Video/Source", nullptr);
  GList* devices = gst_device_monitor_get_devices(monitor);
  for (GList* item = devices; item; item = item->next) {
    gchar* name = gst_device_get_display_name(GST_DEVICE(item->data));
    cameras.push_back({name});
    g_free(name);
  }
  g_list_free_full(devices, gst_object_unref);
  gst_object_unref(monitor);
  return cameras;
}

// Owns the pipeline and a separate reference to its sink. Play returns early on several failures
// and relies on this destructor to clean up whatever was built by then.
struct LiveCamera::Pipeline {
  GstElement* pipeline = nullptr;
  GstAppSink* sink = nullptr;

  ~Pipeline() {
    if (!pipeline) return;
    // An element must be in the NULL state before its last reference goes; this also stops the
    // streaming threads.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    if (sink) gst_object_unref(sink);
    gst_object_unref(pipeline);
  }
};

// Size and rate are raised to at least 1, so the caps text in Play never asks for a height or rate
// of zero.
LiveCamera::LiveCamera(std::string deviceName, IVec2 requestedSize, int framesPerSecond)
    : deviceName_(std::move(deviceName)),
      requestedSize_(glm::max(requestedSize, 1)),
      framesPerSecond_(std::max(1, framesPerSecond)) {}

// Defined here because destroying the unique_ptr needs the complete Pipeline type, which the
// header only declares.
LiveCamera::~LiveCamera() = default;

void LiveCamera::Play() {
  if (pipeline_) {
    gst_element_set_state(pipeline_->pipeline, GST_STATE_PLAYING);
    return;
  }
  StartMediaLibrary();
  // The frames are scaled to the requested height, keeping the camera's proportions, and dropped to the rate.
  const std::string tail = fmt::format(
      "videoconvert ! videoscale ! videorate drop-only=true ! "
      "video/x-raw,format=RGBA,height={},framerate={}/1,pixel-aspect-ratio=1/1 ! "
      "appsink name=sink max-buffers=1 drop=true sync=false",
      requestedSize_.y, framesPerSecond_);
  GError* error = nullptr;
  auto pipeline = std::make_unique<Pipeline>();
  const char* setting = PipelineSetting();
  if (setting && deviceName_ == kTestCameraName) {
    pipeline->pipeline = gst_parse_launch(fmt::format("{} ! {}", setting, tail).c_str(), &error);
  } else if (GstElement* source = DeviceSource(deviceName_)) {
    pipeline->pipeline = gst_pipeline_new("camera");
    // The true makes the bin expose its unlinked input as a pad of its own, which the link to the
    // source needs.
    GstElement* rest = gst_parse_bin_from_description(tail.c_str(), true, &error);
    if (rest) {
      // The bin takes over both elements, so they are released with the pipeline; only when the
      // rest could not be built does the source need its own unref.
      gst_bin_add_many(GST_BIN(pipeline->pipeline), source, rest, nullptr);
      gst_element_link(source, rest);
    } else {
      gst_object_unref(source);
    }
  }
  if (error) {
    Log::Error("The camera {} cannot be opened: {}", deviceName_, error->message);
    g_error_free(error);
    return;
  }
  // Null without an error means that no device has this name.
  if (!pipeline->pipeline) return Log::Error("There is no camera named {}", deviceName_);
  GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline->pipeline), "sink");
  if (!sink) return Log::Error("The camera {} has no picture", deviceName_);
  pipeline->sink = GST_APP_SINK(sink);
  if (gst_element_set_state(pipeline->pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
    return Log::Error("The camera {} does not start", deviceName_);
  }
  // Stored only after everything worked, so a failed Play leaves no pipeline and can be tried
  // again.
  pipeline_ = std::move(pipeline);
}

void LiveCamera::Stop() {
  if (pipeline_) gst_element_set_state(pipeline_->pipeline, GST_STATE_PAUSED);
}

bool LiveCamera::IsPlaying() const {
  if (!pipeline_) return false;
  GstState state = GST_STATE_NULL;
  // A zero timeout asks for the state without waiting, so the answer can still be false right
  // after Play while the change is under way.
  gst_element_get_state(pipeline_->pipeline, &state, nullptr, 0);
  return state == GST_STATE_PLAYING;
}

bool LiveCamera::Update() {
  if (!pipeline_) return false;
  if (GstMessage* message = gst_bus_pop_filtered(GST_ELEMENT_BUS(pipeline_->pipeline), GST_MESSAGE_ERROR)) {
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    Log::Error("The camera {} stopped: {}", deviceName_, error ? error->message : "");
    if (error) g_error_free(error);
    gst_message_unref(message);
    // The last picture stays in the texture; only the pipeline goes.
    pipeline_.reset();
    return false;
  }
  // Does not wait either. The sink keeps one buffer and drops the older, so this is the newest
  // frame, or null if none came since the last call.
  GstSample* sample = gst_app_sink_try_pull_sample(pipeline_->sink, 0);
  if (!sample) return false;
  GstVideoInfo info;
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  GstMapInfo map;
  bool changed = false;
  if (gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
    const int width = GST_VIDEO_INFO_WIDTH(&info), height = GST_VIDEO_INFO_HEIGHT(&info);
    const size_t stride = GST_VIDEO_INFO_PLANE_STRIDE(&info, 0), rowBytes = size_t(width) * 4;
    // Rows may be padded, but the last need not be: 2 rows of 3 pixels with a stride of 16 need 16
    // + 12 = 28 bytes. The height is checked first because height - 1 would wrap around as a
    // size_t.
    if (height <= 0 || map.size < stride * size_t(height - 1) + rowBytes) {
      gst_buffer_unmap(buffer, &map);
      gst_sample_unref(sample);
      return false;
    }
    // A new size gets a new texture, and whoever holds the old one keeps it unchanged.
    if (!picture_ || picture_->Width() != width || picture_->Height() != height) {
      picture_ = Texture::Create(width, height);
      picture_->name = deviceName_;
    }
    // The camera's rows run from the top, a texture's from the bottom.
    std::span<Color32> pixels = picture_->EditPixels();
    // With 480 rows, row 0 lands in row 479. Copying by row also leaves out the padding.
    for (int row = 0; row < height; ++row)
      std::memcpy(&pixels[size_t(height - 1 - row) * width], map.data + size_t(row) * stride, rowBytes);
    picture_->MarkChanged();
    ++framesShown_;
    changed = true;
    gst_buffer_unmap(buffer, &map);
  }
  gst_sample_unref(sample);
  return changed;
}

}  // namespace nuvo
