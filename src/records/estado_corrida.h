// What the main model's run shares with the rest of the system: the run identifier, the
// simulated weeks of the current year, the unit numbers of its report files and its yearly
// accumulators.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

// Case identifier of the run, used in the names of the year's files: the run-parameter reader
// sets "001_0000" and four blanks; the main model rebuilds it from the case and each year.
inline constinit Texto<12> IdentificadorCaso;

// First and last simulated week of the current year: JTEDEB in the first study year and 1
// otherwise; JTEFIN in the last study year and the year's week count otherwise.
inline constinit int32_t SemanaInicial = 0;
inline constinit int32_t SemanaFinal = 0;
inline constinit int32_t AnioActual = 0;
inline constinit int32_t CronicaActual = 0;
inline constinit int32_t SemanaActual = 0;
// The year seen by the weekly step and the reports, and the series range of the run (the one
// series of a sub-case, else 1 to NZZ), fixed in the first year.
inline constinit int32_t AnioDespacho = 0;
inline constinit int32_t CronicaInicial = 0;
inline constinit int32_t CronicaFinal = 0;

// Fixed unit numbers of the main model's output files that the row writers test or write to.
inline constexpr int32_t kUnidadRCBT = 116;           // report/C<id>rCBT.csv, the fuel report
inline constexpr int32_t kUnidadQVRCBT = 190;         // report/QV_C<id>QVrCBT.csv
inline constexpr int32_t kUnidadPesosSeries = 50;     // C<case>_FZZ.csv
inline constexpr int32_t kUnidadGvorda = 16;          // "gvorda"
inline constexpr int32_t kUnidadFilaAuxiliar = 153;   // opened by no routine
inline constexpr int32_t kUnidadFilaTabla = 53;       // opened by no routine

// The file units of the main model's output files.
struct UnidadesReporte {
  int32_t rBH = 114;
  int32_t rSE = 115;
  int32_t rCBT = kUnidadRCBT;
  int32_t rPRE = 140;
  int32_t rIDBH = 147;
  int32_t PorCaso = 168;       // report/C<case>_VORD.csv, later report/C<case>_RCAL.csv
  int32_t Aportes = 169;       // report/C<case>_APO.csv
  int32_t rGWH = 171;
  int32_t EnergiasSctd = 173;  // "sctd/internos/sctdGenMWh"
  int32_t Gvorda = kUnidadGvorda;
  int32_t PesosSeries = kUnidadPesosSeries;
  int32_t rTOT = 0;            // from the unit counter, each year
  int32_t QVrBHTE = 183;
  int32_t QVrBHFA = 184;
  int32_t QVrBHLI = 185;
  int32_t QVrBHSY = 186;
  int32_t QVrBHHI = 187;
  int32_t QVrBHRE = 188;
  int32_t QVrFAL = 189;
  int32_t QVrCBT = kUnidadQVRCBT;
  int32_t QVrGWH = 191;
  int32_t QVrHID = 192;
  int32_t QVrTER = 193;
  int32_t QVrSYS = 194;
  int32_t CatalogoTermico = 195;  // "report/QVterAux.csv"
  int32_t CatalogoHidro = 196;    // "report/QVhidAux.csv"
  int32_t QVrPRE = 197;
  int32_t QVrSY1 = 198;
  int32_t QVrSY2 = 199;
  int32_t QVrEOL = 200;
  int32_t FilaAuxiliar = kUnidadFilaAuxiliar;
  int32_t FilaTabla = kUnidadFilaTabla;
};
inline constinit UnidadesReporte unidadesReporte;

// The power of every load block of every week of the current year, in MW, for the reports that
// list load blocks; block index first. Zeroed by the run-parameter reader and at each year start.
struct AcumuladosAnuales {
  Arreglo<float, 1, 5, 1, 200, 1, 52> PotenciaMaquinaBloque;     // (b, machine, w)
  Arreglo<float, 1, 5, 1, 15, 1, 2, 1, 52> ExportacionBloque;     // (b, interconnection, kind, w)
  Arreglo<float, 1, 5, 1, 15, 1, 2, 1, 52> ImportacionBloque;     // (b, interconnection, kind, w)
  Arreglo<float, 1, 5, 1, 36, 1, 52> PotenciaHidroBloque;        // (b, hydro plant, w)
  Arreglo<float, 1, 5, 1, 52> DeficitTSBloque;                   // (b, w)
  Arreglo<float, 1, 5, 1, 4, 1, 25, 1, 52> DeficitBloque;        // (b, tranche, sub-system, w)
  Arreglo<float, 1, 5, 1, 25, 1, 52> FlujoLineaBloque;           // (b, line, w)
  Arreglo<float, 1, 5, 1, 25, 1, 52> PerdidaLineaBloque;         // (b, line, w)
  // The four areas that no routine names are kept so that the record holds the whole of the
  // accumulators that the reader clears.
  Arreglo<float, 1, 5, 1, 25, 1, 52> Area09;                     // 6500 values
  Arreglo<float, 1, 5, 1, 30, 1, 52> DemandaRegionBloque;        // (b, region, w)
  Arreglo<float, 1, 5, 1, 52> PerdidaTotalBloque;                // (b, w)
  Arreglo<float, 1, 5, 1, 52> Area12;                            // 260 values
  Arreglo<float, 1, 52, 0, 100> Area13;                          // (w, series 0..100)
  Arreglo<float, 1, 52, 0, 100> Area14;                          // (w, series 0..100)
};
inline constinit AcumuladosAnuales acumuladosAnuales;

}  // namespace vorda
