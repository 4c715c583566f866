#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/resources/Resources.h"

namespace nuvo {

/// A resource of any class, or none.
class AnyResource {
 public:
  AnyResource() = default;
  template <class T>
  AnyResource(std::shared_ptr<T> resource) {
    if (resource) resource_ = std::move(resource);
  }

  explicit operator bool() const { return resource_.has_value(); }
  /// Null unless it is a T.
  template <class T>
  std::shared_ptr<T> As() const {
    const auto* resource = std::any_cast<std::shared_ptr<T>>(&resource_);
    return resource ? *resource : nullptr;
  }

 private:
  std::any resource_;
};

/// The class of resource that is asked for, as a value.
struct ResourceKind {
  /// Null when any will do.
  const std::type_info* type;
  AnyResource (*loadBuiltIn)(std::string_view path);

  template <class T>
  static ResourceKind Of() {
    return {&typeid(T), [](std::string_view path) -> AnyResource { return Resources::Load<T>(path); }};
  }
  /// A template, a sprite, a sound, a mesh or a text, whichever the path names first.
  static ResourceKind Any();

  template <class T>
  bool Accepts() const {
    return !type || *type == typeid(T);
  }
};

/// Hands out resources at once.
class IResourceLibrary {
 public:
  virtual ~IResourceLibrary() = default;

  /// Null when there is none. `isCascading` asks for the framework's folders to be searched first.
  template <class T>
  std::shared_ptr<T> GetResource(const std::string& name, bool isCascading = false) {
    return FindResource(ResourceKind::Of<T>(), name, isCascading).template As<T>();
  }

  virtual AnyResource FindResource(ResourceKind kind, const std::string& name, bool isCascading) = 0;
};

}  // namespace nuvo
