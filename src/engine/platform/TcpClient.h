#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/platform/Files.h"

namespace nuvo {

/// A blocking IPv4 stream socket, closed with this object. Every failure is a std::system_error.
class TcpClient {
 public:
  /// Makes the socket. Neither connecting nor one send blocks for longer than `sendTimeout`; zero means no limit.
  explicit TcpClient(std::chrono::milliseconds sendTimeout);

  /// `ip` is a dotted address, not a host name.
  void Connect(const std::string& ip, int port);
  /// Returns how many bytes went out, which is fewer than all when the time ran out part way.
  std::size_t Send(std::string_view bytes);
  void Disconnect();
  /// True from Connect until Disconnect, or until a send finds the peer gone.
  bool IsConnected() const { return connected_; }

 private:
  FileDescriptor socket_;
  bool connected_ = false;
};

}  // namespace nuvo
