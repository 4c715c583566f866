#include "app/bindings/Rows.h"

namespace nuvo {

void Rows::BindDevToolsMain(Context& main) {}

}  // namespace nuvo
