/*
 * Gives the main context its rows for the test tools.
 */
#include "app/bindings/Rows.h"
#include "devtools/qa/TestSuite.h"

namespace nuvo {

void Rows::BindDevToolsMain(Context& main) {
  main.Bind<TestSuite>().Shared();
  main.Bind<TestCase>().Shared();
}

}  // namespace nuvo
