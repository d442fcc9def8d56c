// What the phases of the weekly preparation share: the current week's demand of a region, the
// block counts and zone demand (also of the reserve passes), and the log lines written once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorda::preparacion {

// Hydro rules and bands compare with these flows and volumes (hm3 per hour, hm3).
inline constexpr float kCaudalMinimo = 3.6e-05f;  // 0.01 m3/s
inline constexpr float kSinMaximo = 3600.0f;      // a maximum outflow at or above it is no limit
inline constexpr float kM3sAHm3h = 0.0036f;       // 1 m3/s in hm3 per hour

inline bool Dentro(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Demand of region r in load block b of the current week for the series' demand chronicle, GW.
float DemandaRegion(int32_t b, int32_t r);

// Hours per step of the demand data as a real (the divisions by it give 0 when it is 0).
float HorasPaso();

// NumBloques, NumZonas, NumLineas; with load blocks, the zone demand, hours and fractions. The
// tag 'P' scales load block 1 of every zone by its reserve factor, 'E' every block; any other
// tag adds the plain demand.
void FijarBloquesYDemanda(char etiqueta);

// A log line that is written once until the log lines are forgotten (each run starts afresh).
void AvisarUnaVez(const std::string& linea);
void OlvidarAvisos();

// An error or warning block: whole to standard output, then whole to the run log.
void EscribirBloque(const std::vector<std::string>& lineas);

}  // namespace vorda::preparacion
