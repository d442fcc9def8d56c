// The water-value model's messages: every warning and error goes to the console (standard
// output) and then, identical, straight to the run log's unit, whether logging is on or off.
#pragma once

#include <functional>
#include <string_view>

#include "common/textio/formato.h"

namespace vorda {

// One formatted statement, written twice with the same layout and values.
void EscribirFormatoConsolaYLog(const textio::Formato& formato, const std::function<void(textio::Escritor&)>& valores);

// Records as they stand, each on both outputs.
void EscribirRegistroConsolaYLog(std::string_view registro);

}  // namespace vorda
