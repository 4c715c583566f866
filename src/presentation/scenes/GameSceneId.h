#pragma once

#include "engine/core/Describe.h"

namespace nuvo {

/// The game's places. The names are also keys in saved data and in the item catalogue.
enum class GameSceneId {
  None = 0,
  Map = 1,
  Dress = 2,
  Spa = 3,
  MakeUp = 4,
  PhotoStudio = 5,
  Show = 6,
  Store = 7,
  HairSalon = 9,
  Clinic = 10,
  Nail = 11,
  CoverPage = 12,
  School = 13,
  Restaurant = 14,
  Rank = 15,
  Video = 16,
  BoyDress = 17,
  CoverShoot = 18,
  // Only to reach the gym, which inside takes School's id.
  Gym = 19,
};
NUVO_ENUM(GameSceneId, None, Map, Dress, Spa, MakeUp, PhotoStudio, Show, Store, HairSalon, Clinic, Nail, CoverPage,
          School, Restaurant, Rank, Video, BoyDress, CoverShoot, Gym);

}  // namespace nuvo
