#include "app/bindings/Rows.h"
#include "online/ServiceRows.h"

namespace nuvo {

void Rows::BindOnlineMain(Context& main) { BindOnlineServiceRows(main); }

}  // namespace nuvo
