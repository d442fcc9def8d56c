// The water-value reports of a reservoir group: the water value of each reservoir at each grid
// point and step, from the fall of the Bellman values between neighbouring grid points, as
// chronicle blocks in "kvbvo" and, on request, as rows in $/MWh.
#pragma once

#include <cstdint>

namespace vorda {

// The units of the run's report files: "kvbvo", "REPORT/KVBOMWh.CSV" (opened only with
// KHIMPKVBO 1) and the diagnostic rows, which no open names and so go to unit 137's default file.
inline constexpr int32_t kUnidadKvbvo = 41;
inline constexpr int32_t kUnidadKvboMWh = 4;
inline constexpr int32_t kUnidadDiagnosticoKvbo = 137;

// For a group of one reservoir one block, for a group of two one block along each reservoir's
// axis (the other's grid point as the entity), of the values of steps 1..NTE; with KHIMPKVBO 1
// also 52 rows per grid point (and point of the other reservoir) to each row file, the rows of
// steps above NTE with value 0. A group of three reservoirs, or one whose grid does not fit the
// working tables, writes nothing.
void EscribirValoresAgua(int32_t unidad, int32_t anio, int32_t grupo);

}  // namespace vorda
