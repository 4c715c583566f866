/*
 * Puts the opened database and then the data models into the main context.
 */
#include <stdexcept>

#include "app/bindings/Rows.h"
#include "data/ModelRows.h"
#include "data/database/GameDbInitializer.h"
#include "data/database/IGameDB.h"
#include "kernel/application/GameApplication.h"

namespace nuvo {

void Rows::BindDataMain(Context& main) {
  const auto database = GameApplication::Instance()->GetModuleContainer().Get<GameDbInitializer>();
  // Throwing here also stops BindMain, so no model row or later topic is bound without a database.
  if (!database) throw std::runtime_error("the game's database could not be opened; is the game fully installed?");
  main.Bind<IGameDB>().ToValue(database->GameDB()).Shared();
  BindModelRows(main);
}

}  // namespace nuvo
