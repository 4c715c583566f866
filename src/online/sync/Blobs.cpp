#include "online/sync/Blobs.h"

#include <boost/beast/core/detail/base64.hpp>
#include <string>
#include <string_view>

#include "online/connection/Answers.h"

namespace nuvo {
namespace {

namespace base64 = boost::beast::detail::base64;

std::string Base64Encode(std::string_view plain) {
  std::string encoded(base64::encoded_size(plain.size()), '\0');
  encoded.resize(base64::encode(encoded.data(), plain.data(), plain.size()));
  return encoded;
}

/// Stops at the first character that is not Base64, which leaves JSON that does not parse.
std::string Base64Decode(std::string_view encoded) {
  std::string plain(encoded.size(), '\0');
  plain.resize(base64::decode(plain.data(), encoded.data(), encoded.size()).first);
  return plain;
}

bool IsBlobData(const Json& received) { return received.size() <= 3 && received.contains("data"); }

}  // namespace

Json PreSend(const Json& record, bool isBlob) {
  return isBlob ? Json{{"data", Base64Encode(JsonText(record))}} : record;
}

Json PostReceive(const Json& received) {
  Json record = IsBlobData(received) ? ParseJson(Base64Decode(TextOf(received["data"]))) : received;
  if (!record.is_object()) ThrowExpected("a record", record);
  return record;
}

}  // namespace nuvo
