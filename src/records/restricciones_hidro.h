// The hydro operating rules of the models, loaded for each study year from "calqhy" and
// "atechopba", and what the weekly rules leave for the reports and the dispatch.
#pragma once

#include <cstdint>

#include "base/arreglo.h"

namespace vorda {

// Table sizes of the rules: sites, plants and reservoir positions as the hydro data numbers them.
inline constexpr int kReglasSitios = 36;
inline constexpr int kReglasCentrales = 36;
inline constexpr int kReglasPosicionesEmbalse = 36;
inline constexpr int kReglasSemanas = 52;
inline constexpr int kReglasPeriodos = 12;
inline constexpr int kPuntosCotaVolumen = 100;
inline constexpr int kPuntosFamilia = 40;
inline constexpr int kCurvasFamilia = 5;
inline constexpr int kCurvasNivel = 20;
inline constexpr int kCurvasPieTabla = 6;

// The weekly and per-period values of the rules (VAR lines) and the weekly limits of the storage
// reservoirs (QXC and VXC lines). A period is the index 1..12 that IMOTE gives each week.
struct RestriccionesHidro {
  Arreglo<int32_t, 1, kReglasSemanas> IMOTE;
  Arreglo<float, 1, kReglasSemanas> QMINEXPI;  // negative: not given
  Arreglo<float, 1, kReglasSemanas> HCHMIN;
  Arreglo<float, 1, kReglasSemanas> HPBMIN;
  Arreglo<float, 1, kReglasSemanas> HPAMIN;
  Arreglo<float, 1, kReglasPeriodos> QMINLI;
  Arreglo<float, 1, kReglasPeriodos> QMAXPI;
  Arreglo<float, 1, kReglasPeriodos> QMINPI;
  Arreglo<float, 1, kReglasPeriodos> QMAXCH;
  Arreglo<float, 1, kReglasPeriodos> QMINNQ;
  Arreglo<float, 1, kReglasPeriodos> QMAXPB;
  Arreglo<float, 1, kReglasPeriodos> FALRNE;
  float PORC = 0.0f;
  // Per storage reservoir position j and week: the maximum outflow (hm3 per hour, the m3/s of the
  // file x 0.0036) and the target volume (hm3).
  Arreglo<float, 1, kReglasPosicionesEmbalse, 1, kReglasSemanas> CaudalMaximoEmbalse;
  Arreglo<float, 1, kReglasPosicionesEmbalse, 1, kReglasSemanas> VolumenMetaEmbalse;

  // The values every call starts from.
  static constexpr RestriccionesHidro Inicial() {
    RestriccionesHidro r;
    for (float& x : r.QMINEXPI.d) x = -1.0f;
    for (float& x : r.HPAMIN.d) x = 576.0f;
    return r;
  }
};
extern RestriccionesHidro restriccionesHidro;

// Level/volume table of each hydro site (36 sites, by site position): points 1..n of the two
// tables belong together, in increasing order; position 0 of the level table holds n as a real
// (the count of the line that filled it), and position 0 of the volume table likewise.
struct TablaCotaVolumen {
  Arreglo<float, 0, kPuntosCotaVolumen, 1, kReglasSitios> Cotas;      // levels, m
  Arreglo<float, 0, kPuntosCotaVolumen, 1, kReglasSitios> Volumenes;  // volumes, hm3
};
extern TablaCotaVolumen tablaCotaVolumen;

// The production-coefficient curve families of the plants (VOL, CAU and REN lines), per plant p:
// curves along the plant's own reservoir volume (chosen by the volume of a related reservoir) or
// along its hydro system's inflow (chosen by the inflow of a related plant).
struct FamiliasRendimiento {
  Arreglo<int32_t, 1, kReglasCentrales> NumPuntosVolumen;
  Arreglo<float, 1, kPuntosFamilia, 1, kReglasCentrales> PuntosVolumen;  // hm3
  Arreglo<int32_t, 1, kReglasCentrales> NumPuntosCaudal;
  Arreglo<float, 1, kPuntosFamilia, 1, kReglasCentrales> PuntosCaudal;   // hm3 per hour
  Arreglo<int32_t, 1, kReglasCentrales> NumCurvas;
  // Per curve c: the related reservoir's volume up to which it applies (hm3, as written), or the
  // related plant's inflow up to which it applies (hm3 per hour).
  Arreglo<float, 1, kCurvasFamilia, 1, kReglasCentrales> LimiteCurvaVolumen;
  Arreglo<float, 1, kCurvasFamilia, 1, kReglasCentrales> LimiteCurvaCaudal;
  Arreglo<float, 1, kPuntosFamilia, 1, kCurvasFamilia, 1, kReglasCentrales> Coeficientes;  // (k, c, p)
  Arreglo<int32_t, 1, kReglasCentrales> EmbalseRelacionado;  // storage reservoir position, 0 for none
  Arreglo<int32_t, 1, kReglasCentrales> CentralRelacionada;  // plant, 0 for none

