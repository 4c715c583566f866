/*
 * Bakes step by step, running only the jobs whose fingerprint differs from the one saved in the
 * manifest or whose files are gone. For each step it lists the jobs, compares, runs the outdated
 * ones on worker threads, deletes files that no job makes now, and saves the manifest. Errors are
 * gathered along the way, and the check for files with two makers comes last, when the results of
 * all steps are known.
 */
#include "tools/bake/Baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

namespace nuvo::bake {
namespace {

using Clock = std::chrono::steady_clock;

/// What a job made, and from what. The fingerprint of a failed job is 0.
struct Result {
  size_t fingerprint = 0;
  std::vector<std::string> files;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Result, fingerprint, files)

using ResultsByJob = std::map<std::string, Result>;
using ResultsByStep = std::map<std::string, ResultsByJob>;

// Only the thread that calls Run touches the members, except that workers add errors and results
// under the lock in RunJobs.
class Baker {
 public:
  explicit Baker(const BakeOptions& options) : options_(options), manifest_(options.baked.string() + ".manifest") {
    fs::create_directories(options.baked);
    // With exceptions off, a missing or unreadable manifest is simply not an object. The results
    // then stay empty and every job runs.
    const auto saved = nlohmann::json::parse(std::ifstream(manifest_), nullptr, false);
    if (saved.is_object()) results_ = saved.get<ResultsByStep>();
  }

  void Run(const Step& step) {
    Plan plan{.content = options_.project / "content", .baked = options_.baked};
    ResultsByJob current;
    std::vector<const Job*> outdated;
    // Creates the entry for a new step. The reference stays valid, since a map does not move its
    // elements.
    ResultsByJob& previous = results_[step.name];
    try {
      step.addJobs(plan);
      const Plan code{.content = options_.project / "tools/bake"};
      // The step's own code is part of every job's key, so an edit there outdates all its jobs.
      const std::string codeKey = std::to_string(Fingerprint(code.Files(step.name), ""));
      for (const Job& job : plan.jobs) {
        if (current.contains(job.name)) throw std::runtime_error("two jobs are named " + job.name);
        const size_t fingerprint = Fingerprint(job.sources, codeKey + job.key);
        // Takes over the former files, which stay right for a job that is not run; RunJobs
        // replaces them for the others. A job not seen before gets an empty entry whose
        // fingerprint 0 marks it as outdated.
        current[job.name] = {fingerprint, previous[job.name].files};
        if (previous[job.name].fingerprint != fingerprint || !FilesExist(previous[job.name])) outdated.push_back(&job);
      }
    } catch (const std::exception& error) {
      // The step's former results stay recorded, so a step that cannot list its jobs loses none of
      // its files.
      errors_.push_back(fmt::format("{}: {}", step.name, error.what()));
      return;
    }
    RunJobs(step.name, outdated, current);
    // The swap must come before RemoveOrphans, which reads the new results from results_ and gets
    // the former ones in current. Saving after each step means that an interrupted bake repeats
    // only the unfinished one.
    std::swap(previous, current);
    RemoveOrphans(current);
    std::ofstream(manifest_) << nlohmann::json(results_);
  }

  std::vector<std::string> Finish() {
    std::map<std::string, std::string> makers;
    for (const auto& [step, jobs] : results_) {
      for (const auto& [job, result] : jobs) {
        for (const std::string& file : result.files) {
          const auto [maker, isFirst] = makers.emplace(file, job);
          if (!isFirst) errors_.push_back(fmt::format("{}: {} is also made by {}", job, file, maker->second));
        }
      }
    }
    return errors_;
  }

 private:
  // Appends each source to the key as " name=hash" and hashes the whole. Only the file name goes
  // in, so moving the project outdates nothing. Each file is read once per bake, so it must be
  // complete before its first use.
  size_t Fingerprint(const std::vector<fs::path>& sources, std::string key) {
    for (const fs::path& source : sources) {
      const auto [hash, isNew] = fileHashes_.try_emplace(source.string());
      if (isNew) hash->second = std::hash<std::string>()(ReadFile(source));
      key += fmt::format(" {}={}", source.filename().string(), hash->second);
    }
    return std::hash<std::string>()(key);
  }

  bool FilesExist(const Result& result) const {
    return std::ranges::all_of(result.files, [&](const auto& file) { return fs::exists(options_.baked / file); });
  }

  void RunJobs(const std::string& step, const std::vector<const Job*>& jobs, ResultsByJob& results) {
    const auto start = Clock::now();
    auto lastReport = start;
    std::atomic<size_t> next = 0;
    size_t done = 0;
    std::mutex mutex;
    const auto finish = [&](const Job& job, const Outputs& outputs, const std::string& error) {
      const std::scoped_lock lock(mutex);
      Result& result = results.at(job.name);
      // Recorded for a failed job too, so that what it left behind is still known. Former files
      // that it did not claim this time become orphans.
      result.files = outputs.Files();
      if (!error.empty()) {
        result.fingerprint = 0;
        errors_.push_back(fmt::format("{}: {}", job.name, error));
      }
      // Reports at most every five seconds, but always after the last job.
      if (++done < jobs.size() && Clock::now() - lastReport < std::chrono::seconds(5)) return;
      lastReport = Clock::now();
      const std::chrono::duration<double> elapsed = lastReport - start;
      fmt::print("Baking {}: {} of {} ({:.1f} s)\n", step, done, jobs.size(), elapsed.count());
      std::fflush(stdout);
    };
    // Declared last and so destroyed first: the threads are joined while the counter, the mutex
    // and the lambda they use still exist.
    std::vector<std::jthread> workers;
    // Zero threads counts as one, and there are never more workers than jobs: 8 threads and 3 jobs
    // start 3.
    while (workers.size() < std::min<size_t>(std::max(options_.threads, 1u), jobs.size())) {
      workers.emplace_back([&] {
        // The atomic increment hands each index to one worker only.
        for (size_t index; (index = next++) < jobs.size();) {
          Outputs outputs(options_.baked);
          try {
            jobs[index]->run(outputs);
            finish(*jobs[index], outputs, "");
          } catch (const std::exception& error) {
            finish(*jobs[index], outputs, error.what());
          }
        }
      });
    }
  }

  /// Removes those of the former results' files that no job makes now.
  void RemoveOrphans(const ResultsByJob& former) const {
    // Looks at every step, because a file may now be made by another job or step than before.
    std::set<std::string_view> made;
    for (const auto& [step, jobs] : results_) {
      for (const auto& [job, result] : jobs) made.insert(result.files.begin(), result.files.end());
    }
    for (const auto& [job, result] : former) {
      for (const std::string& file : result.files) {
        if (!made.contains(file)) fs::remove(options_.baked / file);
      }
    }
  }

  BakeOptions options_;
  fs::path manifest_;
  ResultsByStep results_;
  std::map<std::string, size_t> fileHashes_;
  std::vector<std::string> errors_;
};

}  // namespace

std::vector<std::string> Bake(std::span<const Step> steps, const BakeOptions& options) {
  Baker baker(options);
  for (const Step& step : steps) baker.Run(step);
  return baker.Finish();
}

}  // namespace nuvo::bake
