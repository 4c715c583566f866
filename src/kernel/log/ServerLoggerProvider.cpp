/*
 * Sends the module logger's messages to a log server as text records, one per line, and can also
 * pass them on to the provider that was active before. OnCreate installs the component as provider
 * and then connects; after that Write receives the logger's messages, including those this code
 * logs about itself. While there is no socket, only the passed-on copy remains.
 */
#include "kernel/log/ServerLoggerProvider.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/ComponentRegistry.h"
#include "kernel/config/Configuration.h"
#include "util/StringExtensions.h"

namespace nuvo {
namespace {

constexpr std::string_view kModule = "ServerLoggerProvider";
constexpr std::string_view kIpKey = "ServerLoggerProvider_IP_KEY", kPortKey = "ServerLoggerProvider_PORT_KEY";

ServerAddress SavedAddress() {
  return {Service<Preferences>().GetString(kIpKey), Service<Preferences>().GetInt(kPortKey)};
}

}  // namespace

NUVO_COMPONENT(ServerLoggerProvider, passthrough, sendTimeout, defaultServer);

// Both parts must be set: an empty ip or port 0 counts as not saved, and GetServerAddress then
// turns to the configuration document.
bool ServerLoggerProvider::HasSavedServerAddress() {
  const ServerAddress saved = SavedAddress();
  return !saved.ip.empty() && saved.port != 0;
}

void ServerLoggerProvider::SetServerAddress(const std::string& ip, int port) {
  Service<Preferences>().SetString(kIpKey, ip);
  Service<Preferences>().SetInt(kPortKey, port);
}

ServerAddress ServerLoggerProvider::GetServerAddress() const {
  if (HasSavedServerAddress()) return SavedAddress();
  const DataElement& document = GetConfiguration("serverLogger");
  return document.IsNull() ? defaultServer : ServerAddress{document["ip"].ToString(), document["port"].ToInt()};
}

void ServerLoggerProvider::OnCreate() {
  GetNode().KeepAcrossScenes();
  // Must be read before SetProvider, or previous_ would be this object and Write would call itself
  // without end.
  previous_ = CoreLogger::Provider();
  CoreLogger::SetProvider(this);
  Connect();
}

void ServerLoggerProvider::Connect() {
  // Dropped first because OpenSocket logs through CoreLogger, which leads back to Write; with no
  // socket there, those messages cannot go out on the old connection.
  socket_.reset();
  socket_ = OpenSocket();
  if (!socket_) return;
  // A failed registration is written straight to previous_, whatever passthrough says, since
  // CoreLogger would route it back to this provider.
  for (const std::string& module : CoreLogger::Modules())
    if (!Send(fmt::format("+node|{}|BrindleLog", module)) && previous_)
      previous_->Write(Severity::Warning, kModule, "failed to send registraion of module " + module);
  Write(Severity::Debug, kModule, "provider set");
}

std::optional<TcpClient> ServerLoggerProvider::OpenSocket() const {
  CoreLogger::LogDebug(kModule, "creating socket...");
  std::optional<TcpClient> socket;
  try {
    socket.emplace(std::chrono::milliseconds(sendTimeout));
    CoreLogger::LogInfo(kModule, "socket created");
    const ServerAddress server = GetServerAddress();
    CoreLogger::LogInfo(kModule, "server is in {}", server.ToString());
    socket->Connect(server.ip, server.port);
    return socket;
  } catch (const std::runtime_error& error) {
    // A filled optional means the socket was created, so the error came from looking up the
    // address or from connecting.
    socket ? CoreLogger::LogWarning(kModule, "failed to connect to socket: {}", error.what())
           : CoreLogger::LogWarning(kModule, "failed to create socket: {}, stack: {} - reverting to previous logger",
                                    error.what(), Log::StackTrace());
    return std::nullopt;
  }
}

void ServerLoggerProvider::Write(int severity, std::string_view module, std::string_view message) {
  if (socket_)
    Send(fmt::format("+log|BrindleLog|{}|{}|{}:{}", module, StringExtensions::ToLower(Severity::Name(severity)),
                     Time::Now(), message));
  if (passthrough && previous_) previous_->Write(severity, module, message);
}

bool ServerLoggerProvider::Send(std::string_view record) {
  std::string line = StringExtensions::ToByteArray(record);
  // A line break inside a message would let it forge a record of its own.
  std::ranges::replace_if(line, [](char letter) { return letter == '\r' || letter == '\n'; }, ' ');
  // Added after the replacement, which would otherwise turn the terminator into spaces. Its two
  // bytes count in the size compared below, so a partly sent record gives false.
  line += "\r\n";
  try {
    return socket_->Send(line) == line.size();
  } catch (const std::system_error& error) {
    // Uses the engine log directly: a CoreLogger message would come back through Write to Send and
    // could fail again in a loop.
    Log::Info("ServerLoggerProvider: socket.Send fail {} {}", passthrough ? 1 : 2, error.what());
    return false;
  }
}

}  // namespace nuvo
