#include "engine/platform/OwnedChild.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace nuvo {
namespace {

/// The child leads a process group of its own, so this also ends what its work has started.
void EndTheGroup(int) { kill(0, SIGKILL); }

}  // namespace

void RunInOwnedChild(const std::function<void()>& work) {
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child < 0) return work();
  if (child == 0) {
    setpgid(0, 0);
    std::signal(SIGTERM, EndTheGroup);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The parent may have ended before it was asked to tell its end.
    if (getppid() != parent) EndTheGroup(0);
    try {
      work();
    } catch (...) {
      _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace nuvo
