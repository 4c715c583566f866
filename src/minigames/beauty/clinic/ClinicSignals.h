#pragma once

#include "engine/core/Describe.h"
#include "engine/flow/Signal.h"
#include "game/registry/BeautyData.h"

/// What the clinic's tools, its girl and its widgets tell each other. None of these runs a command.
namespace nuvo {

/// Where the tool panel should stand: the first group of four shows while it is Down.
enum class MoveType { Up, Down };
NUVO_ENUM(MoveType, Up, Down);

/// A tool has done its work: the girl reacts, and the meters and effects of that tool play.
struct ClinicPlayAniSignal : Signal<GameClinicItemId> {};
/// False while she reacts or the bone puzzle is open: no tool may be dragged, and a held one flies back.
struct IsClinicCanDragSignal : Signal<bool> {};
/// A tool was picked up, or put down: her idle looks wait in between.
struct PlayStandLoopSignal : Signal<> {};
struct StopPlayStandLoopSignal : Signal<> {};
/// One more scrape is clean, but not the last.
struct PlaySparyAnimSingal : Signal<> {};
/// A group of four tools is done.
struct ClinicItemUpDownStateSignal : Signal<MoveType> {};
/// Shows or hides the hints on that tool's sick spots.
struct ClinicTipSignal : Signal<GameClinicItemId, bool> {};
/// Lends the pointing hand to a scrape, or takes it back.
struct SprayHandTipSignal : Signal<bool> {};
/// A bone piece is in its slot.
struct BornValueAddSignal : Signal<> {};
/// The bone puzzle is left before it is done.
struct CloseBornGameSignal : Signal<> {};

}  // namespace nuvo