  static constexpr FamiliasRendimiento Inicial() {
    FamiliasRendimiento f;
    for (float& x : f.LimiteCurvaVolumen.d) x = -1.0f;
    for (float& x : f.LimiteCurvaCaudal.d) x = -1.0f;
    for (float& x : f.Coeficientes.d) x = 1.0e-5f;
    return f;
  }
};
extern FamiliasRendimiento familiasRendimiento;

// The rule curves of the reservoirs CHO, PIE and PBA ("atechopba"). Period m runs from week
// NRSM(m) up to week NRSM(m + 1); the level tables hold each curve's level at the start of each
// period (row 13: the end of period 12). The outflow tables of the CHO/PIE pair are held as
// (CHO curve k, PIE curve l).
struct ReglasEmbalses {
  Arreglo<int32_t, 1, 13> NRSM;
  int32_t NCHNIV = 0;
  int32_t NPANIV = 0;
  int32_t NPBNIV = 0;
  Arreglo<float, 1, 13, 1, kCurvasNivel> HCHLIM;
  Arreglo<float, 1, 13, 1, kCurvasNivel> HPALIM;
  Arreglo<float, 1, 13, 1, kCurvasNivel> HPALI2;
  Arreglo<float, 1, 13, 1, kCurvasNivel> HPBLIM;
  Arreglo<float, 1, kCurvasNivel, 1, kCurvasPieTabla> QSLCHO;  // m3/s
  Arreglo<float, 1, kCurvasNivel, 1, kCurvasPieTabla> QSLCH2;
  Arreglo<float, 1, kCurvasNivel, 1, kCurvasPieTabla> QSLCH3;
  Arreglo<float, 1, kCurvasNivel, 1, kCurvasPieTabla> QSLCH4;
  Arreglo<float, 1, kCurvasNivel, 1, kCurvasPieTabla> QSLCHV;
  Arreglo<float, 1, kCurvasNivel> QSLPBA;  // m3/s
};
extern ReglasEmbalses reglasEmbalses;

// What the weekly rules of PIE, CHO and PBA report per week and plant: the week's minimum level
// and the rule's target level for the end of the week (m), and the volumes at those levels (hm3).
// Zero for plants without such a rule.
struct ReporteReglasHidro {
  Arreglo<float, 1, kReglasSemanas, 1, kReglasCentrales> NivelMinimoCentral;
  Arreglo<float, 1, kReglasSemanas, 1, kReglasCentrales> NivelAteCentral;
  Arreglo<float, 1, kReglasSemanas, 1, kReglasCentrales> VolumenMinimoCentral;
  Arreglo<float, 1, kReglasSemanas, 1, kReglasCentrales> VolumenAteCentral;
};
extern ReporteReglasHidro reporteReglasHidro;

// The production coefficient of each plant in the week being dispatched.
extern Arreglo<float, 1, kReglasCentrales> CoeficienteSemanal;

}  // namespace vorda
