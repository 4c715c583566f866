#pragma once

#include "engine/core/Describe.h"

namespace nuvo {

enum class PhoneMsgType {
  None = 0,
  Idle = 1,
  LoseMain = 100,
  EndDress = 102,
  EndMakeUp = 103,
  EndSpa = 104,
  WinMain = 200,
  ShowRank = 300,
  ShowRankFirst = 301,
  FirstShowVideo = 900,
  DailyInviation = 901,
  StarEnough = 910,
  FirstMainFinish = 911,
  FirstPlay = 1000,
  FirstPlayNext = 1001,
  FirstPlayNextTwo = 1002,
};
NUVO_ENUM(PhoneMsgType, None, Idle, LoseMain, EndDress, EndMakeUp, EndSpa, WinMain, ShowRank, ShowRankFirst,
          FirstShowVideo, DailyInviation, StarEnough, FirstMainFinish, FirstPlay, FirstPlayNext, FirstPlayNextTwo);

/// Whose portrait a message shows. Name1 stands for the boy chosen at the school date.
enum class PhoneSenderName { None, Name1, Name2, Name3, Name4, Name5, Name6, Name7 };
NUVO_ENUM(PhoneSenderName, None, Name1, Name2, Name3, Name4, Name5, Name6, Name7);

/// The kind of designer that a message names.
enum class PhoneSenderType { None, BoyDesigner, GirlDesigner, Designer, Friends };
NUVO_ENUM(PhoneSenderType, None, BoyDesigner, GirlDesigner, Designer, Friends);

}  // namespace nuvo
