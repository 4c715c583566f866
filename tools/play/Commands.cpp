/*
 * Runs a script of steps against one game. MatchBlocks first walks the whole script, checking each
 * command and pairing each `if` with its `end`, before a game exists. PlayScript then builds a
 * Player, which owns the game and the hand and monkey that act on it, and finds each step's member
 * function by fitting its words to the usages in kCommands or kConditions. Commands that wait run
 * frames through Until. A step fails by throwing, and PlayScript puts the step's place and text
 * before the message.
 */
#include "tools/play/Commands.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/motion/ClipPlayer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/FillCount.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "tools/play/Hand.h"
#include "tools/play/Monkey.h"
#include "tools/play/SavedRecord.h"
#include "tools/play/Sight.h"

namespace nuvo::play {

namespace {

// In the game's time, summed by Until from what RunFrame returns.
constexpr double kPatienceSeconds = 60;
/// The test camera starts on the real clock, which a loaded machine slows while the game's runs on.
constexpr auto kRealPatience = std::chrono::seconds(10);
/// Of 255, in the channel that differs most. A doll that breathes is never shaded quite alike twice.
constexpr int kColorNoise = 6, kPlainColorChange = 30;

// Being [[noreturn]], it may end functions that return a value, as it does in CommandOf and
// ConditionOf.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Numbers are saved as floats, so they count as equal when they are as floats.
bool Matches(const Json& found, const Json& expected) {
  // A saved 0.1f widens to a double that is not the script's 0.1; narrowed to float again, the two
  // agree.
  if (found.is_number_float() && expected.is_number()) return found.get<float>() == expected.get<float>();
  return nlohmann::json(found) == nlohmann::json(expected);  // In any order of keys.
}

// The point is found anew at each call, so a target that has moved is read where it now stands.
Color32 ColorAt(const std::string& target) {
  const IVec2 pixel = PointOf(target);
  return Crop(TakeScreenshot(), {pixel.x, pixel.y, 1, 1}).At(0, 0);
}

/// "pixels N shaded S tested T rooms R dolls D ...": the pixels shaded a frame as multiples of the screen, and of them
/// those that the depth test may reject, then by what shades them.
std::string PixelsReport(const FillTally& tally) {
  // At least 1, so that an empty tally divides by no zero. With 2000 screen pixels and two kinds
  // of 3000 and 1000, the kinds read 1.50 and 0.50 and shaded reads 2.00.
  const double screens = std::max(tally.screenPixels, 1.0);
  double shaded = 0, tested = 0;
  std::string kinds;
  for (int kind = 0; kind < kFillKinds; ++kind) {
    shaded += tally.pixels[kind];
    tested += tally.tested[kind];
    kinds += fmt::format(" {} {:.2f}", NameOf(FillKind(kind)), tally.pixels[kind] / screens);
  }
  return fmt::format("pixels {} shaded {:.2f} tested {:.2f}{}", tally.frames, shaded / screens, tested / screens,
                     kinds);
}

class Player {
 public:
  explicit Player(const GameOptions& options) : game(options), hand_(game), monkey_(game, hand_) {}

