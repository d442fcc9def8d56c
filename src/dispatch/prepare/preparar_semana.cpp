/*
 * Builds the inputs of one week's dispatch from the yearly tables and the series chosen for the
 * current chronicle. PrepararSemana runs the phases in a fixed order: blocks and demand, fuel
 * energy, unit power with its deratings, gas restriction, and then hydro. The phases pass nothing
 * to each other directly; they communicate through shared records such as bloquesSemana and
 * estadoUnidadesSemana, so a phase moved out of order would read the previous week's values.
 * Several lookups outside their tables give 0 and leave a log line that is written once, so that a
 * data gap does not stop the run.
 */
#include "dispatch/prepare/preparar_semana.h"

#include <algorithm>
#include <set>
#include <string>

#include "common/consola.h"
#include "common/parada.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "dispatch/prepare/preparacion_interna.h"
#include "dispatch/prepare/serie_ter.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/existencias.h"
#include "records/modelo_principal.h"
#include "records/renovables.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"

namespace vorda {

namespace preparacion {

namespace {

// Lives as long as the process, so a new run has to clear it through OlvidarAvisos or its first
// warnings would be swallowed.
std::set<std::string> avisados;

}  // namespace

void AvisarUnaVez(const std::string& linea) {
  // The whole text is the key: a message that contains the year is written once per year, not once
  // per run.
  if (avisados.insert(linea).second) EscribirLineaLog(linea);
}

void OlvidarAvisos() { avisados.clear(); }

void EscribirBloque(const std::vector<std::string>& lineas) {
  for (const auto& l : lineas) textio::EscribirRegistro(6, l);
  for (const auto& l : lineas) EscribirDirectoLog(l);
}

float DemandaRegion(int32_t b, int32_t r) {
  // Chronicle 0 is valid here, unlike in the temperature tables. Outside the ranges the demand is
  // 0.
  const int32_t cronica = cronicasActuales.JZZDM;
  if (!Dentro(cronica, 0, 100) || !Dentro(SemanaActual, 1, 52)) return 0.0f;
  return datosDemanda.DemandaBloque(SemanaActual, b, r, cronica);
}

float HorasPaso() { return static_cast<float>(datosDemanda.HorasPaso); }

void FijarBloquesYDemanda(char etiqueta) {
  BloquesSemana& bs = bloquesSemana;
  const int32_t npo = std::min(datosDemanda.NPO, kBloquesSemana);
  const int32_t nss = std::min(datosSistema.NSS, kZonasSemana);
  const int32_t nrg = std::min(datosDemanda.NRG, kRegionesSemana);
  // The counts are stored as given, while the loops below use the values capped to the table
  // sizes.
  bs.NumBloques = datosDemanda.NPO;
  bs.NumZonas = datosSistema.NSS;
  bs.NumLineas = datosSistema.NLI;
  if (npo < 1) return;  // the demand, hours and fractions of the previous week stay
  for (int32_t b = 1; b <= npo; ++b) {
    // The demand is summed region by region, so every zone has to start from 0 in each block.
    for (int32_t s = 0; s <= nss; ++s) bs.DemandaZona(b, s) = 0.0f;
    for (int32_t r = 1; r <= nrg; ++r) {
      const int32_t s = indicesRegion.ISSRG(r);
      if (!Dentro(s, 0, kZonasSemana)) continue;
      float f = 1.0f;
      // With tag 'P', a reserve factor of 1.1 and a demand of 2, block 1 receives 2.2 and the
      // later blocks 2. A zone without a valid reserve index keeps factor 1.
      const bool conFactor = etiqueta == 'E' || (etiqueta == 'P' && b == 1);
      if (conFactor && s >= 1) {
        const int32_t k = datosSistema.IRESSS(s);
        if (Dentro(k, 1, kMaxReservas)) f = datosSistema.FRES(k);
      }
      bs.DemandaZona(b, s) += f * DemandaRegion(b, r);
    }
    float total = 0.0f;
    for (int32_t s = 1; s <= nss; ++s) total += bs.DemandaZona(b, s);
    // Zone 0 holds the total of the block, reserve factors included, and is written last because
    // it replaces whatever the loop put there.
    bs.DemandaZona(b, 0) = total;
    const float h = HorasPaso();
    // The block's share of the step: 42 of 168 hours give 0.25.
    bs.FraccionBloque(b) = h != 0.0f ? static_cast<float>(datosDemanda.NHE(b)) / h : 0.0f;
    bs.HorasBloque(b) = datosDemanda.NHE(b);
  }
}

}  // namespace preparacion

using preparacion::AvisarUnaVez;
using preparacion::Dentro;

namespace {

constexpr float kHorasSemana = 168.0f;  // the fixed week of the gas need, not the hours per step

// Phase 3: the energy each fuel can give in the week.
void PrepararEnergiaCombustibles() {
  const DatosTermicos& t = datosTermicos;
  const int32_t w = SemanaActual, z = CronicaActual;
  const int32_t ncb = std::min(dimensiones.NCB, kMaxCombustibles);
  for (int32_t k = 1; k <= ncb; ++k) {
    // A reference into the week's record: a fuel whose type is neither 1 nor 2 keeps the value it
    // had.
    float& e = bloquesSemana.EnergiaCombustible(k);
    if (t.ITCB(k) == 2) {
      const int32_t f = t.ICBCN(k), cn = cronicasActuales.JZZCN;
      if (Dentro(f, 1, kMaxCombustiblesExistencia) && Dentro(w, 1, 52) && Dentro(z, 0, kMaxSeriesExistencia) &&
          Dentro(cn, 1, kCronicasAnuales)) {
        // The stock left by the previous week plus this week's supply, turned into energy by WPCI:
        // a stock of 30, a supply of 5 and a WPCI of 10 give 350. Week 1 reads stock row 0.
        e = (stockCombustibles.SCN(w - 1, f, z) + tablaScnap.XSCNAP(w, f, cn)) * t.WPCI(k);
      } else {
        e = 0.0f;
        AvisarUnaVez("PrepararSemana: combustible " + std::string(t.ACB(k).trim()) + " con stock " +
                     std::to_string(f) + " o cronica " + std::to_string(cn) +
                     " fuera de su tabla; su energia de la semana es 0 en " + std::to_string(AnioActual));
      }
    } else if (t.ITCB(k) == 1) {
      const int32_t g = t.ICBGA(k), ga = cronicasActuales.JZZGA;
      if (Dentro(g, 1, kMaxRegionesGas) && Dentro(w, 1, 52) && Dentro(ga, 1, kCronicasAnuales)) {
        // Gas has no stock term, so what one week leaves unused is not added to the next.
        e = t.WPCI(k) * tablaGas.XGAS(w, g, ga);
      } else {
        e = 0.0f;
        AvisarUnaVez("PrepararSemana: gas " + std::string(t.ACB(k).trim()) + " en la posicion " + std::to_string(g) +
                     " o cronica " + std::to_string(ga) + " fuera de su tabla; su energia de la semana es 0 en " +
                     std::to_string(AnioActual));
      }
    }
  }
}

// The capacity tables keep one series slot.
int32_t RanuraCapacidad() {
  if (cronicasActuales.JZKENT != 1)
    AvisarUnaVez("PrepararSemana: JZKENT " + std::to_string(cronicasActuales.JZKENT) +
                 " no es 1; las tablas de capacidad guardan una sola ranura y se usa la 1");
  return 1;
}

// Phase 4: imposed and available power of the paliers, the parks' power of the week.
void PrepararDisponibilidad() {
  DatosTermicos& t = datosTermicos;
  EstadoUnidadesSemana& eu = estadoUnidadesSemana;
  const int32_t w = SemanaActual;
  // Returning here leaves the powers of units and parks as they were.
  if (!Dentro(w, 1, kSemanasTermicas)) return;
  const int32_t nth = std::min(dimensiones.NTH, kMaxPaliers);
  const int32_t th = cronicasActuales.JZZTH;
  const int32_t ranura = RanuraCapacidad();
  for (int32_t p = 1; p <= nth; ++p) {
    // Restored from the yearly copy each week, so that changes made to the imposed power during
    // one week do not carry over to the next.
    t.PTHIMP(p) = CopiaAnualPTHIMP(p);
    // With JPAM equal to 1 the power is the same for all series; otherwise it comes from the
    // thermal series of the chronicle.
    if (t.JPAM == 1) eu.PotenciaDisponible(p) = t.PTHTD(w, p);
    else eu.PotenciaDisponible(p) = Dentro(th, 0, kMaxSeriesTermicas) ? t.PTHUSO(w, p, th, ranura) : 0.0f;
  }
  const DatosRenovables& r = datosRenovables;
  const int32_t npo = std::min(datosDemanda.NPO, kBloquesSemana);
  const int32_t vi = cronicasActuales.JZZVI;
  // Parks take the unit slots right after the thermal paliers, so their number is also limited by
  // the slots left over. With 120 paliers, park 3 is unit 123.
  const int32_t neo = std::min({r.NEO, kParquesSemana, kMaxPaliers - nth});
  for (int32_t k = 1; k <= neo; ++k) {
    const int32_t u = nth + k;
    float mayor = 0.0f;
    for (int32_t b = 1; b <= npo; ++b) {
      const float e = Dentro(vi, 1, kEoSeries) ? r.E(w, b, k, vi) : 0.0f;
      mayor = std::max(mayor, e);
      PotenciaParqueBloque(b, k) = e;
    }
    // A unit has one power per week, so the park enters with its largest block value, while the
    // values by block stay in PotenciaParqueBloque. Blocks of 0.02, 0.05 and 0.03 give 0.05.
    eu.PotenciaDisponible(u) = mayor;
    // The yearly tables get the same value, so that both sources of thermal power agree for the
    // park's slot.
    t.PTHTD(w, u) = mayor;
    if (Dentro(th, 0, kMaxSeriesTermicas)) t.PTHUSO(w, u, th, ranura) = mayor;
  }
}

// The first demand region whose code is the palier's, or 0.
int32_t RegionDemandaPalier(int32_t p) {
  const int32_t nrg = std::min(datosDemanda.NRG, 30);
  for (int32_t r = 1; r <= nrg; ++r)
    if (datosDemanda.ARG(r) == datosTermicos.ARGTH(p)) return r;
  return 0;
}

// The week's temperature of region r for the series' demand chronicle; 0 where the temperature
// tables have no row (demand chronicle 0, a region without temperature series).
float TemperaturaRegion(int32_t r) {
  const TemperaturasDemanda& td = temperaturasDemanda;
  const int32_t cronica = cronicasActuales.JZZDM;
  if (!Dentro(r, 1, 30) || !Dentro(cronica, 1, 100) || !Dentro(SemanaActual, 1, 52)) return 0.0f;
  const int32_t serie = td.ARGTEMPHI(r);
  if (!Dentro(serie, 1, 300)) return 0.0f;
  return td.Temperatura(cronica, serie, SemanaActual);
}

// Phase 5: temperature derating, risk factor and the "Disp*TyR" series of every palier.
void DerratearPorTemperatura() {
  const DatosTermicos& t = datosTermicos;
  const TemperaturaPalier& tp = temperaturaPalier;
  EstadoUnidadesSemana& eu = estadoUnidadesSemana;
  const int32_t nth = std::min(dimensiones.NTH, kMaxPaliers);
  // Runs over the thermal paliers only, so the parks, which lie beyond nth, are not derated.
  for (int32_t p = 1; p <= nth; ++p) {
    const int32_t region = RegionDemandaPalier(p);
    const float temperatura = TemperaturaRegion(region);
    // Computed even for a palier without a demand region, so inconsistent temperature limits stop
    // the run for it too, although the factor is then not applied.
    const float ft = FactorTemperatura(temperatura, tp.LimiteInferior(p), tp.LimiteSuperior(p),
                                       tp.PendienteInferior(p), tp.PendienteSuperior(p));
    float fr = 1.0f;
    if (region == 0) {
      AvisarUnaVez("PrepararSemana: la region " + std::string(t.ARGTH(p).trim()) + " del palier " +
                   std::string(t.ATH(p).trim()) + " no es region de demanda; sin derrateo por temperatura ni riesgo en " +
                   std::to_string(AnioActual));
    } else {
      // Multiplies the power in place, so it needs the fresh values from PrepararDisponibilidad; a
      // second call in the same week would derate twice.
      eu.PotenciaDisponible(p) = ft * eu.PotenciaDisponible(p);
      const int32_t tipo = t.ITTH(p), rm = indicesRegion.IRGMAQ(p);
      // Two negative thresholds mean no risk data, and the factor then comes out as 1.
      float th = -1.0f, fh = 0.0f, tl = -1.0f, fl = 0.0f;
      if (Dentro(tipo, 1, kTiposRiesgo) && Dentro(rm, 1, kRegionesRiesgo)) {
        th = riesgoTermico.UmbralSuperior(rm, tipo);
        fh = riesgoTermico.FraccionSuperior(rm, tipo);
        tl = riesgoTermico.UmbralInferior(rm, tipo);
        fl = riesgoTermico.FraccionInferior(rm, tipo);
      }
      fr = FactorDisponibilidadUmbral(temperatura, tl, th, fl, fh);
    }
    const int32_t tipo = t.ITTH(p), rm = indicesRegion.IRGMAQ(p);
    const Texto<2> textoTipo = Dentro(tipo, 1, kMaxTiposPalier) ? t.ATT(tipo).vista() : std::string_view();
    const Texto<3> textoRegion = Dentro(rm, 1, 30) ? datosDemanda.ARG(rm).vista() : std::string_view();
    // The series records the risk factor whether or not it is applied.
    RegistrarSerieTER(p, AnioActual, CronicaActual, t.ANTH(p).vista(), "--", textoTipo.vista(), "Disp*TyR", "MW",
                      textoRegion.vista(), 0, SemanaActual, eu.PotenciaDisponible(p) * 1000.0f * fr);
    // The risk factor reduces the power only when KFRIESGO is 1; with any other value the recorded
    // series and the dispatched power can differ.
    if (parametrosCorrida.KFRIESGO == 1 && fr >= 0.0f && fr < 1.0f) eu.PotenciaDisponible(p) = fr * eu.PotenciaDisponible(p);
  }
}

float FactorRestriccion(int32_t u, int32_t clase) {
  // Outside the tables the factor is 0, which the gas phase reads as no restriction.
  if (!Dentro(u, 1, kRanurasUnidad) || !Dentro(SemanaActual, 1, kSemanasRestriccion)) return 0.0f;
  return RestriccionesMaquina(u, clase, SemanaActual);
}

// Phase 7: gas-restricted units get their share of the week's gas.
void RestringirPorGas() {
  DatosTermicos& t = datosTermicos;
  const int32_t w = SemanaActual, ga = cronicasActuales.JZZGA;
  const int32_t ncu = std::min(dimensiones.NTC + dimensiones.NPARKMAQ, kMaxCuplas);
  // Both indexes of a couple are used as subscripts below, so each couple must pass this check
  // first, in the inner sum as well.
  auto valida = [](int32_t c) {
    return Dentro(datosTermicos.IPCUP(c), 1, kRanurasUnidad) && Dentro(datosTermicos.ICBCUP(c), 1, kMaxCombustibles);
  };
  for (int32_t c = 1; c <= ncu; ++c) {
    if (!valida(c)) continue;
    const int32_t u = t.IPCUP(c), k = t.ICBCUP(c);
    const float fp = FactorRestriccion(u, kFactorPotencia), fe = FactorRestriccion(u, kFactorEnergia);
    if (t.ITCB(k) != 1 || (fp <= 0.0f && fe <= 0.0f)) continue;
    // Shares are computed from the availability saved before this phase. Using the current power
    // would let a cut to one unit change the shares of the units after it.
    const float pu = DisponibilidadPrevia(u);
    float total = 0.0f;
    // Fuels are matched by name and not by index, so couples whose fuels share a name divide the
    // same gas.
    for (int32_t c2 = 1; c2 <= ncu; ++c2)
      if (valida(c2) && t.ACB(t.ICBCUP(c2)) == t.ACB(k)) total += DisponibilidadPrevia(t.IPCUP(c2));
    const int32_t g = t.ICBGA(k);
    const float gas = Dentro(g, 1, kMaxRegionesGas) && Dentro(w, 1, 52) && Dentro(ga, 1, kCronicasAnuales)
                          ? tablaGas.XGAS(w, g, ga)
                          : 0.0f;
    // The share follows the unit's part of the total power: 0.3 of 1.2 with 40 of gas gives 10.
    const float parte = total > 0.0f ? (pu / total) * gas : 0.0f;
    // A unit that would burn nothing is not restricted.
    if (pu == 0.0f || t.RTH(u) == 0.0f) continue;
    float razon = 0.0f;
    if (t.WPCI(k) != 0.0f) {
      // The gas needed to run at full power all week: an RTH of 2 and a power of 0.3, which is 300
      // MW, with a WPCI of 8.4 need 12. A share of 10 then gives a ratio of 0.83.
      const float necesidad = ((t.RTH(u) * pu / 0.001f) * kHorasSemana / t.WPCI(k)) / 1000.0f;
      razon = parte / necesidad;
    }
    if (razon < 1.0f) {
      // The factor sets how much of the shortage reaches the power: with a ratio of 0.6, a factor
      // of 1 leaves 60 percent and a factor of 0.5 leaves 80 percent.
      if (fp > 0.0f) estadoUnidadesSemana.PotenciaDisponible(u) = pu * (fp * (razon - 1.0f) + 1.0f);
      // Starts from the yearly copy, so that cuts from successive weeks do not multiply.
      if (fe > 0.0f) t.XHEUSO(u) = (fe * (razon - 1.0f) + 1.0f) * CopiaAnualXHEUSO(u);
    }
  }
}

}  // namespace

float FactorTemperatura(float t, float limiteInferior, float limiteSuperior, float pendienteInferior,
                        float pendienteSuperior) {
  // The branches below assume that the lower limit lies under the upper one, so other data end the
  // run.
  if (limiteSuperior <= limiteInferior) DetenerPorDatos(" Error temperaturas");
  float ft = 1.0f;
  // Between the limits the factor is 1. With limits 15 and 30 and both slopes 0.01, 35 degrees
  // give 0.95 and 10 degrees 1.05, so cold weather can raise the power above its base value.
  if (t > limiteInferior && t >= limiteSuperior) ft = 1.0f - (t - limiteSuperior) * pendienteSuperior;
  else if (t <= limiteInferior) ft = 1.0f + (limiteInferior - t) * pendienteInferior;
  // No negative power reaches the program.
  return std::max(ft, 0.0f);
}

float FactorDisponibilidadUmbral(float t, float umbralInferior, float umbralSuperior, float perdidaInferior,
                                 float perdidaSuperior) {
  if (umbralSuperior < 0.0f && umbralInferior < 0.0f) return 1.0f;
  float fr = 1.0f;
  // The comparisons are strict, so a temperature equal to a threshold loses nothing. The loss is a
  // fixed step: with a fraction of 0.1 above 30 degrees, both 31 and 40 give 0.9.
  if (t > umbralSuperior) fr = 1.0f - perdidaSuperior;
  else if (t < umbralInferior) fr = 1.0f - perdidaInferior;
  return fr <= 0.0f ? 0.0f : fr;
}

void PrepararSemana() {
  // Phase 1: the LP dump flag.
  indicadorVolcadoLP.IndicadorVolcadoLP =
      SemanaActual == parametrosCorrida.ITEVER && CronicaActual == parametrosCorrida.IZZVER ? 1 : 0;
  // Phase 2: blocks and demand.
  preparacion::FijarBloquesYDemanda('-');
  PrepararEnergiaCombustibles();
  PrepararDisponibilidad();
  DerratearPorTemperatura();
  // Phase 6: the availability before the gas restriction.
  for (int32_t u = 1; u <= kUnidadesSemana; ++u) DisponibilidadPrevia(u) = estadoUnidadesSemana.PotenciaDisponible(u);
  RestringirPorGas();
  PrepararHidroSemana();
  PrepararTramosAgua();
  ColocarHidroRegional();
}

}  // namespace vorda
