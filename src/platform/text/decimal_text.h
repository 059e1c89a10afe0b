#pragma once

#include <string>

namespace engine {

// Decimal text of a float, shortest form that reads back the same ("-1", "0.5").
std::string decimal(float value);

}  // namespace engine
