/*
 * Asks Android for permissions through a Java object and brings the answers back as an event.
 * Instance connects on first use: it finds the Java class, creates a node to receive replies and
 * passes that node's name to the Java constructor. Requests go out as one string joined by
 * semicolons, and replies come back to the delegate, which splits them into names and grants.
 */
#include "publishing/permissions/AndroidPermissionsWrapper.h"

#include <fmt/ranges.h>

#include <boost/algorithm/string.hpp>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {
namespace {

class AndroidPermissionsWrapperDelegate : public Component {
 public:
  /// "name;true;name;false".
  void onRequestPermissionsResult(const std::string& message) {
    std::vector<std::string> parts, names;
    std::vector<bool> granted;
    boost::split(parts, message, [](char letter) { return letter == ';'; });
    // Reads the parts in pairs: "A;true;B;false" gives the names A and B with true and false. A
    // last part without a partner is dropped, such as the empty one after a trailing semicolon,
    // and an empty message gives two empty lists.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
      names.push_back(parts[i]);
      // Case does not matter, and anything but "true" counts as not granted.
      granted.push_back(boost::iequals(parts[i + 1], "true"));
    }
    Service<AndroidPermissionsWrapper>().OnRequestPermissionsResultEvent.Dispatch(names, granted);
  }
};
NUVO_COMPONENT(AndroidPermissionsWrapperDelegate, onRequestPermissionsResult);

}  // namespace

AndroidPermissionsWrapper* AndroidPermissionsWrapper::Instance() {
  auto& wrapper = Service<AndroidPermissionsWrapper>();
  // Connects if that has not been done yet. Callers must check for null, which means the attempt
  // failed; the next call tries again.
  return wrapper.native_ || wrapper.Connect() ? &wrapper : nullptr;
}

bool AndroidPermissionsWrapper::Connect() {
  const bool hasActivity = NativeObject::Find(NativeBridge::kActivity).has_value();
  if (hasActivity) native_ = NativeObject::Find(kNativeClass);
  if (!native_) {
    Log::Error("{}", hasActivity ? "was not able to initiate java object." : "failed to get activity java object.");
    return false;
  }
  // A delegate travels over the bridge as the name of its node.
  const Ref<Node> delegate = Node::Create(TypeName<AndroidPermissionsWrapperDelegate>());
  // A reply may arrive after the scene has changed, so the node has to outlive it.
  delegate->KeepAcrossScenes();
  delegate->Add<AndroidPermissionsWrapperDelegate>();
  native_->Call("<init>", NativeBridge::kActivity, delegate->name);
  return true;
}

bool AndroidPermissionsWrapper::CheckSelfPermission(const std::string& permission) const {
  // False also when there is no connection, so it does not by itself mean that the permission was
  // denied.
  return native_ && native_->Call<bool>("checkSelfPermission", permission);
}

bool AndroidPermissionsWrapper::ShouldShowRequestPermissionRationale(const std::string& permission) const {
  return native_ && native_->Call<bool>("shouldShowRequestPermissionRationale", permission);
}

void AndroidPermissionsWrapper::RequestPermissions(const std::vector<std::string>& permissions) const {
  if (!native_) return Log::Error("java object is not initiated.");
  // Two permissions A and B are sent as "A;B". The outcome comes through
  // OnRequestPermissionsResultEvent, not from this call.
  native_->Call("requestPermissions", fmt::format("{}", fmt::join(permissions, ";")));
}

}  // namespace nuvo
