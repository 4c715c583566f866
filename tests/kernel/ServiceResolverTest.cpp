/*
 * Checks how a service request picks among providers, then factories, then gives up. One fake
 * service implements two unrelated interfaces and counts its initializations, which shows who was
 * tried and whether anything was set up twice. Requests with a handler are answered over several
 * frames, so a helper runs the engine until the answer arrives.
 */
#include "kernel/log/CoreLogger.h"
#include "kernel/services/ServiceResolver.h"
#include "kernel/tasks/TaskFactory.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

struct IClock {
  virtual ~IClock() = default;
};
struct IAlarm {
  virtual ~IAlarm() = default;
};

struct AlarmClock : NullService, IClock, IAlarm {
  bool works = true;
  int initialized = 0;

  TaskPtr GetInitializer(IServiceResolver& resolver) override {
    return resolver.GetTaskFactory().FromEnumerableAction([this]() -> Routine {
      ++initialized;
      co_await Frames(2);
      if (!works) throw std::runtime_error("broken");
    });
  }
};

class ServiceResolverTest : public EngineTest {
 protected:
  ServiceResolverTest() { resolver.AddServices({ServiceType::Of<IClock>(), ServiceType::Of<IAlarm>()}); }

  template <class T>
  std::pair<TaskEnding, T*> ResolveOverFrames() {
    std::optional<std::pair<TaskEnding, T*>> answer;
    resolver.Get<T>([&](TaskEnding ending, Ref<T> service) { answer = {ending, service}; });
    RunUntil([&] { return answer.has_value(); }, 1);
    // Throws if no answer came within the second, which fails the test.
    return answer.value();
  }

  ServiceResolver resolver{*Node::Create("Tasks")->Add<TaskFactory>(), LoggerModules::Default};
};

TEST_F(ServiceResolverTest, TheFirstWorkingProviderByPriorityServesAllItsInterfaces) {
  AlarmClock spare, broken, good;
  broken.works = false;
  resolver.AddProvider(spare, 5);
  // The repeated good is refused, so two are counted. Both go ahead of spare, which was added
  // first but has priority 5.
  EXPECT_EQ(resolver.AddProviders({broken, good, good}), 2);

  EXPECT_EQ(ResolveOverFrames<IClock>(), std::pair(TaskEnding::Done, static_cast<IClock*>(&good)));
  // The request for the other interface finds the provider already initialized, so its count stays
  // at 1.
  EXPECT_EQ(resolver.Get<IAlarm>().Get(), &good);
  EXPECT_EQ((std::array{spare.initialized, broken.initialized, good.initialized}), (std::array{0, 1, 1}));
  EXPECT_FALSE(resolver.AddProvider(broken));
  EXPECT_EQ(TakeErrors("broken"), 1);
}

TEST_F(ServiceResolverTest, FallsBackToAFactoryAndThenToNothing) {
  EXPECT_EQ(ResolveOverFrames<IClock>().first, TaskEnding::Cancelled);
  resolver.AddFactory<AlarmClock, IClock>();
  // Without a handler the service is returned at once, with no frames run by the test, although
  // its initializer asks for two.
  const Ref<IClock> clock = resolver.Get<IClock>();
  EXPECT_EQ(clock.As<AlarmClock>()->initialized, 1);
  EXPECT_EQ(resolver.Get<IClock>().Get(), clock.Get());
}

}  // namespace
}  // namespace nuvo
