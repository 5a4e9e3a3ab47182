#pragma once
// A small error-or-value result: fallible operations report a code and a message instead of
// throwing, so nothing crosses an event handler or the C boundary as an exception.

#include <optional>
#include <string>
#include <utility>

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

} // namespace lumika
