/*
 * Names the fields of both sound structs for the record macros, and gives access to the mapping
 * that StoredMapping supplies under its resource name.
 */
#include "presentation/sound/CustomSoundMapping.h"

#include "presentation/sound/StoredMapping.h"

namespace nuvo {

// These names repeat the struct's members, so a member that is added, renamed or removed there has
// to be changed here as well.
NUVO_RECORD(CommonSoundMapping, CommonButtonClick, BuildingButtonClick, RankUp, CategoryButtonClick,
            CategoryItemButtonClick, CompleteStarParticle, EffectToComplete, SingleEffectToComplete, GoldDown,
            GoldFlyToTarget, GiftDown, OpenGift, MapStarFlyToMapButton, ClickStarFlyToMapButton, StarFlyToMapButton,
            OpenBubble, BubbleClick, OpenNextButton, HeartFlyButton, DanceBgMusic2, DanceBgMusic1, MapBgMusic,
            RoomBgMusic, DateBgMusic, CommonScreenShot, CommonDressEffect);
// The base is named first, so the common fields are not listed a second time.
NUVO_DERIVED_RECORD(CustomSoundMapping, CommonSoundMapping, SpaBrushEffect, SpaPimpleEffect, SpaPimpleSwabEffect,
                    NosestripOnEffect, NosestripOffEffect, SpaConclearEffect, CoverShootSelectCover, CoverShootParticle,
                    CoverShootPicDown, SalonShampo, Bacteria01, Bacteria02, Bacteria03, Bacteria04, HairSlaonParticle,
                    EatHamburg, EatCake, EatSalad, EatJuice, EatCoffee, Jumping, Rotate, Timing, Injection, Thermometer,
                    HeatFly, XMeachinWaining, Bone01, Bone02, Bone03, EffectComplete, SingleComplete, ShowEndEffect,
                    ShowScoreEffect, ShowStarEffect, ShowDesignStage, ShowCurtainOpen, ShowBeforeCurtainOpen,
                    ShowCurtainClose, PimpleNeedle, PimpleSwab, Nosestripup, Nosestripdown, Cucumber, NailCancel,
                    NailAdd, SchoolButtonOpen, SchoolButtonClose, HeartDown, HeartUp);

// The caller gets a const reference: it doesn't own the mapping and can't change a list for
// everyone else.
const CustomSoundMapping& CustomSoundMapping::Map() { return StoredMapping<CustomSoundMapping>("CustomSoundMapping"); }

}  // namespace nuvo
