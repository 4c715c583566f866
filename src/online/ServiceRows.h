#pragma once

namespace nuvo {

class Context;

/// The main context's rows for everything online, apart from the outside providers that the binding list chooses.
void BindOnlineServiceRows(Context& main);

}  // namespace nuvo
