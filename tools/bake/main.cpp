#include <fmt/format.h>

#include <thread>

#include "tools/bake/Baker.h"
#include "tools/bake/Steps.h"

int main(int argc, char** argv) {
  using namespace nuvo::bake;
  if (argc != 3) {
    fmt::print(stderr, "Usage: nuvo-bake PROJECT BAKED\nTurns PROJECT/content into what the game loads, in BAKED.\n");
    return 2;
  }
  try {
    const auto errors = Bake(Steps(), {.project = fs::weakly_canonical(fs::absolute(argv[1])),
                                       .baked = fs::weakly_canonical(fs::absolute(argv[2])),
                                       .threads = std::thread::hardware_concurrency()});
    for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
    return errors.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
