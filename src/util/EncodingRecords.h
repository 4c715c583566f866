#pragma once

#include <string>

#include "engine/core/Describe.h"

namespace nuvo {

struct Base64Data {
  std::string data;
};
NUVO_RECORD(Base64Data, data)

/// One Huffman code: the lowest `len` bits of `val`.
struct BitString {
  int len = 0, val = 0;
};

}  // namespace nuvo
