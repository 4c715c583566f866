/*
 * Gives a test a temporary folder as its sole resource folder, along with helpers to fill it and
 * to search the log.
 */
#pragma once

#include <algorithm>

#include "engine/platform/Files.h"
#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"

namespace nuvo {

/// A test that sees only the resources that it writes.
class OwnContentTest : public EngineTest {
 protected:
  OwnContentTest() { Resources::SetFolders({folder_.Path()}); }

  void Write(const std::string& file, std::string_view text) {
    WriteFileAtomically(folder_.Path() / file, text);
    // Set again after each write, so that a file added after an earlier lookup is found.
    Resources::SetFolders({folder_.Path()});
  }

  // Counts lines, not occurrences: a line that holds the text twice adds one.
  int CountLogged(std::string_view text) const {
    return int(std::ranges::count_if(logged, [&](const std::string& line) { return line.find(text) != line.npos; }));
  }

 private:
  TemporaryFolder folder_;
};

}  // namespace nuvo
