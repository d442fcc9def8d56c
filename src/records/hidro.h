// The hydro record of the study year: filled by the hydro generator, written to "internos\genhy"
// and read back by the models' yearly loader each year.
//
// Flows that the generator hands on are held multiplied by 0.0036 (m3/s to hm3 per hour), the
// powers and base values of fictitious plants ("FIC") by 0.001; inflow values that no input
// gives stay at kAporteFaltante.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

// Table sizes of the hydro data.
inline constexpr int kMaxSitiosHidro = 36;       // sites of SITIO ("NSHDIM")
inline constexpr int kMaxUsinasLeidas = 38;      // USINA groups ("NUSDIM")
inline constexpr int kMaxUsinasAnio = 36;        // plants in service in a year ("NHYDIM")
inline constexpr int kMaxEmbalses = 10;          // storage reservoirs NSL
inline constexpr int kMaxUsinasLago = 10;        // lake plants NHL
inline constexpr int kMaxUsinasPasada = 23;      // run-of-river plants with pondage NHS
inline constexpr int kMaxUsinasOtras = 29;       // other plants NHF
inline constexpr int kMaxValles = 36;            // valleys NVA
inline constexpr int kMaxVallesOptimizados = 10; // NVO, and the codes of ASLOPT and ASLAYU
inline constexpr int kMaxUsinasPorSitio = 1;     // NYY
inline constexpr int kMaxSitiosEvaporacion = 10; // NEV ("NSLDIM")
inline constexpr int kMaxPuntosCurva = 40;       // NFCEVA, NFCVSL, NFCQAP ("NFCDIM")
inline constexpr int kSemanasHidro = 52;         // NTE ("NTEDIM")
inline constexpr int kMaxSeriesAporte = 100;     // NZH ("NZHDIM")
inline constexpr int kMaxSeriesTurbinas = 1;     // NZT ("NZTDIM")
inline constexpr int kMaxSitiosAporte = 36;      // NSHAP
inline constexpr int kMaxEntidadesLimite = 10;   // entities of "vslmax", "qhlmin", "qhlmax"
inline constexpr int kMaxEntidadesEntretenimiento = 36;  // entities of "ntuent"
inline constexpr int kMaxNSK = 30;               // NSK of a site ("NSKDIM")

// The mark of an inflow that neither "qhyap" nor "hyfic" gives.
inline constexpr float kAporteFaltante = -1.0e9f;

struct DatosHidro {
  // Study years of PGENHY.
  int32_t JANDEB = 0;
  int32_t JANFIN = 0;

  // Counts of the year's block.
  int32_t NTE = 0;    // weeks of the hydro data
  int32_t NSHAP = 0;  // inflow sites
  int32_t NSH = 0;    // number of hydro sites (at most 36)
  int32_t NSY = 0;    // plant groups (sites that carry a plant)
  int32_t NSL = 0;    // storage reservoirs
  int32_t NHY = 0;    // plants in service
  int32_t NHL = 0;    // lake plants (pumping and storage plants)
  int32_t NHS = 0;    // run-of-river plants with pondage
  int32_t NHF = 0;    // other plants
  int32_t NVA = 0;    // valleys
  int32_t NZH = 0;    // inflow series
  int32_t NZT = 0;    // turbine-availability draws
  int32_t NYY = 0;    // plants per group (1 once a year is built)
  int32_t NVO = 0;    // valleys to optimise
  int32_t NEV = 0;    // sites with an evaporation table
  int32_t JANDZH = 0; // historical year of inflow series 1

  // Items of PGENHY that shape the topology and the turbine data.
  int32_t NSLOPT = 0;
  Arreglo<Texto<3>, 1, kMaxVallesOptimizados> ASLOPT;
  int32_t NSLVAL = 0;
  Arreglo<Texto<3>, 1, kMaxVallesOptimizados> ASLAYU;
  int32_t JPAM = 1;
  float KFIC = 0.0f;

  // Sites, in the order of their SITIO groups.
  Arreglo<Texto<3>, 1, kMaxSitiosHidro> ASH;     // site codes, in site order
  Arreglo<Texto<3>, 1, kMaxSitiosHidro> ASHAVA;  // code of the downstream site, blank for none
  Arreglo<int16_t, 1, kMaxSitiosHidro> BSHSTO;   // 1 = storage reservoir
  Arreglo<int32_t, 1, kMaxSitiosHidro> NSK;
  Arreglo<float, 1, kMaxSitiosHidro> KSH;
  Arreglo<float, 1, kMaxSitiosHidro> VSHMAX;
  Arreglo<int32_t, 1, kMaxSitiosHidro> ISHAVA;   // downstream site, 0 for none
  Arreglo<int32_t, 1, kMaxSitiosHidro> ISYSH;    // group of the site, 0 for none
  Arreglo<int32_t, 1, kMaxSitiosHidro> ISLSH;    // reservoir of the site, 0 for none
  Arreglo<int32_t, 1, kMaxSitiosHidro> IEVSH;    // evaporation number of the site, 0 for none
  Arreglo<Texto<3>, 1, kMaxSitiosHidro> ASHMAR;  // marker: the code of a marked reservoir's site
  Arreglo<int32_t, 1, kMaxSitiosHidro> ISHAP;    // inflow site of the site, 0 for none

