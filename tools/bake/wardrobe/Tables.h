#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/bake/Job.h"

namespace nuvo::bake {

/// A piece of the wardrobe's data files.
using Table = nlohmann::ordered_json;

/// Parses JSON with comments. Throws, naming the file.
Table ReadTable(const fs::path& file);

/// The member `name` of `table`. Throws "no <kind> is named ..." if there is none.
const Table& Named(const Table& table, const std::string& name, std::string_view kind);

/// A list of up to three numbers, or one number for all three.
glm::vec3 ToVector(const Table& value);
glm::vec3 VectorOr(const Table& table, const char* name, glm::vec3 fallback = {});

/// Degrees about z, then x, then y, as the engine turns.
glm::mat4 Turn(glm::vec3 degrees);

/// The transform that "at", "turn" and "scale" describe.
glm::mat4 Placement(const Table& table);

/// A smooth function through the rows of a table that never overshoots them, and is level beyond its ends.
class Profile {
 public:
  /// Zero everywhere.
  Profile() = default;
  /// Column `column` as a function of column 0, which only rises or only falls.
  explicit Profile(const Table& rows, size_t column = 1);

  float operator()(float x) const;
  /// For a table over 0 to 180 degrees that holds for both sides.
  float AtAngle(float degrees) const;

 private:
  struct Knot {
    float x, y, slope;
  };
  std::vector<Knot> knots_;
};

/// The point at `t` (0 to 1) of a spline through `points`.
glm::vec3 Spline(const std::vector<glm::vec3>& points, float t, bool isLoop = false);

}  // namespace nuvo::bake
