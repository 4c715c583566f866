#include "app/bindings/Rows.h"

namespace nuvo {

void Rows::BindOnlineMain(Context& main) {}

}  // namespace nuvo
