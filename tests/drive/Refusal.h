/// Why a command could not be carried out; it becomes the answer's `error`.
#pragma once

#include <stdexcept>

namespace drive {

class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace drive
