#pragma once

namespace nuvo {

class NativeBridge;

// The desktop's side of each native plug-in. A new bridge starts with all of them.

/// The studio's plug-in (language, addresses, other apps) and the running activity.
void AnswerCommonPlugin(NativeBridge& bridge);
/// The publisher's SDK and its permission wrapper.
void AnswerPublishingSdk(NativeBridge& bridge);

}  // namespace nuvo
