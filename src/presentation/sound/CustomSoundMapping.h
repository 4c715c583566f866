/*
 * Gives every sound event a default list of clip names through member initializers, so a mapping
 * is usable before any resource is laid over it. The events shared between activities sit in the
 * base struct and the rest in the derived one, which callers reach through Map(). A caller passes
 * a list on to the SoundManager, which turns it into a clip path. Several events name the same
 * clip, and since StopSound compares clip paths, stopping one such event also stops the others on
 * that layer.
 */
#pragma once

#include "presentation/sound/SoundMapping.h"

namespace nuvo {

/// The part of CustomSoundMapping that belongs to no one activity.
struct CommonSoundMapping {
  // Buttons
  SoundList CommonButtonClick{"1.01"};
  // The same clip as CommonButtonClick, but a separate list, so either can be changed alone.
  SoundList BuildingButtonClick{"1.01"};
  SoundList RankUp{"1.13"};
  SoundList CategoryButtonClick{"1.02"};
  SoundList CategoryItemButtonClick{"1.03"};

  // Rewards
  SoundList CompleteStarParticle{"1.04"};
  SoundList EffectToComplete{"1.03"};
  SoundList SingleEffectToComplete{"1.04"};
  SoundList GoldDown{"1.05"};
  // "1.06" also serves the three star flights below. Stopping any of these four events on a layer
  // silences the others there.
  SoundList GoldFlyToTarget{"1.06"};
  SoundList GiftDown{"1.07"};
  SoundList OpenGift{"1.04"};
  SoundList MapStarFlyToMapButton{"1.06"};
  SoundList ClickStarFlyToMapButton{"1.06"};
  SoundList StarFlyToMapButton{"1.06"};
  SoundList OpenBubble{"1.16"};
  SoundList BubbleClick{"1.12"};
  SoundList OpenNextButton{"1.16"};
  SoundList HeartFlyButton{"1.09"};

  // Music
  SoundList DanceBgMusic2{"bgm_promdance_02"};
  // Music clips go by a word name instead of a number, but are looked up in the same way.
  SoundList DanceBgMusic1{"bgm_promdance_01"};
  SoundList MapBgMusic{"bgm_map"};
  SoundList RoomBgMusic{"bgm_activities_01"};
  SoundList DateBgMusic{"bgm_date_01"};

  // Everywhere
  SoundList CommonScreenShot{"1.15"};
  SoundList CommonDressEffect{"1.04"};
};

/// The game's vocabulary of sound events. Code hands one of these lists to the SoundManager, and never names a clip.
struct CustomSoundMapping : CommonSoundMapping {
  // Spa
  SoundList SpaBrushEffect{"3.03"};
  SoundList SpaPimpleEffect{"3.09"};
  SoundList SpaPimpleSwabEffect{"3.08"};
  SoundList NosestripOnEffect{"3.05"};
  SoundList NosestripOffEffect{"3.06"};
  SoundList SpaConclearEffect{"3.07"};

  // Cover shoot
  SoundList CoverShootSelectCover{"1.01"};
  SoundList CoverShootParticle{"1.04"};
  SoundList CoverShootPicDown{"1.14"};

  // Hair salon
  SoundList SalonShampo{"3.01"};
  // The four Bacteria clips, "3.06" to "3.09", are also used by the spa events above, in another
  // order: "3.06" is NosestripOffEffect and "3.09" is SpaPimpleEffect.
  SoundList Bacteria01{"3.06"};
  SoundList Bacteria02{"3.07"};
  SoundList Bacteria03{"3.08"};
  SoundList Bacteria04{"3.09"};
  SoundList HairSlaonParticle{"3.11"};

  // Restaurant
  SoundList EatHamburg{""};
  SoundList EatCake{""};
  SoundList EatSalad{""};
  SoundList EatJuice{""};
  SoundList EatCoffee{""};

  // Gym
  SoundList Jumping{"6.01"};
  SoundList Rotate{"6.02"};
  SoundList Timing{"6.03"};

  // Clinic
  SoundList Injection{"5.01"};
  SoundList Thermometer{"5.02"};
  SoundList HeatFly{"5.03"};
  SoundList XMeachinWaining{"5.07"};
  SoundList Bone01{"5.13"};
  SoundList Bone02{"5.14"};
  SoundList Bone03{"5.15"};
  // Not to be confused with EffectToComplete, which has "1.03". That clip belongs to
  // SingleComplete here.
  SoundList EffectComplete{"1.07"};
  SoundList SingleComplete{"1.03"};

  // Dance show
  SoundList ShowEndEffect{"7.03"};
  SoundList ShowScoreEffect{"7.09"};
  // The names are strings, not numbers, so the final zero counts: "7.1" would be a different clip.
  SoundList ShowStarEffect{"7.10"};
  SoundList ShowDesignStage{"7.01"};
  SoundList ShowCurtainOpen{"7.12"};
  SoundList ShowBeforeCurtainOpen{"7.13"};
  SoundList ShowCurtainClose{"7.14"};

  // Spa tools
  SoundList PimpleNeedle{"4.05"};
  // A different clip from SpaPimpleSwabEffect, which has "3.08".
  SoundList PimpleSwab{"4.04"};
  SoundList Nosestripup{"4.06"};
  SoundList Nosestripdown{"4.07"};
  SoundList Cucumber{"1.01"};

  // Nails
  SoundList NailCancel{"5.01"};
  SoundList NailAdd{"5.02"};

  // Dates
  SoundList SchoolButtonOpen{"1.01"};
  SoundList SchoolButtonClose{""};
  // The clip of Timing in the gym, while HeartUp has that of HeartFlyButton.
  SoundList HeartDown{"6.03"};
  SoundList HeartUp{"1.09"};

  /// The resource "CustomSoundMapping" laid over these defaults.
  static const CustomSoundMapping& Map();
};

}  // namespace nuvo
