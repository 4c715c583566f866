/*
 * Writes team records as JSON text and looks up their properties, which also hold the medal counts
 * as text.
 */
#include "online/teams/TeamRecords.h"

#include "data/database/StoredRecord.h"
#include "util/ValueText.h"

namespace nuvo {

NUVO_STORED_RECORD(TeamStateData);

std::string TeamInfo::ToString() const { return ToJsonText(*this); }
std::string TeamData::ToString() const { return ToJsonText(*this); }
std::string RankChange::ToString() const { return ToJsonText(*this); }

GenericPropertyData TeamData::GetProperty(std::string_view propertyId) const {
  for (const GenericPropertyData& property : properties)
    if (property.id == propertyId) return property;
  return {};
}

// A property "gold" with the value "3" gives 3; a missing property, an absent value or text that
// is no number gives 0.
int TeamData::GetMedals(TeamMedalType medalType) const {
  return ParseInt(GetProperty(EnumName(medalType)).value.value_or("")).value_or(0);
}

}  // namespace nuvo
