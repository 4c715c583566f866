#pragma once

#include "engine/core/Ref.h"

namespace nuvo {

class Node;

/// The ways to the store's rating. When to ask is RateUsService's decision.
class BRPRateUs {
 public:
  /// Opens the game's store page, or says that there is no connection.
  void Button();
  /// Asks for the platform's own review sheet, if the SDK agrees.
  void Popup();
  /// Closes the no-connection notice; true if it was open.
  bool HandleAndroidBackPressed();

 private:
  Ref<Node> notice_;
};

}  // namespace nuvo