  // Evaporation tables of the storage sites that have one.
  Arreglo<int32_t, 1, kMaxSitiosEvaporacion> ISHEV;  // site of each evaporation number
  Arreglo<int32_t, 1, kMaxSitiosEvaporacion> NFCEVA;
  Arreglo<float, 1, kMaxPuntosCurva, 1, kMaxSitiosEvaporacion> VSLEVA;  // hm3
  Arreglo<float, 1, kMaxPuntosCurva, 1, kMaxSitiosEvaporacion> SSLEVA;  // km2 x 100
  Arreglo<float, 1, kSemanasHidro, 1, kMaxSitiosEvaporacion> EVAPOR;    // x 4.167e-07

  // Plants of the year, in the order of their USINA groups.
  Arreglo<Texto<3>, 1, kMaxUsinasAnio> AHY;
  Arreglo<Texto<8>, 1, kMaxUsinasAnio> AHYNOM;  // the mnemonic NEMO, blank-padded
  Arreglo<Texto<3>, 1, kMaxUsinasAnio> ASHHY1;
  Arreglo<Texto<3>, 1, kMaxUsinasAnio> ASHHY2;
  Arreglo<Texto<3>, 1, kMaxUsinasAnio> ARGHY;
  Arreglo<Texto<3>, 1, kMaxUsinasAnio> AHYTYP;
  Arreglo<int32_t, 1, kMaxUsinasAnio> NTU;
  Arreglo<float, 1, kMaxUsinasAnio> PTU;     // power per turbine
  Arreglo<float, 1, kMaxUsinasAnio> QTUMAX;  // maximum flow per turbine
  Arreglo<float, 1, kMaxUsinasAnio> PHYMAX;  // plant maximum
  Arreglo<float, 1, kMaxUsinasAnio> PHYBAS;  // plant base
  Arreglo<float, 1, kMaxUsinasAnio> ZHY;
  Arreglo<float, 1, kMaxUsinasAnio> XTUDIS;
  Arreglo<float, 1, kMaxUsinasAnio> XPEHY;
  Arreglo<float, 1, kMaxUsinasAnio> XHYARG;
  Arreglo<float, 1, kMaxUsinasAnio> XHYPOI;
  Arreglo<int32_t, 1, kMaxUsinasAnio> JHYMIN;
  Arreglo<int32_t, 1, kMaxUsinasAnio> JHYMAX;
  Arreglo<float, 1, kMaxUsinasAnio> QDERIV;
  Arreglo<int32_t, 1, kMaxUsinasAnio> ISYHY;     // group
  Arreglo<int32_t, 1, kMaxUsinasAnio> ISYAVHY;   // downstream group, 0 for none
  Arreglo<int32_t, 1, kMaxUsinasAnio> ISYINFHY;  // next group down, 0 for none
  Arreglo<int32_t, 1, kMaxUsinasAnio> ITYHY;     // kind: 3 pumping, 2 lake, 1 run-of-river, 0 other
  Arreglo<int32_t, 1, kMaxUsinasAnio> IHLHY;     // number among the lake plants, 0 for none
  Arreglo<int32_t, 1, kMaxUsinasAnio> IHSHY;     // number among the run-of-river plants
  Arreglo<int32_t, 1, kMaxUsinasAnio> IHFHY;     // number among the other plants
  Arreglo<int32_t, 1, kMaxUsinasAnio> IVAHY;     // valley
  Arreglo<int32_t, 1, kMaxUsinasAnio> IPOHY;     // position in valley order

  // Plant groups, in order of creation.
  Arreglo<int32_t, 1, kMaxUsinasAnio> ISHSY;                               // site
  Arreglo<int32_t, 1, kMaxUsinasPorSitio, 1, kMaxUsinasAnio> IHYSY;        // plant list
  Arreglo<int32_t, 1, kMaxUsinasAnio> ISLSY;                               // reservoir, 0 for none
  Arreglo<int32_t, 1, kMaxUsinasAnio> ISYINFSY;                            // next group down
  Arreglo<int32_t, 1, kMaxUsinasAnio> IVASY;                               // valley
  Arreglo<int32_t, 1, kMaxUsinasAnio> IPOSY;                               // position in valley order

  // Storage reservoirs.
  Arreglo<int32_t, 1, kMaxEmbalses> ISHSL;  // site
  Arreglo<int32_t, 1, kMaxEmbalses> ISYSL;  // group
  Arreglo<float, 1, kMaxEmbalses> KSHSL;
  Arreglo<float, 1, kMaxEmbalses> VSHSL;    // VSHMAX of the reservoir's site
  Arreglo<int32_t, 1, kMaxEmbalses> BSLALI; // 1 = fed by another reservoir

