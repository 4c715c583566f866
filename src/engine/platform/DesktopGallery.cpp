// The desktop's gallery plug-in. It saves into the user's pictures folder, and leaves drawing the album picker and the
// toasts to the game, to which it hands them as messages.
#include "engine/platform/DesktopAnswers.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/NativeBridge.h"

namespace nuvo {

void AnswerGalleryPlugin(NativeBridge& bridge) {
  constexpr std::string_view kPlugin = kGalleryPluginClass;
  bridge.AnswerWith(kPlugin, "instance", kPlugin);
  bridge.Answer(kPlugin, "saveImageToGallery", [](const Json& given) {
    return SaveToGallery(given.at(0).get<std::string>(), given.at(1).get<std::string>());
  });
  bridge.Answer(kPlugin, "pickImageFromAlbum", [&bridge](const Json&) {
    bridge.SendMessage(std::string(kGalleryReceiver), "ShowAlbum", JoinAlbumFiles(GalleryPictures()));
    return Json();
  });
  bridge.Answer(kPlugin, "showToast", [&bridge](const Json& given) {
    bridge.SendMessage(std::string(kGalleryReceiver), given.at(1).get<bool>() ? "ShowLongToast" : "ShowShortToast",
                       given.at(0).get<std::string>());
    return Json();
  });
}

}  // namespace nuvo
