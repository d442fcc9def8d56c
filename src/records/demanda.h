// The demand record that GENDM fills and "internos\gendm" carries, and what GENDM leaves in
// memory for the programs that run after it in the same process.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

// Filled by GENDM year by year and written to "internos\gendm"; the models' yearly loader reads
// the block of each year back into it.
struct DatosDemanda {
  int32_t PrimerAnio = 0;  // first study year
  int32_t UltimoAnio = 0;  // last study year (first + NAN - 1)
  // Counts: regions (<= 30), weeks of the year (<= 52), load blocks (<= 5), demand series (<= 100).
  int32_t NRG = 0;
  int32_t NTEDM = 0;
  int32_t NPO = 0;
  int32_t NZD = 0;
  Arreglo<int32_t, 1, 5> NHE;  // hours of each load block per step
  int32_t HorasPaso = 0;       // hours per step: the sum of NHE(1..NPO)
  // Region codes: 0 is "SIN" (the whole system), 1..NRG the regions in their order.
  Arreglo<Texto<3>, 0, 30> ARG;
  Arreglo<float, 1, 30> DesvioRegion;  // relative standard deviation of each region's energy
  // Mean demand of each block in GW (week, block, region, series); series 0 is the mean.
  Arreglo<float, 1, 52, 1, 5, 1, 30, 0, 100> DemandaBloque;
};
extern DatosDemanda datosDemanda;

// Per study year the hours of each step in decreasing order of total demand, left for the wind
// and solar generator (never in a file). Positions (w-1)*HorasPaso + NHE(1)+...+NHE(p-1) + k,
// k = 1..NHE(p), hold the hours of block p of week w, the highest first.
struct OrdenHorasDemanda {
  int32_t NumeroAnios = 0;          // study years computed (last - first + 1)
  Arreglo<int32_t, 1, 15> Anios;    // slot iy: the study year with index iy
  // Hour number (1.0 .. 8784.0) at each position of each year's sorted order; the 15 slots of
  // one position lie next to each other.
  Arreglo<float, 1, 15, 1, 8784> HoraPosicion;
};
extern OrdenHorasDemanda ordenHorasDemanda;

// The weekly temperatures that the main model reads to derate thermal units: per region the
// temperature series it follows and, per demand chronicle, temperature series and week, the
// temperature of "temphi" (all 0 when "temphi" was not read). 300 series, as GENDM reads them.
struct TemperaturasDemanda {
  Arreglo<int32_t, 1, 30> ARGTEMPHI;                     // per region: its temperature series
  Arreglo<float, 1, 100, 1, 300, 1, 52> Temperatura;     // (chronicle, series, week)
};
extern TemperaturasDemanda temperaturasDemanda;

}  // namespace vorda
