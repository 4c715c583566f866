#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace nuvo {

/// How long a condition may take before its routine stops waiting for it, so that nothing that never ends (a clip
/// that loops, a load that hangs) holds a routine for ever. Past it, the host logs a warning naming `what` and the
/// routine goes on as if the condition held.
struct Bound {
  /// Game time is scaled, paused and clamped per frame as clips and tweens are, so that a long frame or a pause uses up
  /// no more of their bound than of their play. Real time goes on regardless, as loads and downloads do.
  enum class Clock { Game, Real };

  /// For the log: "the clip Dance01 of Girl".
  std::string what;
  float seconds = 0;
  Clock clock = Clock::Game;
  /// Counted in place of the clock when set, in seconds: the time in which what is awaited could go on, such as a
  /// clip's played time, which stands still while the clip is held. A hold is someone's choice, never a stall.
  std::function<double()> elapsed;
};

/// What the bound of something of a known length adds to it: the frame that starts it, rounding and a late start.
inline constexpr float kBoundMarginSeconds = 2;
/// The bound of a load from disk, in real time: one takes a second or two on a slow machine, and one that takes a
/// minute is stuck.
inline constexpr float kLoadBoundSeconds = 60;
/// Of what may come over the network: a request's own limit of half a minute, and then a load.
inline constexpr float kDownloadBoundSeconds = 30 + kLoadBoundSeconds;

/// What a routine waits for. Anything that converts to one can be awaited: a RoutineHandle, an Operation, a tween.
struct Wait {
  enum class Kind { Frame, FrameEnd, Seconds, Condition };

  Kind kind = Kind::Frame;
  float seconds = 0;
  /// Asked once a frame, from the next frame on.
  std::function<bool()> isOver;
  /// Of a condition; without one it waits for as long as it takes, as for a child's choice.
  std::optional<Bound> bound;
};

inline Wait NextFrame() { return {}; }
/// The end of this frame; when awaited there, the end of the next.
inline Wait EndOfFrame() { return {Wait::Kind::FrameEnd}; }
/// Engine seconds; 0 or less takes one frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }

/// Work that stops and goes on in a later frame: a coroutine that awaits Waits and other Routines. It does nothing
/// until it is run (Component::Run, RoutineHost::Run), awaited or stepped by hand.
///
/// A routine that is a member function of a Tracked object ends with that object, whoever runs it. Its parameters are
/// taken by value, since the caller's temporaries are gone after the first wait. A lambda is handed to Run uncalled, so
/// that the routine owns its captures.
class [[nodiscard]] Routine {
 public:
  class Promise;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  /// Runs up to the next wait, whether or not the last one is over. False once the routine has ended. An exception
  /// that leaves the routine leaves this call.
  bool Step();
  /// What the last step stopped at. Awaiting it lets one routine drive another.
  Wait Waiting() const;

 private:
  explicit Routine(std::coroutine_handle<Promise> handle) : handle_(handle) {}

  std::coroutine_handle<Promise> handle_;
};

class Routine::Promise {
 public:
  Promise() = default;
  template <class Self, class... Args>
    requires std::is_convertible_v<Self*, const Tracked*>
  explicit Promise(Self& self, Args&...) {
    Own(self);
  }

  Routine get_return_object() { return Routine(std::coroutine_handle<Promise>::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error_ = std::current_exception(); }

  struct Resume : std::suspend_always {
    Promise& promise;
    /// Passes on the exception of a nested routine.
    void await_resume() const { promise.Rethrow(); }
  };
  Resume await_transform(Wait wait);
  /// The parent goes on in the step in which the nested routine ends.
  Resume await_transform(Routine nested);
  /// Anything that says IsDone; an Operation's bound comes along, while other work bounds its own waits.
  template <class Awaited>
  Resume await_transform(const std::shared_ptr<Awaited>& operation) {
    Wait wait{Wait::Kind::Condition, 0, [operation] { return !operation || operation->IsDone(); }};
    if constexpr (requires { operation->bound; })
      if (operation) wait.bound = operation->bound;
    return await_transform(std::move(wait));
  }

 private:
  friend Routine;

  void Own(const Tracked& owner);
  void Rethrow();

  Wait wait_;
  std::shared_ptr<const void> keptOwner_;
  Routine nested_;
  std::exception_ptr error_;
  Life owner_;
  bool hasOwner_ = false;
};

/// Asks at once and then every frame.
Routine Until(std::function<bool()> condition);
/// Gives up past the bound; for anything that waits for something to finish.
Routine Until(std::function<bool()> condition, Bound bound);
Routine Frames(int count);
/// A clock that counts whole periods of engine time from when it is run: `onPeriod` hears 1, 2, 3... as each period
/// passes, several in the frame that brings several, until it returns false. A pause holds it. It keeps to the time
/// at any frame step, where a timed wait for each period loses the rest of every frame that it ends in.
Routine CountPeriods(double periodSeconds, std::function<bool(int64_t period)> onPeriod);
/// Ignores the time scale.
Routine RealSeconds(float seconds);
/// The routine of a lambda, keeping the lambda and its captures for as long as it runs.
Routine Owning(std::function<Routine()> lambda);

template <class T>
inline constexpr bool kDanglesInRoutine =
    std::is_rvalue_reference_v<T> || std::is_same_v<T, std::string_view> ||
    (std::is_lvalue_reference_v<T> && std::is_const_v<std::remove_reference_t<T>>);

}  // namespace nuvo

template <>
struct std::coroutine_traits<nuvo::Routine> {
  using promise_type = nuvo::Routine::Promise;
};

template <class First, class... Rest>
struct std::coroutine_traits<nuvo::Routine, First, Rest...> {
  // The first may be the object of a member function, which is a reference by nature.
  static_assert(!std::is_same_v<First, const std::string&> && !std::is_same_v<First, std::string_view> &&
                    (!nuvo::kDanglesInRoutine<Rest> && ...),
                "A routine outlives its caller's temporaries: take its parameters by value.");
  using promise_type = nuvo::Routine::Promise;
};
