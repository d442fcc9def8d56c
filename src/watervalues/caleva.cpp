// The evaluation pass CALEVA.
#include "watervalues/caleva.h"

#include <string>

#include "common/textio/formato.h"
#include "modeldata/hydrorules/reglas_hidro.h"
#include "modeldata/reservoirs/mensajes.h"
#include "modeldata/stategrid/grilla.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/existencias.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "records/modelo_principal.h"
#include "watervalues/mensajes_tavir.h"
#include "watervalues/problema_valles.h"

namespace vorda {

namespace {

// The inflow points 1..36 and plants 1..36, for the calls that take the whole system.
const Arreglo<int32_t, 1, kPuntosTavir>& Todos() {
  // Built once and kept for the whole run, because Primeros hands out spans that point into it; a
  // local array would leave them dangling.
  static const Arreglo<int32_t, 1, kPuntosTavir> todos = [] {
    Arreglo<int32_t, 1, kPuntosTavir> t;
    for (int32_t i = 1; i <= kPuntosTavir; ++i) t(i) = i;
    return t;
  }();
  return todos;
}

// Counts below 1 give an empty span and counts above kPuntosTavir are cut to it, so the span stays
// inside the table.
std::span<const int32_t> Primeros(int32_t n) {
  if (n < 1) return {};
  return {Todos().data(), static_cast<std::size_t>(n < kPuntosTavir ? n : kPuntosTavir)};
}

// VE(NTE, l, 0): the initial level of each lake, the last entry of the run parameters' list that
// names its site; 0 when none does.
void FijarNivelesIniciales(int32_t nte) {
  // The search does not stop at the first match, so a later entry for the same site replaces an
  // earlier one. The result goes to chronicle 0 at the last step, which lets the first chronicle
  // read its start volumes as if a previous one had ended there.
  const DatosHidro& h = datosHidro;
  const ParametrosCorrida& pc = parametrosCorrida;
  const int32_t entradas = pc.NSL < kMaxEmbalsesIniciales ? pc.NSL : kMaxEmbalsesIniciales;
  for (int32_t l = 1; l <= h.NSL; ++l) {
    float v = 0.0f;
    for (int32_t e = 1; e <= entradas; ++e)
      if (pc.ASL(e) == h.ASH(h.ISHSL(l))) v = pc.VSLDEB(e);
    volumenesEmbalses.VE(nte, l, 0) = v;
  }
}

void AvisarCalqhy(int32_t p, int32_t k) {
  static const textio::Formato kAviso(
      "(' ATTENTION : CODE RETOUR CALQHY 0 - '/' NOM DE L USINE HYDRAULIQUE  : ',A3/"
      "' PAS DE TEMPS                : ',I3/' ITERATION                   : ',I3)");
  EscribirFormatoConsolaYLog(kAviso, [&](textio::Escritor& e) { e << datosHidro.AHY(p) << k << CronicaActual; });
}

// The plants' own rules of the evaluation pass, which change the water, the share of production
// and the flow limits of the step, and the weekly rule limits of the plants that have them.
void AplicarReglasCentrales(int32_t anio, int32_t k) {
  // Must run after the step's water and plant limits are computed, since it overwrites the first
  // and tightens the second, and before the problem is loaded from them. The named plants set
  // JHYMAX and JHYMIN to 0, which also switches off the weekly limits at the end of the loop for
  // them.
  DatosHidro& h = datosHidro;
  BloquesSemana& b = bloquesSemana;
  const float H = static_cast<float>(datosDemanda.HorasPaso);
  for (int32_t p = 1; p <= h.NHY; ++p) {
    const int32_t i = h.ISYHY(p);
    const float Q = b.AporteIncremental(i);
    float minimoRegla = 0.0f, maximoRegla = 0.0f;
    if (h.AHY(p) == "YAC") {
      h.JHYMAX(p) = 0;
      h.JHYMIN(p) = 0;
      // At most half of the inflow is withdrawn.
      const float derivado = h.QDERIV(p) * kHm3PorM3s;
      // With an inflow of 10 and a diversion of 3, 7 remain; with a diversion of 8 the cap of 5
      // applies and 5 remain. The hours of the step turn the rate into the week's water.
      b.AguaSemana(i) = H * (Q - (0.5f * Q < derivado ? 0.5f * Q : derivado));
    } else if (h.AHY(p) == "ALI") {
      // Written on every call, including the plain 1.0, because the value stays in the hydro data
      // and would otherwise carry the 1999 share into later weeks.
      h.XHYARG(p) = anio == 1999 && k < 31 ? 0.923f : 1.0f;
      h.JHYMAX(p) = 0;
      h.JHYMIN(p) = 0;
    } else if (h.AHY(p) == "SGD") {
      if (anio == 2000 && k < 14) b.AguaSemana(i) = H * 0.8f * Q;
      h.JHYMAX(p) = 0;
      h.JHYMIN(p) = 0;
    } else if (h.JHYMAX(p) == 2 || h.JHYMIN(p) == 2) {
      // Stays 0 unless CALQHY changes it, and 0 brings the notice while the pass goes on. Flows
      // are divided by kHm3PorM3s for the call, and the returned limits are multiplied by it
      // before they are compared below.
      int32_t retorno = 0;
      CALQHY(h.AHY(p).vista(), k, Q / kHm3PorM3s, h.XNTUDI(k, p, 0), h.QTUMAX(p) / kHm3PorM3s, h.PTU(p) / 0.001f,
             0.0f, b.AguaSemana(i), minimoRegla, maximoRegla, retorno);
      if (retorno == 0) AvisarCalqhy(p, k);
    }
    // A plant without a limit entry skips only the flow limits; the water and share changes above
    // have already been made.
    const int32_t r = h.IHLHY(p);
    if (r == 0) continue;
    float& qmin = b.CaudalMinimoCentral(p);
    float& qmax = b.CaudalMaximoCentral(p);
    // Rule limits can only narrow the range already computed: a minimum of 5 stays 5 against a
    // rule of 3 and rises to 7 against a rule of 7, and maxima work the other way round. A series
    // index of 0 means that no weekly series applies.
    if (h.JHYMIN(p) == 2) {
      if (minimoRegla * kHm3PorM3s > qmin) qmin = minimoRegla * kHm3PorM3s;
    } else if (h.JHYMIN(p) == 1 && h.IENQMN(r) != 0) {
      if (h.QHLMIN(k, h.IENQMN(r)) > qmin) qmin = h.QHLMIN(k, h.IENQMN(r));
    }
    if (h.JHYMAX(p) == 2) {
      if (maximoRegla * kHm3PorM3s < qmax) qmax = maximoRegla * kHm3PorM3s;
    } else if (h.JHYMAX(p) == 1 && h.IENQMX(r) != 0) {
      if (h.QHLMAX(k, h.IENQMX(r)) < qmax) qmax = h.QHLMAX(k, h.IENQMX(r));
    }
  }
}

}  // namespace

// Weeks of a chronicle must run in order, as each starts from the volumes the previous one stored
// in VE. The valleys' energies kept here are what FormarClases later subtracts from the load when
// it forms the inflow classes.
int32_t CALEVA(int32_t anio, const TablaEnergiaTramo& EnergiaTramo, const TablaCostoTramo& CostoTramo,
               TablaEnergiaValles& EnergiaValles) {
  const DatosHidro& h = datosHidro;
  const GrillaEstados& ge = grillaEstados;
  const ParametrosCorrida& pc = parametrosCorrida;
  auto& VE = volumenesEmbalses.VE;
  AnioActual = anio;
  const int32_t nte = dimensiones.NTE;
  FijarNivelesIniciales(nte);
  // Every lake's volume is known to this pass.
  LagosConocidos conocidos;
  conocidos.Llenar(true);
  // When true, each chronicle starts from the initial levels. Otherwise chronicle z starts where z
  // - 1 ended, so the chronicles form one continuous sequence and their order affects the results;
  // the first still reads the initial levels, from slot 0.
  const bool desdeNivelesIniciales = anio == pc.JANDEB && pc.BCORTE != 1;
  for (int32_t z = 1; z <= h.NZH; ++z) {
    CronicaActual = z;
    cronicasActuales.JZZHY = 0;
    for (int32_t l = 1; l <= h.NSL; ++l) VE(0, l, z) = desdeNivelesIniciales ? VE(nte, l, 0) : VE(nte, l, z - 1);
    for (SemanaActual = 1; SemanaActual <= nte; ++SemanaActual) {
      const int32_t k = SemanaActual;
      AportesPuntos natural;
      for (int32_t i = 1; i <= h.NSY; ++i) natural(i) = AporteNatural(i, k, z);
      CalcularAportesIncrementales(natural, z, z);
      VolumenesLagos inicio;
      for (int32_t l = 1; l <= h.NSL; ++l) inicio(l) = VE(k - 1, l, z);
      CalcularAguaDisponible(Primeros(h.NSY), inicio);
      CalcularLimitesCentrales(Primeros(h.NHY), inicio, conocidos);
      AplicarReglasCentrales(anio, k);
      // The tranches of a week hold equal energy, so their number times the energy of one is the
      // whole load: 10 tranches of 50 give 500.
      const float demanda = static_cast<float>(dimensiones.NDM) * EnergiaTramo(k);
      const auto cargar = [&] {
        IniciarProblemaValles(EnergiaTramo, CostoTramo, demanda);
        for (int32_t v = 1; v <= h.NVA; ++v) {
          const int32_t gr = h.IVOVA(v);
          if (gr != 0) {
            // The water values of the group around its volumes at the start of the step.
            VolumenesGrupo volumenes;
            // Grid coordinates follow the group's own reservoir order j, while VE is indexed by
            // lake, hence the mapping through EmbalseGrilla. Valleys without a group have no water
            // values to locate.
            for (int32_t j = 1; j <= ge.EmbalsesGrupo(gr); ++j) volumenes(j) = VE(k - 1, ge.EmbalseGrilla(j, gr), z);
            UbicarEnGrilla(k, gr, volumenes);
          }
          AgregarValleProblema(v);
        }
        CerrarProblemaValles("CALEVA");
      };
      if (!ResolverProblemaValles(cargar)) {
        EscribirBloqueMensajes({Linea("ERREUR DANS CALEVA : PROBLEME NON RESOLU PAR ORIMAL"),
                                [&](textio::EscritorLibre& e) {
                                  e << "ANNEE" << anio << " PAS" << k << " CHRONIQUE" << z;
                                }},
                               true);
        // Leaves at once, with CronicaActual and SemanaActual still on the failed step and the
        // results of earlier steps in place.
        return 1;
      }
      for (int32_t l = 1; l <= h.NSL; ++l) VE(k, l, z) = VolumenFinalLago(l);
      for (int32_t v = 1; v <= h.NVA; ++v) EnergiaValles(k, v, z) = EnergiaValle(v);
    }
  }
  return 0;
}

}  // namespace vorda
