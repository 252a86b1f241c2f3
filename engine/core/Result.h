/*
 * Carries either success or an Error back to the caller, with Status for calls that yield nothing
 * and Result for those that yield a value; both convert to bool for a test.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// An error reported as a value: content and save failures never throw across frames.
struct Error {
  std::string message;
};

class Status {
 public:
  Status() = default;
  Status(Error error) : error_(std::move(error)) {}

  static Status Ok() { return {}; }
  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }
  // Needs a failed status: with no error stored, the dereference is undefined behaviour.
  const std::string& message() const { return error_->message; }

 private:
  std::optional<Error> error_;
};

template <class T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  // Leaves value_ empty, which is what ok() tests; value(), * and -> must not be used then.
  Result(Error error) : error_(std::move(error)) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return *value_; }
  T& value() & { return *value_; }
  T&& value() && { return std::move(*value_); }
  const T& operator*() const { return *value_; }
  T& operator*() { return *value_; }
  const T* operator->() const { return &*value_; }
  T* operator->() { return &*value_; }
  const std::string& message() const { return error_->message; }
  Status status() const { return ok() ? Status::Ok() : Status(*error_); }

 private:
  std::optional<T> value_;
  std::optional<Error> error_;
};

}  // namespace engine
