#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/Inject.h"

namespace nuvo {

class EngineLogger;

enum class TestCaseResultCode { Success, Failure, CannotArrange, Inconclusive };

struct TestCaseResult {
  TestCaseResultCode Result = TestCaseResultCode::Success;
  /// When empty, the row keeps its text.
  std::string Details;

  static TestCaseResult Create(TestCaseResultCode code, std::string details = {}) { return {code, std::move(details)}; }
  static TestCaseResult CreateFromCondition(bool success, std::string successDetails, std::string failureDetails);
};

using TestCallback = std::function<void(const TestCaseResult&)>;
/// Starts a test, and calls back once when the outcome is known, or never.
using TestAction = std::function<void(const TestCallback& report)>;

struct TestPrecondition {
  std::function<bool()> preCondition;
  std::string notMetDetails;

  static TestPrecondition Create(std::function<bool()> predicate, std::string text) {
    return {std::move(predicate), std::move(text)};
  }
};

struct TestCase {
  TestAction Test;
  /// The row's label, and its text until a result replaces that.
  std::string Description, Details;
  std::vector<TestPrecondition> preconditions;

  /// Reports CannotArrange for the first precondition that does not hold; otherwise starts the test.
  void Run(const TestCallback& report) const;
};

/// Checks of the live services that a tester runs by hand, from the developer panel. A suite adds its tests in
/// OnInjected.
class TestSuite : public Injectable {
 public:
  std::vector<std::shared_ptr<TestCase>> tests;

  void AddTest(TestAction action, std::string description, std::string details = {},
               std::vector<TestPrecondition> preconditions = {});
  /// With one precondition that stays as it is now.
  void AddTest(TestAction action, std::string description, std::string details, bool isPreconditionMet,
               std::string preconditionDescription);
  void AddTest(std::shared_ptr<TestCase> testCase) { tests.push_back(std::move(testCase)); }

 protected:
  /// A handler for a promise's rejection, which reports its reason as a failure.
  static std::function<void(const std::string& reason)> ReportFailure(const TestCallback& report);

  Inject<Context> injector{this};
  Inject<EngineLogger> logger{this};
};

}  // namespace nuvo
