#pragma once

namespace nuvo {

class Camera;
struct PixelBuffer;

/// Makes transparent every pixel of the picture where the mask is clear, whatever the mask's size.
void CutToMask(PixelBuffer& picture, const PixelBuffer& mask);
/// Saves what the camera sees, cut to a disc, as the player's avatar picture. Without the mask it is saved whole.
void SaveAvatar(Camera& camera);

}  // namespace nuvo
