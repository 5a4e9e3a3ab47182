#pragma once
// Small error-or-value results: fallible operations report a code and a message instead of
// throwing, so nothing crosses an event handler or the C boundary as an exception. `Status` is
// the result of an operation that gives nothing back; `Result<T>` carries a value or the cause
// of its failure. The code is what the messages are classified and worded by (file failures:
// FileErrorCode in core/profile_file.h, words in core/failure_cause.h); the message is for logs.

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace lumika {

struct Error {
    int code = 0;
    std::string message;
};

class Status {
public:
    Status() = default;
    Status(Error e) : error_(std::move(e)) {}
    static Status ok() { return {}; }
    bool isOk() const { return !error_.has_value(); }
    explicit operator bool() const { return isOk(); }
    const Error& error() const { return *error_; }

private:
    std::optional<Error> error_;
};

template <typename T> class Result {
    static_assert(!std::is_same_v<std::decay_t<T>, Error>, "a result of an error is a Status");

public:
    Result(T value) : held_(std::in_place_index<0>, std::move(value)) {}
    Result(Error e) : held_(std::in_place_index<1>, std::move(e)) {}

    bool isOk() const { return held_.index() == 0; }
    explicit operator bool() const { return isOk(); }

    // Only on success.
    T& value() & { return std::get<0>(held_); }
    const T& value() const& { return std::get<0>(held_); }
    T&& value() && { return std::get<0>(std::move(held_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // Only on failure.
    const Error& error() const { return std::get<1>(held_); }

    // The value, or `fallback` when there is none.
    T valueOr(T fallback) const& { return isOk() ? value() : std::move(fallback); }
    T valueOr(T fallback) && { return isOk() ? std::move(*this).value() : std::move(fallback); }

    // What an operation that gives nothing back reports of this one.
    Status status() const { return isOk() ? Status::ok() : Status(error()); }

private:
    std::variant<T, Error> held_;
};

} // namespace lumika
