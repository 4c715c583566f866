#pragma once

#include <vector>

#include "presentation/views/GameView.h"

namespace nuvo {

class EnergySystemService;
class Label;
struct EnergyChargeCompleteSignal;
struct EnergyConsumedCompleteSignal;

/// Shows the energy and the time until the next unit. While it is shown, its queries are what recharges the energy.
class EnergyCounterView : public MainView {
 public:
  /// The nodes to show in each state.
  std::vector<Ref<Node>> fullEnergyList, partialEnergyList, emptyEnergyList;
  Ref<Label> energyCounter, timerCounter;

  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  void OnRegister() override;
  void Refresh();
  Routine CountDown();

  Inject<EnergySystemService> energySystemService{this};
  Inject<EnergyChargeCompleteSignal> energyChargeCompleteSignal{this};
  Inject<EnergyConsumedCompleteSignal> energyConsumedCompleteSignal{this};
};

}  // namespace nuvo
