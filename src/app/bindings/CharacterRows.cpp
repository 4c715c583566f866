#include "app/bindings/Rows.h"

namespace nuvo {

void Rows::BindCharacters(Context& game) {}

}  // namespace nuvo
