#pragma once

#include <utility>

#include "data/models/StateModel.h"

namespace nuvo {

/// A field of a model's record that saves whenever it is assigned: `record->fansValue += 10`. It reads as its value;
/// where no conversion happens, as in fmt::format or `auto`, write `*record->fansValue`.
template <class T>
class Saved {
 public:
  Saved(StateModelBase* model, T& field) : model_(*model), field_(field) {}
  Saved(const Saved&) = delete;

  operator const T&() const { return field_; }
  const T& operator*() const { return field_; }
  const T* operator->() const { return &field_; }

  void operator=(T value) {
    field_ = std::move(value);
    model_.Save();
  }
  void operator=(const Saved& other) { *this = *other; }
  void operator+=(const T& amount) { *this = field_ + amount; }

 private:
  StateModelBase& model_;
  T& field_;
};

}  // namespace nuvo
