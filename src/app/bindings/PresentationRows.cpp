#include "app/bindings/Rows.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

void Rows::BindPresentationMain(Context& main) {
  main.Bind<SoundManager>().Singleton().Shared();
  main.Bind<SoundManagerReadySignal>().Singleton().Shared();
}

void Rows::BindPresentation(Context& game) {}

}  // namespace nuvo
