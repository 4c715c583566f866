/*
 * Declares two suites, each of which adds its rows in OnInjected and calls its injected service
 * when a row is tapped.
 */
#pragma once

#include "devtools/qa/TestSuite.h"

namespace nuvo {

class EnergySystemService;
class IStoreManager;

class EnergyTestSuite : public TestSuite {
 private:
  void OnInjected() override;

  Inject<EnergySystemService> energySystemService{this};
};

class StoreTestSuite : public TestSuite {
 private:
  void OnInjected() override;

  Inject<IStoreManager> storeManager{this};
};

}  // namespace nuvo
