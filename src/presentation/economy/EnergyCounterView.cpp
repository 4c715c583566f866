/*
 * Shows the energy amount, the nodes for the full, partial or empty state, and the time to the
 * next charge. Two paths update it: the charge and consume signals call `Refresh`, while
 * `CountDown` rewrites the timer every second from enabling until disabling.
 */
#include "presentation/economy/EnergyCounterView.h"

#include <algorithm>

#include "data/economy/EnergySystemService.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"

namespace nuvo {

NUVO_COMPONENT(EnergyCounterView, fullEnergyList, partialEnergyList, emptyEnergyList, energyCounter, timerCounter);

void EnergyCounterView::OnRegister() {
  energyChargeCompleteSignal->Listen(this, &EnergyCounterView::Refresh);
  energyConsumedCompleteSignal->Listen(this, &EnergyCounterView::Refresh);
}

void EnergyCounterView::OnEnable() {
  Log::Info("{}: Updating the display and restarting the counter", Tag());
  Run(CountDown());
}

// Writes the timer only when the energy is full; otherwise the next turn of `CountDown` does.
void EnergyCounterView::Refresh() {
  energyCounter->SetText(std::to_string(energySystemService->EnergyAmount()));
  const bool full = energySystemService->IsEnergyFull();
  if (full) timerCounter->SetText("Full");
  const auto& shown = full                                   ? fullEnergyList
                      : energySystemService->IsEnergyEmpty() ? emptyEnergyList
                                                             : partialEnergyList;
  // Decides for each node by whether it is in the shown list, not list by list. A node listed
  // under both full and partial thus stays active in either state, whatever the order of the loop.
  for (const auto* list : {&fullEnergyList, &partialEnergyList, &emptyEnergyList})
    for (const Ref<Node>& node : *list) node->SetActive(std::ranges::count(shown, node.Get(), &Ref<Node>::Get) > 0);
}

Routine EnergyCounterView::CountDown() {
  co_await Until([this] { return energySystemService.Get() != nullptr; });  // A view may join its context late.
  Refresh();
  while (energySystemService) {
    const std::string left = energySystemService->IsEnergyFull() ? "" : energySystemService->TimeLeftUntilNextCharge();
    // Asking for the time left may have filled it.
    timerCounter->SetText(energySystemService->IsEnergyFull() ? "Full" : left);
    co_await RealSeconds(1);
  }
}

}  // namespace nuvo
