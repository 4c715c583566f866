/*
 * Makes one socket in the constructor and uses it for the whole life of the object. Connect and
 * Send block under the limit set there, and report a failure by passing errno's code to Fail. The
 * flag connected_ only notes what those calls last learnt; none of them checks it first.
 */
#include "engine/platform/TcpClient.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <cerrno>
#include <system_error>

namespace nuvo {

namespace {

[[noreturn]] void Fail(int reason, const std::string& what) {
  throw std::system_error(reason, std::generic_category(), what);
}

}  // namespace

TcpClient::TcpClient(std::chrono::milliseconds sendTimeout) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // Whole seconds, then the rest in microseconds: 1500 ms becomes 1 s and 500000 µs.
  const timeval limit{.tv_sec = sendTimeout.count() / 1000, .tv_usec = sendTimeout.count() % 1000 * 1000};
  if (!socket_ || setsockopt(socket_.Number(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0) {
    Fail(errno, "socket");
  }
}

void TcpClient::Connect(const std::string& ip, int port) {
  const std::string peer = fmt::format("{}:{}", ip, port);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
  if (port < 0 || port > 65535 || inet_pton(AF_INET, ip.c_str(), &address.sin_addr) != 1) Fail(EINVAL, peer);
  if (connect(socket_.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // Linux gives EINPROGRESS when SO_SNDTIMEO cuts a connect short.
    Fail(errno == EINPROGRESS ? ETIMEDOUT : errno, peer);
  }
  connected_ = true;
}

std::size_t TcpClient::Send(std::string_view bytes) {
  // Without MSG_NOSIGNAL a vanished peer could end the process by SIGPIPE.
  const ssize_t sent = send(socket_.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (sent >= 0) return sent;
  if (errno == EPIPE || errno == ECONNRESET) connected_ = false;
  Fail(errno == EAGAIN ? ETIMEDOUT : errno, "send");
}

void TcpClient::Disconnect() {
  shutdown(socket_.Number(), SHUT_RDWR);
  connected_ = false;
}

}  // namespace nuvo
