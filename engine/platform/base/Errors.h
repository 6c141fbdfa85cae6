#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Platform {

// A null Ref, Handle or Callback was followed.
class NullError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Input from outside (a file, a reply, a picture) is malformed.
class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& message, int line = 0) : std::runtime_error(message), _line(line) {}

    // The source line at fault, or 0 when there is none.
    int Line() const { return _line; }

private:
    int _line;
};

[[noreturn]] void ThrowNull(const std::type_info& pointer);

// The readable C++ name of a type, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace Platform
