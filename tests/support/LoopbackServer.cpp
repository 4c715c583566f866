/*
 * Runs an HTTP server on a thread of its own and passes each GET or POST through one list of
 * prefix handlers. Each request is recorded, matched and answered under a single lock, which the
 * test's calls to On and Requests share. A fault in the reply then decides whether the answer goes
 * out whole, waits for the end or breaks off. Destruction first wakes the waiting answers and then
 * joins the thread.
 */
#include "tests/support/LoopbackServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <strings.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace nuvo {

struct LoopbackServer::State {
  httplib::Server server;
  std::thread thread;
  int port = 0;

  std::recursive_mutex mutex;  // A handler may ask for the requests so far.
  // The plain condition variable works only with std::mutex, not with the recursive one.
  std::condition_variable_any stopSignal;
  bool stopping = false;
  std::vector<std::pair<std::string, Handler>> routes;
  std::vector<Request> requests;

  // The caller holds the mutex. The request is recorded before its handler runs, so a handler that
  // asks for the requests finds its own among them.
  Reply Route(const Request& request) {
    requests.push_back(request);
    // Newest first, whatever the prefix's length: "/" added after "/players" takes over all of its
    // paths.
    for (auto route = routes.rbegin(); route != routes.rend(); ++route) {
      if (request.path.starts_with(route->first)) return route->second(request);
    }
    return {.status = 404};
  }

  void Answer(const httplib::Request& in, httplib::Response& out) {
    std::unique_lock lock(mutex);
    Reply reply = Route({in.method, in.target, in.path, {in.headers.begin(), in.headers.end()}, in.body});
    // Waiting releases the mutex, so other requests are still answered while this one is silent.
    if (reply.fault == Fault::Silence) stopSignal.wait(lock, [this] { return stopping; });

    out.status = reply.status;
    for (const auto& [name, value] : reply.headers) out.set_header(name, value);
    if (reply.fault != Fault::Drop) {
      out.body = std::move(reply.body);
      return;
    }
    // The promised length is one more than the body, and returning false after writing makes
    // httplib close the connection early. An empty body still promises one byte.
    out.set_content_provider(reply.body.size() + 1, "text/plain",
                             [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                               sink.write(body.data(), body.size());
                               return false;
                             });
  }
};

std::optional<std::string> LoopbackServer::Request::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    // The copy supplies the terminating zero that a string_view need not have. Of repeated headers
    // the first counts.
    if (strcasecmp(key.c_str(), std::string(name).c_str()) == 0) return value;
  }
  return std::nullopt;
}

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  httplib::Server& server = state_->server;
  const auto answer = [this](const httplib::Request& in, httplib::Response& out) { state_->Answer(in, out); };
  server.Get(".*", answer).Post(".*", answer);
  server.set_keep_alive_max_count(1);  // An idle connection would hold up the destructor.
  // Binding comes before the thread starts, so the port is known here; the final wait ensures that
  // the server is running when the constructor returns.
  state_->port = server.bind_to_any_port("127.0.0.1");
  if (state_->port <= 0) throw std::runtime_error("no free loopback port");
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    // Setting the flag under the lock keeps a silent answer from missing the signal between its
    // check and its sleep. It must be woken before the join, which would otherwise wait for it
    // forever.
    const std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->stopSignal.notify_all();
  state_->server.stop();
  state_->thread.join();
}

void LoopbackServer::On(std::string prefix, Handler handler) {
  const std::lock_guard lock(state_->mutex);
  state_->routes.emplace_back(std::move(prefix), std::move(handler));
}

void LoopbackServer::On(std::string prefix, Reply reply) {
  On(std::move(prefix), [reply = std::move(reply)](const Request&) { return reply; });
}

int LoopbackServer::Port() const { return state_->port; }

std::string LoopbackServer::Url(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", Port(), path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  // A copy, so the caller can walk through it while new requests arrive.
  return state_->requests;
}

}  // namespace nuvo
