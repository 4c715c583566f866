#include "app/bindings/Rows.h"

namespace nuvo {

void Rows::BindPublishingMain(Context& main) {}

void Rows::BindPublishing(Context& game) {}

}  // namespace nuvo
