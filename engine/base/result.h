#pragma once
// The one way the engine reports a failure: a Result holds the value, or the
// Failure that says why there is none. A Failure carries the system's message
// number (when there is one) and what it names, so that windows and the lbl
// tool show the same text, followed by the reason the operating system or a
// parser gave.

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace lbl {

struct Failure {
  int message = 0;       // a string id (i18n/string_ids.h); 0 when the reason says it all
  std::string argument;  // what the message names: a file, a port, a label
  std::string reason;    // why, in plain words ("Permission denied", "line 3: no '='")

  // The reason, or the argument when there is no reason.
  const std::string& detail() const { return reason.empty() ? argument : reason; }
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}  // NOLINT(google-explicit-constructor)
  // From anything that converts to T (a pointer to a derived class).
  template <typename U>  // NOLINT(bugprone-forwarding-reference-overload): never Result itself
  requires(std::is_convertible_v<U&&, T> && !std::is_same_v<std::remove_cvref_t<U>, T> &&
           !std::is_same_v<std::remove_cvref_t<U>, Failure>) Result(U&& value)
      : state_(T(std::forward<U>(value))) {}               // NOLINT(google-explicit-constructor)
  Result(Failure failure) : state_(std::move(failure)) {}  // NOLINT(google-explicit-constructor)

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(state_); }
  const T& value() const { return std::get<0>(state_); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  // The failure; an empty one when there is a value.
  const Failure& failure() const {
    static const Failure none;
    return ok() ? none : std::get<1>(state_);
  }

 private:
  std::variant<T, Failure> state_;
};

// For operations that give nothing back but may fail.
struct Done {};
using Status = Result<Done>;
inline Status done() { return Done{}; }

}  // namespace lbl
