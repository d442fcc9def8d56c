// The machine limits of "ccrestri" as the water-value model reads them each year: the paliers
// and the parks appended to them take the records' factors, and a record that cannot be read
// ends the run.
#pragma once

#include <cstdint>

namespace vorda {

// RestriccionesMaquina of `anio` over the paliers and parks (LeerCcrestri). 0, or 1 when a record
// cannot be read: its message and the file's line go to the console and the run log.
int32_t LeerCcrestriTavir(int32_t anio);

}  // namespace vorda
