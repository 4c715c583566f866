#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

namespace nuvo {

/// While it lives, SQLite's Nth write to any file fails as on a full disk.
class FailingDisk {
 public:
  enum class Fails { Once, FromThenOn };

  FailingDisk(int nth, Fails fails) {
    writesLeft_ = nth;
    fails_ = fails;
    for (const char* call : {"pwrite", "pwrite64"}) Replace(call, reinterpret_cast<sqlite3_syscall_ptr>(Write));
  }
  FailingDisk(const FailingDisk&) = delete;
  ~FailingDisk() { Replace(nullptr, nullptr); }

  /// Whether there were that many writes.
  bool Struck() const { return writesLeft_ <= 0; }

 private:
  static void Replace(const char* call, sqlite3_syscall_ptr function) {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    system->xSetSystemCall(system, call, function);
  }

  static ssize_t Write(int file, const void* bytes, size_t size, off_t offset) {
    if (--writesLeft_ > 0 || (writesLeft_ < 0 && fails_ == Fails::Once)) return pwrite(file, bytes, size, offset);
    errno = ENOSPC;
    return -1;
  }

  static inline int writesLeft_ = 0;
  static inline Fails fails_ = Fails::Once;
};

}  // namespace nuvo
