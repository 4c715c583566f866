#pragma once

namespace nuvo {

class Camera;

/// Saves what the camera sees, cut to a disc, as the player's avatar picture.
void SaveAvatar(Camera& camera);

}  // namespace nuvo
