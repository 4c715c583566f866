#pragma once

#include <string>

namespace nuvo {

/// The language of the user's desktop, as ToLanguageCode gives it.
std::string DesktopLanguageCode();

/// Hands an address to the desktop's opener, without a shell and without waiting. A failure is logged.
void OpenOnDesktop(const std::string& url);

/// Turns a peer that hangs up, or a limit on file sizes, into an error to report rather than a signal to die of.
void SurviveFailedWrites();

}  // namespace nuvo
