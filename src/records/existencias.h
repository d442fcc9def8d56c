// The lake volumes and fuel stocks of the simulation, step by step (step 0 the start of the year,
// step k the end of week k) and series by series (series 0 the weighted mean). The yearly loader
// clears the year's trajectories and sets their start; the weekly steps fill them; the main model
// lists them at the end of each year.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

inline constexpr int32_t kMaxLagosStock = 10;         // storage lakes of the hydro data
inline constexpr int32_t kMaxCombustiblesExistencia = 20;  // "CN." fuels of the thermal data
inline constexpr int32_t kMaxSeriesExistencia = 100;

// Lake l is the l-th storage reservoir of the hydro data.
struct VolumenesEmbalses {
  Arreglo<float, 0, 52, 1, kMaxLagosStock, 0, kMaxSeriesExistencia> VE;  // hm3 (step, lake, series)
  // The volume that starts the year, per entry of the stock listing and series.
  Arreglo<float, 1, kMaxLagosStock, 1, kMaxSeriesExistencia> VSLFIN;
  // The lake codes of the stock listing: from "vsl" in the first year, then the main model's
  // year-end listing.
  int32_t NSLLST = 0;
  Arreglo<Texto<3>, 1, kMaxLagosStock> ASLLST;
};
extern VolumenesEmbalses volumenesEmbalses;

// Fuel c is the c-th fuel of type "CN." of the thermal data.
struct StockCombustibles {
  Arreglo<float, 0, 52, 1, kMaxCombustiblesExistencia, 0, kMaxSeriesExistencia> SCN;  // t (step, fuel, series)
  Arreglo<float, 1, kMaxCombustiblesExistencia, 1, kMaxSeriesExistencia> SCNFIN;
  // The fuel codes of the stock listing: from "scn" in the first year, then the main model's
  // year-end listing.
  int32_t NCNLST = 0;
  Arreglo<Texto<3>, 1, kMaxCombustiblesExistencia> ACNLST;
};
extern StockCombustibles stockCombustibles;

}  // namespace vorda