  /// A frame at least, so that what comes next comes after it, however long the frames.
  void Wait(const Step& step) { game.RunSeconds(step.Number(1), step.Number(1) > 0 ? 1 : 0); }
  // Operands are read by position, the command's own words included: in `until scene Home`,
  // words[2] is Home. Fits has already checked the number of words, so the index exists.
  void UntilScene(const Step& step) {
    Until([&] { return Scenes::Current() == step.words[2]; });
  }
  void UntilNode(const Step& step) {
    Until([&] { return FindNode(step.words[2]) != nullptr; });
  }
  void UntilGone(const Step& step) {
    Until([&] { return FindNode(step.words[2]) == nullptr; });
  }
  /// Where a tap would reach it a frame before as well: what slides in is taken once it is in, not on its way.
  void UntilTouchable(const Step& step) {
    std::optional<Vec2> before;
    Until([&] {
      const std::optional<Vec2> now =
          CanTouch(step.words[2]) ? std::optional(PointToTouch(step.words[2])) : std::nullopt;
      // Holds the second time running that the same point is found. The first sighting compares
      // with an empty `before` and fails; two empty results are equal, which is why `now` must
      // hold a point as well.
      return std::exchange(before, now) == now && now;
    });
  }
  void UntilText(const Step& step) {
    Until([&] { return ShowsText(step.words[2]); });
  }
  /// A clip that comes round, such as a swing: its end, and its start again, lie within a range that wraps past 1.
  void UntilClip(const Step& step) {
    const double from = step.Number(4), to = step.Number(5);
    // Checked before any waiting. Written as a negation, it turns down a NaN too.
    if (!(from >= 0 && from <= 1 && to >= 0 && to <= 1)) Fail("a clip's time is from 0 to 1");
    Until([&] {
      // Looked up at each check, since the node may come, go or be replaced as frames run. Without
      // the node, its player or the right clip, the wait goes on.
      const Ref<Node> node = FindNode(step.words[2]);
      ClipPlayer* player = node ? node->Get<ClipPlayer>().Get() : nullptr;
      if (!player || player->CurrentClip() != step.words[3]) return false;
      // A once-clip that has come to its end stands at 0 until it is played again.
      const double time = player->Find(step.words[3])->NormalizedTime();
      // From 0.9 to 0.1, the times 0.95 and 0.05 are within the range and 0.5 is not.
      return from <= to ? from <= time && time <= to : time >= from || time <= to;
    });
  }

  bool HasNode(const Step& step) { return FindNode(step.words[2]) != nullptr; }
  bool LacksNode(const Step& step) { return FindNode(step.words[2]) == nullptr; }
  // Reached when the block's condition held, so nothing is left to do. MatchBlocks knows an `end`
  // by this function's address.
  void EndBlock(const Step&) {}

  // Aims at PointToTouch, the same point that `until touchable` waits for.
  void Tap(const Step& step) { hand_.Tap(PointToTouch(step.words[1])); }
  void Press(const Step& step) { hand_.Press(PointToTouch(step.words[1])); }
  void Move(const Step& step) { hand_.Move(PointOf(step.words[1]), step.Number(2)); }
  void Release(const Step&) { hand_.Release(); }
  void Drag(const Step& step) { hand_.Drag(PointOf(step.words[1]), PointOf(step.words[2]), step.Number(3)); }
  void TwoFingerDrag(const Step& step) {
    hand_.TwoFingerDrag(PointOf(step.words[1]), PointOf(step.words[2]), step.Number(3));
  }
  void Wheel(const Step& step) { hand_.Wheel(static_cast<float>(step.Number(1))); }
  void Back(const Step&) { hand_.Back(); }
  void Type(const Step& step) { hand_.Type(step.words[1]); }
  void PlayMonkey(const Step& step) { monkey_.Play(static_cast<int>(step.Number(1))); }

  void ExpectRecord(const Step& step) {
    const Json saved = ReadSavedField(game.DataFolder(), step.words[2]);
    if (!Matches(saved, ParseJson(step.Text(3)))) Fail("it is {}", JsonText(saved));
  }

  // Compares text, the value as fmt writes it, so the spelling counts: a 5 does not match 05.
  void ExpectPreference(const Step& step) {
    const Preferences::Value* value = Service<Preferences>().Find(step.words[2]);
    if (!value) Fail("there is no such preference");
    const std::string text = std::visit([](const auto& typed) { return fmt::format("{}", typed); }, *value);
    if (text != step.words[3]) Fail("it is \"{}\"", text);
  }

  void ExpectText(const Step& step) {
    if (!ShowsText(step.words[2])) Fail("no label shows it");
  }

  // Kept under the word the script used, which the later expectation must repeat. Looking again
  // replaces the colour.
  void Look(const Step& step) { seenColors_[step.words[1]] = ColorAt(step.words[1]); }
  // A change from 7 to 29 satisfies neither this nor ExpectUnchanged, so that a doubtful
  // difference fails whichever was expected.
  void ExpectChanged(const Step& step) {
    if (ColorChange(step.words[2]) < kPlainColorChange)
      Fail("its colour differs by only {}", ColorChange(step.words[2]));
  }
  void ExpectUnchanged(const Step& step) {
    if (ColorChange(step.words[2]) > kColorNoise) Fail("its colour differs by {}", ColorChange(step.words[2]));
  }

