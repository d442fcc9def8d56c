/*
 * Builds priced test weeks by writing straight into the global records that the price calculation
 * reads, with no solver run. SemanaPrecios lays out the week and must come first, because it
 * resets every dual to zero; the other setters then add duals, units, cuplas and lines in 1-based
 * indices. The unit, cupla and line setters return the index of the new entry, which tests use to
 * adjust single fields before pricing. The four accessors at the end read the results back.
 */
#include "dispatch/marginal/semana_precios.h"

#include <algorithm>

#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/costos_marginales.h"
#include "records/despacho_semana.h"
#include "records/factores_lineas.h"
#include "records/indices_lp.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "solver/orimal.h"

namespace vorda::prueba {

void SemanaPrecios(const std::vector<int32_t>& horas, int32_t zonas) {
  IniciarSemana(horas, zonas);
  datosPardef.NDE = 0;
  // KLIM is in k$/MWh: 0.04 would cap PGLIM at 40 $/MWh, so 10 caps it only at 10000.
  datosPardef.KLIM = 10.0f;
  DatosSistema& ds = datosSistema;
  ds.MERCADO = "Z01";
  ds.FCMCMT = 1.08f;
  ds.FHRVP = 3.8f;
  parametrosCorrida.HRPMINPI = 0.0f;
  parametrosCorrida.K240IMP = 0;
  // Must be the first fuel added, since CuplaPrecio defaults to fuel index 1.
  AgregarCombustible("CAR", 2, 1000.0f);
  controlOrimal.NT = zonas * static_cast<int32_t>(horas.size());
  for (int32_t z = 1; z <= zonas; ++z)
    for (int32_t b = 1; b <= static_cast<int32_t>(horas.size()); ++b) DualZona(z, b, 0.0);
}

void DualZona(int32_t zona, int32_t bloque, double dual) {
  // One row per zone and block, in block order.
  const int32_t fila = (bloque - 1) * kMaxSubsistemas + zona;
  indicesProblemaLP.IFZONA(zona, bloque) = fila;
  // The row keeps the signed dual, while the base prices below use it floored at 0: a dual of
  // -0.01 gives 0 in both, and 0.05 gives 0.05 and 50.
  problemaLP.KSR(fila) = dual;
  const float c = std::max(static_cast<float>(dual), 0.0f);
  resultadosCronica.CostoMarginalSubsistema(kSemana, bloque, kCronica, zona) = c;
  resultadosCronica.PrecioPN(kSemana, bloque, kCronica, zona) = 1000.0f * c;
}

void DualZonaSemana(int32_t zona, double dual) {
  for (int32_t b = 1; b <= bloquesSemana.NumBloques; ++b) DualZona(zona, b, dual);
}

int32_t UnidadPrecio(int32_t zona, float costo, float potencia, const std::vector<float>& bloques, float rth) {
  const int32_t g = AgregarPalier(zona, potencia, rth);
  DatosTermicos& T = datosTermicos;
  T.ANTH(g) = "U" + std::to_string(g);
  T.PREQ240(g) = 1;
  T.XPAL(g, kSemana, 3) = costo;
  // Starts equal to the available power; a test can change either one afterwards to tell offered
  // from available power.
  DisponibilidadPrevia(g) = potencia;
  for (int32_t b = 1; b <= static_cast<int32_t>(bloques.size()); ++b)
    resultadosCronica.PotenciaUnidadBloque(g, b) = bloques[static_cast<std::size_t>(b - 1)];
  return g;
}

int32_t CuplaPrecio(int32_t unidad, float precio, float energia, float alterno, int32_t combustible) {
  const int32_t c = AgregarCupla(unidad, combustible, precio);
  DatosTermicos& T = datosTermicos;
  T.XCUP1(c, kSemana) = precio;
  T.XCUP2(c, kSemana) = alterno;
  resultadosCronica.EnergiaCuplaSemana(c) = energia;
  return c;
}

int32_t LineaPrecio(int32_t origen, int32_t fin, float plimax, float directo, float inverso, float acopleDirecto,
                    float acopleInverso) {
  const int32_t l = AgregarLinea(origen, fin, plimax, 0.0f);
  FactoresLineas& f = factoresLineas;
  f.FactorLineaDirecto(l, kSemana) = directo;
  f.FactorLineaInverso(l, kSemana) = inverso;
  f.AcoplePrecioDirecto(l, kSemana) = acopleDirecto;
  f.AcoplePrecioInverso(l, kSemana) = acopleInverso;
  return l;
}

// CostoMarginalOperacion is indexed block, zone, week, series, unlike the other three prices, and
// holds $/MWh.
float CMO(int32_t zona, int32_t bloque) { return costosMarginales.CostoMarginalOperacion(bloque, zona, kSemana, kCronica); }
float PG(int32_t zona, int32_t bloque) { return costosMarginales.PrecioPG(kSemana, bloque, kCronica, zona); }
float PGLIM(int32_t zona, int32_t bloque) { return costosMarginales.PrecioPGLIM(kSemana, bloque, kCronica, zona); }
float PB(int32_t zona, int32_t bloque) { return costosMarginales.PrecioPB(kSemana, bloque, kCronica, zona); }

}  // namespace vorda::prueba
