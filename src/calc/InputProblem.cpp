#include "InputProblem.h"

namespace hw {

InputRefused::InputRefused(const InputProblem& problem)
    : std::invalid_argument("An input lies outside what the calculation accepts."),
      m_problem(problem) {}

} // namespace hw
