#pragma once

#include "engine/flow/Context.h"

/// The two binding tables, a file for each topic and a line for each row. A signal's row comes before its commands;
/// the other way round they would be attached to another instance. Topics are bound in the order given here.
namespace nuvo::Rows {

void BindDataMain(Context& main);
void BindPresentationMain(Context& main);
void BindOnlineMain(Context& main);
void BindPublishingMain(Context& main);
void BindDevToolsMain(Context& main);

void BindPresentation(Context& game);
void BindPublishing(Context& game);
void BindGame(Context& game);
/// The common buttons, the map and the phone.
void BindMap(Context& game);
void BindCharacters(Context& game);
void BindBeauty(Context& game);
void BindStage(Context& game);

}  // namespace nuvo::Rows
