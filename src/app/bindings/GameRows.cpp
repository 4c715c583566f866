#include "app/bindings/Rows.h"

namespace nuvo {

void Rows::BindGame(Context& game) {}

}  // namespace nuvo
