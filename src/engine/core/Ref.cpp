/*
 * Turns the use of an empty Ref into an exception that names the target's class.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace nuvo {

void ThrowEmptyRef(const std::type_info& pointerType) {
  throw std::logic_error("a missing or destroyed " + TypeName(pointerType) + " was used");
}

}  // namespace nuvo
