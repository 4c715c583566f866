/*
 * Holds the player's sound, music, vibration and language choices, plus an open list of further
 * properties. Getters read the record in memory, and setters change it and then save.
 */
#pragma once

#include <optional>
#include <string>

#include "data/elements/GenericPropertyData.h"
#include "data/models/StateModel.h"

namespace nuvo {

struct SettingsStateData {
  bool sound = true;
  bool music = true;
  bool vibration = true;
  // Unset is kept apart from an empty text here, but Language() answers an empty text for both.
  std::optional<std::string> language;
  GenericProperties properties;

  static const char* GetStateName() { return "settingsState"; }
  std::string ToLogString() const;
};
NUVO_RECORD(SettingsStateData, sound, music, vibration, language, properties);

/// The player's settings. Every change is saved, and answers whether it was.
class SettingsStateModel : public StateModel<SettingsStateData> {
 public:
  // Eligibility is stored under this key, so changing it would leave values that are already saved
  // unread.
  static constexpr const char* kEligibleProperty = "eligibleForPromotion";

  bool SoundOn() const { return data_.sound; }
  bool MusicOn() const { return data_.music; }
  bool VibrationOn() const { return data_.vibration; }
  bool ToggleSound() { return Toggle(data_.sound); }
  bool ToggleMusic() { return Toggle(data_.music); }
  bool ToogleVibration() { return Toggle(data_.vibration); }

  /// Empty until it is set.
  std::string Language() const { return data_.language.value_or(""); }
  bool SetLanguage(std::string language);

  bool EligibleForPromotion();
  bool SetPromotionEligibility(bool eligible);

 private:
  bool Toggle(bool& setting);
};

}  // namespace nuvo
