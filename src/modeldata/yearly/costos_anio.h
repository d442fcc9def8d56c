// The thermal data of a study year as both models prepare them after the yearly load: the gas
// values and costs escalated by the factors of "FACT", and the machine limits of "ccrestri".
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

// The file unit of "ccrestri", opened by the run and rewound every year.
inline constexpr int32_t kUnidadCcrestri = 94;

// The factor of week k (1..52) of FACT table `tabla`: its entry 0 when that is not 0, else
// entry k. A factor f multiplies a value by 1 + f, so 0 leaves it as it is.
float FactorFactSemana(int32_t tabla, int32_t k);

// Multiplies the week-k values of the gas table (every gas slot and chronicle) by 1 + the "GAS"
// "TOT" factor, and those of each cupla's six cost arrays by 1 + the "CVP" factor of its fuel's
// class (the "DO" table for a class that is none of the five); for a gas cupla also the three
// weekly arrays of its palier, once per such cupla. Weeks 1..NTE, single precision.
void EscalarCostosAnio();

// One record of "ccrestri": an 8-character machine name, the year, a one-character code and 52
// weekly values.
struct RegistroRestriccionMaquina {
  Texto<8> Nombre;
  int32_t Anio = 0;
  Texto<1> Codigo;
  Arreglo<float, 1, 52> Valores;
};

// Every factor of RestriccionesMaquina back to 0, as each study year starts.
void LimpiarRestriccionesMaquina();

// Stores the record's 52 values as the power ("P", "p") or energy ("E", "e") factors of the first
// of unit slots 1..`maquinas` whose name begins with the record's name, when the record's year is
// the study year; any other record changes nothing. Without `maquinas`, the thermal paliers only:
// a park is never matched.
void AplicarRestriccionMaquina(const RegistroRestriccionMaquina& registro, int32_t anioEstudio, int32_t maquinas);
void AplicarRestriccionMaquina(const RegistroRestriccionMaquina& registro, int32_t anioEstudio);

// RestriccionesMaquina of study year `anio` from "ccrestri" (open on kUnidadCcrestri, rewound
// here; its two heading lines skipped): every factor 0, then each record applied in file order
// over unit slots 1..`maquinas`. 0 at the end of the file (also within the headings); otherwise
// the read status of a record that cannot be read (a record cut by the end of the file is one),
// after "error al leer ccrestri" to the run log, with `linea` its first line: neither that record
// nor the rest of the file is applied, and the caller says how the run goes on.
int32_t LeerCcrestri(int32_t anio, int32_t maquinas, int32_t& linea);

}  // namespace vorda
