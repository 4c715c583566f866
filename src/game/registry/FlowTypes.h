#pragma once

#include "engine/core/Describe.h"

namespace nuvo {

/// The step of the first-time tutorial; None once it is over.
enum class FlowStatus { None, FirstStep, SecondStep, ThirdStep, RankUp, GetVideo, lastStep };
NUVO_ENUM(FlowStatus, None, FirstStep, SecondStep, ThirdStep, RankUp, GetVideo, lastStep);

/// How a scene was entered.
enum class EntryFromType { None, Done, Map, Phone, Bubble };
NUVO_ENUM(EntryFromType, None, Done, Map, Phone, Bubble);

}  // namespace nuvo