  // Lake, run-of-river and other plants.
  Arreglo<int32_t, 1, kMaxUsinasLago> IHYHL;    // plant
  Arreglo<int32_t, 1, kMaxUsinasLago> ISLHL;    // reservoir of a pumping plant, else 0
  Arreglo<int32_t, 1, kMaxUsinasPasada> IHYHS;  // plant
  Arreglo<float, 1, kMaxUsinasPasada> XHSPOI;   // its XHYPOI
  Arreglo<int32_t, 1, kMaxUsinasOtras> IHYHF;   // plant

  // Valleys: plants and groups in valley order, cumulative counts at the end of each valley.
  Arreglo<int32_t, 1, kMaxUsinasAnio> IHYORD;
  Arreglo<int32_t, 1, kMaxUsinasAnio> ISYORD;
  Arreglo<int32_t, 1, kMaxValles> NHYVA;
  Arreglo<int32_t, 1, kMaxValles> NSYVA;
  Arreglo<int32_t, 1, kMaxValles> IVOVA;              // optimised-valley number, 0 for none
  Arreglo<int32_t, 1, kMaxVallesOptimizados> IVAVO;   // valley of each optimised valley

  // Weekly limits of the year: entities as the chronicle files give them, each holder's entity.
  int32_t NENVSL = 0;
  Arreglo<Texto<3>, 1, kMaxEntidadesLimite> AENVSL;
  Arreglo<int32_t, 1, kMaxEmbalses> IENVSL;                            // per reservoir
  Arreglo<float, 1, kSemanasHidro, 1, kMaxEntidadesLimite> VSLSEM;     // maximum volume, hm3
  int32_t NENQMN = 0;
  Arreglo<Texto<3>, 1, kMaxEntidadesLimite> AENQMN;
  Arreglo<int32_t, 1, kMaxUsinasLago> IENQMN;                          // per lake plant
  Arreglo<float, 1, kSemanasHidro, 1, kMaxEntidadesLimite> QHLMIN;     // x 0.0036
  int32_t NENQMX = 0;
  Arreglo<Texto<3>, 1, kMaxEntidadesLimite> AENQMX;
  Arreglo<int32_t, 1, kMaxUsinasLago> IENQMX;
  Arreglo<float, 1, kSemanasHidro, 1, kMaxEntidadesLimite> QHLMAX;     // x 0.0036

  // Turbines: maintenance of "ntuent", expected (series 0) and drawn available turbines.
  int32_t NENTUE = 0;
  Arreglo<Texto<3>, 1, kMaxEntidadesEntretenimiento> AENTUE;
  Arreglo<int32_t, 1, kMaxUsinasAnio> IENTUE;                                   // per plant
  Arreglo<int32_t, 1, kSemanasHidro, 1, kMaxEntidadesEntretenimiento> NTUENT;
  Arreglo<float, 1, kSemanasHidro, 1, kMaxUsinasAnio, 0, kMaxSeriesTurbinas> XNTUDI;

  // Inflows: the inflow sites and the inflow per week, inflow site and series (hm3 per hour).
  Arreglo<Texto<3>, 1, kMaxSitiosAporte> ASHAP;
  Arreglo<float, 1, kSemanasHidro, 1, kMaxSitiosAporte, 1, kMaxSeriesAporte> QAP;
};
extern DatosHidro datosHidro;

// The plants as the USINA groups give them (before the selection of a study year), with the
// values stored as the year's tables take them.
struct UsinasHidro {
  int32_t NUS = 0;
  Arreglo<int32_t, 1, kMaxUsinasLeidas> JANDEB;
  Arreglo<int32_t, 1, kMaxUsinasLeidas> JANFIN;
  Arreglo<Texto<3>, 1, kMaxUsinasLeidas> AHY;
  Arreglo<Texto<8>, 1, kMaxUsinasLeidas> AHYNOM;
  Arreglo<Texto<3>, 1, kMaxUsinasLeidas> ASHHY1;
  Arreglo<Texto<3>, 1, kMaxUsinasLeidas> ASHHY2;
  Arreglo<Texto<3>, 1, kMaxUsinasLeidas> ARGHY;
  Arreglo<Texto<3>, 1, kMaxUsinasLeidas> AHYTYP;
  Arreglo<float, 1, kMaxUsinasLeidas> QDERIV;
  Arreglo<int32_t, 1, kMaxUsinasLeidas> NTU;
  Arreglo<float, 1, kMaxUsinasLeidas> PTU;
  Arreglo<float, 1, kMaxUsinasLeidas> QTUMAX;
  Arreglo<float, 1, kMaxUsinasLeidas> PHYMAX;
  Arreglo<float, 1, kMaxUsinasLeidas> PHYBAS;
  Arreglo<float, 1, kMaxUsinasLeidas> ZHY;
  Arreglo<float, 1, kMaxUsinasLeidas> XHYARG;
  Arreglo<int32_t, 1, kMaxUsinasLeidas> JHYMIN;
  Arreglo<float, 1, kMaxUsinasLeidas> XTUDIS;
  Arreglo<float, 1, kMaxUsinasLeidas> XPEHY;
  Arreglo<float, 1, kMaxUsinasLeidas> XHYPOI;
  Arreglo<int32_t, 1, kMaxUsinasLeidas> JHYMAX;
};
extern UsinasHidro usinasHidro;

}  // namespace vorda
