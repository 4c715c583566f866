#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "kernel/services/IService.h"

namespace nuvo {

/// Tries the dormant providers of a service by ascending priority, then the fallback factories. A provider that
/// failed is never tried again; one that is active serves its other interfaces without a second initialisation.
class ServiceResolver : public IServiceResolver, public Tracked {
 public:
  ServiceResolver(ITaskFactory& taskFactory, int loggerModule)
      : taskFactory_(&taskFactory), loggerModule_(loggerModule) {}

  /// Makes the resolver responsible for a service; it answers true also if it was already.
  bool AddService(const ServiceType& service);
  int AddServices(const std::vector<ServiceType>& services);
  bool IsServiceKnown(const ServiceType& service) const;

  /// False for a provider that is known already.
  bool AddProvider(Ref<IService> provider, int priority = 0);
  int AddProviders(const std::vector<Ref<IService>>& providers);
  bool IsProviderKnown(const IService* provider) const;

  /// Sets the fallback factory of a class, which serves the listed interfaces.
  template <class Class, class... Services>
  void AddFactory(std::function<std::shared_ptr<Class>()> make = [] { return std::make_shared<Class>(); }) {
    static_assert((std::is_base_of_v<Tracked, Class> && ... && std::is_base_of_v<Services, Class>));
    AddFactory({TypeName<Class>(), {TypeName<Services>()...}, std::move(make)});
  }

  /// Resolves every service that has no provider yet.
  void StartProviders();

  Ref<IService> Resolve(const ServiceType& service) override;
  void Resolve(const ServiceType& service, Handler handler) override;
  std::vector<Ref<IService>> ActiveProviders() const override { return active_; }
  std::vector<Ref<IService>> Providers() const override;
  ITaskFactory& GetTaskFactory() const override { return *taskFactory_; }

 private:
  struct ProviderWithPriority {
    Ref<IService> provider;
    int priority;
  };
  struct Factory {
    std::string className;
    std::vector<std::string> services;
    std::function<std::shared_ptr<IService>()> make;
  };
  enum class Pace { AtOnce, OverFrames };

  void AddFactory(Factory factory);
  Ref<IService> FetchService(const ServiceType& service);
  std::vector<Ref<IService>> CandidatesFor(const ServiceType& service) const;
  Routine Activate(ServiceType service, Pace pace);
  Routine Initialize(IService& provider, const ServiceType* service, Pace pace);
  Ref<IService> ChosenFor(const ServiceType& service) const;

  Ref<ITaskFactory> taskFactory_;
  int loggerModule_;
  std::vector<ServiceType> unprovided_;
  std::map<std::string, Ref<IService>> chosen_;
  std::vector<ProviderWithPriority> dormant_;
  std::vector<Ref<IService>> active_, failed_;
  std::vector<Factory> factories_;
  std::vector<std::shared_ptr<IService>> made_;
};

}  // namespace nuvo
