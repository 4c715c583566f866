#pragma once

#include <span>
#include <string_view>

namespace nuvo {

struct ISO3166Country {
  /// A short English name, which two countries may share.
  std::string_view Name;
  std::string_view Alpha2, Alpha3;
  int NumericCode;
};

/// The countries and territories of ISO 3166-1.
namespace ISO3166 {

std::span<const ISO3166Country> Collection();
/// Case matters. Null for an unknown code.
const ISO3166Country* FromAlpha2(std::string_view alpha2);

}  // namespace ISO3166
}  // namespace nuvo
