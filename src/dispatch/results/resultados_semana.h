// The results of a solved week: the week's results of the series taken from the normal solve,
// with their balance checks and warnings; the dump of the program's arrays; the power balance
// table that the dispatch writes to the year log after its solves; the results of the two
// reserve passes; and the clearings of the results at each year and series start.
#pragma once

#include <cstdint>

namespace vorda {

// Turns the solution of the week's final normal solve (problemaLP, through indicesProblemaLP)
// into the week's cells of resultadosCronica and acumuladosAnuales, the end-of-week lake volumes
// and fuel stocks of the series, and the week's checks: for SemanaActual and CronicaActual. It
// also raises the block-1 demand of every sub-system to 0.000001 in the week record.
void ExtraerResultadosSemana();

// The arrays of the last solve, to standard output and then to standard error.
void VolcarArreglosLP();

// The system's power balance of each load block of the solution just found, to the year log;
// mode 2 (the peak-power pass) counts the first deficit tranche only. It leaves the flows of the
// plants of the three plant lists in CaudalCentralBloque.
void EscribirBalanceZonas(int32_t modo);

// After a reserve pass of the week: tag 'E' the energy pass, any other the peak-power pass;
// status -1 a failed pass ('E' and 'P' then mark the week and keep zeros), any other a solved one.
// A solved pass writes its deficit tables to the run log (peak power) and one volume check line
// per storage lake to unit 368.
void ExtraerResultadosReserva(char etiqueta, int32_t estado);

// The main model's clearings: at each year start the yearly accumulators with the members that
// keep one value per series of the year; at each series start the series members that the weekly
// extraction adds into, and the reserve pass results.
void LimpiarResultadosAnio();
void LimpiarResultadosCronica();
void LimpiarResultadosReserva();

}  // namespace vorda
