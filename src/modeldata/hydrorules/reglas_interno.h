// What the units of the hydro rules share: the look-ups of plants, storage reservoirs and sites
// in the hydro data, and the reporting of a fault with the error note.
#pragma once

#include <cstdint>
#include <string_view>

namespace vorda::reglas {

// The first storage reservoir position (1..NSL) whose site code is `codigo`, or 0; positions
// whose site or hydro system lies outside the hydro tables are passed over.
int32_t BuscarEmbalse(std::string_view codigo);
// The first plant (1..NHY) whose code is `codigo`, or 0.
int32_t BuscarCentral(std::string_view codigo);
// The first site (1..NSH) whose code is `codigo`, or 0: the site whose table the level/volume
// conversion uses.
int32_t BuscarSitio(std::string_view codigo);
// Site, hydro system and plant (the hydro system's first plant) of a storage reservoir position
// that BuscarEmbalse gave; the plant is 0 when there is none.
int32_t SitioDeEmbalse(int32_t j);
int32_t SistemaDeEmbalse(int32_t j);
int32_t CentralDeEmbalse(int32_t j);

// The message as one run-log line, then the error note.
void ReportarConNota(std::string_view mensaje);

}  // namespace vorda::reglas
