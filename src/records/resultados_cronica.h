// The weekly results of the series being simulated, which the result extraction fills after the
// normal solve of each week and the next week's steps and the series reports read.
//
// Indices are in storage order, the first varying fastest: w the week, b the load block (0 a
// total over the blocks where a member has it), s the series, z the sub-system, zt a reserve
// zone, r the region (0 the total), m the machine (thermal paliers, then the parks), n the
// machine-fuel pair (cupla), f the fuel, t the palier type, l the line, x the interconnection
// and j its kind (1 "C", 2 "S"), d the deficit tranche (0 the total), p the hydro plant.
// Energies are in GWh and powers in GW, as the weekly program holds them; hydro flows in hm3
// per hour and released water in hm3; marginal costs in k$/MWh, prices in $/MWh, pair costs in $.
#pragma once

#include <cstdint>

#include "base/arreglo.h"

namespace vorda {

inline constexpr int32_t kCentralesResultado = 36;
inline constexpr int32_t kZonasReservaResultado = 25;
inline constexpr int32_t kSubsistemasResultado = 25;
inline constexpr int32_t kRegionesResultado = 30;
inline constexpr int32_t kMaquinasResultado = 200;
inline constexpr int32_t kCuplasResultado = 600;
inline constexpr int32_t kCombustiblesResultado = 70;
inline constexpr int32_t kTiposResultado = 5;
inline constexpr int32_t kLineasResultado = 25;
inline constexpr int32_t kInterconexionesResultado = 15;
inline constexpr int32_t kTramosDeficitResultado = 4;
inline constexpr int32_t kEntradasTSResultado = 1;
inline constexpr int32_t kSeriesResultado = 100;
inline constexpr int32_t kBloquesResultado = 5;

struct ResultadosCronica {
  // Demand and losses.
  // (w, r 0..30): the region's demand energy for the series' demand chronicle; r 0 all regions.
  Arreglo<float, 1, 52, 0, kRegionesResultado> EnergiaDemandaRegion;
  // (w, r 0..30): r >= 1 the losses of the region's hydro plants; r 0 everything the week's
  // balance counts as lost or consumed (auxiliaries, lines, hydro, pumping, excess production).
  Arreglo<float, 1, 52, 0, kRegionesResultado> PerdidaHidRegion;
  // (w, 0..70): row 0 the line losses, row f the energy produced from fuel f.
  Arreglo<float, 1, 52, 0, kCombustiblesResultado> PerdidasLineasYCombustibles;
  // (w, b, s): demand of the block summed over the sub-systems, GW. Never cleared.
  Arreglo<float, 1, 52, 1, kBloquesResultado, 1, kSeriesResultado> DemandaBloqueSerie;
  // (w, b, s, z): the sub-system's block demand of the week record, GW. Never cleared.
  Arreglo<float, 1, 52, 1, kBloquesResultado, 1, kSeriesResultado, 1, kSubsistemasResultado> DemandaZonaBloqueSerie;

  // Thermal machines, pairs and fuels.
  Arreglo<float, 1, 52, 1, kMaquinasResultado> EnergiaMaquina;  // (w, m); 0.001 GWh or less is 0
  Arreglo<float, 1, 52, 1, kMaquinasResultado> EnergiaMaquinaCuplas;  // (w, m): over its pairs
  // (w, t, zt): net power in load block 1 of the machines of type t in the reserve zone.
  Arreglo<float, 1, 52, 1, kTiposResultado, 1, kZonasReservaResultado> PotenciaTipoZona;
  Arreglo<float, 1, 52, 1, kCombustiblesResultado> EnergiaCombustibleSemana;  // (w, f)
  Arreglo<float, 1, 52, 1, kCuplasResultado> EnergiaCupla;        // (w, n) "GWhCup"
  Arreglo<float, 1, 52, 1, kCuplasResultado> VolumenCupla;        // (w, n) fuel units, "VolCoCup"
  Arreglo<float, 1, 52, 1, kCuplasResultado> CostoCupla;          // (w, n) $, "$CosCup"
  Arreglo<float, 1, 52, 1, kCuplasResultado> CostoUnitarioCupla;  // (w, n) $/MWh, "$/MWhCup"
  Arreglo<float, 1, 52, 1, kCuplasResultado> CostoCuplaG;         // (w, n) $, "$CosCupG"
  // (w, m, s): energy the machine could still have given in the week, not below 0.
  Arreglo<float, 1, 52, 1, kMaquinasResultado, 1, kSeriesResultado> ExcedenteMaquina;

