#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nuvo::bake {

namespace fs = std::filesystem;

/// The whole file. Throws, naming it, if it cannot be read.
std::string ReadFile(const fs::path& file);

/// Where a job puts its files. They are remembered, and removed once no job makes them any more.
class Outputs {
 public:
  explicit Outputs(fs::path folder) : folder_(std::move(folder)) {}

  /// Writes `file`, a path within the baked folder such as "Sounds/Pop.ogg".
  void Write(const fs::path& file, std::string_view bytes);
  /// For a library that writes by itself: makes room for `file` and returns its full path.
  fs::path Claim(const fs::path& file);

  const std::vector<std::string>& Files() const { return files_; }

 private:
  fs::path folder_;
  std::vector<std::string> files_;
};

/// One piece of baking. It runs when its sources, its key or its step's code changed, or an output is missing.
struct Job {
  /// Unique within the step and shown with errors, so usually the source's path.
  std::string name;
  /// Every file the result depends on; these may be outputs of earlier steps.
  std::vector<fs::path> sources;
  /// Whatever else the result depends on, such as the job's own row of a large table.
  std::string key;
  /// Runs on a worker thread, beside the step's other jobs. Fails by throwing.
  std::function<void(Outputs&)> run;
};

/// What a step sees while it lists its jobs. Listing happens in every bake, so it must be cheap.
struct Plan {
  /// The folder of sources.
  fs::path content;
  /// The baked folder, in which the earlier steps' outputs are complete.
  fs::path baked;
  std::vector<Job> jobs;

  void Add(Job job) { jobs.push_back(std::move(job)); }
  /// The files under content/`folder` with that extension (".svg"; empty for all), sorted.
  std::vector<fs::path> Files(const fs::path& folder, std::string_view extension = {}) const;
  /// "content/art/ui/pill.svg": how messages name a source.
  std::string NameOf(const fs::path& source) const;
};

/// One kind of content. Its code lives in tools/bake/<name>/, and a change there bakes the step again.
struct Step {
  std::string name;
  std::function<void(Plan&)> addJobs;
};

}  // namespace nuvo::bake
