#pragma once

#include <memory>

#include "devtools/qa/TestSuite.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/modals/ModalViews.h"

namespace nuvo {

class Button;
class Image;
class Label;

/// One row of a suite's page.
class TestCaseView : public MainView {
 public:
  /// The label below it shows the test's description.
  Ref<Button> ActButton;
  Ref<Image> resultImage;
  Ref<Label> details;
};

/// The page of one suite. Closing hides it, with its results.
class TestSuiteView : public BaseModalView, public IModalDataReceiver<std::shared_ptr<TestSuite>> {
 public:
  /// The parent of the rows.
  Ref<Node> layout;
  Ref<Button> closeButton;

  void SetData(const std::shared_ptr<TestSuite>& suite) override { suite_ = suite; }
  /// Comes by itself when the page opens as a modal.
  void LoadTestCaseViews();

 private:
  void OnModalOpenComplete() override;
  static void OnTestClicked(const TestCase& test, Ref<TestCaseView> row);
  static void HandleTestResult(const TestCaseResult& result, TestCaseView& row);

  std::shared_ptr<TestSuite> suite_;
};

}  // namespace nuvo
