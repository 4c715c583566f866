#pragma once

namespace nuvo {

/// Makes every fsync of a folder fail with EIO, as on a failing disk, for as long as it lives.
class FailingFolderSync {
 public:
  FailingFolderSync();
  ~FailingFolderSync();
  FailingFolderSync(const FailingFolderSync&) = delete;
  FailingFolderSync& operator=(const FailingFolderSync&) = delete;
};

}  // namespace nuvo
