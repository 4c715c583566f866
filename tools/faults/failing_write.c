// Loaded before the game, makes one of its writes fail as a failing disk would: the Nth write to a regular file
// below one of the folders in FAILING_WRITE_UNDER (separated by colons), N being FAILING_WRITE_NUMBER. It fails
// with FAILING_WRITE_ERROR (EIO by default, or ENOSPC). With FAILING_WRITE_ON set every later write fails too, as on
// a full disk; with FAILING_WRITE_TRACE set each write is told. At exit it tells how many such writes it saw, if any.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static atomic_long seen;

static int IsBelow(const char* path, const char* folders) {
  for (const char* folder = folders; folder && *folder;) {
    const char* end = strchrnul(folder, ':');
    const size_t length = (size_t)(end - folder);
    if (length && strncmp(path, folder, length) == 0 && (path[length] == '/' || path[length] == 0)) return 1;
    folder = *end ? end + 1 : end;
  }
  return 0;
}

static int Fails(int file, const char* call) {
  struct stat status;
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return 0;
  char link[64], path[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", file);
  const ssize_t length = readlink(link, path, sizeof path - 1);
  if (length < 0) return 0;
  path[length] = 0;
  if (!IsBelow(path, getenv("FAILING_WRITE_UNDER"))) return 0;
  const long number = atomic_fetch_add(&seen, 1) + 1;
  const char* failing = getenv("FAILING_WRITE_NUMBER");
  if (getenv("FAILING_WRITE_TRACE")) fprintf(stderr, "failing-write: write %ld, a %s to %s\n", number, call, path);
  if (!failing || number < atol(failing) || (number > atol(failing) && !getenv("FAILING_WRITE_ON"))) return 0;
  const char* error = getenv("FAILING_WRITE_ERROR");
  errno = error && strcmp(error, "ENOSPC") == 0 ? ENOSPC : EIO;
  fprintf(stderr, "failing-write: write %ld, a %s to %s, fails with %s\n", number, call, path, strerror(errno));
  return 1;
}

#define REAL(name)               \
  static __typeof__(&name) real; \
  if (!real) real = (__typeof__(&name))dlsym(RTLD_NEXT, #name)

ssize_t write(int file, const void* bytes, size_t count) {
  REAL(write);
  return Fails(file, "write") ? -1 : real(file, bytes, count);
}

ssize_t pwrite(int file, const void* bytes, size_t count, off_t offset) {
  REAL(pwrite);
  return Fails(file, "pwrite") ? -1 : real(file, bytes, count, offset);
}

ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset) {
  REAL(pwrite64);
  return Fails(file, "pwrite64") ? -1 : real(file, bytes, count, offset);
}

ssize_t writev(int file, const struct iovec* parts, int count) {
  REAL(writev);
  return Fails(file, "writev") ? -1 : real(file, parts, count);
}

ssize_t pwritev(int file, const struct iovec* parts, int count, off_t offset) {
  REAL(pwritev);
  return Fails(file, "pwritev") ? -1 : real(file, parts, count, offset);
}

__attribute__((destructor)) static void Report(void) {
  if (atomic_load(&seen)) fprintf(stderr, "failing-write: %ld writes\n", atomic_load(&seen));
}
