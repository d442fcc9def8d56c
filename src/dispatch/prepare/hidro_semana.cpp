// The hydro phase of the week: inflows, water, the coded plants, outflow limits, production
// coefficients and largest flows; and the reserve passes' pinning of the outflows.
#include <algorithm>
#include <string>
#include <vector>

#include "common/textio/formato.h"
#include "dispatch/prepare/preparacion_interna.h"
#include "dispatch/prepare/preparar_semana.h"
#include "modeldata/hydrorules/reglas_hidro.h"
#include "records/bloques_semana.h"
#include "records/estado_corrida.h"
#include "records/existencias.h"
#include "records/hidro.h"
#include "records/modelo_principal.h"
#include "records/resultados_cronica.h"
#include "records/restricciones_hidro.h"
#include "records/tablas_anuales.h"

namespace vorda {

using preparacion::Dentro;
using preparacion::HorasPaso;
using preparacion::kCaudalMinimo;
using preparacion::kM3sAHm3h;
using preparacion::kSinMaximo;

namespace {

// The floor of a small-hydro system's inflow: 0.2778 m3/s.
constexpr float kAporteMinimoFIC = 0.001f;

int32_t NumeroSistemas() { return std::min(datosHidro.NSY, kMaxUsinasAnio); }
int32_t NumeroCentrales() { return std::min(datosHidro.NHY, kMaxUsinasAnio); }

// Volume of storage reservoir j at the end of the previous week in the current series; 0 for no
// reservoir.
float VolumenAnterior(int32_t j) {
  // The volume is read from row w - 1, so week 1 takes row 0, which has to hold the opening
  // volumes.
  const int32_t w = SemanaActual, z = CronicaActual;
  if (!Dentro(j, 1, kMaxLagosStock) || !Dentro(w, 1, 52) || !Dentro(z, 0, kMaxSeriesExistencia)) return 0.0f;
  return volumenesEmbalses.VE(w - 1, j, z);
}

// The natural inflow of system k's site in the week, or its replacement value where "qapprv"
// gives one.
float AporteNatural(int32_t k) {
  // A replacement counts only when it is 0 or more: a negative entry means that the table gives
  // none, while 0 is a real inflow of zero. Any index outside its table yields 0 or leaves the
  // natural inflow in place.
  const DatosHidro& h = datosHidro;
  const int32_t w = SemanaActual, c = cronicasActuales.CronicaAporte;
  const int32_t s = h.ISHSY(k);
  if (!Dentro(s, 1, kMaxSitiosHidro) || !Dentro(w, 1, kSemanasHidro) || !Dentro(c, 1, kMaxSeriesAporte)) return 0.0f;
  const int32_t punto = h.ISHAP(s);
  float q = Dentro(punto, 1, kMaxSitiosAporte) ? h.QAP(w, punto, c) : 0.0f;
  const int32_t r = s <= kMaxSitiosQapprv ? tablaQapprv.IQAPSH(s) : 0;
  if (Dentro(r, 1, kMaxCodigosQapprv) && c <= kCronicasAnuales && tablaQapprv.XQAPPRV(w, r, c) >= 0.0f)
    q = tablaQapprv.XQAPPRV(w, r, c);
  return q;
}

// Only the first plant listed for the system decides which inflow floor it gets.
bool PrimeraCentralEsFIC(int32_t k) {
  const int32_t p = datosHidro.IHYSY(1, k);
  return Dentro(p, 1, kMaxUsinasAnio) && datosHidro.AHYTYP(p) == "FIC";
}

// Has to be called before the floor is applied, since it prints the inflow as it stands, converted
// back to m3/s. The chronicle is shown as a year: with JANDZH 1950, chronicle 3 prints 1952.
void AvisoAporteNegativo(int32_t k) {
  const DatosHidro& h = datosHidro;
  static const textio::Formato conCodigo("(A,A3)"), conSemana("(A,I3)"), conAnio("(A,I4)"), conAporte("(A,E9.3)");
  const int32_t s = h.ISHSY(k);
  const std::string_view sitio = Dentro(s, 1, kMaxSitiosHidro) ? h.ASH(s).vista() : std::string_view("   ");
  preparacion::EscribirBloque({
      " ERREUR : APPORTS INCREMENTAUX NEGATIFS - ",
      textio::TextoFormato(conCodigo, " NOM DE L OUVRAGE            : ", sitio),
      textio::TextoFormato(conSemana, " PAS DE TEMPS                : ", SemanaActual),
      textio::TextoFormato(conSemana, " ITERATION                   : ", CronicaActual),
      textio::TextoFormato(conAnio, " CHRONIQUE D APPORT          : ", h.JANDZH + cronicasActuales.CronicaAporte - 1),
      textio::TextoFormato(conAporte, " APPORT INCREMENTAL          : ", bloquesSemana.AporteIncremental(k) / kM3sAHm3h),
  });
}

void AvisoReglaSinRetorno(int32_t p) {
  static const textio::Formato conCodigo("(A,A3)"), conSemana("(A,I3)");
  preparacion::EscribirBloque({
      " ATTENTION : CODE RETOUR CALQHY 0 - ",
      textio::TextoFormato(conCodigo, " NOM DE L USINE HYDRAULIQUE  : ", datosHidro.AHY(p)),
      textio::TextoFormato(conSemana, " PAS DE TEMPS                : ", SemanaActual),
      textio::TextoFormato(conSemana, " ITERATION                   : ", CronicaActual),
  });
}

// Modes 2 and 3 take the limit from the operating rule, mode 1 from the weekly table; with mode 0
// there is no limit.
bool SigueRegla(int32_t modo) { return modo == 2 || modo == 3; }

// Available turbines of plant p in the week for the series' hydro chronicle.
float TurbinasDisponibles(int32_t p) {
  const int32_t w = SemanaActual, h = cronicasActuales.JZZHY;
  if (!Dentro(w, 1, kSemanasHidro) || !Dentro(h, 0, kMaxSeriesTurbinas)) return 0.0f;
  return datosHidro.XNTUDI(w, p, h);
}

// The week's value of a lake plant's row in a weekly outflow table; `sinFila` where it has none.
float ValorTablaSemanal(const Arreglo<float, 1, kSemanasHidro, 1, kMaxEntidadesLimite>& tabla, int32_t fila,
                        float sinFila) {
  if (!Dentro(fila, 1, kMaxEntidadesLimite) || !Dentro(SemanaActual, 1, kSemanasHidro)) return sinFila;
  return tabla(SemanaActual, fila);
}

// The rule limits arrive in m3/s and are converted here, while the table values are used as they
// are. The limit type adds 1 for an effective minimum and 2 for an effective maximum, so 3 means
// both. A rule minimum of 100 m3/s becomes 0.36, and with a table maximum of 3600 the type is 1.
// With mode 0 the stored maximum is 0, so the type must be consulted before the value.
void FijarLimitesCaudal(int32_t p, float minimoRegla, float maximoRegla) {
  const DatosHidro& h = datosHidro;
  const int32_t q = h.IHLHY(p);
  if (!Dentro(q, 1, kCentralesControladas)) return;
  const int32_t jmin = h.JHYMIN(p), jmax = h.JHYMAX(p);
  float minimo = 0.0f, maximo = 0.0f;
  if (SigueRegla(jmin)) minimo = minimoRegla * kM3sAHm3h;
  else if (jmin == 1) minimo = ValorTablaSemanal(h.QHLMIN, h.IENQMN(q), 0.0f);
  if (SigueRegla(jmax)) maximo = maximoRegla * kM3sAHm3h;
  else if (jmax == 1) maximo = ValorTablaSemanal(h.QHLMAX, h.IENQMX(q), kSinMaximo);
  bloquesSemana.CaudalMinimoSemana(q) = minimo;
  bloquesSemana.CaudalMaximoSemana(q) = maximo;
  indicadorVolcadoLP.TipoLimiteCaudal(q) = static_cast<int16_t>((jmin != 0 && minimo > kCaudalMinimo ? 1 : 0) +
                                                                 (jmax != 0 && maximo < kSinMaximo ? 2 : 0));
}

// Steps 1 to 4: inflows, incremental inflows and their floors, water of every system.
void PrepararAportesYAgua() {
  const DatosHidro& h = datosHidro;
  BloquesSemana& bs = bloquesSemana;
  const int32_t nsy = NumeroSistemas();
  const float horas = HorasPaso();
  Arreglo<float, 1, kMaxUsinasAnio> natural;
  // The natural inflows are kept apart because the subtraction below needs them unchanged. Working
  // directly on the incremental ones would make the result depend on the numbering of the systems.
  for (int32_t k = 1; k <= nsy; ++k) natural(k) = AporteNatural(k);
  for (int32_t k = 1; k <= nsy; ++k) bs.AporteIncremental(k) = natural(k);
  for (int32_t k = 1; k <= nsy; ++k) {
    // Each system's natural inflow is taken off the system it flows into. For a chain with natural
    // inflows 10, 25 and 60, the incremental ones are 10, 15 and 35.
    const int32_t d = h.ISYINFSY(k);
    if (Dentro(d, 1, nsy)) bs.AporteIncremental(d) -= natural(k);
  }
  for (int32_t k = 1; k <= nsy; ++k) {
    // The warning has to come before the floor, which would hide the negative value. Shortfalls
    // within the minimum flow are raised silently.
    if (bs.AporteIncremental(k) < -kCaudalMinimo) AvisoAporteNegativo(k);
    bs.AporteIncremental(k) = std::max(bs.AporteIncremental(k), PrimeraCentralEsFIC(k) ? kAporteMinimoFIC : kCaudalMinimo);
  }
  for (int32_t k = 1; k <= nsy; ++k) {
    const int32_t j = h.ISLSY(k);
    // A system without a reservoir has only the week's inflow as water; one with a reservoir adds
    // the volume left by the previous week.
    bs.AguaSemana(k) = horas * bs.AporteIncremental(k);
    if (!Dentro(j, 1, kMaxEmbalses)) continue;
    bs.AguaSemana(k) += VolumenAnterior(j);
    const int32_t s = h.ISHSY(k);
    const int32_t e = Dentro(s, 1, kMaxSitiosHidro) ? h.IEVSH(s) : 0;
    if (e > 0) {
      float tasa = 0.0f;
      EvaporacionSemanal(SemanaActual, e, bs.AguaSemana(k), tasa);
      // The evaporation rate is per hour, hence the product with the hours. The floor leaves at
      // least the minimum flow for the whole week, so evaporation cannot make the water negative.
      bs.AguaSemana(k) = std::max(bs.AguaSemana(k) - tasa * horas, horas * kCaudalMinimo);
    }
  }
}

// Step 5: the coded plants, the operating rules and the outflow limits of every plant.
void AplicarReglasCentrales() {
  DatosHidro& h = datosHidro;
  BloquesSemana& bs = bloquesSemana;
  const int32_t w = SemanaActual, y = AnioActual;
  const float horas = HorasPaso();
  for (int32_t p = 1, nhy = NumeroCentrales(); p <= nhy; ++p) {
    const int32_t k = h.ISYHY(p);
    const bool conSistema = Dentro(k, 1, kMaxUsinasAnio);
    const float aporte = conSistema ? bs.AporteIncremental(k) : 0.0f;
    // Rule limits in m3/s; they stay 0 for plants that do not go through CALQHY.
    float minimo = 0.0f, maximo = 0.0f;
    if (h.AHY(p) == "YAC") {
      h.JHYMIN(p) = h.JHYMAX(p) = 0;
      // At most half of the inflow is diverted, and the result replaces the water computed before.
      // With an inflow of 2 and a QDERIV of 300 m3/s, which is 1.08, the half is smaller, so 1 per
      // hour remains.
      if (conSistema) bs.AguaSemana(k) = horas * (aporte - std::min(0.5f * aporte, kM3sAHm3h * h.QDERIV(p)));
    } else if (h.AHY(p) == "ALI") {
      // The factor is written every week, so the plant returns to 1 by itself once the period is
      // over.
      h.XHYARG(p) = y == 1999 && w <= 34 ? 0.923f : 1.0f;
      h.JHYMIN(p) = h.JHYMAX(p) = 0;
    } else if (h.AHY(p) == "SGD") {
      if (y == 2000 && w <= 13 && conSistema) bs.AguaSemana(k) = horas * 0.8f * aporte;
      h.JHYMIN(p) = h.JHYMAX(p) = 0;
    } else if (SigueRegla(h.JHYMAX(p)) || SigueRegla(h.JHYMIN(p))) {
      int32_t retorno = 0;
      float previo = 0.0f;
      // The first week of the run has no previous outflow and passes 0. Otherwise the week's
      // volume becomes a mean flow: 604.8 hm3 over 168 hours is 3.6 per hour, or 1000 m3/s.
      if (w != SemanaInicial && horas != 0.0f) previo = resultadosCronica.ErogadoPlanta(p) / horas / kM3sAHm3h;
      const float agua = conSistema && h.ISLSY(k) > 0 ? bs.AguaSemana(k) : 0.0f;
      // The rules work in m3/s and MW, so flows are divided by kM3sAHm3h and the power by 0.001.
      // The water passed is 0 for a plant without a reservoir.
      CALQHY(h.AHY(p).vista(), w, aporte / kM3sAHm3h, TurbinasDisponibles(p), h.QTUMAX(p) / kM3sAHm3h,
             h.PTU(p) / 0.001f, previo, agua, minimo, maximo, retorno);
      if (retorno == 0) {
        AvisoReglaSinRetorno(p);
        // Clearing both modes makes the call below store no limits. The modes live in the shared
        // plant data, so the change outlasts this call.
        h.JHYMIN(p) = h.JHYMAX(p) = 0;
      }
    }
    // Runs for the coded plants too, so that limits left from an earlier week are overwritten.
    FijarLimitesCaudal(p, minimo, maximo);
  }
}

// Step 6: production coefficient and largest turbined flow of every plant.
void PrepararCoeficientes() {
  const DatosHidro& h = datosHidro;
  const FamiliasRendimiento& f = familiasRendimiento;
  BloquesSemana& bs = bloquesSemana;
  for (int32_t p = 1, nhy = NumeroCentrales(); p <= nhy; ++p) {
    const int32_t k = h.ISYHY(p);
    const bool conSistema = Dentro(k, 1, kMaxUsinasAnio);
    // Volume curves take precedence over flow curves, and the constant ZHY serves plants with
    // neither. Both families also receive the volume or inflow of a related plant or reservoir,
    // which is why all inflows must be ready first.
    if (f.NumPuntosVolumen(p) > 0) {
      const int32_t j = conSistema ? h.ISLSY(k) : 0;
      if (j > 0) InterpolarFamiliaCurvas(p, VolumenAnterior(j), 0.0f, VolumenAnterior(f.EmbalseRelacionado(p)), 0.0f);
    } else if (f.NumPuntosCaudal(p) > 0) {
      const int32_t pr = f.CentralRelacionada(p);
      const int32_t kr = Dentro(pr, 1, kMaxUsinasAnio) ? h.ISYHY(pr) : 0;
      InterpolarFamiliaCurvas(p, 0.0f, conSistema ? bs.AporteIncremental(k) : 0.0f, 0.0f,
                              Dentro(kr, 1, kMaxUsinasAnio) ? bs.AporteIncremental(kr) : 0.0f);
    } else {
      CoeficienteSemanal(p) = h.ZHY(p);
    }
    // A coefficient not above 0 gives no power limit on the flow.
    float porTurbina = h.QTUMAX(p);
    if (CoeficienteSemanal(p) > 0.0f) porTurbina = std::min(h.PTU(p) / CoeficienteSemanal(p), porTurbina);
    // With a power of 0.1, a coefficient of 0.25 and a QTUMAX of 0.5, one turbine passes 0.4;
    // three available turbines pass 1.2, and a PHYMAX of 1.0 cuts that to 1.0.
    bs.CaudalMaximoCentral(p) = std::min(porTurbina * TurbinasDisponibles(p), h.PHYMAX(p));
  }
}

}  // namespace

// The inflows and water come first because both later steps read them.
void PrepararHidroSemana() {
  PrepararAportesYAgua();
  AplicarReglasCentrales();
  PrepararCoeficientes();
}

// Minimum and maximum are set to the same mean outflow of the latest result, which holds the plant
// to it. The week must therefore have been solved already, or the flows belong to an earlier
// solve.
void PrepararBloquesSemana(char etiqueta) {
  preparacion::FijarBloquesYDemanda(etiqueta);
  DatosHidro& h = datosHidro;
  const float horas = HorasPaso();
  for (int32_t p = 1, nhy = NumeroCentrales(); p <= nhy; ++p) {
    // Modes 0, 2 and 3 all become 1, so a plant that had no limit is pinned as well. The modes are
    // overwritten in the shared plant data, and nothing here restores them.
    for (int32_t* modo : {&h.JHYMIN(p), &h.JHYMAX(p)})
      if (*modo == 0 || *modo == 2 || *modo == 3) *modo = 1;
    const int32_t c = h.IHLHY(p);
    if (!Dentro(c, 1, kCentralesControladas)) continue;
    const float q = horas != 0.0f ? resultadosCronica.ErogadoPlanta(p) / horas : 0.0f;
    bloquesSemana.CaudalMinimoSemana(c) = h.JHYMIN(p) == 1 ? q : 0.0f;
    bloquesSemana.CaudalMaximoSemana(c) = h.JHYMAX(p) == 1 ? q : 0.0f;
    // An outflow not above the minimum flow sets no minimum and leaves just the maximum, type 2; a
    // usual one gives type 3.
    indicadorVolcadoLP.TipoLimiteCaudal(c) =
        static_cast<int16_t>((h.JHYMIN(p) != 0 && bloquesSemana.CaudalMinimoSemana(c) > kCaudalMinimo ? 1 : 0) +
                             (bloquesSemana.CaudalMaximoSemana(c) < kSinMaximo ? 2 : 0));
  }
}

}  // namespace vorda
