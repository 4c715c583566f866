#include "app/bindings/Rows.h"

namespace nuvo {

void Rows::BindBeauty(Context& game) {}

}  // namespace nuvo
