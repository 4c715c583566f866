#pragma once

namespace nuvo {

class Context;

/// The main context's rows for this layer's models, services and signals. The caller adds IGameDB, and for whatever
/// reads the clock ISyncService, IReachability and IEventSchedule.
void BindModelRows(Context& main);

}  // namespace nuvo