  void Allow(const Step& step) { game.Allow(step.words[1]); }
  void Shot(const Step& step) { WriteFileAtomically(step.words[1], EncodePng(TakeScreenshot())); }
  void Tree(const Step&) { fmt::print("{}", DescribeTree()); }
  void Frames(const Step&) {
    fmt::print("{}\n", game.frameTimes.TakeReport());
    if (!game.Options().countPixels) return;
    // The `frames` that finds counting off only starts it and prints no pixels; a later one prints
    // the tally.
    fill::IsCounting() ? fmt::print("{}\n", PixelsReport(fill::Take())) : fill::Start();
  }
  void Restart(const Step&) { hand_.RestartGame(); }

  // Declared before hand_ and monkey_, which are built from it: members are constructed in this
  // order and destroyed in reverse.
  Game game;

 private:
  // Tests the condition before running a frame, so one that already holds costs no time.
  void Until(const std::function<bool()>& condition) {
    const auto start = std::chrono::steady_clock::now();
    for (double waited = 0; !condition(); waited += game.RunFrame()) {
      if (game.HasQuit()) Fail("the game has quit");
      // Both patiences must run out. If 60 game seconds pass in 2 real ones, the wait still goes
      // on until 10 real seconds have gone by.
      if (game.Reaches(waited, kPatienceSeconds) && std::chrono::steady_clock::now() - start >= kRealPatience)
        Fail("not after {} seconds; the scene is {}", kPatienceSeconds, Scenes::Current());
    }
  }

  int ColorChange(const std::string& target) {
    const auto seen = seenColors_.find(target);
    if (seen == seenColors_.end()) Fail("the script has not looked there");
    const Color32 before = seen->second, now = ColorAt(target);
    // The largest difference of the three channels, alpha left out: from (100, 120, 90) to (104,
    // 110, 91) it is 10.
    return std::max({std::abs(now.r - before.r), std::abs(now.g - before.g), std::abs(now.b - before.b)});
  }

