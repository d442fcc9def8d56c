// The shared counts that size every table of the system, and the run parameters of a model run
// (keyword group PVORDA of "pvorda").
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

// Capacities of the run-parameter tables.
inline constexpr int32_t kMaxSeries = 100;            // NZZ
inline constexpr int32_t kMaxClasesAporte = 56;       // NCL
inline constexpr int32_t kMaxEmbalsesIniciales = 10;  // NSL of PVORDA
inline constexpr int32_t kMaxCombustiblesStock = 20;  // NCN
inline constexpr int32_t kMaxRegionesTermicas = 60;   // NEM
inline constexpr int32_t kMaxRecargos = 20;           // NCBCB
inline constexpr int32_t kTramosTermicos = 20;        // NDM

// A table of NUL-filled texts: what a text item that gets no default holds before anything was
// read into it.
template <std::size_t L, int Lo, int Hi>
constexpr Arreglo<Texto<L>, Lo, Hi> TablaDeTextosNulos() {
  struct Nulos {
    char c[L];
  };
  Arreglo<Texto<L>, Lo, Hi> tabla{};
  for (auto& t : tabla.d) t = std::bit_cast<Texto<L>>(Nulos{});
  return tabla;
}

// The shared counts, and the series and class tables of PVORDA that every subsystem reads.
// The demand generator reads its own PVORDA items straight into these, as they stand.
struct Dimensiones {
  // Thermal tranches of the water-value model; the run-parameter reader sets 20.
  int32_t NDM = 0;

  // Series (cronicas) of the run and, per series, its weight and the chronicle it takes of each
  // source.
  int32_t NZZ = 0;
  Arreglo<double, 1, 100> FZZ;
  Arreglo<int32_t, 1, 100> JZZDM;  // demand
  Arreglo<int32_t, 1, 100> JZZTH;  // thermal availability
  Arreglo<int32_t, 1, 100> JZZHY;  // hydro
  Arreglo<int32_t, 1, 100> JZZCN;  // fuel with stock
  Arreglo<int32_t, 1, 100> JZZGA;  // gas
  Arreglo<int32_t, 1, 100> JZZCX;  // interconnections
  Arreglo<int32_t, 1, 100> JZZAP;  // inflows
  Arreglo<int32_t, 1, 100> JZZVI;  // wind

  // Inflow classes of the water-value model and the fraction of each.
  int32_t NCL = 0;
  Arreglo<double, 1, 56> FCL;
  int32_t NIT = 0;
  int32_t NK = 0;

  // Fuels with a stock: PVORDA gives the count of its initial-stock list (which the reader keeps
  // in ParametrosCorrida); the thermal data set it again for the "CN." fuels.
  int32_t NCN = 0;
  // Fuel chronicles: the highest chronicle that "scnap" gives a stocked fuel, in any year and
  // any call of the run (it only grows).
  int32_t NZCN = 0;
  // Storage reservoirs: 0 after the run-parameter reader (its PVORDA value is the length of the
  // initial-level list, kept in ParametrosCorrida); the hydro interface file sets it each year.
  int32_t NSL = 0;
  // Regions accepted for thermal units (AEM of ParametrosCorrida).
  int32_t NEM = 0;

  // Weeks per year of the models.
  int32_t NTE = 0;

  // Counts of the thermal data (GENTH and "internos\genth").
  int32_t NTETH = 0;  // weeks of the thermal data
  int32_t NCB = 0;    // fuels
  int32_t NGA = 0;    // gas fuels
  int32_t NTH = 0;    // paliers
  int32_t NTC = 0;    // palier-fuel pairs (cuplas)
  int32_t NZO = 0;    // thermal series
  int32_t NTT = 0;    // palier types
  int32_t NZE = 0;    // wind series
  int32_t NZK = 0;    // fuel-cost scenarios
  int32_t NTCM = 0;   // fuel classes; passes to the models only in memory
  // Wind and solar parks that the models append to the thermal paliers and machines.
  int32_t NPARKMAQ = 0;
};
extern Dimensiones dimensiones;

