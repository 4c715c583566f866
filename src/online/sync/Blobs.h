#pragma once

#include "engine/core/Json.h"

/// A blob is a record that travels as {"data": Base64 of its JSON}, so that the server need not know its fields.
namespace nuvo {

Json PreSend(const Json& record, bool isBlob);
/// Unwraps a blob and passes any other record on. Throws JsonError unless the result is an object.
Json PostReceive(const Json& received);

}  // namespace nuvo
