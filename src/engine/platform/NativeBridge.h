#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Service.h"

namespace nuvo {

/// The game's way to the phone's own code, answered here by desktop code: `Service<NativeBridge>()`.
///
/// A native class is a name with handlers for its methods. Arguments are a JSON array and a result is any JSON value;
/// an object travels as the name of its class. Calls are answered at once, messages between frames.
class NativeBridge {
 public:
  using Handler = std::function<Json(const Json& arguments)>;

  /// The class of the object that stands for the running activity.
  static constexpr std::string_view kActivity = "android.app.Activity";

  /// Starts with the desktop's answers.
  NativeBridge();

  // The game's side.

  bool HasClass(std::string_view className) const;
  /// Throws std::runtime_error, naming class and method, when nothing answers.
  Json Call(std::string_view className, std::string_view method, const Json& arguments = Json::array());

  // The native side.

  /// Adds or replaces a method; tests use this to script the native side.
  void Answer(std::string_view className, std::string_view method, Handler handler);
  /// The same for a method that always gives one result.
  void AnswerWith(std::string_view className, std::string_view method, Json result = {});
  /// As on a phone that lacks the class.
  void RemoveClass(std::string_view className);
  /// Queues a call of the method `message`, listed in NUVO_COMPONENT, on the components of the active node of that
  /// name. If none has it, the message is dropped with a warning.
  void SendMessage(std::string nodeName, std::string message, std::string text = "");

 private:
  struct Message {
    std::string nodeName;
    std::string name;
    std::string text;
  };

  void DeliverMessages();

  std::map<std::string, std::map<std::string, Handler, std::less<>>, std::less<>> classes_;
  std::vector<Message> queue_;
};

/// A native class, or an object of it: `NativeObject::Find(name)->Call<bool>("show", location)`.
class NativeObject {
 public:
  /// Nothing when the native side has no such class.
  static std::optional<NativeObject> Find(std::string_view className);

  template <class Result = void, class... Arguments>
  Result Call(std::string_view method, const Arguments&... arguments) const {
    const Json result = Invoke(method, Json::array({Json(arguments)...}));
    if constexpr (!std::is_void_v<Result>) return result.is_null() ? Result{} : result.template get<Result>();
  }

  /// Calls a method that answers an object; nothing when it answers null or a class that is missing.
  std::optional<NativeObject> CallForObject(std::string_view method) const { return Find(Call<std::string>(method)); }

 private:
  explicit NativeObject(std::string_view className) : className_(className) {}
  Json Invoke(std::string_view method, const Json& arguments) const;

  std::string className_;
};

}  // namespace nuvo
