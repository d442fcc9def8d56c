// The data stops that end the process.
#pragma once

#include <string_view>

namespace vorda {

// The message to standard output, one line read from standard input (end of input counts),
// every unit flushed and closed, then the process ends.
[[noreturn]] void DetenerPorDatos(std::string_view mensaje);

// The stops of the over-cost program: each line of `lineas` ("\n" between them) to standard
// output as it stands; with a prompt, the prompt as one more line and one line read from standard
// input; every unit flushed and closed, then the process ends with status 1.
[[noreturn]] void DetenerSctd(std::string_view lineas, std::string_view aviso = {});

// A pause: the prompt as one line of standard output, then one line read from standard input
// (end of input counts).
void EsperarLinea(std::string_view aviso);

}  // namespace vorda