  // Network, deficits and prices.
  Arreglo<float, 1, 52, 1, kBloquesResultado, 1, kLineasResultado> FlujoLineaSemana;  // (w, b, l)
  Arreglo<float, 1, 52, 1, kInterconexionesResultado, 1, 2> EnergiaImportacion;      // (w, x, j)
  Arreglo<float, 1, 52, 1, kInterconexionesResultado, 1, 2> EnergiaExportacion;      // (w, x, j)
  // (week, block 0..5, reserve zone): deficit power of the zone, GW; block 0 the sum of the
  // blocks. Zone 0 stands for a sub-system without reserve zone and is never filled.
  Arreglo<float, 1, 52, 0, 5, 0, kZonasReservaResultado> PotenciaDeficit;
  // (w, d 0..4, z): deficit energy of the sub-system's tranche; d 0 the sum of the tranches.
  Arreglo<float, 1, 52, 0, kTramosDeficitResultado, 1, kSubsistemasResultado> EnergiaDeficit;
  Arreglo<float, 1, 52, 0, kEntradasTSResultado> EnergiaDeficitTS;  // (w, 0..1): row 0 the sum
  // (w, b, s, z 0..25): the sub-system's deficit energy of the block, its tranches and its demand
  // share of the system deficit; z 0 the sum. Never cleared.
  Arreglo<float, 1, 52, 1, kBloquesResultado, 1, kSeriesResultado, 0, kSubsistemasResultado> EnergiaDeficitZonaBloque;
  // (w, b, s, z): the dual of the sub-system's demand row, 0 when negative, after the peak-price
  // rule, k$/MWh; and the same in $/MWh.
  Arreglo<float, 1, 52, 1, kBloquesResultado, 1, kSeriesResultado, 1, kSubsistemasResultado> CostoMarginalSubsistema;
  Arreglo<float, 1, 52, 1, kBloquesResultado, 1, kSeriesResultado, 1, kSubsistemasResultado> PrecioPN;

  // Hydro plants.
  Arreglo<float, 1, 52, 1, kCentralesResultado> EnergiaHidro;  // (w, p); a pumping plant's consumption
  Arreglo<float, 1, 52, 1, kCentralesResultado> VolumenErogado;  // (w, p): turbined and spilled, hm3
  // (w, b 0..5, p): turbined flow of the block; b 0 the week's turbined volume.
  Arreglo<float, 1, 52, 0, kBloquesResultado, 1, kCentralesResultado> CaudalTurbinadoBloque;
  // (w, b 0..5, p): spilled flow, the same in every block; b 0 the week's spilled volume.
  Arreglo<float, 1, 52, 0, kBloquesResultado, 1, kCentralesResultado> CaudalVertidoBloque;
  Arreglo<float, 1, 52, 1, kCentralesResultado> AporteSemana;  // (w, p): the plant's weekly inflow
  // Water released by each hydro plant in the current week (turbined and spilled), hm3; the
  // next week's preparation takes it as the plant's previous outflow.
  Arreglo<float, 1, kCentralesResultado> ErogadoPlanta;

  // Values of the current week only, entity first, for the marginal-cost step right after.
  // (m, b): net power of the machine, with its "INT" part taken out and 0.00001 or less as 0.
  Arreglo<float, 1, kMaquinasResultado, 1, kBloquesResultado> PotenciaUnidadBloque;
  Arreglo<float, 1, kCuplasResultado> EnergiaCuplaSemana;  // (n)
  // (z, d, b): deficit power of the sub-system's tranche.
  Arreglo<float, 1, kSubsistemasResultado, 1, kTramosDeficitResultado, 1, kBloquesResultado> PotenciaDeficitTramo;
  Arreglo<float, 1, kEntradasTSResultado, 1, kBloquesResultado> PotenciaTS;  // (t, b)
  // (p, b): turbined flow of the plant in the solution last analysed, written for the plants of
  // the three plant lists (by the extraction, the balance table and the peak-power pass).
  Arreglo<float, 1, kCentralesResultado, 1, kBloquesResultado> CaudalCentralBloque;
};
extern ResultadosCronica resultadosCronica;

}  // namespace vorda
