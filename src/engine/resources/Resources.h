#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Json.h"
#include "engine/flow/Operation.h"

namespace nuvo {

/// A class that is loaded by path has `static std::shared_ptr<T> LoadResource(const std::string& path)`, which answers
/// null when there is no such file and throws for a broken one.
template <class T>
concept Loadable = requires(const std::string& path) { T::LoadResource(path); };

/// A ".txt", ".json" or ".html" file.
struct TextResource {
  std::string text;

  static std::shared_ptr<TextResource> LoadResource(const std::string& path);
};

template <class T>
struct ResourceLoad : Operation {
  /// Null when the resource is missing.
  std::shared_ptr<T> resource;
};

/// The baked content. A resource's path has no extension and ignores case: "ui/pill", "Sounds/1.01".
namespace Resources {

/// The folders to look in, the first first. By default, DefaultFolder alone.
void SetFolders(std::vector<std::filesystem::path> folders);
const std::vector<std::filesystem::path>& Folders();
/// "content" beside the program, or "../share/nuvo/content" when it is installed.
std::filesystem::path DefaultFolder();

/// The file of a resource, given the extensions (".png") that it may have.
std::optional<std::filesystem::path> FindFile(std::string_view path,
                                              std::initializer_list<std::string_view> extensions);
/// The bytes of that file.
std::optional<std::string> Read(std::string_view path, std::initializer_list<std::string_view> extensions);
/// The paths of all resources below a folder ("" for all) that have the extension, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

std::shared_ptr<void> LoadCached(const std::type_info& type, std::string_view path,
                                 std::shared_ptr<void> (*load)(const std::string& path));

/// The one shared T of that path; null, silently, when there is none, and with a logged error when it is broken.
/// T is Loadable, or a record, which is then read from a ".json" file as strictly as any content.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  return std::static_pointer_cast<T>(LoadCached(typeid(T), path, [](const std::string& path) -> std::shared_ptr<void> {
    if constexpr (Loadable<T>) {
      return T::LoadResource(path);
    } else {
      const auto text = Read(path, {".json"});
      if (!text) return nullptr;
      auto record = std::make_shared<T>();
      ReadJson(ParseJson(*text), *record, JsonOptions{.strict = true});
      return record;
    }
  }));
}

/// Done at the start of the next frame.
template <class T>
std::shared_ptr<ResourceLoad<T>> LoadAsync(std::string path) {
  auto load = std::make_shared<ResourceLoad<T>>();
  load->bound.what = "the resource " + path;
  Frame::Once(Phase::Platform, [load, path = std::move(path)] {
    load->resource = Load<T>(path);
    load->Finish();
  });
  return load;
}

/// Forgets what nobody else holds, and a second later, once the driver has let go of their pictures, hands the memory
/// that this freed back to the system.
void UnloadUnused();

}  // namespace Resources

/// In content, a field that holds a resource is its path.
template <Loadable T>
  requires(!Record<T>)
void ReadJson(const Json& json, std::shared_ptr<T>& resource, const JsonOptions&) {
  const auto path = FromJson<std::string>(json);
  resource = path.empty() ? nullptr : Resources::Load<T>(path);
  if (!path.empty() && !resource) throw JsonError("there is no resource \"" + path + "\"");
}

}  // namespace nuvo
