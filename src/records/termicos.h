// The thermal park of one study year, as GENTH fills it and "internos\genth" carries it, and the
// per-palier tables that pass to the main model only in memory.
//
// The counts that size the record (NTETH, NCB, NCN, NGA, NTH, NTC, NZO, NTT, NZE, NZK, NTCM) are
// shared counts of Dimensiones. Values marked x 0.001 are held multiplied by 0.001.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

// Capacities of the thermal tables.
inline constexpr int kMaxCombustibles = 70;   // NCB, and the COMBUS groups of "pgenth"
inline constexpr int kMaxCombustiblesCN = 20;  // NCN
inline constexpr int kMaxCombustiblesGas = 25;  // NGA
inline constexpr int kMaxPaliers = 200;       // NTH
inline constexpr int kMaxCuplas = 600;        // NTC
inline constexpr int kMaxSeriesTermicas = 10;  // NZO
inline constexpr int kMaxTiposPalier = 5;     // NTT
inline constexpr int kMaxClasesCombustible = 10;  // NTCM
inline constexpr int kMaxRanurasSerie = 1;    // NZE: the capacity tables hold one series slot
inline constexpr int kSemanasTermicas = 52;   // NTETH
inline constexpr int kMaxGruposTermicos = 430;  // the thermal groups (machines) of "tergro"
inline constexpr int kMaxAniosTermicos = 15;   // study years of the yearly group tables

struct DatosTermicos {
  int32_t JANDEB = 0;  // first study year of PGENTH
  int32_t JANFIN = 0;  // last study year of PGENTH
  int32_t JPAM = 0;    // 1 after every run of GENTH

  // Fuels k = 1..NCB (the COMBUS groups that some palier burns, in group order).
  Arreglo<Texto<3>, 1, kMaxCombustibles> ACB;
  Arreglo<Texto<3>, 1, kMaxCombustibles> ACBTYP;  // "CN.", "GAS" or blank
  Arreglo<Texto<6>, 1, kMaxCombustibles> UCB;
  Arreglo<Texto<3>, 1, kMaxCombustibles> REASIG;
  Arreglo<int32_t, 1, kMaxCombustibles> ILCB;  // position of the first letter of ACB in ALCB
  Arreglo<float, 1, kMaxCombustibles> WPCI;    // x 1.0e-9
  Arreglo<int32_t, 1, kMaxCombustibles> ITCB;  // 1 "GAS", 2 "CN.", 0 otherwise
  Arreglo<int32_t, 1, kMaxCombustibles> ICBCN;  // position among the "CN." fuels
  Arreglo<int32_t, 1, kMaxCombustibles> ICBGA;  // position among the "GAS" fuels
  Arreglo<int32_t, 1, kMaxCombustibles> NCUPCB;  // cuplas of the fuel in the year
  // Kept in memory only (the water-value model's cost escalation reads the class): the COMBUS
  // group of the fuel, the position of its class among MICLASE (NTCM + 1 when absent) and the
  // class code.
  Arreglo<int32_t, 1, kMaxCombustibles> GrupoCombustible;
  Arreglo<int32_t, 1, kMaxCombustibles> PosicionClaseCombustible;
  Arreglo<Texto<2>, 1, kMaxCombustibles> TipoCombustible;

  // Distinct first letters of the fuel codes, "-" for a free position; kept over the years of a
  // run.
  Arreglo<Texto<1>, 1, kMaxClasesCombustible> ALCB;

  Arreglo<int32_t, 1, kMaxCombustiblesCN> KCBCN;  // fuel number of each "CN." fuel
  Arreglo<float, 1, kMaxCombustiblesCN> SCBMAXA;  // stock limit of the year
  Arreglo<int32_t, 1, kMaxCombustiblesGas> KCBGA;  // fuel number of each "GAS" fuel

  // Palier types t = 1..NTT.
  Arreglo<Texto<3>, 1, kMaxTiposPalier> ATT;
  Arreglo<Texto<2>, 1, kMaxTiposPalier> TVPVAL;

  // Paliers p = 1..NTH, in the order of "terpal".
  Arreglo<Texto<4>, 1, kMaxPaliers> ATH;
  Arreglo<Texto<3>, 1, kMaxPaliers> ARGTH;
  Arreglo<int32_t, 1, kMaxPaliers> ITTH;  // position of the palier's type in ATT
  Arreglo<int32_t, 1, kMaxPaliers> NGP;   // groups in service in the year
  Arreglo<float, 1, kMaxPaliers> PGP;     // x 0.001, always 0
  Arreglo<float, 1, kMaxPaliers> PTHIMP;  // x 0.001
  Arreglo<float, 1, kMaxPaliers> PTH4;    // x 0.001
  Arreglo<float, 1, kMaxPaliers> RTH;     // specific consumption, x 0.001
  Arreglo<float, 1, kMaxPaliers> XGPDIS;
  Arreglo<float, 1, kMaxPaliers> XTHUSO;
  Arreglo<int32_t, 1, kMaxPaliers> PREQ240;
  Arreglo<float, 1, kMaxPaliers> XHEUSO;
  Arreglo<float, 1, kMaxPaliers> XTHAUX;
  Arreglo<int32_t, 0, kMaxPaliers> KCUPTH;  // last cupla of the palier; KCUPTH(0) = 0
  Arreglo<Texto<3>, 1, kMaxPaliers> ARGTH2;
  Arreglo<Texto<12>, 1, kMaxPaliers> ANTH;  // long name of the "#" line
  // KCBTH(j, p) = 1 when palier p burns the fuel of COMBUS group j; column 0 stays 0.
  Arreglo<int32_t, 1, kMaxCombustibles, 0, kMaxPaliers> KCBTH;
  // Set by the models for the wind and solar parks that follow the thermal paliers (NTH + 1 ..
  // NTH + NEO): the park number of each palier and its renewable type ("EOL", "SOL"); 0 and
  // blank for a thermal palier.
  Arreglo<int32_t, 1, kMaxPaliers> KEOTH;
  Arreglo<Texto<3>, 1, kMaxPaliers> ATIRTH;

