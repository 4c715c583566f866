#pragma once

#include "data/models/StateModel.h"

namespace nuvo {

/// The row is reserved: dress codes are drawn anew in every run.
struct DressCodesStateData {
  static const char* GetStateName() { return "DressCodesState"; }
};
NUVO_RECORD(DressCodesStateData);

class DressCodesStateModel : public StateModel<DressCodesStateData> {
 public:
  /// Loads, and does not follow the synchronisation.
  void Init() override;
};

}  // namespace nuvo
