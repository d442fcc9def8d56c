// Captures what the library sends to the host's console callback.
#pragma once

#include <string>
#include <vector>

namespace vorda::prueba {

// Registers a callback that keeps every call's bytes (up to and without the NUL).
void CapturarConsola();
const std::vector<std::string>& LlamadasConsola();
void OlvidarConsola();

}  // namespace vorda::prueba
