/*
 * Builds test cases and runs them behind their preconditions. The AddTest overloads lead to the
 * one that takes a finished case. Run either reports the first unmet condition or hands the
 * callback to the test, which may answer later.
 */
#include "devtools/qa/TestSuite.h"

#include "engine/flow/Context.h"

namespace nuvo {

TestCaseResult TestCaseResult::CreateFromCondition(bool success, std::string successDetails,
                                                   std::string failureDetails) {
  return success ? Create(TestCaseResultCode::Success, std::move(successDetails))
                 : Create(TestCaseResultCode::Failure, std::move(failureDetails));
}

void TestCase::Run(const TestCallback& report) const {
  for (const TestPrecondition& condition : preconditions)
    if (!condition.preCondition()) return report({TestCaseResultCode::CannotArrange, condition.notMetDetails});
  Test(report);
}

void TestSuite::AddTest(TestAction action, std::string description, std::string details,
                        std::vector<TestPrecondition> preconditions) {
  const auto testCase = injector->GetNew<TestCase>();
  *testCase = {std::move(action), std::move(description), std::move(details), std::move(preconditions)};
  AddTest(testCase);
}

void TestSuite::AddTest(TestAction action, std::string description, std::string details, bool isPreconditionMet,
                        std::string preconditionDescription) {
  // The flag is copied into the predicate, so a test added as not ready reports CannotArrange at
  // every run, even if that changes later.
  AddTest(std::move(action), std::move(description), std::move(details),
          {TestPrecondition::Create([=] { return isPreconditionMet; }, std::move(preconditionDescription))});
}

std::function<void(const std::string&)> TestSuite::ReportFailure(const TestCallback& report) {
  // The callback is copied, since a rejection may arrive after the caller's reference has gone.
  return [report](const std::string& reason) { report({TestCaseResultCode::Failure, reason}); };
}

}  // namespace nuvo
