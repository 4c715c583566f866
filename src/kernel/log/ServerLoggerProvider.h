#pragma once

#include <optional>
#include <string>

#include "engine/platform/TcpClient.h"
#include "engine/scene/Component.h"
#include "kernel/log/CoreLogger.h"
#include "kernel/log/ServerAddress.h"

namespace nuvo {

/// Placed in a scene, it takes over the module logger for the rest of the run and sends each line to a log server over
/// TCP. A stalled server holds the game for up to `sendTimeout` a line.
class ServerLoggerProvider : public Component, public ILoggerProvider {
 public:
  /// Whether lines also reach the provider before this one.
  bool passthrough = true;
  /// In milliseconds.
  int sendTimeout = 1000;
  ServerAddress defaultServer{"127.0.0.1", 28777};

  /// The saved address, or that of the document "serverLogger", or the default.
  ServerAddress GetServerAddress() const;
  static bool HasSavedServerAddress();
  static void SetServerAddress(const std::string& ip, int port);

  /// Replaces the connection. A failure is logged and leaves none.
  void Connect();
  bool IsConnected() const { return socket_ && socket_->IsConnected(); }

  void Write(int severity, std::string_view module, std::string_view message) override;
  void OnCreate() override;
  void OnApplicationQuit() override { socket_.reset(); }

 private:
  std::optional<TcpClient> OpenSocket() const;
  /// False unless the whole record went out.
  bool Send(std::string_view record);

  Ref<ILoggerProvider> previous_;
  std::optional<TcpClient> socket_;
};

}  // namespace nuvo
