// The weekly linear program of one or more valleys that the evaluation pass and the Bellman
// recursion solve: the incremental inflows and the water of the step, the production coefficient
// and flow limits of the plants, the loading into the solver's records, the solve and the
// reading of the solution. Every operation works on the step held in SemanaActual; flows are in
// hm3 per hour, H being the hours of the step.
//
// The step's working values live where the weekly hydro rules (CALQHY) read them, in
// BloquesSemana: AporteIncremental and AguaSemana per inflow point, CaudalMaximoCentral and
// CaudalMinimoCentral per plant; the production coefficient is CoeficienteSemanal.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "base/arreglo.h"
#include "watervalues/registros_tavir.h"

namespace vorda {

// The smallest flow that the passes use, held for one hour: 0.01 m3/s in hm3.
inline constexpr float kCaudalMinimoTavir = 3.6e-05f;
inline constexpr float kHm3PorM3s = 0.0036f;  // one m3/s held for an hour

using AportesPuntos = Arreglo<float, 1, kPuntosTavir>;  // per inflow point, hm3 per hour
using VolumenesLagos = Arreglo<float, 1, kLagosTavir>;  // per lake, hm3
using LagosConocidos = Arreglo<bool, 1, kLagosTavir>;   // whether the caller has the lake's volume

// The inflow points and the plants of valley v, in the valley's order.
std::span<const int32_t> PuntosValle(int32_t v);
std::span<const int32_t> CentralesValle(int32_t v);

// The natural inflow of inflow point i at step k in chronicle z: its site's inflow series, or the
// replacement series of "qapprv" where that holds a value not below 0.
float AporteNatural(int32_t punto, int32_t paso, int32_t cronica);

// Incremental inflows of all inflow points from their natural inflows, floored; a point whose
// inflow falls below the one upstream is reported with `iteracion` and the historical year of
// chronicle `cronica`.
void CalcularAportesIncrementales(const AportesPuntos& natural, int32_t iteracion, int32_t cronica);

// The water of the step at the listed points: the incremental inflow of the step, plus the start
// volume of the point's lake (0 for a lake the caller has none for) less its evaporation.
void CalcularAguaDisponible(std::span<const int32_t> puntos, const VolumenesLagos& inicio);

// Production coefficient, maximum and minimum flow of the listed plants, with the lake volumes
// that the caller knows.
void CalcularLimitesCentrales(std::span<const int32_t> centrales, const VolumenesLagos& volumenes,
                              const LagosConocidos& conocidos);

// The loading, in three steps so that a caller can fill the water values of each group just
// before its valley: the energy row of the step's thermal tranches with right-hand side
// `segundoMiembro`; one block per valley; the counts and the check of the extra coefficients
// (`nombre` names the calling pass in its message).
void IniciarProblemaValles(const TablaEnergiaTramo& energiaTramo, const TablaCostoTramo& costoTramo,
                           float segundoMiembro);
void AgregarValleProblema(int32_t valle);
void CerrarProblemaValles(std::string_view nombre);
void CargarProblemaValles(std::span<const int32_t> valles, const TablaEnergiaTramo& energiaTramo,
                          const TablaCostoTramo& costoTramo, float segundoMiembro, std::string_view nombre);

// Solves what `cargar` loads: at solver level 0 and, while the solver gives up (level above
// 10), loaded again and retried at levels 1 to 6. False when every attempt gave up.
bool ResolverProblemaValles(const std::function<void()>& cargar);
inline constexpr int32_t kIntentosSolver = 7;

// The solver that ResolverProblemaValles calls: ORIMAL, which a test may replace.
using SolverProblemaValles = void (*)();
extern SolverProblemaValles solverProblemaValles;

// The solution of the last problem solved.
float CostoTermicoPaso(const TablaCostoTramo& costoTramo);  // the thermal tranches at their costs
float VolumenFinalLago(int32_t lago);                        // the water kept in the lake
float EnergiaValle(int32_t valle);                           // its plants' production

}  // namespace vorda
