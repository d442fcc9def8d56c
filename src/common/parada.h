// The data stops that end the process.
#pragma once

#include <string_view>

namespace vorda {

// The message to standard output, one line read from standard input (end of input counts),
// every unit flushed and closed, then the process ends.
[[noreturn]] void DetenerPorDatos(std::string_view mensaje);

}  // namespace vorda
