#include "app/bindings/Rows.h"

namespace nuvo {

void Rows::BindStage(Context& game) {}

}  // namespace nuvo
