#pragma once

#include <string_view>

namespace nuvo {

class NativeBridge;

// The desktop's side of each native plug-in. A new bridge starts with all of them.

/// The studio's plug-in (language, addresses, other apps) and the running activity.
void AnswerCommonPlugin(NativeBridge& bridge);
/// The publisher's SDK and its permission wrapper.
void AnswerPublishingSdk(NativeBridge& bridge);
/// The gallery: saving pictures, picking one, and toasts. Pickers and toasts become messages to the receiver, answered
/// by "OnImagePicked" with a path or "OnPickCancelled" there.
void AnswerGalleryPlugin(NativeBridge& bridge);
inline constexpr std::string_view kGalleryPluginClass = "com.roduvizo.nuvogalleryplugin.NuvoGalleryPlugin";
inline constexpr std::string_view kGalleryReceiver = "NuvoGalleryPlugin";

}  // namespace nuvo
