// The main model's own yearly inputs and checks: the thermal risk table of "ftriesgo", the check
// of the whole-years option and the rotation of the series definitions.
#pragma once

#include <cstdint>

namespace vorda {

inline constexpr int32_t kUnidadFtriesgo = 110;

// RiesgoTermico of study year `anio` from "ftriesgo" (open on `unidad`, rewound here): every cell
// -1.0, then each record of a year up to `anio`, in file order. 0, or 1 after the message of a
// record that cannot be read (a record cut by the end of the file is one) or whose region or type
// the data do not hold: the model then ends.
int32_t LeerRiesgoTermico(int32_t unidad, int32_t anio);

// With BCORTE 1, the first year must start at week 1 and the last end at the year's last week
// (`semanas`): otherwise the block to standard output and the year log (`unidadLog`), the error
// note, and 1. 0 when the option is off or the weeks agree.
int32_t VerificarBcorte(int32_t semanas, int32_t unidadLog);

// Shifts the weight and chronicle choices of series 1 to NZZ by one place: series i takes those of
// series i + 1, and series NZZ those of series 1.
void RotarSeries();

}  // namespace vorda
