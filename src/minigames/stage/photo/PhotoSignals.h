#pragma once

#include <memory>
#include <string>

#include "engine/core/Describe.h"
#include "engine/core/Math.h"
#include "engine/flow/Signal.h"

namespace nuvo {

struct NuvoAssetData;

/// What stands behind the dolls in the photo studio.
enum class PhotoBgType { ImageBg = 0, RealBg_FrontCamera = 1, RealBg_BackCamera = 2 };
NUVO_ENUM(PhotoBgType, ImageBg, RealBg_FrontCamera, RealBg_BackCamera);

/// The file at this path goes into the device's album, and a toast tells how it went.
struct PhotoAlbumSaveImageSignal : Signal<std::string> {};
/// The player is to pick a picture from the album; ResultPickImageByAlbumSignal answers.
struct RequestPickImageByAlbumSignal : Signal<> {};
/// The picked picture as the first icon path of the record; an empty path after a cancel.
struct ResultPickImageByAlbumSignal : Signal<std::shared_ptr<NuvoAssetData>> {};
/// The panels of that kind show themselves and the others go out of sight; with true the carousel's panels take their
/// pictures again around the centre one.
struct PhotoInitBgImageByTypeSignal : Signal<PhotoBgType, bool> {};
/// Moves the carousel by the offset, in canvas units; when the gesture has ended it settles on a picture.
struct PhotoStudioBgImageMoveSignal : Signal<Vec3, bool> {};
/// Shows the dolls of that mode: "girl_photos", "boy_photos" or "boys_and_girls_photo".
struct ChangeCharacterSignal : Signal<std::string> {};

/// The cover picker has closed with a cover chosen.
struct CoverShootSelectCoverSignal : Signal<> {};
/// The cover shoot's camera goes to the vantage point of that shot, then drifts.
struct CameraResetSignal : Signal<int> {};

}  // namespace nuvo
