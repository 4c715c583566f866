#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "engine/platform/OwnedChild.h"

namespace nuvo {
namespace {

/// Generous, for a loaded machine: the processes end as soon as they are told, or never.
constexpr int kEndBoundMs = 30'000;

void Tell(int pipe, pid_t pid) { ASSERT_EQ(write(pipe, &pid, sizeof pid), ssize_t(sizeof pid)); }

pid_t Hear(int pipe) {
  pid_t pid = 0;
  return read(pipe, &pid, sizeof pid) == ssize_t(sizeof pid) ? pid : -1;
}

/// Waits on the process itself, which need not be a child of this one.
bool Ends(pid_t pid) {
  const int handle = int(syscall(SYS_pidfd_open, pid, 0));
  if (handle < 0) return errno == ESRCH;
  pollfd ended{handle, POLLIN, 0};
  const bool done = poll(&ended, 1, kEndBoundMs) == 1;
  close(handle);
  return done;
}

TEST(OwnedChild, RunsTheWorkElsewhereAndWaitsForIt) {
  std::array<int, 2> pipe{};
  ASSERT_EQ(::pipe(pipe.data()), 0);
  RunInOwnedChild([&] { Tell(pipe[1], getpid()); });
  const pid_t worker = Hear(pipe[0]);
  EXPECT_GT(worker, 0);
  EXPECT_NE(worker, getpid());
  EXPECT_EQ(waitpid(worker, nullptr, WNOHANG), -1) << "it has been waited for";
  close(pipe[0]);
  close(pipe[1]);
}

// A game that shows a box as the windowing library does, from a process that the box's own process starts, is ended
// while the box is open: the box and its process end with it.
TEST(OwnedChild, WhatItStartsEndsWithTheGameHoweverTheGameEnds) {
  for (const int signal : {SIGTERM, SIGKILL, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      RunInOwnedChild([&] {
        Tell(pipe[1], getpid());
        const pid_t box = fork();
        if (box == 0) {
          Tell(pipe[1], getpid());
          pause();
          _exit(0);
        }
        waitpid(box, nullptr, 0);
      });
      _exit(0);
    }
    const pid_t shower = Hear(pipe[0]), box = Hear(pipe[0]);
    ASSERT_GT(shower, 0);
    ASSERT_GT(box, 0);
    ASSERT_EQ(kill(game, signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "the game ends as before";
    for (const pid_t left : {shower, box})
      if (!Ends(left)) {
        ADD_FAILURE() << "process " << left << " outlived the game";
        kill(left, SIGKILL);
      }
    close(pipe[0]);
    close(pipe[1]);
  }
}

}  // namespace
}  // namespace nuvo
