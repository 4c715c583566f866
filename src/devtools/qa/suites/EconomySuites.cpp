/*
 * Registers energy and store checks whose services answer at once, so each test reports before it
 * returns. The boolean from an energy call becomes a pass or a failure.
 */
#include "devtools/qa/suites/EconomySuites.h"

#include "data/economy/EnergySystemService.h"
#include "data/economy/IStoreManager.h"
#include "util/LogText.h"

namespace nuvo {
namespace {

TestCaseResult Outcome(bool done) { return TestCaseResult::CreateFromCondition(done, "Success!", "Failed"); }

}  // namespace

void EnergyTestSuite::OnInjected() {
  AddTest([this](const TestCallback& report) { report(Outcome(energySystemService->ConsumeEnergy(1))); },
          "Consume Energy");
  AddTest([this](const TestCallback& report) { report(Outcome(energySystemService->ChargeEnergy(1, false))); },
          "Charge Energy");
}

void StoreTestSuite::OnInjected() {
  const auto anyItemAvailableToBuy = [this](const TestCallback& report) {
    // Either answer can be right, depending on the store's state, so it is shown as text and left
    // to the tester.
    report({TestCaseResultCode::Inconclusive, LogText(storeManager->AnyItemAvailableToBuy(CurrencyType::AutoDetect))});
  };
  AddTest(anyItemAvailableToBuy, "Any Item Available To Buy", "Returns True/False");
}

}  // namespace nuvo
