/*
 * Replaces the base Init, so none of its listeners are registered.
 */
#include "data/progress/DressCodesStateModel.h"

#include "data/database/StoredRecord.h"

namespace nuvo {

NUVO_STORED_RECORD(DressCodesStateData);

void DressCodesStateModel::Init() { Load(); }

}  // namespace nuvo
