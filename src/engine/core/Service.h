#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace nuvo {

/// Runs `cleanUp` when the current engine ends, after its nodes are gone; the last one given runs first.
void AtEngineEnd(std::function<void()> cleanUp);
/// Runs and forgets what AtEngineEnd was given. The engine calls it.
void EndServices();

/// The one T of this run: made at first use and destroyed with the engine. State that would be static lives here, so
/// that a test or a restart begins clean. Game code asks its context instead, wherever it has one.
template <class T>
T& Service() {
  static T* instance = nullptr;
  if (!instance) {
    auto made = std::make_shared<T>();
    instance = made.get();
    AtEngineEnd([made = std::move(made)]() mutable {
      made.reset();
      instance = nullptr;
    });
  }
  return *instance;
}

}  // namespace nuvo
