#pragma once

#include <string>

namespace nuvo {

/// The language of the user's desktop, as ToLanguageCode gives it: the first of LANGUAGE's list that the game has texts
/// in, or else the first variable of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set.
std::string DesktopLanguageCode();

/// Hands an address to the desktop's opener, without a shell and without waiting. When nothing could open it, the
/// application's urlNotOpened tells so in a later frame.
void OpenOnDesktop(const std::string& url);

/// Turns a peer that hangs up, or a limit on file sizes, into an error to report rather than a signal to die of.
void SurviveFailedWrites();

}  // namespace nuvo
