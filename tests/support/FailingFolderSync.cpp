#include "tests/support/FailingFolderSync.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<bool> foldersFail = false;

}  // namespace

// Stands in for the system's own in every test program, and hands all else on to it.
extern "C" int fsync(int fd) {
  struct stat about{};
  if (foldersFail && fstat(fd, &about) == 0 && S_ISDIR(about.st_mode)) {
    errno = EIO;
    return -1;
  }
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  return real(fd);
}

namespace nuvo {

FailingFolderSync::FailingFolderSync() { foldersFail = true; }

FailingFolderSync::~FailingFolderSync() { foldersFail = false; }

}  // namespace nuvo
