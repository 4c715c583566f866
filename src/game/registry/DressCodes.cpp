/*
 * Keeps the fixed table of dress codes and handles the request for a new one, which GameData draws
 * from that table.
 */
#include "game/registry/DressCodes.h"

#include "engine/core/Random.h"
#include "game/registry/GameData.h"

namespace nuvo {

const std::vector<DressCode>& DressCode::All() {
  // Built on the first call and kept until the program ends, so references to its rows and accents
  // stay valid.
  static const std::vector<DressCode> kCodes{
      {"BlackTie", {"Elegant", "Floral", "Romantic", "Lace"}},
      {"Cocktail", {"Floral", "Vintage", "Lace", "Metallic"}},
      {"RedCarpet", {"Elegant", "Floral", "Romantic", "Lace"}},
      {"AttheOffice", {"Elegant", "Vintage", "PolkaDots"}},
      {"Streetwear",
       {"Floral", "Vintage", "Nautical", "Boho", "Sporty", "Beachy", "Lace", "Leopard", "Denim", "PolkaDots", "Prints",
        "Neutral"}},
      {"Punk", {"Leather", "Metallic", "Neutral"}},
      {"Elegant", {"AttheOffice", "Floral", "Romantic", "Vintage"}},
      {"Floral", {"Streetwear", "Elegant", "Romantic", "Vintage", "Beachy"}},
      {"Romantic", {"Elegant", "Floral"}},
      {"Vintage",
       {"AttheOffice", "Streetwear", "Elegant", "Floral", "Nautical", "Boho", "Lace", "PolkaDots", "Prints"}},
  };
  return kCodes;
}

// Each row of the table lists at least two accents, so there is always one to pick.
const std::string& DressCode::randromDeputyProperty() const { return Random::Pick(deputyProperties); }

void RequestDressCodesCommand::Execute() {
  // Has to come before the dispatch, or listeners would read the previous dress code.
  gameData->RandromPropertys();
  dressCodesChangeSignal->Dispatch();
}

}  // namespace nuvo
