/*
 * Reads the current solution in problemaLP through the index tables and turns arc values into
 * power, flow and volume. Low-level readers return 0 for an object number outside the tables, and
 * the counts are clamped to the table sizes, so the loops built on them stay within bounds. The
 * zone and site lookups follow chains of indices and give 0 when a link is missing. On top of
 * these, the last functions add machine power by zone, fill the shared CaudalCentralBloque and sum
 * lake volumes; their results hold for the latest solve only.
 */
#include "dispatch/results/solucion.h"

#include <algorithm>

#include "dispatch/prepare/preparacion_interna.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/hidro.h"
#include "records/indices_lp.h"
#include "records/renovables.h"
#include "records/restricciones_hidro.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "records/termicos.h"
#include "solver/orimal.h"

namespace vorda::resultados {

using preparacion::Dentro;

// Object number 0 fails the range test, so callers can pass an index that was not made and simply
// add 0.
float ValorArco(int32_t arco) { return Dentro(arco, 1, kMaxArcos) ? problemaLP.XRP(arco) : 0.0f; }
float CotaArco(int32_t arco) { return Dentro(arco, 1, kMaxArcos) ? problemaLP.BSUP(arco) : 0.0f; }
int32_t EstadoArco(int32_t arco) { return Dentro(arco, 1, kMaxArcos) ? problemaLP.IETARP(arco) : 0; }
float ValorGrupo(int32_t grupo) { return Dentro(grupo, 1, kMaxGrupos) ? problemaLP.XS0(grupo) : 0.0f; }
float CotaGrupo(int32_t grupo) { return Dentro(grupo, 1, kMaxGrupos) ? problemaLP.PMGROU(grupo) : 0.0f; }
float DualFila(int32_t fila) {
  return Dentro(fila, 1, kMaxFilas) ? static_cast<float>(problemaLP.KSR(fila)) : 0.0f;
}

// A block outside the table has 0 hours, which Cociente then turns into a result of 0 instead of a
// division by zero.
float Horas(int32_t b) {
  return Dentro(b, 1, kBloquesSemana) ? static_cast<float>(bloquesSemana.HorasBloque(b)) : 0.0f;
}
// Comes from the demand data, not from a sum of the block hours.
float HorasSemana() { return static_cast<float>(datosDemanda.HorasPaso); }

// A negative count becomes 0, so loops from 1 to the count do nothing.
int32_t BloquesDeSemana() { return std::clamp(bloquesSemana.NumBloques, 0, kBloquesSemana); }
int32_t BloquesDemanda() { return std::clamp(datosDemanda.NPO, 0, kBloquesSemana); }
int32_t ZonasDeSemana() { return std::clamp(bloquesSemana.NumZonas, 0, kZonasSemana); }
int32_t Maquinas() { return std::clamp(dimensiones.NTH + datosRenovables.NEO, 0, kMaxPaliers); }
int32_t Cuplas() { return std::clamp(dimensiones.NTC + dimensiones.NPARKMAQ, 0, kMaxCuplas); }
// Leaves out the NPARKMAQ cuplas that Cuplas counts, so the reserve energy sum does not visit
// them.
int32_t CuplasTermicas() { return std::clamp(dimensiones.NTC, 0, kMaxCuplas); }
int32_t Centrales() { return std::clamp(datosHidro.NHY, 0, kMaxUsinasAnio); }
int32_t Lagos() { return std::clamp(datosHidro.NSL, 0, kMaxEmbalses); }

// Goes from plant to ISYHY to site, checking each link before it is used as a subscript. The plant
// number itself must already be valid.
int32_t SitioDeCentral(int32_t p) {
  const int32_t sy = datosHidro.ISYHY(p);
  const int32_t sitio = preparacion::Dentro(sy, 1, kMaxUsinasAnio) ? datosHidro.ISHSY(sy) : 0;
  return preparacion::Dentro(sitio, 1, kMaxSitiosHidro) ? sitio : 0;
}

// Checked against the current lake count, not the table size, so a lake number above that count
// gives 0.
int32_t LagoDeCentral(int32_t p) {
  const int32_t sitio = SitioDeCentral(p);
  const int32_t lago = sitio != 0 ? datosHidro.ISLSH(sitio) : 0;
  return preparacion::Dentro(lago, 1, Lagos()) ? lago : 0;
}

// Follows region to sub-system to reserve zone; a break at any step gives 0, which callers take as
// "skip".
int32_t ZonaReservaRegion(int32_t region) {
  // Region 0 is the region of a palier without one: it falls in the first sub-system.
  if (!Dentro(region, 0, kMaxRegionesSistema)) return 0;
  const int32_t z = indicesRegion.ISSRG(region);
  if (!Dentro(z, 1, kMaxSubsistemas)) return 0;
  const int32_t zt = datosSistema.IRESSS(z);
  return Dentro(zt, 1, kMaxReservas) ? zt : 0;
}
int32_t ZonaReservaMaquina(int32_t m) { return ZonaReservaRegion(indicesRegion.IRGMAQ(m)); }
int32_t ZonaReservaCentral(int32_t p) { return ZonaReservaRegion(indicesRegion.IRGHY(p)); }

// Adds without clearing, so the caller must zero the week's cells first.
void SumarPotenciaTipoZona(Arreglo<float, 1, 52, 1, 5, 1, 25>& destino, int32_t w) {
  const DatosTermicos& t = datosTermicos;
  const IndicesProblemaLP& I = indicesProblemaLP;
  const float H1 = Horas(1), Hs = HorasSemana();
  for (int32_t m = 1; m <= Maquinas(); ++m) {
    const int32_t zt = ZonaReservaMaquina(m), tipo = t.ITTH(m);
    // A machine of no known type adds to no type.
    if (zt == 0 || !Dentro(tipo, 1, kTiposResultado)) continue;
    const float neto = 1.0f - t.XTHAUX(m);
    // Net of auxiliaries: an arc of 1000, XTHAUX of 0.05, RTH of 2.5 and 10 hours give 950 / 2.5 /
    // 10 = 38.
    float p = Cociente(Cociente(neto * ValorArco(I.IABLQ(m, 1)), t.RTH(m)), H1);
    // This arc covers the whole week, so it is divided by the week's hours, not those of block 1.
    if (I.IAIMP(m) != 0) p += Cociente(Cociente(neto * ValorArco(I.IAIMP(m)), t.RTH(m)), Hs);
    destino(w, tipo, zt) += p;
  }
}

// Assigns each cell, so repeating it on one solution changes nothing; a plant present in two lists
// keeps the later list's flow.
void CalcularCaudalesListas() {
  const DatosHidro& h = datosHidro;
  const IndicesProblemaLP& I = indicesProblemaLP;
  const BloquesSemana& s = bloquesSemana;
  Arreglo<float, 1, kCentralesResultado, 1, kBloquesResultado>& q = resultadosCronica.CaudalCentralBloque;
  const int32_t nb = BloquesDeSemana();
  const float Hs = HorasSemana();
  // The IABAS arc is weekly and adds the same flow to every block.
  const auto base = [&](int32_t p) { return I.IABAS(p) != 0 ? Cociente(ValorArco(I.IABAS(p)), Hs) : 0.0f; };

  for (int32_t i = 1; i <= std::clamp(h.NHL, 0, kMaxUsinasLago); ++i) {
    const int32_t p = h.IHYHL(i);
    if (!Dentro(p, 1, kCentralesResultado)) continue;
    for (int32_t b = 1; b <= nb; ++b) q(p, b) = Cociente(ValorArco(I.IAMOD(p, b)), Horas(b)) + base(p);
  }
  for (int32_t i = 1; i <= std::clamp(h.NHS, 0, kMaxUsinasPasada); ++i) {
    const int32_t p = h.IHYHS(i);
    if (!Dentro(p, 1, kCentralesResultado)) continue;
    // A share of the flow serves its own block; the rest follows the blocks' hours.
    const float a = h.XHSPOI(i);
    // The total must be complete before the next loop, as each block takes a part of it.
    float total = 0.0f;
    for (int32_t b = 1; b <= nb; ++b) total += ValorArco(I.IAMOD(p, b));
    for (int32_t b = 1; b <= nb; ++b) {
      // With a = 0.25, arcs of 100 and 300 and fractions of 0.4 and 0.6, the blocks get 25 + 120 =
      // 145 and 75 + 180 = 255. The total of 400 is kept as long as the fractions sum to 1.
      const float agua = a * ValorArco(I.IAMOD(p, b)) + (1.0f - a) * s.FraccionBloque(b) * total;
      q(p, b) = Cociente(agua, Horas(b)) + base(p);
    }
  }
  for (int32_t i = 1; i <= std::clamp(h.NHF, 0, kMaxUsinasOtras); ++i) {
    const int32_t p = h.IHYHF(i);
    if (!Dentro(p, 1, kCentralesResultado)) continue;
    // One arc for the whole week, spread evenly over its hours.
    for (int32_t b = 1; b <= nb; ++b) q(p, b) = Cociente(ValorArco(I.IAMOD(p, 1)), Hs) + base(p);
  }
}

float CoeficienteCentral(int32_t p) { return CoeficienteSemanal(p) * datosHidro.XHYARG(p); }

// Bands holding 40, 25 and 0 give 65; a lake with no bands gives 0.
float VolumenLagoSolucion(int32_t k) {
  float v = 0.0f;
  const int32_t bandas = std::clamp(bloquesSemana.NumTramosAgua(k), 0, kTramosAguaSemana);
  for (int32_t i = 1; i <= bandas; ++i) v += ValorArco(indicesProblemaLP.IATRA(k, i));
  return v;
}

}  // namespace vorda::resultados
