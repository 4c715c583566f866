/*
 * Answers small questions for the rest of the game: a scene's name and value, the current girl or
 * a friend of hers, and the sender of a phone message. It also draws the dress code that
 * RequestDressCodesCommand announces afterwards. The lookups answer unknown input with an empty
 * name, 0 or None and do not log it.
 */
#include "game/registry/GameData.h"

#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "game/registry/DressCodes.h"

namespace nuvo {

GameData& GameData::Instance() { return Service<GameData>(); }

std::string GameData::GetSceneName(GameSceneId scene) {
  using enum GameSceneId;
  // Not always the name of the enumerator: Dress gives "Dressup" and BoyDress gives "BoyDressup",
  // so EnumName can't replace this table.
  static const std::map<GameSceneId, std::string> kNames{{CoverPage, "CoverPage"},
                                                         {Map, "Map"},
                                                         {Dress, "Dressup"},
                                                         {MakeUp, "MakeUp"},
                                                         {Spa, "Spa"},
                                                         {PhotoStudio, "PhotoStudio"},
                                                         {HairSalon, "HairSalon"},
                                                         {Clinic, "Clinic"},
                                                         {Nail, "Nail"},
                                                         {School, "School"},
                                                         {Restaurant, "Restaurant"},
                                                         {CoverShoot, "CoverShoot"},
                                                         {BoyDress, "BoyDressup"},
                                                         {Show, "Show"},
                                                         {Gym, "Gym"}};
  const auto found = kNames.find(scene);
  return found == kNames.end() ? "" : found->second;
}

float GameData::GetSceneValue(GameSceneId scene) const {
  const auto found = sceneValues_.find(scene);
  return found == sceneValues_.end() ? 0 : found->second;
}

std::string GameData::CurRoleName(bool current) const {
  using enum GameCharacterTypes;
  if (current) return EnumName(mCurRole);
  constexpr std::array kFriendsOfAda{Bella, Kelly, Regina};
  // For Ada this draws one of three friends anew on each call, so keep the result if the same
  // friend is needed again. For anyone else it is Ada: with Kelly as the current role, false gives
  // "Ada".
  return EnumName(mCurRole == Ada ? Random::Pick(kFriendsOfAda) : Ada);
}

PhoneSenderName GameData::GetCurSender(PhoneMsgType message) {
  using enum PhoneMsgType;
  switch (message) {
    case StarEnough:
    case WinMain:
    case FirstPlayNextTwo:
      return PhoneSenderName::Name1;
    case FirstShowVideo:
    case FirstMainFinish:
    case ShowRank:
    case ShowRankFirst:
    case FirstPlay:
    case FirstPlayNext:
      return PhoneSenderName::Name6;
    case DailyInviation:
    case LoseMain:
    case EndDress:
    case EndMakeUp:
    case EndSpa:
      return PhoneSenderName::Name7;
    default:
      return PhoneSenderName::None;
  }
}

void GameData::RandromPropertys() {
  // Both properties come from the same row, so the accent always suits the main style: Punk can
  // come with Leather, but never with Floral. Nothing prevents the same row from being drawn twice
  // running.
  const DressCode& code = Random::Pick(DressCode::All());
  curMasterProperty_ = code.getMasterProperty();
  curDeputyProperty_ = code.randromDeputyProperty();
}

}  // namespace nuvo
