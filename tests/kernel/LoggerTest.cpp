/*
 * Checks which messages the module logger lets through and how a log sink forwards them to a
 * server over TCP. The sink tests play the server themselves on one thread, so connecting,
 * accepting and reading happen in a fixed order. Lines captured from the engine log show what
 * remains when the connection fails or breaks.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include "kernel/config/Configuration.h"
#include "kernel/config/VantaSettingsData.h"
#include "kernel/log/ServerLoggerProvider.h"
#include "tests/kernel/OwnContentTest.h"

namespace nuvo {
namespace {

using namespace CoreLogger;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;
using LoggerTest = OwnContentTest;

TEST_F(LoggerTest, WritesByThresholdAndSwitch) {
  Write("Framework/Config/logger.json", R"({"Default": "Warning", "Tasks": "Info", "Late": "Critical"})");
  LoadLoggerConfig();
  // Trace passes although the module's threshold is Critical and the core logger switch is still
  // off.
  LogTrace("Late", "always");
  LogError("Late", "below its own threshold");
  LogNotice("Unregistered", "below the default threshold");
  LogNotice(LoggerModules::SceneManager, "below the default threshold");
  // Info meets the Tasks threshold, so it is the switch that holds this back; the same level gets
  // through once the settings turn it on.
  LogInfo(LoggerModules::Tasks, "switched off");
  Write("VantaSettingsData.json", R"({"isCoreLoggerEnabled": true})");
  VantaSettingsData::Instance();
  LogInfo(LoggerModules::Tasks, "{} left", 2);
  EXPECT_THAT(logged, ElementsAre("0:Trace:                  Late:always", "0:Info:                  Tasks:2 left"));
}

TEST_F(LoggerTest, AFullTableAnswersTheDefaultModule) {
  for (int index = int(Modules().size()); index < kMaxModules; ++index)
    ASSERT_EQ(RegisterModule(std::to_string(index)), index);
  // A name already in the table gets its existing index back, even when the table is full.
  EXPECT_EQ(RegisterModule("99"), 99);
  EXPECT_EQ(RegisterModule("one more"), LoggerModules::Default);
  EXPECT_EQ(CountLogged("unable to register module one more"), 1);
}

/// With a log server listening on a free loopback port, which is the saved address.
class LogSinkTest : public OwnContentTest {
 protected:
  LogSinkTest() {
    // The port stays zero, which makes the system pick a free one; getsockname then reads back the
    // number to save as the server address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener.Number(), generic, size) | listen(listener.Number(), 1), 0);
    getsockname(listener.Number(), generic, &size);
    ServerLoggerProvider::SetServerAddress("127.0.0.1", ntohs(address.sin_port));
  }

  ServerLoggerProvider& AddSink() { return *Node::Create("Sink")->Add<ServerLoggerProvider>(); }
  FileDescriptor Accept() { return FileDescriptor(accept(listener.Number(), nullptr, nullptr)); }

  FileDescriptor listener{socket(AF_INET, SOCK_STREAM, 0)};
};

TEST_F(LogSinkTest, AnnouncesModulesAndSendsOneRecordForEachMessage) {
  // The connection completes in the listen backlog, so the sink can connect before this same
  // thread accepts.
  AddSink();
  const FileDescriptor peer = Accept();
  LogWarning("Shop", "héllo\r\n+log|forged");
  engine.NotifyQuit();

  std::string received(4096, 0);
  // With MSG_WAITALL this blocks until 4096 bytes have arrived or the peer closes. The quit notice
  // above must therefore have closed the sink's connection, or the test would hang on a shorter
  // log.
  received.resize(recv(peer.Number(), received.data(), received.size(), MSG_WAITALL));
  EXPECT_THAT(received, StartsWith("+node|Default|BrindleLog\r\n+node|SceneManager|BrindleLog\r\n"));
  // The module logger has made the message printable already; the sink's own filter still keeps it to one record.
  EXPECT_THAT(received, EndsWith("|debug|0:provider set\r\n+log|BrindleLog|Shop|warning|0:h?llo\\r\\n+log|forged\r\n"));
  EXPECT_EQ(CountLogged("Shop:héllo"), 1);
}

TEST_F(LogSinkTest, OutlivesAPeerThatGoesAway) {
  const ServerLoggerProvider& sink = AddSink();
  // The returned descriptor is dropped at once, which closes the server's end. A few sends can
  // still succeed before the failure shows, hence the loop with its upper bound.
  Accept();
  int lines = 0;
  for (; sink.IsConnected() && lines < 100000; ++lines) LogNotice("anyone there?");
  EXPECT_FALSE(sink.IsConnected());
  EXPECT_EQ(CountLogged("socket.Send fail 1"), 1);
  EXPECT_EQ(CountLogged("anyone there?"), lines);
}

TEST_F(LogSinkTest, KeepsTheEngineLogWithoutAServer) {
  // With the listener closed, the connection made by AddSink is refused; the unusable address then
  // gives the second failure.
  listener = FileDescriptor();
  ServerLoggerProvider& sink = AddSink();
  ServerLoggerProvider::SetServerAddress("no address", 1);
  sink.Connect();
  EXPECT_EQ(CountLogged("failed to connect to socket: "), 2);
  sink.passthrough = false;
  LogNotice("dropped");
  EXPECT_EQ(CountLogged("dropped"), 0);
}

}  // namespace
}  // namespace nuvo
