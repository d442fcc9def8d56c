// The thermal data of a study year as the water-value model prepares them after the yearly
// load: the gas values and costs escalated by the factors of "FACT", and the machine limits of
// "ccrestri".
#pragma once

#include <cstdint>

namespace vorda {

// The file unit of "ccrestri", opened by the run and rewound every year.
inline constexpr int32_t kUnidadCcrestri = 94;

// The factor of week k of FACT table `tabla`: its entry 0 when that is not 0, else entry k.
float FactorFactSemana(int32_t tabla, int32_t k);

// Multiplies the week-k values of the gas table (every gas slot and chronicle) by 1 + the "GAS"
// "TOT" factor, and those of each machine's six cost arrays by 1 + the "CVP" factor of its fuel
// class (the "DO" table for a class that is none of the five); for a gas machine also the three
// weekly arrays of its palier, once per such machine. Weeks 1..NTE; a factor table whose entry 0
// is not 0 gives that entry to every week.
void EscalarCostosAnio();

// RestriccionesMaquina from the records of "ccrestri" for `anio`: the first machine of the
// paliers and parks whose name begins with the record's 8 characters takes its 52 values as power
// factors ("P", "p") or energy factors ("E", "e"). Status 0; 1 when a record cannot be read
// (reported; that record and the rest of the file are not applied).
int32_t LeerCcrestri(int32_t anio);

}  // namespace vorda
