// The week's results of the series from the solution of its final normal solve, in the order the
// later steps of the week rely on: what a step reads of an earlier one (the pairs' energies, the
// machines' block powers, the plants' flows, the deficit powers, the marginal costs) is left in
// the current-week members of resultadosCronica.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/consola.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "dispatch/prepare/preparacion_interna.h"
#include "dispatch/results/resultados_semana.h"
#include "dispatch/results/solucion.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/despacho_semana.h"
#include "records/estado_corrida.h"
#include "records/existencias.h"
#include "records/hidro.h"
#include "records/indices_lp.h"
#include "records/modelo_principal.h"
#include "records/precio_pico.h"
#include "records/renovables.h"
#include "records/resultados_cronica.h"
#include "records/resultados_reserva.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "solver/orimal.h"

namespace vorda {

namespace {

using namespace resultados;
using preparacion::Dentro;

// A machine's energy at or below this is no production (GWh); a block power at or below the
// other is none (GW), and so is an "INT" part below it.
constexpr float kEnergiaMinima = 0.001f;
constexpr float kPotenciaMinima = 1.0e-5f;
// An excess of production above this is reported (GWh).
constexpr float kExcedenteAviso = 1.0e-5f;
// The smallest block-1 demand of a sub-system that the later steps of the week see (GW).
constexpr float kDemandaMinima = 0.000001f;
// A lake this close to its capacity is full (hm3); a balance beyond these is reported (hm3).
constexpr float kHolguraLleno = 1.0f;
constexpr float kToleranciaBalance = 0.01f;
constexpr float kSinVolumenMaximo = 1.0e7f;
// The gas share compares the gas of the week with a whole week's burn: 168 hours.
constexpr float kHorasGas = 168.0f;

// An arc for which EstadoArco gives this state is passed over by ExcedenteProduccion before its
// value is read.
constexpr int32_t kNoBasicoEnCero = -8;

// ---- LP dump ----

void EtiquetaVolcado(int32_t unidad, const char* etiqueta) {
  static const textio::Formato f("(A,1X,A6,1X,A)");
  const std::string igual(36, '=');
  // The A6 field holds six characters, so a seven-character label such as "IETAS0 " gives up its
  // trailing blank; shorter ones go through whole.
  textio::EscribirFormato(unidad, f, igual, std::string_view(etiqueta).substr(0, 6), igual);
}

// The values eight a line, each in the field of its layout; an empty array writes its empty
// record.
template <class T, int Lo, int Hi>
void ValoresVolcado(int32_t unidad, const textio::Formato& campo, const Arreglo<T, Lo, Hi>& a, int32_t n) {
  // A count above the array's upper bound is cut to it and a negative one becomes 0, so the loop
  // stays inside the array and a negative count writes the same empty record as a zero one.
  n = std::clamp(n, 0, Hi);
  std::string linea;
  for (int32_t i = 1; i <= n; ++i) {
    linea += textio::TextoFormato(campo, a(i));
    // The line is written after the eighth value and again at the last one: ten values give one
    // record of eight and one of two, while eight give a single record with no empty one after it.
    if (i % 8 == 0 || i == n) {
      textio::EscribirRegistro(unidad, linea);
      linea.clear();
    }
  }
  if (n == 0) textio::EscribirRegistro(unidad, "");
}

void VolcarEn(int32_t unidad) {
  static const textio::Formato fEnteros("(3X,I4,3X)");
  static const textio::Formato fReales("(1X,E9.3)");
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  textio::EscribirLibre(unidad, "BER ", P.BER);
  textio::EscribirLibre(unidad, "CVC ", P.CVC);
  textio::EscribirLibre(unidad, "CVE ", P.CVE);
  // The solver adds its artificial columns to NBGT and NBGH; the caller's counts are the dump's.
  EtiquetaVolcado(unidad, "IETAS0 ");
  ValoresVolcado(unidad, fEnteros, P.IETAS0, C.NBGTPR);
  EtiquetaVolcado(unidad, "XS0 ");
  ValoresVolcado(unidad, fReales, P.XS0, C.NBGTPR);
  EtiquetaVolcado(unidad, "IETARP ");
  ValoresVolcado(unidad, fEnteros, P.IETARP, C.NBGHPR);
  EtiquetaVolcado(unidad, "XRP ");
  ValoresVolcado(unidad, fReales, P.XRP, C.NBGHPR);
  EtiquetaVolcado(unidad, "KSR ");
  ValoresVolcado(unidad, fReales, P.KSR, C.NT);
  EtiquetaVolcado(unidad, "K0P ");
  ValoresVolcado(unidad, fReales, P.K0P, C.NBLIQP);
}

// ---- the steps ----

// Week, series and the series' chronicles as table indices.
struct Semana {
  int32_t W = 0, s = 0;
  // nb bounds the loops that read the block arcs and groups of the solution, npo those that fill
  // the yearly block tables, and nz those over the sub-systems.
  int32_t nb = 0, npo = 0, nz = 0;
  float Hs = 0.0f;
};

// Zeroes cells that later steps build up with += or -=. It has to run before EnergiasCuplas and
// the loss sums; otherwise extracting the same week again would add its energies and losses to
// those already there. Region 0 of PerdidaHidRegion is the week's overall loss, so that loop
// starts at 0.
void LimpiarCeldasSemana(const Semana& k) {
  ResultadosCronica& R = resultadosCronica;
  const int32_t nrg = std::clamp(datosDemanda.NRG, 0, kRegionesResultado);
  for (int32_t r = 0; r <= nrg; ++r) R.PerdidaHidRegion(k.W, r) = 0.0f;
  for (int32_t zt = 1; zt <= kZonasReservaResultado; ++zt)
    for (int32_t t = 1; t <= kTiposResultado; ++t) R.PotenciaTipoZona(k.W, t, zt) = 0.0f;
  for (int32_t f = 1; f <= kCombustiblesResultado; ++f) R.EnergiaCombustibleSemana(k.W, f) = 0.0f;
  for (int32_t m = 1; m <= kMaquinasResultado; ++m) R.EnergiaMaquinaCuplas(k.W, m) = 0.0f;
  for (int32_t g = 1; g <= kGruposReserva; ++g)
    for (int32_t zt = 1; zt <= kZonasReserva; ++zt) resultadosReserva.ConsumoReservaEnergia(k.W, zt, g) = 0.0f;
}

void DemandaRegionalYBloques(const Semana& k) {
  ResultadosCronica& R = resultadosCronica;
  const DatosDemanda& dd = datosDemanda;
  const int32_t nrg = std::clamp(dd.NRG, 0, kRegionesResultado);
  for (int32_t r = 1; r <= nrg; ++r) {
    float D = 0.0f;
    for (int32_t b = 1; b <= k.npo; ++b) D += static_cast<float>(dd.NHE(b)) * preparacion::DemandaRegion(b, r);
    R.EnergiaDemandaRegion(k.W, r) = D;
  }
  float total = 0.0f;
  for (int32_t r = 1; r <= kRegionesResultado; ++r) total += R.EnergiaDemandaRegion(k.W, r);
  R.EnergiaDemandaRegion(k.W, 0) = total;

  // These demands are copied before PisoDemanda raises the small block-1 values in bloquesSemana.
  // DeficitZonaBloque shares out the system deficit with the copies, so its quotas follow the
  // demand as it was before the floor.
  for (int32_t b = 1; b <= k.npo; ++b) {
    R.DemandaBloqueSerie(k.W, b, k.s) = 0.0f;
    for (int32_t z = 1; z <= k.nz; ++z) {
      R.DemandaZonaBloqueSerie(k.W, b, k.s, z) = bloquesSemana.DemandaZona(b, z);
      R.DemandaBloqueSerie(k.W, b, k.s) += bloquesSemana.DemandaZona(b, z);
    }
  }
}

// Turns the arc value of each pair into energy by dividing it by RTH of its machine, and adds it
// to the totals of its fuel and its machine. The pair's own energy stays in EnergiaCuplaSemana for
// ResultadosCuplas, and the fuel totals are copied by StocksYCombustibles, so both have to come
// later.
void EnergiasCuplas(const Semana& k) {
  ResultadosCronica& R = resultadosCronica;
  const DatosTermicos& t = datosTermicos;
  const bool reservaEnergia = parametrosCorrida.KHRESE != 0 && datosSistema.NRES > 0;
  for (int32_t n = 1; n <= Cuplas(); ++n) {
    const int32_t m = t.IPCUP(n), f = t.ICBCUP(n);
    // A pair without a valid machine or fuel gets zero energy, so that no value of an earlier week
    // remains in its cell, and it enters no total.
    if (!Dentro(m, 1, kMaquinasResultado) || !Dentro(f, 1, kCombustiblesResultado)) {
      R.EnergiaCuplaSemana(n) = 0.0f;
      continue;
    }
    const float E = Cociente(ValorArco(indicesProblemaLP.IACUP(n)), t.RTH(m));
    R.EnergiaCuplaSemana(n) = E;
    R.EnergiaCombustibleSemana(k.W, f) += E;
    R.EnergiaMaquinaCuplas(k.W, m) += E;
    if (n > CuplasTermicas() || !reservaEnergia) continue;
    // The energy pass adds its own energies of these pairs to what is subtracted here.
    const int32_t zt = ZonaReservaMaquina(m), g = t.ILCB(f);
    // The cell was zeroed at the start of the week and so ends here as minus the energy of the
    // zone's pairs in this fuel group.
    if (zt > 0 && Dentro(g, 1, kGruposReserva)) resultadosReserva.ConsumoReservaEnergia(k.W, zt, g) -= E;
  }
}

// A machine's output is one arc for the whole week (IAIMP, if it has one) plus one arc per block.
// The week's arc is spread evenly over the hours and the block arc over its own block. With e0 =
// 16.8 and Hs = 168 it gives 0.1 GW in every block; a block energy of 4 in 40 hours adds 0.1, and
// XTHAUX = 0.05 leaves 0.19 GW.
void EnergiasMaquinas(const Semana& k) {
  ResultadosCronica& R = resultadosCronica;
  const DatosTermicos& t = datosTermicos;
  const IndicesProblemaLP& I = indicesProblemaLP;
  for (int32_t m = 1; m <= Maquinas(); ++m) {
    const float e0 = I.IAIMP(m) != 0 ? Cociente(ValorArco(I.IAIMP(m)), t.RTH(m)) : 0.0f;
    float e = e0;
    for (int32_t b = 1; b <= k.nb; ++b) {
      const float x = Cociente(ValorArco(I.IABLQ(m, b)), t.RTH(m));
      R.PotenciaUnidadBloque(m, b) = (1.0f - t.XTHAUX(m)) * (Cociente(x, Horas(b)) + Cociente(e0, k.Hs));
      e += x;
    }
    // The weekly energy is kept before the XTHAUX deduction, unlike the block powers above.
    // Zeroing it here also removes the machine's share of the loss below, while the block powers
    // keep their values until PotenciasBloque applies its own threshold.
    if (e <= kEnergiaMinima) e = 0.0f;
    R.EnergiaMaquina(k.W, m) = e;
    R.PerdidaHidRegion(k.W, 0) += t.XTHAUX(m) * e;
  }
}

void StocksYCombustibles(const Semana& k) {
  ResultadosCronica& R = resultadosCronica;
  const DatosTermicos& t = datosTermicos;
  const int32_t ncb = std::clamp(dimensiones.NCB, 0, kCombustiblesResultado);
  for (int32_t f = 1; f <= ncb; ++f) {
    const int32_t a = indicesProblemaLP.IACOMB(f);
    // A fuel without an arc in the problem keeps whatever stock its cell holds.
    if (a == 0) continue;
    // What the arc's bound leaves unused is the remaining stock, brought to fuel quantity by WPCI
    // and then capped at SCBMAXA. With a bound of 500, a value of 300 and WPCI = 10 the rest is
    // 20; a maximum of 15 would store 15.
    const float v = Cociente(CotaArco(a) - ValorArco(a), t.WPCI(f));
    const int32_t c = t.ICBCN(f);
    if (Dentro(c, 1, kMaxCombustiblesExistencia)) stockCombustibles.SCN(k.W, c, k.s) = std::min(v, t.SCBMAXA(c));
  }
  // One table holds two things: index 0 the line losses of the week, the other indices the energy
  // of each fuel. The zero has to be set before Lineas, which adds to it, and the fuel energies
  // are final only after EnergiasCuplas.
  R.PerdidasLineasYCombustibles(k.W, 0) = 0.0f;
  for (int32_t f = 1; f <= ncb; ++f) R.PerdidasLineasYCombustibles(k.W, f) = R.EnergiaCombustibleSemana(k.W, f);
}

void Lineas(const Semana& k) {
  ResultadosCronica& R = resultadosCronica;
  const IndicesProblemaLP& I = indicesProblemaLP;
  const int32_t nli = std::clamp(bloquesSemana.NumLineas, 0, kLineasResultado);
  for (int32_t l = 1; l <= nli; ++l) {
    for (int32_t b = 1; b <= k.nb; ++b) {
      // Each line has one arc for each direction and the flow is their difference, so its sign
      // gives the direction. Values of 0 and 5 in a block of 50 hours give -0.1 GW.
      const float flujo = ValorArco(I.IALIN1(l, b)) - ValorArco(I.IALIN2(l, b));
      R.FlujoLineaSemana(k.W, b, l) = Cociente(flujo, Horas(b));
      // The loss is taken on the energy before the division by hours and on its absolute value, so
      // a reversed flow also loses energy. It goes both to the overall loss and to the line total.
      const float perdida = std::fabs(flujo) * datosSistema.XPELI(l);
      R.PerdidaHidRegion(k.W, 0) += perdida;
      R.PerdidasLineasYCombustibles(k.W, 0) += perdida;
    }
  }
}

// The import and export powers of each block, for the block tables.
struct Intercambios {
  Arreglo<float, 1, kBloquesResultado, 1, kInterconexionesResultado, 1, 2> importacion;
  Arreglo<float, 1, kBloquesResultado, 1, kInterconexionesResultado, 1, 2> exportacion;
};

// Imports are read from variable groups and exports from single arcs; j selects the first or
// second set of indices. The weekly energies go to the results and the block powers to x, which
// TablasBloque needs later.
void Interconexiones(const Semana& k, Intercambios& x) {
  ResultadosCronica& R = resultadosCronica;
  const IndicesProblemaLP& I = indicesProblemaLP;
  const int32_t ncx = std::clamp(datosInterconexion.NCX, 0, kInterconexionesResultado);
  for (int32_t j = 1; j <= 2; ++j) {
    for (int32_t c = 1; c <= ncx; ++c) {
      float importada = 0.0f, exportada = 0.0f;
      for (int32_t b = 1; b <= k.nb; ++b) {
        const int32_t g = j == 1 ? I.IGIMP1(c, b) : I.IGIMP2(c, b);
        const int32_t a = j == 1 ? I.IAEXP1(c, b) : I.IAEXP2(c, b);
        // An index of 0 means the problem has no such variable in this block: it adds nothing to
        // the week's energy and the block power is not written.
        if (g != 0) {
          importada += ValorGrupo(g);
          x.importacion(b, c, j) = Cociente(ValorGrupo(g), Horas(b));
        }
        if (a != 0) {
          exportada += ValorArco(a);
          x.exportacion(b, c, j) = Cociente(ValorArco(a), Horas(b));
        }
      }
      R.EnergiaImportacion(k.W, c, j) = importada;
      R.EnergiaExportacion(k.W, c, j) = exportada;
    }
  }
}

int32_t EntradasTS() { return std::clamp(datosPardef.NTS, 0, kEntradasTSResultado); }
int32_t TramosDeficit() { return std::clamp(datosPardef.NDE, 0, kTramosDeficitResultado); }

// The system-wide deficit has no sub-system yet. Its block powers are left in PotenciaTS, from
// which DeficitZonaBloque distributes them by demand; index 0 of the weekly energy is the sum of
// the entries.
void DeficitSistema(const Semana& k) {
  ResultadosCronica& R = resultadosCronica;
  float suma = 0.0f;
  for (int32_t t = 1; t <= EntradasTS(); ++t) {
    float energia = 0.0f;
    for (int32_t b = 1; b <= k.nb; ++b) {
      const float x = ValorArco(indicesProblemaLP.IATS(t, b));
      R.PotenciaTS(t, b) = Cociente(x, Horas(b));
      energia += x;
    }
    R.EnergiaDeficitTS(k.W, t) = energia;
    suma += energia;
  }
  R.EnergiaDeficitTS(k.W, 0) = suma;
}

void DeficitTramos(const Semana& k) {
  ResultadosCronica& R = resultadosCronica;
  const bool conReservas = datosSistema.NRES > 0;
  for (int32_t z = 1; z <= k.nz; ++z) {
    // A sub-system whose reserve zone is outside the table gets 0, which keeps its deficit out of
    // the zone powers but not out of its own energies.
    const int32_t zt = Dentro(datosSistema.IRESSS(z), 1, kZonasReservaResultado) ? datosSistema.IRESSS(z) : 0;
    float total = 0.0f;
    for (int32_t d = 1; d <= TramosDeficit(); ++d) {
      float energia = 0.0f;
      for (int32_t b = 1; b <= k.nb; ++b) {
        const float x = ValorGrupo(indicesProblemaLP.IGDEF(z, d, b));
        energia += x;
        const float p = Cociente(x, Horas(b));
        R.PotenciaDeficitTramo(z, d, b) = p;
        if (conReservas && zt > 0) {
          R.PotenciaDeficit(k.W, b, zt) += p;
          // Block 0 is the plain sum of the block powers, not weighted by hours: 0.1 and 0.2 GW in
          // two blocks add 0.3.
          R.PotenciaDeficit(k.W, 0, zt) += p;
        }
      }
      R.EnergiaDeficit(k.W, d, z) = energia;
      total += energia;
    }
    R.EnergiaDeficit(k.W, 0, z) = total;
  }
}

// The later steps of the week divide by the block-1 demand of the sub-systems.
void PisoDemanda() {
  const int32_t nrg = std::clamp(datosDemanda.NRG, 0, kRegionesResultado);
  for (int32_t r = 1; r <= nrg; ++r) {
    const int32_t z = indicesRegion.ISSRG(r);
    if (!Dentro(z, 1, kZonasSemana)) continue;
    // The reference changes the demand in bloquesSemana itself, and only for block 1. It must
    // therefore come after DemandaRegionalYBloques has taken its copies.
    float& d = bloquesSemana.DemandaZona(1, z);
    if (d < kDemandaMinima) d = kDemandaMinima;
  }
}

// A sub-system's deficit is its own tranches plus its share, by demand, of the system deficit.
// With 40 hours, 0.1 GW in tranches, 0.2 GW of system deficit and a demand of 3 out of 12, it is 4
// + 40 * 3 * 0.2 / 12 = 6 GWh. It relies on the powers left by DeficitSistema and DeficitTramos.
void DeficitZonaBloque(const Semana& k) {
  ResultadosCronica& R = resultadosCronica;
  for (int32_t b = 1; b <= k.nb; ++b) {
    const float h = Horas(b);
    float suma = 0.0f;
    for (int32_t z = 1; z <= k.nz; ++z) {
      float tramos = 0.0f;
      for (int32_t d = 1; d <= TramosDeficit(); ++d) tramos += R.PotenciaDeficitTramo(z, d, b);
      float e = h * tramos;
      // A block without demand takes no share of the system deficit.
      for (int32_t t = 1; t <= EntradasTS(); ++t)
        e += Cociente(h * R.DemandaZonaBloqueSerie(k.W, b, k.s, z) * R.PotenciaTS(t, b), R.DemandaBloqueSerie(k.W, b, k.s));
      R.EnergiaDeficitZonaBloque(k.W, b, k.s, z) = e;
      suma += e;
    }
    R.EnergiaDeficitZonaBloque(k.W, b, k.s, 0) = suma;
  }
}

void CostosMarginales(const Semana& k) {
  for (int32_t b = 1; b <= k.nb; ++b) {
    for (int32_t z = 1; z <= k.nz; ++z) {
      const float c = DualFila(indicesProblemaLP.IFZONA(z, b));
      // The comparison lets only a positive dual through; a negative value, and also one that is
      // not a number, is stored as 0.
      resultadosCronica.CostoMarginalSubsistema(k.W, b, k.s, z) = c > 0.0f ? c : 0.0f;
    }
  }
}

// Has to run before CentralesHidro, whose reservoir check reads these end volumes to decide
// whether a lake is full.
void VolumenesLagos(const Semana& k) {
  for (int32_t e = 1; e <= Lagos(); ++e) volumenesEmbalses.VE(k.W, e, k.s) = VolumenLagoSolucion(e);
}

// The capacity of a lake's bands of the week less its volume at the week's end.
float HolguraLago(const Semana& k, int32_t lago) {
  float capacidad = 0.0f;
  const int32_t bandas = std::clamp(bloquesSemana.NumTramosAgua(lago), 0, kTramosAguaSemana);
  for (int32_t i = 1; i <= bandas; ++i) capacidad += bloquesSemana.AnchoTramoAgua(i, lago);
  return capacidad - volumenesEmbalses.VE(k.W, lago, k.s);
}

void AvisoHidro(const char* texto, int32_t p, float valor) {
  preparacion::EscribirBloque({textio::TextoLibre(texto, datosHidro.AHY(p), valor)});
}

// The water a storage plant released against what its reservoir was to release in the week.
void VerificarEmbalse(const Semana& k, int32_t p, float V, float vertido) {
  const DatosHidro& h = datosHidro;
  const int32_t sy = h.ISYHY(p);
  const int32_t embalse = Dentro(sy, 1, kMaxUsinasAnio) ? h.ISLSY(sy) : 0;
  const int32_t lago = LagoDeCentral(p);
  // The balance has a meaning only for a plant with a reservoir and a lake of its own; plants of
  // type "POP" are left out as well.
  if (embalse == 0 || lago == 0 || h.AHYTYP(p) == "POP") return;
  const int32_t fila = h.IENVSL(lago);
  // A lake without a row of weekly limits takes the very large default, so that in practice only
  // the capacity of its bands can mark it as full.
  const float vmax = Dentro(fila, 1, kMaxEntidadesLimite) ? h.VSLSEM(k.W, fila) : kSinVolumenMaximo;
  const float vol = volumenesEmbalses.VE(k.W, lago, k.s);
  if (HolguraLago(k, lago) < kHolguraLleno || vmax - vol < kHolguraLleno) return;
  const int32_t c = h.IHLHY(p);
  const float erogacion = Dentro(c, 1, kCentralesControladas) ? bloquesSemana.CaudalMinimoSemana(c) : 0.0f;
  // The excess is the turbined volume less the flow due over the week. With V = 20 hm3, 168 hours
  // and 0.1 hm3 per hour it is 20 - 16.8 = 3.2, reported only if the plant also spilled.
  float exc = V - k.Hs * erogacion;
  if (exc > kToleranciaBalance && vertido > 0.0f) AvisoHidro("Vol. Hid. con exc y con vertido, verificar:", p, exc);
  // With the spill added, a negative result means that all the water released still falls short of
  // what was due.
  exc += vertido;
  if (exc < -kToleranciaBalance && h.AHY(p) == "PIE") {
    int32_t cho = 0;
    for (int32_t q = 1; q <= Centrales() && cho == 0; ++q)
      if (h.AHY(q) == "CHO") cho = q;
    const int32_t lagoCho = cho != 0 ? LagoDeCentral(cho) : 0;
    // The shortfall at "PIE" is reported only if the lake of "CHO" exists and still has room, by
    // the same margin used for a full lake.
    if (lagoCho != 0 && HolguraLago(k, lagoCho) >= kHolguraLleno) {
      AvisoHidro("Vol. Hid. con costo menor a cero:", p, exc);
      LoguearErrorPrograma();
    }
  }
}

// The plants' block powers and spill flows, for the later steps.
struct Hidro {
  Arreglo<float, 1, kCentralesResultado, 1, kBloquesResultado> potencia;
  Arreglo<float, 1, kCentralesResultado> vertimiento;  // spill flow, hm3 per hour
};

// Derives power, energy, released volume and losses from the block flows. The order matters: the
// spill flows are set first because each plant's volumes need them. The results go to
// resultadosCronica, while powers and spill flows stay in hy for PotenciasBloque and SeriesHidro.
void CentralesHidro(const Semana& k, Hidro& hy) {
  ResultadosCronica& R = resultadosCronica;
  const DatosHidro& h = datosHidro;
  const IndicesProblemaLP& I = indicesProblemaLP;
  for (int32_t p = 1; p <= Centrales(); ++p)
    hy.vertimiento(p) = I.IAVER(p) != 0 ? Cociente(ValorArco(I.IAVER(p)), k.Hs) : 0.0f;
  CalcularCaudalesListas();

  for (int32_t p = 1; p <= Centrales(); ++p) {
    const float c = CoeficienteCentral(p), a = h.XPEHY(p);
    const bool bombeo = h.ITYHY(p) == 3;
    float V = 0.0f, e = 0.0f;
    for (int32_t b = 1; b <= k.nb; ++b) {
      const float q = R.CaudalCentralBloque(p, b);
      const float H = Horas(b);
      V += q * H;
      // A pump has negative power but positive energy, and its loss factor increases both. With c
      // = 2, q = 0.1, a = 0.05 and 10 hours, a pump gives -0.21 GW and 2.1 GWh; a generating plant
      // gives 0.19 GW after losses and 2.0 GWh before them.
      if (bombeo) {
        hy.potencia(p, b) = -(1.0f + a) * c * q;
        e += (1.0f + a) * c * q * H;
      } else {
        hy.potencia(p, b) = (1.0f - a) * c * q;
        e += c * q * H;
      }
    }
    const float vertido = k.Hs * hy.vertimiento(p);
    VerificarEmbalse(k, p, V, vertido);
    R.EnergiaHidro(k.W, p) = e;
    R.VolumenErogado(k.W, p) = V + vertido;
    R.ErogadoPlanta(p) = V + vertido;
    if (bombeo) {
      // All the energy a pump takes counts as loss, in the overall total only. A generating plant
      // loses just the fraction a of its energy, counted overall and also in its region when that
      // is valid.
      R.PerdidaHidRegion(k.W, 0) += e;
    } else {
      R.PerdidaHidRegion(k.W, 0) += e * a;
      const int32_t r = indicesRegion.IRGHY(p);
      if (Dentro(r, 1, kRegionesResultado)) R.PerdidaHidRegion(k.W, r) += e * a;
    }
  }
}

void ExcedenteProduccion(const Semana& k) {
  for (int32_t z = 1; z <= k.nz; ++z) {
    for (int32_t b = 1; b <= k.nb; ++b) {
      const int32_t a = indicesProblemaLP.IAEXC(z, b);
      if (EstadoArco(a) == kNoBasicoEnCero) continue;
      const float v = ValorArco(a);
      if (v > kExcedenteAviso)
        preparacion::EscribirBloque({textio::TextoLibre("////// EXCEDENT DE PRODUCTION///////"),
                                     textio::TextoLibre(k.W, b, datosSistema.ASS(z), v)});
      // The threshold governs only the message; smaller values are still added to the overall
      // loss.
      resultadosCronica.PerdidaHidRegion(k.W, 0) += v;
    }
  }
}

// Gives the first sub-system whose name equals MERCADO, or 0 if there is none, in which case the
// peak price rule changes nothing.
int32_t SubsistemaMercado() {
  for (int32_t z = 1; z <= std::clamp(datosSistema.NSS, 0, kSubsistemasResultado); ++z)
    if (datosSistema.ASS(z) == datosSistema.MERCADO) return z;
  return 0;
}

// Raises the peak price of the flagged sub-systems that share the market's price. It has to follow
// CostosMarginales, which writes the prices, and precede PreciosYRed, which copies them into the
// price table.
void ReglaPrecioPico(const Semana& k) {
  const int32_t im = SubsistemaMercado();
  if (im == 0) return;
  auto& C = resultadosCronica.CostoMarginalSubsistema;
  // The market's prices are copied before the loop because the market sub-system may itself be
  // raised in it; later sub-systems must still be compared with the original values.
  const float P1 = C(k.W, 1, k.s, im);
  const float P2 = k.npo >= 2 ? C(k.W, 2, k.s, im) : 0.0f;
  const float pmin = PMIPIRE(kPrecioPicoA);
  const float horasPico = parametrosCorrida.HRPMINPI;
  const float H1 = Horas(1), H2 = Horas(2);
  for (int32_t i = 1; i <= std::clamp(datosSistema.NSS, 0, kSubsistemasResultado); ++i) {
    if (datosSistema.PMINPIASS(i) != 1) continue;
    // The sub-systems priced as the market's, to the last bit of the quotient.
    if (P1 == 0.0f || C(k.W, 1, k.s, i) / P1 != 1.0f) continue;
    if (pmin - P1 <= 0.0f) continue;
    C(k.W, 1, k.s, i) = pmin;
    // When block 1 is shorter than the peak hours, the rest of the increase is averaged over block
    // 2. With 25 peak hours, H1 = 5, H2 = 40, a minimum of 0.10 and P2 = 0.06, the price rises by
    // 20 * 0.04 / 40 to 0.08. A week with one demand block has P2 = 0 and stops here.
    if (pmin - P2 > 0.0f && H1 <= horasPico && P2 != 0.0f && C(k.W, 2, k.s, i) / P2 == 1.0f)
      C(k.W, 2, k.s, i) += Cociente((horasPico - H1) * (pmin - P2), H2);
  }
}

// The surplus is what a machine could have produced in the week less what it did produce. It needs
// the weekly energies of EnergiasMaquinas.
void ExcedenteMaquinas(const Semana& k) {
  ResultadosCronica& R = resultadosCronica;
  const DatosTermicos& t = datosTermicos;
  const int32_t nth = std::clamp(dimensiones.NTH, 0, kMaxPaliers);
  const int32_t ga = cronicasActuales.JZZGA, vi = cronicasActuales.JZZVI;
  for (int32_t m = 1; m <= Maquinas(); ++m) {
    const float disponible = t.PTHTD(k.W, m);
    float parte = 0.0f;
    bool clase[3] = {false, false, false};
    for (int32_t n = 1; n <= Cuplas(); ++n) {
      if (t.IPCUP(n) != m) continue;
      const int32_t f = t.ICBCUP(n);
      if (!Dentro(f, 1, kCombustiblesResultado)) continue;
      const int32_t tipo = t.ITCB(f);
      if (Dentro(tipo, 0, 2)) clase[tipo] = true;
      if (tipo != 1) continue;
      const int32_t g = t.ICBGA(f);
      // A gas region or gas chronicle outside the tables counts as no gas available.
      const float gas = Dentro(g, 1, kMaxRegionesGas) && Dentro(ga, 1, kCronicasAnuales) ? tablaGas.XGAS(k.W, g, ga) : 0.0f;
      const float consumo = Cociente(t.RTH(m) * disponible / 0.001f * kHorasGas, t.WPCI(f)) / 1000.0f;
      // The share of the full-week burn that the gas covers, at most 1. With RTH = 2, 0.1 GW and
      // WPCI = 8400 the burn is 0.004, so gas of 0.001 gives 0.25. A burn of zero gives 0 rather
      // than a division by zero.
      parte = consumo > 0.0f ? std::min(1.0f, gas / consumo) : 0.0f;
    }
    const float restriccion = RestriccionesMaquina(m, kFactorPotencia, k.W);
    // The capacity of the machine's fuel kinds for an available power.
    const auto capacidad = [&](float potencia) {
      const float noGas = (1.0f - parte) * potencia * (1.0f - restriccion);
      return (clase[0] ? noGas : 0.0f) + (clase[1] ? parte * potencia : 0.0f) + (clase[2] ? noGas : 0.0f);
    };
    float posible = 0.0f;
    if (m <= nth) {
      posible = std::max(capacidad(disponible), disponible) * k.Hs * t.XHEUSO(m);
    } else {
      // Machines numbered above the thermal ones are renewable parks, in the same order. Their
      // available power changes with the block and the series, so the energy is summed block by
      // block instead of using the whole week's hours.
      const int32_t parque = m - nth;
      for (int32_t b = 1; b <= k.npo; ++b) {
        const float pb = Dentro(parque, 1, kEoParques) && Dentro(vi, 1, kEoSeries) ? datosRenovables.E(k.W, b, parque, vi) : 0.0f;
        posible += std::max(capacidad(pb), pb) * t.XHEUSO(m) * Horas(b);
      }
    }
    // Rounding or a production above the estimate would give a negative surplus; it is stored as
    // 0.
    R.ExcedenteMaquina(k.W, m, k.s) = std::max(0.0f, posible - R.EnergiaMaquina(k.W, m));
  }
}

// The group of the fuel's COMBUS code, by which the thermal file gives each palier's price kinds;
// the parks' fuel, which has no group, by its own number.
int32_t GrupoPrecio(int32_t n, int32_t f) {
  if (n > CuplasTermicas()) return f;
  for (int32_t j = 1; j <= kMaxCombustibles; ++j)
    if (gruposCombustible.ACB(j) == datosTermicos.ACB(f)) return j;
  return 0;
}

// Uses the pair energies left by EnergiasCuplas to write energy, fuel volume and costs to the
// weekly tables. A pair with an invalid machine or fuel is skipped and its cells stay as they
// were.
void ResultadosCuplas(const Semana& k) {
  ResultadosCronica& R = resultadosCronica;
  const DatosTermicos& t = datosTermicos;
  for (int32_t n = 1; n <= Cuplas(); ++n) {
    const int32_t m = t.IPCUP(n), f = t.ICBCUP(n);
    if (!Dentro(m, 1, kMaquinasResultado) || !Dentro(f, 1, kCombustiblesResultado)) continue;
    const float E = R.EnergiaCuplaSemana(n);
    const float rth = t.RTH(m);
    R.EnergiaCupla(k.W, n) = E;
    R.VolumenCupla(k.W, n) = Cociente(ValorArco(indicesProblemaLP.IACUP(n)), t.WPCI(f));
    const float p2 = t.XCUP2(n, k.W);
    // The factor 1.0e6 takes GWh to kWh, and the 1000 of the unit cost gives it per MWh. With p2 =
    // 0.00001, RTH = 2000 and E = 10 the cost is 200000 and the unit cost 20, which over 10000 MWh
    // gives the same 200000.
    R.CostoCupla(k.W, n) = p2 * E * 1.0e6f * rth;
    R.CostoUnitarioCupla(k.W, n) = p2 * 1000.0f * rth;
    const int32_t j = GrupoPrecio(n, f);
    const int32_t clase = Dentro(j, 1, kMaxCombustibles) ? DigitoCombustiblePalier(j, m) : 0;
    // Kinds 1 and 2 are fuel prices and need RTH to become a price per energy; kind 3 is applied
    // to the energy directly. Any other kind, including the 0 of a pair without a group, leaves
    // the cell unwritten.
    if (clase == 1) R.CostoCuplaG(k.W, n) = E * 1.0e6f * (t.XCUP1(n, k.W) * rth);
    else if (clase == 2) R.CostoCuplaG(k.W, n) = E * 1.0e6f * (t.XCUP2(n, k.W) * rth);
    else if (clase == 3) R.CostoCuplaG(k.W, n) = E * 1.0e6f * t.XPAL(m, k.W, 3);
  }
}

void PreciosYRed(const Semana& k) {
  ResultadosCronica& R = resultadosCronica;
  AcumuladosAnuales& A = acumuladosAnuales;
  const int32_t nss = std::clamp(datosSistema.NSS, 0, kSubsistemasResultado);
  for (int32_t b = 1; b <= k.npo; ++b)
    for (int32_t z = 1; z <= nss; ++z) R.PrecioPN(k.W, b, k.s, z) = R.CostoMarginalSubsistema(k.W, b, k.s, z) * 1000.0f;
  const int32_t nli = std::clamp(bloquesSemana.NumLineas, 0, kLineasResultado);
  for (int32_t l = 1; l <= nli; ++l) {
    for (int32_t b = 1; b <= k.npo; ++b) {
      A.FlujoLineaBloque(b, l, k.W) = R.FlujoLineaSemana(k.W, b, l) * 1000.0f;
      // Recomputed as a power from the stored flow, since Lineas kept the losses only as weekly
      // sums of energy.
      A.PerdidaLineaBloque(b, l, k.W) = std::fabs(R.FlujoLineaSemana(k.W, b, l)) * datosSistema.XPELI(l) * 1000.0f;
    }
  }
}

// An "INT" part of a block power: what the power covers of it is taken out; a part larger than
// the power is cut to the power.
void DescontarInter(float& potencia, float& inter) {
  // Both arguments may change. A power of 0.30 with a part of 0.10 leaves 0.20 and 0.10; a power
  // of 0.05 with the same part leaves 0 and 0.05. A part below the minimum leaves both alone.
  if (inter < kPotenciaMinima) return;
  if (potencia >= inter) {
    potencia -= inter;
  } else {
    inter = potencia;
    potencia = 0.0f;
  }
}

// Runs once per extraction, because it changes its inputs: the "INT" parts are cut in their own
// tables and the machine powers are reduced in resultadosCronica. A second call on the same values
// would subtract the parts again.
void PotenciasBloque(const Semana& k, Hidro& hy) {
  ResultadosCronica& R = resultadosCronica;
  AcumuladosAnuales& A = acumuladosAnuales;
  for (int32_t m = 1; m <= Maquinas(); ++m) {
    for (int32_t b = 1; b <= k.npo; ++b) {
      float& pb = R.PotenciaUnidadBloque(m, b);
      DescontarInter(pb, CargaInterPalier(b, k.W, m));
      if (pb <= kPotenciaMinima) pb = 0.0f;
      A.PotenciaMaquinaBloque(b, m, k.W) = pb * 1000.0f;
    }
  }
  for (int32_t p = 1; p <= Centrales(); ++p) {
    for (int32_t b = 1; b <= k.npo; ++b) {
      DescontarInter(hy.potencia(p, b), CargaInterCentral(b, k.W, p));
      A.PotenciaHidroBloque(b, p, k.W) = hy.potencia(p, b) * 1000.0f;
    }
  }
}

// Converts the block powers from GW to MW for the yearly tables. It needs the exchanges kept by
// Interconexiones and the deficit powers of DeficitSistema and DeficitTramos.
void TablasBloque(const Semana& k, const Intercambios& x) {
  ResultadosCronica& R = resultadosCronica;
  AcumuladosAnuales& A = acumuladosAnuales;
  const int32_t ncx = std::clamp(datosInterconexion.NCX, 0, kInterconexionesResultado);
  const int32_t nrg = std::clamp(datosDemanda.NRG, 0, kRegionesResultado);
  for (int32_t b = 1; b <= k.npo; ++b) {
    for (int32_t j = 1; j <= 2; ++j) {
      for (int32_t c = 1; c <= ncx; ++c) {
        A.ExportacionBloque(b, c, j, k.W) = x.exportacion(b, c, j) * 1000.0f;
        A.ImportacionBloque(b, c, j, k.W) = x.importacion(b, c, j) * 1000.0f;
      }
    }
    // Without entries the cell is set to zero, so it does not keep the value of an earlier series.
    A.DeficitTSBloque(b, k.W) = EntradasTS() >= 1 ? R.PotenciaTS(1, b) * 1000.0f : 0.0f;
    for (int32_t z = 1; z <= k.nz; ++z)
      for (int32_t d = 1; d <= TramosDeficit(); ++d) A.DeficitBloque(b, d, z, k.W) = R.PotenciaDeficitTramo(z, d, b) * 1000.0f;
    for (int32_t r = 1; r <= nrg; ++r) A.DemandaRegionBloque(b, r, k.W) = preparacion::DemandaRegion(b, r) * 1000.0f;
  }
}

void SeriesHidro(const Semana& k, const Hidro& hy) {
  ResultadosCronica& R = resultadosCronica;
  const DatosHidro& h = datosHidro;
  for (int32_t p = 1; p <= Centrales(); ++p) {
    const int32_t sy = h.ISYHY(p);
    R.AporteSemana(k.W, p) = Dentro(sy, 1, kSistemasHidroSemana) ? bloquesSemana.AporteIncremental(sy) : 0.0f;
    float turbinado = 0.0f;
    for (int32_t b = 1; b <= k.npo; ++b) {
      R.CaudalTurbinadoBloque(k.W, b, p) = R.CaudalCentralBloque(p, b);
      // The spill is one quantity for the whole week, so each block receives the same average
      // flow.
      R.CaudalVertidoBloque(k.W, b, p) = hy.vertimiento(p);
      turbinado += Horas(b) * R.CaudalCentralBloque(p, b);
    }
    // Index 0 holds volumes of the week, while the block indices hold flows per hour; the two must
    // not be added together.
    R.CaudalTurbinadoBloque(k.W, 0, p) = turbinado;
    R.CaudalVertidoBloque(k.W, 0, p) = k.Hs * hy.vertimiento(p);
  }
}

}  // namespace

void VolcarArreglosLP() {
  VolcarEn(6);
  VolcarEn(0);
}

// Runs the steps for the current week and series, passing the exchanges and hydro powers between
// them in the local x and hy and the rest through shared tables. Several steps overwrite what
// earlier ones read or wrote, so the order of the calls is part of the result.
void ExtraerResultadosSemana() {
  Semana k;
  k.W = SemanaActual;
  k.s = CronicaActual;
  // Nothing of a week or series outside the tables can be stored.
  if (!Dentro(k.W, 1, 52) || !Dentro(k.s, 1, kSeriesResultado)) return;
  k.nb = BloquesDeSemana();
  k.npo = BloquesDemanda();
  k.nz = ZonasDeSemana();
  k.Hs = HorasSemana();

  // The dump comes before the steps, so it shows the solution even if one of them fails.
  if (indicadorVolcadoLP.IndicadorVolcadoLP == 1) VolcarArreglosLP();
  LimpiarCeldasSemana(k);
  DemandaRegionalYBloques(k);
  SumarPotenciaTipoZona(resultadosCronica.PotenciaTipoZona, k.W);
  EnergiasCuplas(k);
  EnergiasMaquinas(k);
  StocksYCombustibles(k);
  Lineas(k);
  Intercambios x;
  Interconexiones(k, x);
  DeficitSistema(k);
  DeficitTramos(k);
  PisoDemanda();
  DeficitZonaBloque(k);
  CostosMarginales(k);
  VolumenesLagos(k);
  Hidro hy;
  CentralesHidro(k, hy);
  ExcedenteProduccion(k);
  ReglaPrecioPico(k);
  ExcedenteMaquinas(k);
  ResultadosCuplas(k);
  PreciosYRed(k);
  PotenciasBloque(k, hy);
  TablasBloque(k, x);
  SeriesHidro(k, hy);
}

}  // namespace vorda
