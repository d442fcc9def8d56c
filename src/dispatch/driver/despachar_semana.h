// The weekly dispatch: one week of one series loaded, solved and re-solved through the solver's
// precision levels, the export-capacity pass and the thermal commitment and price stages; and
// the two small operations of the stages, the permutation sort and the fuel coverage check.
#pragma once

#include <cstdint>
#include <span>

namespace vorda {

// Tags of a dispatch call.
inline constexpr char kEtiquetaNormal = '-';
inline constexpr char kEtiquetaReservaPico = 'P';
inline constexpr char kEtiquetaReservaEnergia = 'E';
inline constexpr char kEtiquetaPreparatoria = 'O';  // the water-value model's preparatory pass

// Statuses the call leaves besides 0.
inline constexpr int32_t kDespachoSinSolucion = -1;  // a reserve pass or the preparatory pass
inline constexpr int32_t kDespachoTerminado = -2;    // the normal pass: the run must end

// Dispatches the current week (SemanaActual, CronicaActual) in mode 1 (normal, and the energy
// reserve pass), 2 (peak-power reserve pass) or 3 (export-capacity pass, which sets the week's
// export caps XTRCONT(0, ., week) and returns). Status 0 when the week was solved; otherwise the
// week's failure lines have been written and the status is -1, or -2 for the normal tag.
// XHEUSO is as at the entry on every return.
void DespacharSemana(int32_t modo, int32_t& estado, char etiqueta);

// perm(1..n) := the positions 1..n of valores by decreasing value, a later position first among
// equals and a NaN below every number; with ascendente -1 the same list reversed. Element 0 of
// each span is position 1.
void OrdenarConPermutacion(int32_t n, std::span<const float> valores, std::span<int32_t> perm, int32_t ascendente);

// Whether unit u can give RequerimientoUnidad(u) over the week from what the latest solve gave
// its two cheapest cuplas, and with consumir 1 from the remaining stocks of their fuels (which
// it then draws down): 0 covered, 1 not covered, 2 not covered and the unit has a single priced
// cupla.
int32_t VerificarCoberturaReserva(int32_t unidad, int32_t consumir);

}  // namespace vorda
