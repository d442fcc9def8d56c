// The gas record that GENGAS fills: the items of AGAS and the weekly gas values of every gas
// chronicle that "internos\gengas" carries.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

// Capacities of the gas tables.
inline constexpr int32_t kGasAnios = 15;
inline constexpr int32_t kGasSemanas = 52;
inline constexpr int32_t kGasRegiones = 25;   // NGA
inline constexpr int32_t kGasSeries = 25;     // IDTEMP and the series of "temphi"
inline constexpr int32_t kGasCronicas = 100;  // NZG

// GENGAS's record: the items of keyword group AGAS (NGA itself is the shared count of
// Dimensiones) and the generator's tables. Year slot = position of the year in Anios; region =
// position of its code in RGAS. Every table is cleared at the start of a run (the floors to -1).
struct DatosGas {
  // AGAS. KAJUS has no default; the others keep the value of an earlier read in the process.
  int32_t KAJUS = 0;                         // 1 copy, 2 curve with yearly thresholds, 3 curve with weekly ones, else 0
  Arreglo<Texto<3>, 1, kGasRegiones> RGAS;   // gas region codes
  Arreglo<Texto<6>, 1, kGasRegiones> MGAS;   // accepted, not used here
  Arreglo<int32_t, 1, kGasRegiones> IDTEMP;  // temperature series of each region

  // Gas chronicles: the chronicle number of the last complete record of "temphi". The yearly
  // loader's gas chronicle check reads it.
  int32_t NZG = 0;

  // Temperature deviation (series, week, chronicle) of "temphi".
  Arreglo<float, 1, kGasSeries, 1, kGasSemanas, 1, kGasCronicas> DesvioTemperatura;

  // Study years in the order in which "sgaapb" first names them; 0 = free slot.
  Arreglo<int32_t, 1, kGasAnios> Anios;

  // Per (year slot, region), from "sgaapb": the four thresholds, the cap (x 7000) and the week
  // window of the yearly curve.
  Arreglo<float, 1, kGasAnios, 1, kGasRegiones> T1;
  Arreglo<float, 1, kGasAnios, 1, kGasRegiones> T2;
  Arreglo<float, 1, kGasAnios, 1, kGasRegiones> T3;
  Arreglo<float, 1, kGasAnios, 1, kGasRegiones> T4;
  Arreglo<float, 1, kGasAnios, 1, kGasRegiones> GMAX;
  Arreglo<int32_t, 1, kGasAnios, 1, kGasRegiones> SemanaInicial;
  Arreglo<int32_t, 1, kGasAnios, 1, kGasRegiones> SemanaFinal;

  // Per (year slot, week, region): the base value of "sgaapb" (x 7000), the floor of "sgaapm"
  // (negative = none), and the weekly thresholds and cap of "sgaapcoef" and "sgaapmax".
  Arreglo<float, 1, kGasAnios, 1, kGasSemanas, 1, kGasRegiones> Base;
  Arreglo<float, 1, kGasAnios, 1, kGasSemanas, 1, kGasRegiones> Piso;
  Arreglo<float, 1, kGasAnios, 1, kGasSemanas, 1, kGasRegiones> C1;
  Arreglo<float, 1, kGasAnios, 1, kGasSemanas, 1, kGasRegiones> C2;
  Arreglo<float, 1, kGasAnios, 1, kGasSemanas, 1, kGasRegiones> C3;
  Arreglo<float, 1, kGasAnios, 1, kGasSemanas, 1, kGasRegiones> C4;
  Arreglo<float, 1, kGasAnios, 1, kGasSemanas, 1, kGasRegiones> TopeSemanal;

  // The values written to "internos\gengas" (year slot, week, region, chronicle).
  Arreglo<float, 1, kGasAnios, 1, kGasSemanas, 1, kGasRegiones, 1, kGasCronicas> Resultado;
};
extern DatosGas datosGas;

}  // namespace vorda
