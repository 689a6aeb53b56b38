#pragma once

#include <stdexcept>
#include <string>

namespace hw {

// A floating-point fault that stopped a computation at the step where it arose.
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    virtual const char* kind() const noexcept = 0;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
    const char* kind() const noexcept override { return "EZeroDivide"; }
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
    const char* kind() const noexcept override { return "EInvalidOp"; }
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
    const char* kind() const noexcept override { return "EOverflow"; }
};

// A text that should have been a number and is not one.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    const char* kind() const noexcept { return "EConvertError"; }
};

} // namespace hw