  // Cuplas c = 1..NTC, in palier order and, within a palier, in fuel order.
  Arreglo<int32_t, 1, kMaxCuplas> IPCUP;
  Arreglo<int32_t, 1, kMaxCuplas> ICBCUP;
  Arreglo<float, 1, kMaxCuplas, 1, kSemanasTermicas> XCUP1;
  Arreglo<float, 1, kMaxCuplas, 1, kSemanasTermicas> XCUP2;
  Arreglo<float, 1, kMaxCuplas, 1, kSemanasTermicas> XCUP3;
  // The models' own copies, which the weekly dispatch reads and changes; GENTH leaves them alone.
  Arreglo<float, 1, kMaxCuplas, 1, kSemanasTermicas> XCUP1M;
  Arreglo<float, 1, kMaxCuplas, 1, kSemanasTermicas> XCUP2M;
  Arreglo<float, 1, kMaxCuplas, 1, kSemanasTermicas> XCUP3M;

  // Weekly tables of the paliers.
  Arreglo<float, 1, kMaxPaliers, 1, kSemanasTermicas, 1, 3> XPAL;
  Arreglo<float, 1, kSemanasTermicas, 1, kMaxPaliers, 1, kMaxRanurasSerie> XTHMNT;
  Arreglo<float, 1, kSemanasTermicas, 1, kMaxPaliers, 0, kMaxSeriesTermicas, 1, kMaxRanurasSerie> PTHUSO;
  Arreglo<float, 1, kSemanasTermicas, 1, kMaxPaliers, 1, kMaxRanurasSerie> PTHMNT;
  Arreglo<float, 1, kSemanasTermicas, 1, kMaxPaliers> PTHTD;  // x 0.001
};
extern DatosTermicos datosTermicos;

// The four values of each palier's "#" line of "terpal", by which the main model derates the
// palier's available power; a palier without a "#" line keeps what the table held.
struct TemperaturaPalier {
  Arreglo<float, 1, kMaxPaliers> LimiteSuperior;     // degrees
  Arreglo<float, 1, kMaxPaliers> PendienteSuperior;  // derating per degree above the upper limit
  Arreglo<float, 1, kMaxPaliers> LimiteInferior;     // degrees
  Arreglo<float, 1, kMaxPaliers> PendienteInferior;  // derating per degree below the lower limit
};
extern TemperaturaPalier temperaturaPalier;

// DigitoCombustiblePalier(j, p): the digit that the palier line of "terpal" gives the fuel of
// COMBUS group j of palier p; 0 elsewhere. The yearly loader sets the parks' entries.
extern Arreglo<int32_t, 1, kMaxCombustibles, 1, kMaxPaliers> DigitoCombustiblePalier;

inline constexpr int kMaxPeriodosStock = 15;  // JANSCB and SCBMAX of a COMBUS group

// The COMBUS groups as LeerCombustibles keeps them, by group number (their order in "pgenth").
struct GruposCombustible {
  Arreglo<Texto<3>, 1, kMaxCombustibles> ACB;
  Arreglo<Texto<6>, 1, kMaxCombustibles> UCB;
  Arreglo<Texto<3>, 1, kMaxCombustibles> ACBTYP;
  Arreglo<Texto<2>, 1, kMaxCombustibles> CLASE;
  Arreglo<float, 1, kMaxCombustibles> WPCI;  // x 1.0e-9
  Arreglo<Texto<3>, 1, kMaxCombustibles> REASIG;
  Arreglo<int32_t, 1, kMaxCombustibles> NPERIODOS;  // the non-zero years among JANSCB
  Arreglo<int32_t, 1, kMaxPeriodosStock, 1, kMaxCombustibles> JANSCB;
  Arreglo<float, 1, kMaxPeriodosStock, 1, kMaxCombustibles> SCBMAX;
};
extern GruposCombustible gruposCombustible;

// The week-to-month weights of "sem_mes": for each of the 52 weeks the share of the week that
// falls in each month, in a year of 365 days (calendar 1) and in one of 366 days (calendar 2).
// The thermal generator fills the table first of all its inputs; the main model fills it again
// in the same way for its reports.
struct PesosSemanaMes {
  // W(week, month, calendar), week fastest; entries the file does not give are 0.
  Arreglo<float, 1, 52, 1, 12, 1, 2> W;
};
extern PesosSemanaMes pesosSemanaMes;

// The calendar of a year: 2 for years divisible by 4, 1 otherwise.
inline int32_t CalendarioAnio(int32_t anio) { return anio % 4 == 0 ? 2 : 1; }

}  // namespace vorda
