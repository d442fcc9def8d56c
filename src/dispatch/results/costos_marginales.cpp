// The prices of a solved week. The sub-systems of each load block fall into electrical islands
// (joined by the lines open in the week) and, inside an island, into price areas of equal dual;
// each area is then priced from the thermal merit order: by its marginal cupla (the CMO), by the
// unit at which the offer covers what the area supplied (PG, and PGLIM capped by KLIM) and by
// the second cost of its producing cuplas (PB).
//
// Every cost and price here is in k$/MWh, as the program's duals; 1000 times it is $/MWh.
#include "dispatch/results/costos_marginales.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/textio/formato.h"
#include "common/textio/unidades.h"
#include "dispatch/driver/despachar_semana.h"
#include "dispatch/lp/programa_semana.h"
#include "dispatch/prepare/preparacion_interna.h"
#include "dispatch/results/solucion.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/costos_marginales.h"
#include "records/despacho_semana.h"
#include "records/estado_corrida.h"
#include "records/factores_lineas.h"
#include "records/indices_lp.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "solver/orimal.h"

namespace vorda {

namespace {

using namespace resultados;
using preparacion::Dentro;

// A unit whose power of the week is above this is available; a block power of at least the
// other is production; a cupla's energy above the third makes it a producing cupla.
constexpr float kDisponible = 5.0e-6f;
constexpr float kProduce = 5.0e-6f;
constexpr float kEnergiaCupla = 0.001f;
// A cupla dearer than its area's dual by no more than this is still marginal.
constexpr float kToleranciaMarginal = -1.0e-7f;
// Duals at or below the first (in $/MWh) are one area only when equal; above it, within the second.
constexpr float kDualExacto = 0.01f;
constexpr float kToleranciaDual = 0.0005f;

// The offer rows go to a unit that no file is opened on.
constexpr int32_t kUnidadOferta = 151;

// Debug levels of K240IMP.
constexpr int32_t kNivelAreas = 1;
constexpr int32_t kNivelPminpi = 2;
constexpr int32_t kNivelTablas = 10;
constexpr int32_t kNivelDetalle = 20;

constexpr int32_t kMaxAreas = kSubsistemasPrecio;

template <class T>
using PorArea = Arreglo<T, 1, kBloquesPrecio, 0, kMaxAreas>;  // (b, k); area 0 is no area

// The working tables of one call.
struct Trabajo {
  int32_t w = 0, s = 0;
  int32_t nb = 0, nz = 0, nl = 0;  // load blocks, sub-systems and lines of the week
  int32_t ng = 0, nc = 0;          // units (paliers, then parks) and their cuplas
  int32_t m = 1;                   // market sub-system
  int32_t nivel = 0;               // K240IMP

  Arreglo<int32_t, 1, kSubsistemasPrecio> Isla;
  Arreglo<int32_t, 1, kBloquesPrecio, 1, kSubsistemasPrecio> AreaZona;  // (b, z)
  Arreglo<int32_t, 1, kBloquesPrecio> NumAreas;
  PorArea<float> DualArea, CostoCuplaMarginal, PrecioEquilibrio, PrecioS2, Oferta, Acumulado;
  PorArea<int32_t> CuplaMarginal;
  PorArea<float> P, L;

