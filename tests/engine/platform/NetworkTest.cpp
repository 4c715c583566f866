/*
 * Runs HTTP requests and a TCP client against servers on the loopback address. A request begins
 * with Fetch and moves on as the test waits for the network and steps the engine, so the tests
 * loop over both until it is done. The fixture's server gives prepared answers and records what it
 * was asked, while Listener hands the raw socket to tests that must see the bytes, withhold an
 * answer or close the connection themselves.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <system_error>
#include <thread>

#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/TcpClient.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace nuvo {
namespace {

using namespace std::chrono_literals;
using Fault = LoopbackServer::Fault;

class Http : public EngineTest {
 protected:
  // Even a request that is refused outright may not be done when Fetch returns, so callers can
  // rely on the end coming in a later step. The loop has no limit of its own and counts on each
  // request ending in an answer or an error.
  std::shared_ptr<HttpRequest> Complete(HttpOptions options) {
    const auto request = Fetch(std::move(options));
    EXPECT_FALSE(request->IsDone());
    while (!request->IsDone()) {
      WaitForHttp(10ms);
      engine.Step();
    }
    return request;
  }

  LoopbackServer server;
};

/// A socket that listens and leaves the reading to the test.
struct Listener {
  Listener() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* any = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port is still zero here, so the kernel picks a free one, and getsockname then writes it
    // back into the address. This lets tests run side by side without agreeing on a port.
    EXPECT_EQ(bind(door.Number(), any, size), 0);
    listen(door.Number(), 1);
    getsockname(door.Number(), any, &size);
    port = ntohs(address.sin_port);
  }

  /// What the first caller has sent so far.
  std::string Received() {
    // Blocks until somebody connects, but only the first time, since the connection is kept for
    // later calls.
    if (!peer) peer = FileDescriptor(accept(door.Number(), nullptr, nullptr));
    std::string bytes(4096, '\0');
    // With nothing waiting, recv gives -1, which becomes an empty string here. One call takes at
    // most 4096 bytes, so callers add up the pieces.
    bytes.resize(std::max<ssize_t>(0, recv(peer.Number(), bytes.data(), bytes.size(), MSG_DONTWAIT)));
    return bytes;
  }

  FileDescriptor door{socket(AF_INET, SOCK_STREAM, 0)};
  FileDescriptor peer;
  int port = 0;
};

TEST_F(Http, PostsABodyAndReportsTheAnswer) {
  server.On("/login", {.body = "welcome", .headers = {{"BrStatus", "17"}}});
  // This is 2,097,152 bytes, large enough that an HTTP client may first ask leave with an Expect
  // header. The last check makes sure that none is sent.
  const std::string body(2 << 20, 'x');
  const auto request = Complete({.url = server.Url("/login?id=" + PercentEncode("a b/é@")),
                                 .body = body,
                                 .headers = {{"Content-Type", "application/json"}}});
  EXPECT_TRUE(request->Succeeded()) << request->error;
  EXPECT_EQ(request->body, "welcome");
  EXPECT_EQ(request->StatusLine(), "HTTP/1.1 200 OK");
  EXPECT_EQ(request->Header("BRSTATUS"), "17");

  const auto seen = server.Requests().at(0);
  // The space and the slash are encoded, é becomes its two UTF-8 bytes, and @ stays as it is.
  EXPECT_EQ(seen.target, "/login?id=a%20b%2F%C3%A9@");
  // Compared inside EXPECT_TRUE so that a failure does not print two megabytes.
  EXPECT_TRUE(seen.body == body);
  EXPECT_FALSE(seen.Header("Expect"));
}

TEST_F(Http, SendsAnEmptyHeaderAndLeavesWithoutWaitingForTheAnswer) {
  Listener listener;
  // The returned request is dropped at once, so it must go on without its caller. Nobody ever
  // answers it, and the test must still end.
  Fetch({.url = fmt::format("http://127.0.0.1:{}/", listener.port), .headers = {{"token", ""}}});
  std::string received;
  while (!received.ends_with("\r\n\r\n")) {
    engine.Step();
    received += listener.Received();
  }
  EXPECT_THAT(received, testing::HasSubstr("\r\ntoken:\r\n"));
}

TEST_F(Http, FailsOnWhatAServerCanDoWrong) {
  server.On("/silent", {.fault = Fault::Silence});
  server.On("/drop", {.body = "half", .fault = Fault::Drop});
  server.On("/huge", {.body = std::string(100'000, 'x')});
  server.On("/explained", {.status = 500, .body = "oops"});
  server.On("/to-file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
  // Each entry fails in its own way: by time, by a broken connection, by size (100,000 bytes
  // against 50,000), by status, by a redirect to a local file, and by a server that is not there.
  for (const HttpOptions& options : std::vector<HttpOptions>{{.url = server.Url("/silent"), .timeoutSeconds = 0.05f},
                                                             {.url = server.Url("/drop")},
                                                             {.url = server.Url("/huge"), .maxBytes = 50'000},
                                                             {.url = server.Url("/explained")},
                                                             {.url = server.Url("/to-file"), .followRedirects = true},
                                                             {.url = LoopbackServer::DeadUrl()}}) {
    EXPECT_NE(Complete(options)->error, "") << options.url;
  }
  // A bare 404 has no error text and still does not count as success, so callers must not judge by
  // the error alone.
  const auto bare = Complete({.url = server.Url("/missing")});
  EXPECT_EQ(bare->error, "");
  EXPECT_EQ(bare->StatusLine(), "HTTP/1.1 404 Not Found");
  EXPECT_FALSE(bare->Succeeded());
}

TEST_F(Http, ARefusedAddressSaysSoAtTheDefaultLevel) {
  const std::string refused[] = {"ftp://127.0.0.1/", server.Url("/") + std::string(9000, 'a'), server.Url("/a\nb")};
  for (const std::string& url : refused) EXPECT_NE(Complete({.url = url})->error, "") << url;
  // Counts over the whole log so far, so the second count shows that an empty address adds no such
  // line.
  const auto refusals = [&] {
    return std::ranges::count_if(logged, [](const std::string& line) { return line.starts_with("Not sending"); });
  };
  EXPECT_EQ(refusals(), 3);
  EXPECT_TRUE(server.Requests().empty());
  Complete({.url = ""});  // No server is set up: no fault.
  EXPECT_EQ(refusals(), 3);
}

// A request's name in the log ("gave up waiting for the request to ...") is cut at 200 characters, after a known
// token is masked whole.
TEST_F(Http, TheNameOfARequestCutsAKnownTokenOnlyAfterItIsMasked) {
  const std::string token = "TOK-http-7f3a9c-S5e1dQ";
  Log::HideSecret(token);
  const std::string start = server.Url("/?token=");
  // The token starts after 194 characters of the address. Cutting that at 200 before masking would
  // leave "TOK-ht", which no longer matches the secret and would reach the log.
  const auto request = Fetch({.url = start + std::string(200 - 6 - start.size(), 'a') + token});
  EXPECT_THAT(request->bound.what, testing::EndsWith("aaa***"));
  while (!request->IsDone()) WaitForHttp(10ms), engine.Step();
  for (const std::string& line : logged) EXPECT_THAT(line, testing::Not(testing::HasSubstr("TOK-h"))) << line;
}

TEST_F(Http, RedirectsAndLocalFilesOnlyOnRequest) {
  server.On("/old", {.status = 301, .headers = {{"Location", "/new"}}});
  server.On("/new", {.body = "moved"});
  const TemporaryFolder folder;
  // The path goes into the address unencoded, so a percent sign that starts no valid escape must
  // be taken literally.
  const std::string file = folder.Path() / "100% a picture";
  WriteFileAtomically(file, "local");

  EXPECT_NE(Complete({.url = "file://" + file})->error, "");
  EXPECT_NE(Complete({.url = ""})->error, "");
  EXPECT_NE(Complete({.url = server.Url("/new"), .headers = {{"token", "a\r\nEvil: 1"}}})->error, "");
  EXPECT_EQ(Complete({.url = server.Url("/old")})->status, 301);
  // Only "/old" has arrived: the three requests before it failed without reaching the server, and
  // its redirect was not followed.
  EXPECT_EQ(server.Requests().size(), 1u);

  EXPECT_EQ(Complete({.url = server.Url("/old"), .followRedirects = true})->body, "moved");
  EXPECT_EQ(Complete({.url = "file://" + file, .allowLocalFile = true})->body, "local");
}

// A kept-alive connection that the server drops as a POST arrives: the POST must reach the server once, and fail,
// since only the caller knows whether it may be sent again.
TEST_F(Http, APostReachesTheServerOnceThoughItDropsAKeptConnection) {
  Listener listener;
  // Lets serve accept until no caller is left and then return, instead of blocking the loop that
  // drives the request.
  fcntl(listener.door.Number(), F_SETFL, O_NONBLOCK);
  std::vector<FileDescriptor> peers;
  int posts = 0;
  const auto serve = [&] {
    while (true) {
      FileDescriptor peer(accept(listener.door.Number(), nullptr, nullptr));
      if (peer.Number() < 0) break;
      peers.push_back(std::move(peer));
    }
    for (FileDescriptor& peer : peers) {
      char bytes[4096];
      const ssize_t count = peer.Number() < 0 ? 0 : recv(peer.Number(), bytes, sizeof bytes, MSG_DONTWAIT);
      if (count <= 0) continue;
      if (std::string_view(bytes, count).starts_with("POST")) {
        ++posts;
        // Closes the connection without an answer. The emptied entry stays in the list and is
        // skipped from then on.
        peer = FileDescriptor();
      } else {
        constexpr std::string_view kAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        EXPECT_EQ(send(peer.Number(), kAnswer.data(), kAnswer.size(), 0), ssize_t(kAnswer.size()));
      }
    }
  };
  const std::string url = fmt::format("http://127.0.0.1:{}/", listener.port);
  // The request without a body goes first and leaves a kept connection, which the POST can then
  // pick up. Success is expected only of the first.
  for (const std::optional<std::string>& body : {std::optional<std::string>(), std::optional<std::string>("login")}) {
    const auto request = Fetch({.url = url, .body = body, .timeoutSeconds = 5});
    while (!request->IsDone()) {
      serve();
      WaitForHttp(1ms);
      engine.Step();
    }
    EXPECT_EQ(request->Succeeded(), !body) << request->error;
  }
  // Goes on serving for about 100 ms, so that a late second POST would still be counted.
  for (int round = 0; round < 20; ++round, std::this_thread::sleep_for(5ms)) serve();
  EXPECT_EQ(posts, 1);
}

TEST(Tcp, SendsUntilThePeerStallsOrGoes) {
  EXPECT_THROW(TcpClient(20ms).Connect("not an address", 80), std::system_error);
  EXPECT_THROW(TcpClient(20ms).Connect("127.0.0.1", 1), std::system_error);

  Listener listener;
  TcpClient client(20ms);
  client.Connect("127.0.0.1", listener.port);
  EXPECT_EQ(client.Send("hello"), 5u);
  EXPECT_EQ(listener.Received(), "hello");

  // Can end only by an exception. At first the peer is open but reads nothing, so the buffers fill
  // and a send runs out of time, which leaves the client connected. Once the peer is closed, the
  // same loop must end with the client disconnected.
  const auto flood = [&] {
    while (true) client.Send(std::string(1 << 20, 'x'));
  };
  EXPECT_THROW(flood(), std::system_error);
  EXPECT_TRUE(client.IsConnected());
  listener.peer = FileDescriptor();
  EXPECT_THROW(flood(), std::system_error);
  EXPECT_FALSE(client.IsConnected());
}

}  // namespace
}  // namespace nuvo
