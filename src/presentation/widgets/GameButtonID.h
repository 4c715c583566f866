/*
 * Numbers the buttons so that one click handler can tell them apart by value, and hands the
 * enumerators to NUVO_ENUM. The values are explicit and leave gaps between the groups, so a button
 * can be added without shifting another. NUVO_ENUM repeats the list by hand, so both have to be
 * extended together.
 */
#pragma once

#include "engine/core/Describe.h"

namespace nuvo {

/// Tells the owner of several buttons which of them was pressed.
enum class GameButtonID {
  None = 0,
  Photo_PickImageByAlbum = 20,
  Photo_ChangeCamera = 21,
  Photo_SwitchToCamera = 22,
  Photo_SwitchToImageBg = 23,
  Photo_ParticleEffect = 24,
  Photo_ScreenShot = 25,
  Photo_SavePhoto = 26,
  TShow_Pause = 30,
  TShow_Pause_Continue = 31,
  TShow_Pause_Map = 32,
  TShow_Finish_OK = 33,
  TShow_Turital_OK = 34,
  CoverShoot_SavePhoto = 40,
  Training_Rotate = 50,
  Training_Jumping = 51,
  Training_Close = 52,
  AgeGate_OK = 10001,
  AgeGate_Up = 10002,
  AgeGate_Down = 10003,
  AgeGate_Skip = 10004,
};
NUVO_ENUM(GameButtonID, None, Photo_PickImageByAlbum, Photo_ChangeCamera, Photo_SwitchToCamera, Photo_SwitchToImageBg,
          Photo_ParticleEffect, Photo_ScreenShot, Photo_SavePhoto, TShow_Pause, TShow_Pause_Continue, TShow_Pause_Map,
          TShow_Finish_OK, TShow_Turital_OK, CoverShoot_SavePhoto, Training_Rotate, Training_Jumping, Training_Close,
          AgeGate_OK, AgeGate_Up, AgeGate_Down, AgeGate_Skip);

}  // namespace nuvo
