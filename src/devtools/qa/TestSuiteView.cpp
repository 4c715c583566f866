/*
 * Fills a modal page with a row per test and shows each outcome in its row. The rows are built
 * when the page has opened, so the suite has to be set before then. A tap runs the case, and its
 * callback colours the marker and replaces the text if there are details.
 */
#include "devtools/qa/TestSuiteView.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace nuvo {
namespace {

Color MarkerColor(TestCaseResultCode code) {
  switch (code) {
    case TestCaseResultCode::Success:
      return {0, 1, 0};
    case TestCaseResultCode::Failure:
      return {1, 0, 0};
    case TestCaseResultCode::CannotArrange:
      return {1, 0, 1};
    case TestCaseResultCode::Inconclusive:
      break;
  }
  return {1, 0.92156863f, 0.015686275f};
}

}  // namespace

NUVO_COMPONENT(TestCaseView, ActButton, resultImage, details);
NUVO_COMPONENT(TestSuiteView, layout, closeButton);

void TestSuiteView::LoadTestCaseViews() {
  closeButton->clicked.Listen(this, &TestSuiteView::CloseModalView);
  if (!suite_) return Log::Warning("{}: there is no suite to show", Tag());
  for (const std::shared_ptr<TestCase>& test : suite_->tests) {
    const Ref<Node> node = Instantiate("Debug/TestSuites/DebugTest", layout);
    // A row that cannot be instantiated ends the build and leaves the rows made so far.
    if (!node) return;
    const Ref<TestCaseView> row = node->Get<TestCaseView>();
    // The handler shares ownership of the test, so the case lives as long as the handler does.
    row->ActButton->clicked.Listen(this, [test, row] { OnTestClicked(*test, row); });
    row->ActButton->GetNode().GetInChildren<Label>()->SetText(test->Description);
    row->details->SetText(test->Details);
  }
}

void TestSuiteView::OnModalOpenComplete() {
  BaseModalView::OnModalOpenComplete();
  LoadTestCaseViews();
}

void TestSuiteView::OnTestClicked(const TestCase& test, Ref<TestCaseView> row) {
  test.Run([row](const TestCaseResult& result) {
    // A result can come long after the tap; if the row is gone by then, the result is dropped.
    if (row) HandleTestResult(result, *row);
  });
}

void TestSuiteView::HandleTestResult(const TestCaseResult& result, TestCaseView& row) {
  row.resultImage->SetColor(MarkerColor(result.Result));
  if (!result.Details.empty()) row.details->SetText(result.Details);
}

}  // namespace nuvo
