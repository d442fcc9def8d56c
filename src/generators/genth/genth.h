// The thermal generator GENTH: from "pgenth", "pajgas", "tergro", "cvpd", "tdispam", "terpal" and
// "sem_mes" it fills DatosTermicos year by year, writes "internos\genth", the PARTHE text, its
// listings and the over-cost program's machine list and hand-over data.
#pragma once

#include <cstdint>

namespace vorda {

// Status 0; the read status of an unreadable "cvpd" line; -1 for an unreadable "#" line of
// "terpal"; 1 for a machine fuel without class, a file that cannot be opened or read, or a
// hand-over file that cannot be written.
int32_t GENTH(int32_t* numero);

}  // namespace vorda

extern "C" {
__attribute__((visibility("default"))) int32_t GENTH(int32_t* numero);
}
