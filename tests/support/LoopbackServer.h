#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nuvo {

/// A real HTTP server on a free loopback port, for as long as this object lives. It answers from its own threads.
class LoopbackServer {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  struct Request {
    std::string method;
    std::string target;  ///< Path and query exactly as sent.
    std::string path;    ///< Decoded, without the query.
    Headers headers;
    std::string body;

    /// Ignores the name's case. A header sent with an empty value reads as absent.
    std::optional<std::string> Header(std::string_view name) const;
  };

  enum class Fault {
    None,
    Silence,  ///< Says nothing until the server is destroyed.
    Drop,     ///< Promises one byte more than the body, sends the body and hangs up.
  };

  struct Reply {
    int status = 200;
    std::string body;
    Headers headers;
    Fault fault = Fault::None;
  };

  using Handler = std::function<Reply(const Request&)>;

  /// A path with no handler gets an empty 404.
  LoopbackServer();
  ~LoopbackServer();

  /// Answers every path that begins with `prefix`; the latest matching handler wins. Handlers run one at a time.
  void On(std::string prefix, Handler handler);
  void On(std::string prefix, Reply reply);

  int Port() const;
  std::string Url(std::string_view path = "/") const;
  /// Everything received so far, in order.
  std::vector<Request> Requests() const;

  /// An address at which nobody listens.
  static std::string DeadUrl() { return "http://127.0.0.1:1/"; }

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace nuvo
