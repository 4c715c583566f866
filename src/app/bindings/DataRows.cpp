#include "app/bindings/Rows.h"
#include "data/settings/GameStateModel.h"

namespace nuvo {

void Rows::BindDataMain(Context& main) {
  main.Bind<GameStateModel>().Singleton().Shared();
}

}  // namespace nuvo