  Arreglo<int32_t, 1, kMaxPaliers> UnidadForzada;
  Arreglo<float, 1, kMaxPaliers> CostoAjustadoUnidad;
  Arreglo<float, 1, kMaxCuplas> CostoOfertaCupla;
  Arreglo<int32_t, 1, kMaxPaliers> P1;  // units in merit order
  Arreglo<int32_t, 1, kMaxCuplas> P2;   // cuplas by offer cost
  float PrecioPMINPI = 0.0f;
};

// ---- what the steps read ----

float CostoUnidad(const Trabajo& t, int32_t g) { return datosTermicos.XPAL(g, t.w, 3); }
float PrecioPicoDe(int32_t g) { return PrecioPicoUnidad(1, g); }
int32_t Unidad(int32_t c) { return datosTermicos.IPCUP(c); }

// The sub-system of a unit (of a cupla through its unit), 0 when it is none of the week's.
int32_t ZonaUnidad(const Trabajo& t, int32_t g) {
  if (!Dentro(g, 1, kMaxPaliers)) return 0;
  const int32_t r = indicesRegion.IRGMAQ(g);
  if (!Dentro(r, 0, kMaxRegionesSistema)) return 0;
  const int32_t z = indicesRegion.ISSRG(r);
  return Dentro(z, 1, t.nz) ? z : 0;
}

int32_t AreaDe(const Trabajo& t, int32_t z, int32_t b) { return Dentro(z, 1, t.nz) ? t.AreaZona(b, z) : 0; }
int32_t AreaUnidad(const Trabajo& t, int32_t g, int32_t b) { return AreaDe(t, ZonaUnidad(t, g), b); }

double Dual(int32_t z, int32_t b) {
  const int32_t f = indicesProblemaLP.IFZONA(z, b);
  return Dentro(f, 1, kMaxFilas) ? problemaLP.KSR(f) : 0.0;
}

// The base price of the sub-system in the block, 0 for none.
float CostoMarginalZona(const Trabajo& t, int32_t z, int32_t b) {
  return Dentro(z, 1, kSubsistemasPrecio) ? resultadosCronica.CostoMarginalSubsistema(t.w, b, t.s, z) : 0.0f;
}

int32_t Bandera(bool v) { return v ? 1 : 0; }

// ---- debug output ----

void Log(const std::string& registro) { EscribirLogAnual(registro); }
void LineaEnBlanco() { Log(" "); }

// Two blank lines, the table's title and its column header.
void TituloTabla(const char* titulo, const char* cabecera) {
  LineaEnBlanco();
  LineaEnBlanco();
  Log(titulo);
  Log(cabecera);
}

Texto<3> CombustibleCupla(int32_t c) {
  const int32_t f = datosTermicos.ICBCUP(c);
  return Dentro(f, 1, kMaxCombustibles) ? datosTermicos.ACB(f) : Texto<3>();
}

// ---- islands and price areas ----

void Mercado(Trabajo& t) {
  t.m = 1;
  for (int32_t z = 1; z <= t.nz; ++z) {
    if (datosSistema.ASS(z) == datosSistema.MERCADO) {
      t.m = z;
      return;
    }
  }
}

bool LineaAbierta(const Trabajo& t, int32_t l) {
  const float limite = datosSistema.PLIMAX(l);
  return limite * factoresLineas.FactorLineaDirecto(l, t.w) != 0.0f ||
         limite * factoresLineas.FactorLineaInverso(l, t.w) != 0.0f;
}

// Islands numbered in the order of their lowest sub-system; the lines open in the week join them.
void Islas(Trabajo& t) {
  const IndicesRegion& I = indicesRegion;
  int32_t n = 0;
  for (int32_t z = 1; z <= t.nz; ++z) {
    if (t.Isla(z) != 0) continue;
    t.Isla(z) = ++n;
    for (bool crece = true; crece;) {
      crece = false;
      for (int32_t l = 1; l <= t.nl; ++l) {
        const int32_t a = I.ISSDLI(l), b = I.ISSFLI(l);
        if (!Dentro(a, 1, t.nz) || !Dentro(b, 1, t.nz) || !LineaAbierta(t, l)) continue;
        if ((t.Isla(a) == n) != (t.Isla(b) == n)) {
          t.Isla(a) = t.Isla(b) = n;
          crece = true;
        }
      }
    }
  }
}

// The duals are listed as 4-byte reals and compared in that precision: near 0 and below only
// equal values match, above that within the tolerance.
bool MismoDual(float listado, double dual) {
  const float d = static_cast<float>(dual);
  if (1000.0f * d <= kDualExacto) return listado == d;
  return std::fabs(listado - d) <= kToleranciaDual;
}

// Each sub-system's position in its island's list of distinct duals; the (island, position) pairs
// in the order the sub-systems show them first are the block's areas, so that two islands never
// share an area.
void Areas(Trabajo& t, int32_t b) {
  Arreglo<int32_t, 1, kSubsistemasPrecio> posicion;
  std::vector<std::vector<float>> listas(static_cast<std::size_t>(t.nz) + 1);
  for (int32_t z = 1; z <= t.nz; ++z) {
    std::vector<float>& lista = listas[static_cast<std::size_t>(t.Isla(z))];
    const double d = Dual(z, b);
    std::size_t i = 0;
    while (i < lista.size() && !MismoDual(lista[i], d)) ++i;
    if (i == lista.size()) lista.push_back(static_cast<float>(d));
    posicion(z) = static_cast<int32_t>(i) + 1;
  }
  int32_t n = 0;
  for (int32_t z = 1; z <= t.nz; ++z) {
    int32_t k = 0;
    for (int32_t y = 1; y < z && k == 0; ++y)
      if (t.Isla(y) == t.Isla(z) && posicion(y) == posicion(z)) k = t.AreaZona(b, y);
    t.AreaZona(b, z) = k != 0 ? k : ++n;
  }
  t.NumAreas(b) = n;
  for (int32_t k = 0; k <= kMaxAreas; ++k) t.DualArea(b, k) = -1.0f;
  for (int32_t z = 1; z <= t.nz; ++z) {
    float& da = t.DualArea(b, t.AreaZona(b, z));
    da = std::max(da, static_cast<float>(Dual(z, b)));
  }
}

// ---- merit orders and the marginal cupla ----

void Ordenar(int32_t n, std::span<const float> valores, std::span<int32_t> orden) {
  OrdenarConPermutacion(n, valores, orden, -1);
}

void OrdenMerito(Trabajo& t) {
  Arreglo<float, 1, kMaxPaliers> costos;
  for (int32_t g = 1; g <= t.ng; ++g) costos(g) = CostoUnidad(t, g);
  Ordenar(t.ng, std::span<const float>(costos.data(), kMaxPaliers), std::span<int32_t>(t.P1.data(), kMaxPaliers));
}

// The cheaper of a unit's producing cuplas than its sub-system's block-1 price does not let it
// set the price unless it is a peak unit.
void UnidadesForzadas(Trabajo& t) {
  const DatosTermicos& T = datosTermicos;
  for (int32_t g = 1; g <= t.ng; ++g) {
    bool forzada = T.PREQ240(g) == 0;
    if (!forzada && PrecioPicoDe(g) == 0.0f) {
      const float cms = CostoMarginalZona(t, ZonaUnidad(t, g), 1);
      for (int32_t c = 1; c <= t.nc && !forzada; ++c)
        if (Unidad(c) == g && resultadosCronica.EnergiaCuplaSemana(c) > kEnergiaCupla && cms < T.RTH(g) * T.XCUP1(c, t.w))
          forzada = true;
    }
    t.UnidadForzada(g) = Bandera(forzada);
  }
}

void CostosCuplas(Trabajo& t) {
  const DatosTermicos& T = datosTermicos;
  for (int32_t c = 1; c <= t.nc; ++c) {
    const int32_t g = Unidad(c);
    const bool elegible = Dentro(g, 1, kMaxPaliers) && T.PREQ240(g) == 1 &&
                          resultadosCronica.EnergiaCuplaSemana(c) > kEnergiaCupla;
    t.CostoOfertaCupla(c) = elegible ? T.RTH(g) * T.XCUP1(c, t.w) : 0.0f;
  }
  Ordenar(t.nc, std::span<const float>(t.CostoOfertaCupla.data(), kMaxCuplas),
          std::span<int32_t>(t.P2.data(), kMaxCuplas));
}

void CuplasMarginales(Trabajo& t) {
  for (int32_t b = 1; b <= t.nb; ++b) {
    for (int32_t k = 0; k <= kMaxAreas; ++k) {
      t.CostoCuplaMarginal(b, k) = -1.0f;
      t.CuplaMarginal(b, k) = 0;
    }
    for (int32_t k = 1; k <= t.NumAreas(b); ++k) {
      for (int32_t i = 1; i <= t.nc; ++i) {
        const int32_t c = t.P2(i);
        if (AreaUnidad(t, Unidad(c), b) != k) continue;
        if (t.DualArea(b, k) - t.CostoOfertaCupla(c) < kToleranciaMarginal) break;
        t.CostoCuplaMarginal(b, k) = t.CostoOfertaCupla(c);
        t.CuplaMarginal(b, k) = c;
      }
    }
  }
}

void TablaCMO(const Trabajo& t) {
  static const textio::Formato f("(6I4,1X,I5,1X,3F9.2,1X,A12,A6,1X,3I4)");
  const DatosTermicos& T = datosTermicos;
  TituloTabla(" CMO - CMO - CMO - CMO -CMO",
              "  se  bh  mk ith   # itc  icmo    cmo_tc       $A      CMO      ath       acb  tvp req forz");
  for (int32_t b = 1; b <= t.nb; ++b) {
    for (int32_t i = 1; i <= t.nc; ++i) {
      const int32_t c = t.P2(i), g = Unidad(c);
      if (!Dentro(g, 1, kMaxPaliers)) continue;
      const int32_t k = AreaUnidad(t, g, b);
      Log(textio::TextoFormato(f, t.w, b, k, g, i, c, t.CuplaMarginal(b, k), t.CostoOfertaCupla(c) * 1000.0f,
                               t.DualArea(b, k) * 1000.0f, t.CostoCuplaMarginal(b, k) * 1000.0f, T.ANTH(g),
                               CombustibleCupla(c),
                               Bandera(PrecioPicoDe(g) > 0.0f), T.PREQ240(g), t.UnidadForzada(g)));
    }
  }
}

void CostoMarginalOperacion(const Trabajo& t) {
  for (int32_t b = 1; b <= t.nb; ++b)
    for (int32_t z = 1; z <= t.nz; ++z)
      costosMarginales.CostoMarginalOperacion(b, z, t.w, t.s) = 1000.0f * t.CostoCuplaMarginal(b, AreaDe(t, z, b));
}

void TablaOferta(const Trabajo& t) {
  static const textio::Formato f("(A1,1X,3I4,1X,A9,1X,4F9.2,4I5)");
  const DatosTermicos& T = datosTermicos;
  TituloTabla(" OFERTA TERMICA LISTA G",
              "G   se   b  or palier         $G     MWdes  MWdisde    MWofe  tvp  esfz imk REQ");
  for (int32_t b = 1; b <= t.nb; ++b) {
    for (int32_t i = 1; i <= t.ng; ++i) {
      const int32_t g = t.P1(i);
      textio::EscribirFormato(kUnidadOferta, f, "G", t.w, b, i, T.ANTH(g), CostoUnidad(t, g) * 1000.0f,
                              resultadosCronica.PotenciaUnidadBloque(g, b) * 1000.0f,
                              estadoUnidadesSemana.PotenciaDisponible(g) * 1000.0f, DisponibilidadPrevia(g) * 1000.0f,
                              Bandera(PrecioPicoDe(g) > 0.0f), t.UnidadForzada(g), AreaUnidad(t, g, b), T.PREQ240(g));
    }
  }
}

// ---- the balance price ----

void OfertaSuministrada(Trabajo& t, int32_t b) {
  const ResultadosCronica& R = resultadosCronica;
  for (int32_t k = 0; k <= kMaxAreas; ++k) t.Oferta(b, k) = 0.0f;
  for (int32_t g = 1; g <= t.ng; ++g)
    if (estadoUnidadesSemana.PotenciaDisponible(g) > kDisponible && (t.UnidadForzada(g) == 0 || PrecioPicoDe(g) > 0.0f))
      t.Oferta(b, AreaUnidad(t, g, b)) += R.PotenciaUnidadBloque(g, b);
  const int32_t nde = std::clamp(datosPardef.NDE, 0, kTramosDeficitResultado);
  for (int32_t z = 1; z <= t.nz; ++z)
    for (int32_t d = 1; d <= nde; ++d)
      if (R.PotenciaDeficitTramo(z, d, b) > kDisponible) t.Oferta(b, AreaDe(t, z, b)) += R.PotenciaDeficitTramo(z, d, b);
  const int32_t nts = std::clamp(datosPardef.NTS, 0, kEntradasTSResultado);
  for (int32_t i = 1; i <= nts; ++i)
    if (R.PotenciaTS(i, b) > kDisponible)
      for (int32_t k = 1; k <= t.NumAreas(b); ++k) t.Oferta(b, k) += R.PotenciaTS(i, b);
}

void PrecioEquilibrio(Trabajo& t, int32_t b) {
  static const textio::Formato fTerg("('CMTERG',3I4,1X,A9,3F12.2)");
  static const textio::Formato fArea("('ite imk ipo $A_dual $G MWac MWre $PN_mer ',3I4,5F12.2)");
  const DatosTermicos& T = datosTermicos;
  OfertaSuministrada(t, b);
  if (t.nivel >= kNivelDetalle) {
    LineaEnBlanco();
    Log("CMTERG  se   b imk palier      MWapor   MWacum     $G  ");
  }
  for (int32_t k = 1; k <= t.NumAreas(b); ++k) {
    float& precio = t.PrecioEquilibrio(b, k);
    float& acc = t.Acumulado(b, k);
    precio = -1.0f;
    acc = 0.0f;
    for (int32_t i = 1; i <= t.ng; ++i) {
      const int32_t g = t.P1(i);
      if (AreaUnidad(t, g, b) != k || T.PREQ240(g) != 1) continue;
      precio = CostoUnidad(t, g);
      if (estadoUnidadesSemana.PotenciaDisponible(g) > kDisponible) acc += DisponibilidadPrevia(g);
      if (t.nivel >= kNivelDetalle)
        Log(textio::TextoFormato(fTerg, t.w, b, k, T.ANTH(g), DisponibilidadPrevia(g) * 1000.0f, acc * 1000.0f,
                                 CostoUnidad(t, g) * 1000.0f));
      if (acc > t.Oferta(b, k)) break;
    }
    precio = std::min(precio, t.DualArea(b, k));
    if (t.nivel >= kNivelAreas)
      Log(textio::TextoFormato(fArea, t.w, k, b, t.DualArea(b, k) * 1000.0f, precio * 1000.0f, acc * 1000.0f,
                               t.Oferta(b, k) * 1000.0f, 1000.0f * CostoMarginalZona(t, t.m, b)));
  }
  // The other areas follow the market area's price from above or from below as their duals lie.
  const int32_t M = AreaDe(t, t.m, b);
  if (t.NumAreas(b) > 1 && M != 0) {
    const float pm = t.PrecioEquilibrio(b, M), dm = t.DualArea(b, M);
    for (int32_t k = 1; k <= t.NumAreas(b); ++k) {
      if (k == M) continue;
      float& p = t.PrecioEquilibrio(b, k);
      p = dm <= t.DualArea(b, k) ? std::max(p, pm) : std::min(p, pm);
    }
  }
}

// ---- PMINPI and the prices ----

// P34: the market area's balance price over the blocks 3 and 4 that the week has, by their hours.
float PrecioBloques34(const Trabajo& t) {
  float suma = 0.0f, horas = 0.0f;
  for (int32_t b = 3; b <= std::min(4, t.nb); ++b) {
    suma += Horas(b) * t.PrecioEquilibrio(b, AreaDe(t, t.m, b));
    horas += Horas(b);
  }
  return Cociente(suma, horas);
}

void FilaPminpi(const Trabajo& t, std::string_view nombre, float q, const std::vector<float>& potencias) {
  static const textio::Formato f("(2I5,1X,A8,' pminpi maq: ',A1,1X,F12.2,' eleccion PMINPI: ',F12.2,4(F12.0,1X))");
  std::string texto;
  textio::Escritor e(&texto, f);
  e << t.s << t.w << nombre << "G" << q * 1000.0f << t.PrecioPMINPI * 1000.0f;
  for (float p : potencias) e << p * 1000.0f;
  e.Terminar();
  Log(texto);
}

// The dearest peak unit's cost, raised where the peak blocks' price does not cover its margin.
void Pminpi(Trabajo& t) {
  const DatosTermicos& T = datosTermicos;
  const DatosSistema& S = datosSistema;
  const float P34 = PrecioBloques34(t);
  t.PrecioPMINPI = 0.0f;
  float q = 0.0f;
  for (int32_t g = 1; g <= t.ng; ++g) t.CostoAjustadoUnidad(g) = CostoUnidad(t, g);
  for (int32_t g = 1; g <= t.ng; ++g) {
    if (!(PrecioPicoDe(g) > 0.0f)) continue;
    q = t.CostoAjustadoUnidad(g);
    if (Cociente(P34, T.RTH(g)) < S.FCMCMT * q) {
      q = q + Cociente((S.FCMCMT * q - P34) * T.PTHIMP(g), estadoUnidadesSemana.PotenciaDisponible(g)) * S.FHRVP;
      t.CostoAjustadoUnidad(g) = q;
    }
    t.PrecioPMINPI = std::max(t.PrecioPMINPI, q);
    if (t.nivel >= kNivelPminpi) {
      std::vector<float> potencias;
      for (int32_t b = 1; b <= t.nb; ++b) potencias.push_back(resultadosCronica.PotenciaUnidadBloque(g, b));
      FilaPminpi(t, T.ANTH(g).vista(), q, potencias);
    }
  }
  // The summary names no unit and shows no power.
  if (t.nivel >= kNivelAreas) FilaPminpi(t, "", q, std::vector<float>(static_cast<std::size_t>(t.nb), 0.0f));
}

// A later block never prices above an earlier one of the same sub-system.
void OrdenarBloques(const Trabajo& t, PorArea<float>& x) {
  for (int32_t b = t.nb - 1; b >= 1; --b) {
    for (int32_t z = 1; z <= t.nz; ++z) {
      float& p = x(b, AreaDe(t, z, b));
      p = std::max(p, x(b + 1, AreaDe(t, z, b + 1)));
    }
  }
}

using PrecioZona = Arreglo<float, 1, kSemanasPrecio, 1, kBloquesPrecio, 0, kSeriesPrecio, 1, kSubsistemasPrecio>;

// The lines that couple their ends' prices, in line order: origin to end, then end to origin.
void AcoplarLineas(const Trabajo& t, PrecioZona& x) {
  const IndicesRegion& I = indicesRegion;
  for (int32_t l = 1; l <= t.nl; ++l) {
    const int32_t o = I.ISSDLI(l), d = I.ISSFLI(l);
    if (!Dentro(o, 1, t.nz) || !Dentro(d, 1, t.nz)) continue;
    if (factoresLineas.AcoplePrecioDirecto(l, t.w) == 1.0f)
      for (int32_t b = 1; b <= kBloquesPrecio; ++b) x(t.w, b, t.s, d) = x(t.w, b, t.s, o);
    if (factoresLineas.AcoplePrecioInverso(l, t.w) == 1.0f)
      for (int32_t b = 1; b <= kBloquesPrecio; ++b) x(t.w, b, t.s, o) = x(t.w, b, t.s, d);
  }
}

// PrecioPN is held in $/MWh: against PrecioPG (k$/MWh) the bound bites only where PrecioPN is
// below the k$/MWh value, as at 0.
void AcotarPorPN(const Trabajo& t, PrecioZona& x) {
  for (int32_t b = 1; b <= t.nb; ++b)
    for (int32_t z = 1; z <= t.nz; ++z)
      x(t.w, b, t.s, z) = std::min(resultadosCronica.PrecioPN(t.w, b, t.s, z), x(t.w, b, t.s, z));
}

void PreciosPG(Trabajo& t) {
  CostosMarginales& M = costosMarginales;
  const float H1 = Horas(1);
  const float hrp = parametrosCorrida.HRPMINPI;
  for (int32_t b = 1; b <= t.nb; ++b)
    for (int32_t k = 0; k <= kMaxAreas; ++k) t.P(b, k) = t.PrecioEquilibrio(b, k);
  const int32_t m1 = AreaDe(t, t.m, 1);
  t.P(1, m1) = std::max(t.PrecioPMINPI, t.P(1, m1));
  if (t.nb >= 2) {
    const int32_t m2 = AreaDe(t, t.m, 2);
    const float d = t.PrecioPMINPI - t.P(2, m2);
    if (d > 0.0f && hrp >= H1) t.P(2, m2) += Cociente(d * (hrp - H1), Horas(2));
  }
  OrdenarBloques(t, t.P);
  for (int32_t b = 1; b <= t.nb; ++b)
    for (int32_t z = 1; z <= t.nz; ++z) M.PrecioPG(t.w, b, t.s, z) = t.P(b, AreaDe(t, z, b));
  AcoplarLineas(t, M.PrecioPG);
  AcotarPorPN(t, M.PrecioPG);

  const float klim = datosPardef.KLIM;
  for (int32_t b = 1; b <= t.nb; ++b)
    for (int32_t k = 0; k <= kMaxAreas; ++k) t.L(b, k) = std::min(t.P(b, k), klim);
  OrdenarBloques(t, t.L);
  for (int32_t b = 1; b <= t.nb; ++b)
    for (int32_t z = 1; z <= t.nz; ++z) M.PrecioPGLIM(t.w, b, t.s, z) = 1000.0f * t.L(b, AreaDe(t, z, b));
  AcoplarLineas(t, M.PrecioPGLIM);
  AcotarPorPN(t, M.PrecioPGLIM);
}

// ---- S2 and PB ----

void FilaS2(const Trabajo& t, int32_t k, int32_t b, float precio) {
  static const textio::Formato f("('izz ite imk ipo $A_dual $S2 ',4I4,2F12.2)");
  Log(textio::TextoFormato(f, t.s, t.w, k, b, t.DualArea(b, k) * 1000.0f, precio));
}

void PreciosS2(Trabajo& t) {
  static const textio::Formato fDetalle("('$S2',3I4,1X,A9,F12.2,A5,1X,4F12.2)");
  const DatosTermicos& T = datosTermicos;
  const ResultadosCronica& R = resultadosCronica;
  if (t.nivel >= kNivelDetalle) {
    LineaEnBlanco();
    Log("$S2  izz  se   b palier    pth     acb        etc           ktc         kma\tcmo_ct$S2");
  }
  for (int32_t b = 1; b <= t.nb; ++b) {
    for (int32_t c = 1; c <= kMaxCuplas; ++c) t.CostoOfertaCupla(c) = -1.0f;
    for (int32_t g = 1; g <= t.ng; ++g) {
      if (!(R.PotenciaUnidadBloque(g, b) >= kProduce)) continue;
      const float cms = CostoMarginalZona(t, ZonaUnidad(t, g), 1);
      for (int32_t c = 1; c <= t.nc; ++c) {
        if (Unidad(c) != g) continue;
        if (R.EnergiaCuplaSemana(c) > kEnergiaCupla && T.RTH(g) * T.XCUP1(c, t.w) <= cms)
          t.CostoOfertaCupla(c) = T.RTH(g) * T.XCUP2(c, t.w);
        if (t.nivel >= kNivelDetalle)
          Log(textio::TextoFormato(fDetalle, t.s, t.w, b, T.ANTH(g), R.PotenciaUnidadBloque(g, b) * 1000.0f,
                                   CombustibleCupla(c), R.EnergiaCuplaSemana(c), T.RTH(g) * 1000.0f * T.XCUP2(c, t.w),
                                   1000.0f * cms, t.CostoOfertaCupla(c)));
      }
    }
    for (int32_t k = 0; k <= kMaxAreas; ++k) t.PrecioS2(b, k) = -1.0f;
    for (int32_t c = 1; c <= t.nc; ++c) {
      float& p = t.PrecioS2(b, AreaUnidad(t, Unidad(c), b));
      p = std::max(p, t.CostoOfertaCupla(c));
    }
    if (t.nivel >= kNivelAreas)
      for (int32_t k = 1; k <= t.NumAreas(b); ++k) FilaS2(t, k, b, t.PrecioS2(b, k) * 1000.0f);
  }
  OrdenarBloques(t, t.PrecioS2);
  for (int32_t b = 1; b <= t.nb; ++b)
    for (int32_t z = 1; z <= t.nz; ++z) costosMarginales.PrecioPB(t.w, b, t.s, z) = t.PrecioS2(b, AreaDe(t, z, b));
  if (t.nivel >= kNivelAreas) {
    LineaEnBlanco();
    LineaEnBlanco();
    // Shown as stored, in k$/MWh.
    for (int32_t b = 1; b <= t.nb; ++b)
      for (int32_t k = 1; k <= t.NumAreas(b); ++k) FilaS2(t, k, b, t.PrecioS2(b, k));
  }
}

}  // namespace

void CalcularCostosMarginales() {
  Trabajo t;
  t.w = SemanaActual;
  t.s = CronicaActual;
  if (!Dentro(t.w, 1, kSemanasPrecio) || !Dentro(t.s, 1, kSeriesPrecio)) return;
  t.nb = BloquesDeSemana();
  t.nz = ZonasDeSemana();
  t.nl = std::clamp(bloquesSemana.NumLineas, 0, kMaxLineas);
  t.ng = Maquinas();
  t.nc = Cuplas();
  t.nivel = parametrosCorrida.K240IMP;

  Mercado(t);
  Islas(t);
  for (int32_t b = 1; b <= t.nb; ++b) Areas(t, b);
  OrdenMerito(t);
  UnidadesForzadas(t);
  CostosCuplas(t);
  CuplasMarginales(t);
  if (t.nivel >= kNivelTablas) TablaCMO(t);
  CostoMarginalOperacion(t);
  if (t.nivel >= kNivelTablas) TablaOferta(t);
  for (int32_t b = 1; b <= t.nb; ++b) PrecioEquilibrio(t, b);
  Pminpi(t);
  PreciosPG(t);
  BuscarTramoVolumen();
  PreciosS2(t);
}

}  // namespace vorda
