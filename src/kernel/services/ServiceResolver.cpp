#include "kernel/services/ServiceResolver.h"

#include <algorithm>

#include "kernel/log/CoreLogger.h"

namespace nuvo {
namespace {

using CoreLogger::LogDebug;

const std::string& ClassOf(const IService& provider) { return TypeName(typeid(provider)); }

}  // namespace

bool ServiceResolver::AddService(const ServiceType& service) {
  if (IsServiceKnown(service)) {
    LogDebug(loggerModule_, "service {} already handled by this container", service.name);
  } else {
    unprovided_.push_back(service);
  }
  return true;
}

int ServiceResolver::AddServices(const std::vector<ServiceType>& services) {
  return int(std::ranges::count_if(services, [&](auto& each) { return !IsServiceKnown(each) && AddService(each); }));
}

bool ServiceResolver::IsServiceKnown(const ServiceType& service) const {
  return chosen_.contains(service.name) || std::ranges::count(unprovided_, service.name, &ServiceType::name);
}

bool ServiceResolver::AddProvider(Ref<IService> provider, int priority) {
  if (IsProviderKnown(provider)) {
    LogDebug(loggerModule_, "provider {} already handled by this container", ClassOf(*provider));
    return false;
  }
  dormant_.push_back({std::move(provider), priority});
  return true;
}

int ServiceResolver::AddProviders(const std::vector<Ref<IService>>& providers) {
  return int(std::ranges::count_if(providers, [&](auto& each) { return !IsProviderKnown(each) && AddProvider(each); }));
}

bool ServiceResolver::IsProviderKnown(const IService* provider) const {
  const auto isIt = [provider](const Ref<IService>& each) { return each == provider; };
  return std::ranges::any_of(Providers(), isIt) || std::ranges::any_of(failed_, isIt);
}

void ServiceResolver::AddFactory(Factory factory) {
  const auto same = std::ranges::find(factories_, factory.className, &Factory::className);
  (same == factories_.end() ? factories_.emplace_back() : *same) = std::move(factory);
}

std::vector<Ref<IService>> ServiceResolver::Providers() const {
  std::vector<Ref<IService>> providers;
  for (const ProviderWithPriority& entry : dormant_) providers.push_back(entry.provider);
  providers.insert(providers.end(), active_.begin(), active_.end());
  return providers;
}

void ServiceResolver::StartProviders() {
  LogDebug(loggerModule_, "resolver starting all providers...");
  for (const ServiceType& service : std::vector(unprovided_))
    if (const Ref<IService> provider = Resolve(service))
      LogDebug(loggerModule_, "resolver will now provide for service {} with {}", service.name, ClassOf(*provider));
}

Ref<IService> ServiceResolver::Resolve(const ServiceType& service) {
  if (!FetchService(service)) EnumerableAction::RunToEnd(Activate(service, Pace::AtOnce));
  return ChosenFor(service);
}

void ServiceResolver::Resolve(const ServiceType& service, Handler handler) {
  if (const Ref<IService> provider = FetchService(service)) return handler(TaskEnding::Done, provider);
  const TaskPtr task = taskFactory_->FromEnumerableAction([=, this] { return Activate(service, Pace::OverFrames); });
  // From the task's end rather than from its work, so that the handler is answered also after an exception.
  task->Done().Listen(this, [this, service, handler = std::move(handler)] {
    const Ref<IService> provider = ChosenFor(service);
    handler(provider ? TaskEnding::Done : TaskEnding::Cancelled, provider);
  });
  task->Start();
}

Ref<IService> ServiceResolver::ChosenFor(const ServiceType& service) const {
  const auto found = chosen_.find(service.name);
  return found == chosen_.end() ? nullptr : found->second;
}

Ref<IService> ServiceResolver::FetchService(const ServiceType& service) {
  if (chosen_.contains(service.name)) return ChosenFor(service);
  if (!IsServiceKnown(service)) {
    CoreLogger::LogNotice(loggerModule_, "requested service {} is not known to this container!", service.name);
    return nullptr;
  }
  for (const Ref<IService>& provider : active_) {
    if (!provider || !service.isServedBy(*provider)) continue;
    LogDebug(loggerModule_, "adding service {}, provided by {}", service.name, ClassOf(*provider));
    return chosen_[service.name] = provider;
  }
  return nullptr;
}

std::vector<Ref<IService>> ServiceResolver::CandidatesFor(const ServiceType& service) const {
  std::vector byPriority = dormant_;
  std::ranges::stable_sort(byPriority, {}, &ProviderWithPriority::priority);
  std::vector<Ref<IService>> candidates;
  for (const auto& [provider, priority] : byPriority)
    if (provider && service.isServedBy(*provider)) candidates.push_back(provider);
  return candidates;
}

Routine ServiceResolver::Activate(ServiceType service, Pace pace) {
  LogDebug(loggerModule_, "adding service {}, now looking for provider...", service.name);
  for (const Ref<IService>& provider : CandidatesFor(service)) {
    co_await Initialize(*provider, &service, pace);
    std::erase_if(dormant_, [&](const ProviderWithPriority& entry) { return entry.provider.Get() == provider.Get(); });
    if (ChosenFor(service)) co_return;
    LogDebug(loggerModule_, "failed to initalize provider {} for service {}", ClassOf(*provider), service.name);
    failed_.push_back(provider);
  }
  for (const Factory& factory : std::vector(factories_)) {
    const auto provider = std::ranges::count(factory.services, service.name) ? factory.make() : nullptr;
    if (!provider) continue;
    co_await Initialize(*provider, &service, pace);
    if (ChosenFor(service)) co_return made_.push_back(provider);
    LogDebug(loggerModule_, "failed to initalize provider for service {}", service.name);
  }
}

/// Chooses the provider for the service if its initialiser succeeds.
Routine ServiceResolver::Initialize(IService& provider, const ServiceType* service, Pace pace) {
  const Ref<IService> candidate = &provider;
  const TaskPtr initializer = provider.GetInitializer(*this);
  if (!initializer) co_return;
  const auto ending = std::make_shared<std::optional<TaskEnding>>();
  if (pace == Pace::AtOnce) {
    *ending = initializer->Handle();
  } else {
    initializer->Start([ending](TaskEnding how) { *ending = how; });
  }
  while (!*ending) co_await NextFrame();
  if (!IsOk(**ending)) co_return;

  LogDebug(loggerModule_, "successfully iniialized provider {} for service {}", ClassOf(*candidate), service->name);
  chosen_[service->name] = candidate;
  active_.push_back(candidate);
  std::erase_if(unprovided_, [&](const ServiceType& each) { return each.name == service->name; });
}

}  // namespace nuvo
