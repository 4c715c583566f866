/*
 * Runs one match at a time in data_, where the local player's record takes the score, counters, xp
 * and earnings. StartMatchInLevelWithSeed replaces that data and seeds the generator, the setters
 * then change the record through Player(), and EndMatch closes it, reports it, keeps the level's
 * best result and saves. Progress and level results are passed on only at the end, while earned
 * currency goes to its model at once.
 */
#include "online/matches/MatchStateModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/economy/CurrencyStateModel.h"
#include "data/progress/LevelStateModel.h"
#include "data/progress/ProgressStateModel.h"
#include "data/sync/ISyncService.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "online/reports/IVantaAnalyticsProvider.h"
#include "util/ValueText.h"

namespace nuvo {

// The reference points into the player vector, so do not hold it over a match start or anything
// else that adds players. A record added here has the default status Lost, which is why EndMatch
// refuses when no match was started.
PlayerMatchData& MatchStateModel::Player() {
  std::vector<PlayerMatchData>& players = data_.playersMatchData;
  const auto local = std::ranges::find(players, PlayerType::Local, &PlayerMatchData::playerType);
  return local == players.end() ? players.emplace_back() : *local;
}

void MatchStateModel::StartMatchInLevelWithSeed(int seed, const std::string& levelConfigId) {
  if (seed == kAnySeed) seed = Random::Range(0, std::numeric_limits<int>::max());
  // A match still playing is only logged: its data is replaced all the same, and its results are
  // not reported.
  if (GetMatchStatus() == MatchStatus::Playing)
    Log::Error(
        "MatchStateModel: Starting a match when the current match status is Playing, StartMatch was called multiple "
        "times without calling EndMatch");

  data_.playersMatchData = {{.playerProfile = socialStateModel->GetState(),
                             .itemsInUse = inventoryStateModel->GetItemsInUse(),
                             .matchStatus = MatchStatus::Playing}};
  data_.levelMatchData = LevelMatchData{.seed = seed};
  if (levelConfigId != kNoLevel) data_.levelMatchData->levelConfigId = levelConfigId;
  // Seeding comes before the signal, so listeners that draw numbers already use this match's
  // sequence.
  random_.seed(seed);
  matchStartSignal->Dispatch(data_);
}

void MatchStateModel::EndMatch(MatchStatus matchStatus) {
  if (GetMatchStatus() != MatchStatus::Playing && GetMatchStatus() != MatchStatus::Pause)
    return Log::Error("Tried to end a match when status isnt Playing or Paused, make sure a match has been started.");
  Player().matchStatus = matchStatus;

  // Copies, because a listener of the progress signals may start the next match.
  const PlayerMatchData player = Player();
  const std::optional<std::string> level = GetLevel();
  // Analytics goes first, since its first-time and first-win flags compare with the stored score
  // and highest level, which the next two steps can change.
  ReportToAnalytics(player);
  ReportToProgress(player);
  if (level) KeepBestResult(player, *level);
  matchEndSignal->Dispatch();
  if (SyncDataOnMatchEnd) syncService->SyncData();
  Save();
}

void MatchStateModel::ReportToAnalytics(const PlayerMatchData& player) {
  const std::string level = GetLevel().value_or("");
  const bool won = player.matchStatus == MatchStatus::Won;
  const bool firstTime = levelStateModel->GetLevel(level).score == 0;
  // With a highest level of 4, a win in level 5 is a first win and another win in level 4 is not.
  // A level id that is not a number counts as 0.
  const bool firstWin = won && progressStateModel->GetMaxLevel() < ParseInt(level).value_or(0);
  analytics->LevelReport(level, won, firstTime, firstWin, player.score);
}

void MatchStateModel::ReportToProgress(const PlayerMatchData& player) {
  const auto level = ParseInt(GetLevel().value_or(""));
  if (level && player.matchStatus == MatchStatus::Won) progressStateModel->ReportLevel(*level);
  progressStateModel->ReportScore(player.score, true);
  progressStateModel->IncreaseXp(player.xpGained);
  for (const GameElementData& counter : player.progress) progressStateModel->IncreaseProgress(counter);
}

void MatchStateModel::KeepBestResult(const PlayerMatchData& player, const std::string& level) {
  // Pairs compare the leading counter first and the score second: 3 with 500 beats a stored 3 with
  // 400, but 2 with 900 does not. Without a leading counter both first values stay 0 and the score
  // decides. A tie replaces the stored result.
  std::pair match(0, player.score), best(0, levelStateModel->GetLevel(level).score);
  if (leadingProgressType_) {
    match.first = GetProgress(*leadingProgressType_).value;
    best.first = levelStateModel->GetLevelProgress(level, *leadingProgressType_).value;
  }
  if (match < best) return;
  levelStateModel->SetLevel({.id = level,
                             .score = player.score,
                             .xpGained = player.xpGained,
                             .status = player.matchStatus,
                             .itemsInUse = player.itemsInUse,
                             .progress = player.progress,
                             .currenciesEarned = player.currenciesEarned,
                             .properties = player.properties});
}

std::optional<PlayerMatchData> MatchStateModel::GetPlayer(std::string_view profileId) const {
  for (const PlayerMatchData& player : data_.playersMatchData)
    if (player.playerProfile.playerId == profileId) return player;
  return std::nullopt;
}

bool MatchStateModel::SetPlayer(const PlayerMatchData& player) {
  // Compares addresses, not contents, and writes nothing: changes made through Player()'s
  // reference are already in place.
  return std::ranges::any_of(data_.playersMatchData, [&](const PlayerMatchData& stored) { return &stored == &player; });
}

int MatchStateModel::GetScore(std::string_view profileId) {
  if (profileId.empty()) return Player().score;
  if (const auto player = GetPlayer(profileId)) return player->score;
  Log::Warning("MatchStateModel: The match has no player {}", profileId);
  return 0;
}

bool MatchStateModel::SetScore(int score) {
  // Dispatched before the store, so a listener that runs at once still reads the old score. An
  // unchanged score sends nothing.
  if (score != GetScore()) matchScoreUpdateSignal->Dispatch(GetScore());
  Player().score = score;
  return true;
}

GameElementData MatchStateModel::GetProgress(const ValueName& key) {
  const int index = GameElementListExtensions::GetIndex(Player().progress, key.text);
  // A missing counter is answered with 0 but not added.
  return index < 0 ? GameElementData::CreateState(key.text, 0) : Player().progress[index];
}

bool MatchStateModel::SetProgress(const ValueName& key, int value, bool setOnlyIfHigher) {
  GameElements& counters = Player().progress;
  const int index = GameElementListExtensions::GetIndex(counters, key.text);
  // With 5 stored, 3 is refused and 5 is accepted. A counter that is not there yet takes any
  // value.
  if (index >= 0 && setOnlyIfHigher && value < counters[index].value) return false;
  (index < 0 ? counters.emplace_back() : counters[index]) = GameElementData::CreateState(key.text, value);
  return true;
}

bool MatchStateModel::IncreaseProgress(const ValueName& key, int value) {
  return SetProgress(key, SaturatedSum(GetProgress(key).value, value), false);
}

bool MatchStateModel::IncreaseXp(int deltaXp) {
  Player().xpGained = SaturatedSum(Player().xpGained, deltaXp);
  return true;
}

bool MatchStateModel::IncreaseCurrencyEarned(const ValueName& key, int value) {
  const GameElementData amount = GameElementData::CreateCurrency(key, value);
  GameElementListExtensions::Increase(Player().currenciesEarned, amount);
  return currencyStateModel->IncreaseCurrency(amount);
}

// By hand, because the standard's distributions differ between libraries and peers must draw alike.
double MatchStateModel::GetRandValue() { return random_() / (double(std::mt19937::max()) + 1); }

int MatchStateModel::GetRandValue(int min, int max) {
  // For 1 and 4, a draw of 0.5 gives floor(1.5) + 1 = 2, and one just below 1 gives 3. Widening to
  // double keeps max - min from overflowing int. Each call uses up one draw, so peers must make
  // the same calls in the same order.
  return int(std::floor(GetRandValue() * (double(max) - min)) + min);
}

}  // namespace nuvo
