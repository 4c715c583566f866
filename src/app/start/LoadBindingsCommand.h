#pragma once

#include "engine/flow/Command.h"

namespace nuvo {

class VANTAConfigModel;

/// The first start command: binds the outside services as the database's binding list says, and the rest of them to
/// their null providers. A row of the list that cannot be bound is logged and skipped.
class LoadBindingsCommand : public Command {
 public:
  void Execute() override;

 private:
  Inject<Context> context{this};
  Inject<VANTAConfigModel> vantaConfigModel{this};
};

}  // namespace nuvo
