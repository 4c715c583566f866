/*
 * Stands in for the phone's native code with a table of handlers, found by class name and then by
 * method name. Calls from the game run their handler at once and return its result. Messages to
 * the game are queued and delivered to nodes in the Platform phase. NativeObject holds just a
 * class name and goes through the bridge service for each call.
 */
#include "engine/platform/NativeBridge.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/DesktopAnswers.h"
#include "engine/scene/Node.h"

namespace nuvo {

NativeBridge::NativeBridge() {
  AnswerCommonPlugin(*this);
  AnswerPublishingSdk(*this);
  AnswerGalleryPlugin(*this);
  Frame::Every(Phase::Platform, [this] { DeliverMessages(); });
}

bool NativeBridge::HasClass(std::string_view className) const { return classes_.contains(className); }

Json NativeBridge::Call(std::string_view className, std::string_view method, const Json& arguments) {
  if (const auto methods = classes_.find(className); methods != classes_.end()) {
    if (const auto found = methods->second.find(method); found != methods->second.end()) {
      const Handler handler = found->second;  // It may replace itself.
      return handler(arguments);
    }
  }
  throw std::runtime_error(fmt::format("The native side has no method {}.{}", className, method));
}

void NativeBridge::Answer(std::string_view className, std::string_view method, Handler handler) {
  // Creates the class if it is new, so HasClass answers true from the first handler on.
  classes_[std::string(className)][std::string(method)] = std::move(handler);
}

void NativeBridge::AnswerWith(std::string_view className, std::string_view method, Json result) {
  Answer(className, method, [result = std::move(result)](const Json&) { return result; });
}

// A NativeObject found earlier stays usable as a value, but its calls throw from now on.
void NativeBridge::RemoveClass(std::string_view className) { classes_.erase(std::string(className)); }

void NativeBridge::SendMessage(std::string nodeName, std::string message, std::string text) {
  queue_.push_back({std::move(nodeName), std::move(message), std::move(text)});
}

void NativeBridge::DeliverMessages() {
  // Taking the queue first lets a receiver send further messages; they wait for the next delivery.
  for (const Message& message : std::exchange(queue_, {})) {
    const Ref<Node> node = Node::Find(message.nodeName);
    if (!node || !node->Call(message.name, message.text)) {
      Log::Warning("Nothing on a node named {} receives the native message {}", message.nodeName, message.name);
    }
  }
}

std::optional<NativeObject> NativeObject::Find(std::string_view className) {
  if (!Service<NativeBridge>().HasClass(className)) return std::nullopt;
  return NativeObject(className);
}

Json NativeObject::Invoke(std::string_view method, const Json& arguments) const {
  return Service<NativeBridge>().Call(className_, method, arguments);
}

}  // namespace nuvo