// The options, years, weeks and codes of PVORDA, with what the models keep beside them.
// Items marked "kept" get no default from the reader: a file that leaves them out keeps the
// value of an earlier read in the process (zero, or NUL characters, when the library is loaded).
struct ParametrosCorrida {
  // 1 while the main model runs, 0 while the water-value model runs; set before the read.
  int32_t ModoPrograma = 0;

  Texto<80> AVORDA;      // case title of the main model's listings
  int32_t BCORTE = 0;    // 1: the main model requires the whole first and last year
  int32_t BZZECR = 0;    // read by nothing
  int32_t BSKINI = 0;    // 1: first-year lake volumes and fuel stocks from "vsl" and "scn"
  int32_t BAPPRV = 0;    // 1: the yearly loader reads "qapprv"
  int32_t JANDEB = 0;    // first study year
  int32_t JANFIN = 0;    // last study year
  int32_t JTEDEB = 0;    // first week of the first year
  int32_t JTEFIN = 0;    // last week of the last year
  float TVOBLI = 0.0f;   // weekly linear program
  int32_t SEMAYU = 0;    // kept
  int32_t ANOAYU = 0;    // kept

  // Fuels with an initial stock: the length of the list is the PVORDA count NCN, kept here
  // apart from the shared count of Dimensiones.
  int32_t NCN = 0;
  Arreglo<Texto<3>, 1, 20> ACN;
  Arreglo<float, 1, 20> SCNDEB;  // tonnes

  // Initial reservoir levels and volumes: the length of the list is the PVORDA count NSL, kept
  // here because the shared count of Dimensiones is left at 0.
  int32_t NSL = 0;
  Arreglo<Texto<3>, 1, 10> ASL;
  Arreglo<float, 1, 10> VSLDEB;  // hm3

  int32_t JZKCB = 0;   // fuel-cost scenario
  int32_t JZKENT = 0;
  int32_t JTRMAX = 0;  // 1: line transfer limits from "xtrmax"
  int32_t ITEVER = 0;  // diagnostic week
  int32_t IXXVER = 0;  // diagnostic index
  int32_t IZHOPT = 0;  // read by nothing
  int32_t IZZVER = 0;  // diagnostic series

  Arreglo<Texto<3>, 1, 60> AEM = TablaDeTextosNulos<3, 1, 60>();  // kept; NEM of Dimensiones

  // Fuel surcharge entries: fuel, first and last week, first and last year, percent. Kept.
  int32_t NCBCB = 0;
  Arreglo<Texto<3>, 1, 20> ACBCB = TablaDeTextosNulos<3, 1, 20>();
  Arreglo<int32_t, 1, 20> JSECBD;
  Arreglo<int32_t, 1, 20> JSECBH;
  Arreglo<int32_t, 1, 20> JANCBD;
  Arreglo<int32_t, 1, 20> JANCBH;
  Arreglo<float, 1, 20> XCBCB;

  Texto<3> ACBEXC;           // fuel of the post-solve step
  int32_t KHIMP = 0;         // trace level of the weekly linear program
  int32_t K8IMP = 0;         // read by nothing
  int32_t K126IMP = 0;       // read by nothing
  int32_t KDECIMP = 0;       // read by nothing
  int32_t KR8IMP = 0;        // read by nothing
  int32_t K240IMP = 0;       // marginal-cost step and result reports
  float HRPMINPI = 0.0f;     // kept
  int32_t KHIMP_GASFIRME = 0;  // read by nothing
  int32_t KHIMP_ALL = 0;     // read by nothing
  int32_t KHIMP_ZLK = 0;     // read by nothing
  int32_t KHIMPVAG = 0;      // 1: extra per-case reports of the main model
  int32_t KHIMPKVBO = 0;     // 1: the water-value model writes "REPORT/KVBOMWh.CSV"
  int32_t KHRES = 0;         // 1: peak-power reserve pass
  int32_t KHRESE = 0;        // 1: energy reserve pass
  int32_t KMES = 0;          // must be 0
  int32_t KHSCLD = 0;        // read by nothing
  int32_t KQVREPORT = 0;     // kept; > 0: the main model's QV reports
  int32_t KHIMPTOT = 0;      // read by nothing
  int32_t KFRIESGO = 0;      // weekly pre-dispatch and post-solve steps
};
extern ParametrosCorrida parametrosCorrida;

}  // namespace vorda