  std::map<std::string, Color32> seenColors_;
  Hand hand_;
  Monkey monkey_;
};

struct Command {
  std::string_view usage;  ///< Words in capitals stand for any one word; JSON for all that follow.
  void (Player::*run)(const Step&);
};

// A new command needs its usage and its Player function here. Words to be matched literally must
// begin with a small letter, as Fits tells them from operands by that.
constexpr Command kCommands[] = {
    {"wait S", &Player::Wait},
    {"until scene NAME", &Player::UntilScene},
    {"until node T", &Player::UntilNode},
    {"until gone T", &Player::UntilGone},
    {"until touchable T", &Player::UntilTouchable},
    {"until text X", &Player::UntilText},
    {"until clip T NAME FROM TO", &Player::UntilClip},
    {"tap T", &Player::Tap},
    {"press T", &Player::Press},
    {"move T S", &Player::Move},
    {"release", &Player::Release},
    {"drag T T S", &Player::Drag},
    {"twofinger T T S", &Player::TwoFingerDrag},
    {"wheel N", &Player::Wheel},
    {"back", &Player::Back},
    {"type X", &Player::Type},
    {"expect record FIELD JSON", &Player::ExpectRecord},
    {"expect pref KEY VALUE", &Player::ExpectPreference},
    {"expect text X", &Player::ExpectText},
    {"look T", &Player::Look},
    {"expect changed T", &Player::ExpectChanged},
    {"expect unchanged T", &Player::ExpectUnchanged},
    {"allow TEXT", &Player::Allow},
    {"shot FILE", &Player::Shot},
    {"tree", &Player::Tree},
    {"monkey N", &Player::PlayMonkey},
    {"restart", &Player::Restart},
    {"frames", &Player::Frames},
    {"end", &Player::EndBlock},
};

/// An `if` runs the steps up to its `end` only when its condition holds, at once and without waiting.
struct Condition {
  std::string_view usage;
  bool (Player::*holds)(const Step&);
};

constexpr Condition kConditions[] = {
    {"if node T", &Player::HasNode},
    {"if gone T", &Player::LacksNode},
};

// `move T S` takes `move door 0.5`; `move door` runs out of words in the loop, and a fourth word
// fails the count at the end.
bool Fits(const Step& step, std::string_view usage) {
  std::size_t index = 0;
  for (const auto part : std::views::split(usage, ' ')) {
    const std::string_view expected(part.begin(), part.end());
    // Comes before the test for JSON, which therefore needs at least one word.
    if (index == step.words.size()) return false;
    if (expected == "JSON") return true;
    if (std::islower(expected.front()) && step.words[index] != expected) return false;
    ++index;
  }
  return index == step.words.size();
}

const Command& CommandOf(const Step& step) {
  std::vector<std::string_view> similar;
  for (const Command& command : kCommands) {
    if (Fits(step, command.usage)) return command;
    // The first word is right but the rest does not fit, so the message can list the usages that
    // begin with it: `drag a b` is answered with `drag T T S`.
    if (command.usage.substr(0, command.usage.find(' ')) == step.words[0]) similar.push_back(command.usage);
  }
  if (similar.empty()) Fail("{}: {}: there is no such command", step.place, step.Text());
  Fail("{}: {}: expected {}", step.place, step.Text(), fmt::join(similar, ", or "));
}

const Condition& ConditionOf(const Step& step) {
  for (const Condition& condition : kConditions)
    if (Fits(step, condition.usage)) return condition;
  Fail("{}: {}: expected if node T, or if gone T", step.place, step.Text());
}

// Must be asked before CommandOf, whose table has no `if`. The step must have at least one word.
bool IsCondition(const Step& step) { return step.words[0] == "if"; }

/// The index of each `if`'s own `end`.
std::map<std::size_t, std::size_t> MatchBlocks(const std::vector<Step>& steps) {
  std::map<std::size_t, std::size_t> ends;
  std::vector<std::size_t> open;
  for (std::size_t at = 0; at < steps.size(); ++at) {
    if (IsCondition(steps[at])) {
      // Called only for its throw when the `if` is malformed; CommandOf below checks the other
      // steps likewise.
      ConditionOf(steps[at]);
      open.push_back(at);
    } else if (CommandOf(steps[at]).run == &Player::EndBlock) {
      if (open.empty()) Fail("{}: end: no if is open", steps[at].place);
      // An `end` closes the innermost open `if`: with ifs at 0 and 2 and ends at 4 and 6, the
      // pairs are 2 to 4 and 0 to 6.
      ends[open.back()] = at;
      open.pop_back();
    }
  }
  if (!open.empty()) Fail("{}: {}: the if has no end", steps[open.back()].place, steps[open.back()].Text());
  return ends;
}

}  // namespace

void PlayScript(const std::vector<Step>& steps, const GameOptions& options) {
  // Stays ahead of the Player, whose constructor makes the game.
  const std::map<std::size_t, std::size_t> blockEnds = MatchBlocks(steps);
  Player player(options);
  for (std::size_t at = 0; at < steps.size(); ++at) {
    const Step& step = steps[at];
    try {
      if (IsCondition(step)) {
        // Lands on the `end` itself, and the loop's increment then steps past it. Nested blocks
        // are skipped whole.
        if (!std::invoke(ConditionOf(step).holds, player, step)) at = blockEnds.at(at);
        continue;
      }
      std::invoke(CommandOf(step).run, player, step);
      // Asked after each command, so that a logged error is reported with the step during which it
      // came up.
      player.game.ThrowIfErrorLogged();
    } catch (const std::exception& error) {
      Fail("{}: {}: {}", step.place, step.Text(), error.what());
    }
  }
  // Reached only when no step has failed; an exception leaves by way of the Player's destructor
  // instead.
  player.game.Quit();
}

}  // namespace nuvo::play
