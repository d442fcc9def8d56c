/*
 * Simulates the weeks of the current year for each chronicle from CronicaInicial to CronicaFinal.
 * Each week is prepared, scaled by the unit type's weekly factors, dispatched twice and turned
 * into results and prices; optional peak-power and energy reserve passes then dispatch it again
 * from saved unit states. The work goes through a table of step functions, which tests can
 * replace. Data passes between the steps mostly in global records, so their order matters: the two
 * unit tables that a dispatch may change are saved and restored around it. A chronicle's results
 * are written after its last week, and an unsolved normal dispatch ends the run.
 */
#include "run/serie_semanas.h"

#include <chrono>
#include <string>
#include <string_view>

#include "common/consola.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "dispatch/driver/despachar_semana.h"
#include "dispatch/prepare/preparar_semana.h"
#include "dispatch/prepare/serie_ter.h"
#include "dispatch/results/costos_marginales.h"
#include "dispatch/results/resultados_semana.h"
#include "modeldata/yearly/costos_anio.h"
#include "records/caso.h"
#include "records/corrida.h"
#include "records/costos_marginales.h"
#include "records/estado_corrida.h"
#include "records/existencias.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "records/modelo_principal.h"
#include "records/renovables.h"
#include "records/restricciones_hidro.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "records/valores_agua.h"
#include "run/gen_mwh.h"
#include "run/reporte_marco.h"

namespace vorda {

namespace {

// A steady clock never runs backwards when the system time is set. Its origin is arbitrary, so
// only differences between two readings mean anything.
double RelojDelSistema() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool hayPasosDePrueba = false;
PasosSemana pasosDePrueba;
PasosSemana Pasos() { return hayPasosDePrueba ? pasosDePrueba : PasosDelSistema(); }

constexpr int32_t kUnidadRNZZ = 172;
// Serves two tests in PasadaReserva: the market deficit that cancels the pass, and the power above
// which a "CC" unit counts as available.
constexpr float kUmbralDisponible = 5.0e-6f;

// The unit's two-character type: the parks follow the thermal units and take the "TG" factors;
// a unit without a type has none.
std::string_view TipoDeUnidad(int32_t j) {
  // Indices above NTH are parks and have to be caught before ITTH is read. Names are cut to two
  // characters to match the codes compared in TablaDeTipo.
  if (j > dimensiones.NTH) return "TG";
  const int32_t t = datosTermicos.ITTH(j);
  if (t < 1 || t > kMaxTiposPalier) return "";
  return datosTermicos.ATT(t).vista().substr(0, 2);
}

// The FACT table of the unit's type among the four given in the order CC, TV, TG, NU; 0 for none.
int32_t TablaDeTipo(std::string_view tipo, int32_t cc, int32_t tv, int32_t tg, int32_t nu) {
  if (tipo == "CC") return cc;
  if (tipo == "TV") return tv;
  if (tipo == "TG") return tg;
  if (tipo == "NU") return nu;
  return 0;
}

// The value scaled by the table's factor of the week; a unit without a table keeps it.
float Escalar(float valor, int32_t tabla, int32_t semana) {
  if (tabla == 0 || semana < 1 || semana > 52) return valor;
  // The factor is a relative change: with 0.1 a value of 200 becomes 220, with -0.1 it becomes
  // 180.
  const float f = FactorFactSemana(tabla, semana);
  return f == 0.0f ? valor : valor * (1.0f + f);
}

// Thermal units plus parks, limited to the slots of the annual copy that the XHEUSO loops read.
int32_t Unidades() {
  const int32_t n = dimensiones.NTH + datosRenovables.NEO;
  return n < kRanurasCopiaAnual ? n : kRanurasCopiaAnual;
}

// Snapshot of the two unit tables that the week's passes must be able to put back. It covers every
// slot, not just the units in use, so Restaurar gives back both tables exactly as Tomar found
// them.
struct Copias {
  Arreglo<float, 1, kRanurasUnidad> pthimp, valor;
  void Tomar() {
    for (int32_t j = 1; j <= kRanurasUnidad; ++j) {
      pthimp(j) = datosTermicos.PTHIMP(j);
      valor(j) = estadoUnidadesSemana.PotenciaDisponible(j);
    }
  }
  void Restaurar() const {
    for (int32_t j = 1; j <= kRanurasUnidad; ++j) {
      datosTermicos.PTHIMP(j) = pthimp(j);
      estadoUnidadesSemana.PotenciaDisponible(j) = valor(j);
    }
  }
};

// A normal solve the dispatch could not bring to a solution ends the run at once.
bool SinSolucion(int32_t st, int32_t& estado) {
  // Here kDespachoTerminado is the failure code; any other status counts as solved. On failure the
  // year, chronicle and week are logged and estado goes up by one.
  if (st != kDespachoTerminado) return false;
  textio::ComponerLibre(BufferMensaje, "Fin por semana sin solucion en Vorda", AnioActual, CronicaActual,
                        SemanaActual);
  EscribirLineaLog(BufferMensaje.vista());
  EscribirLineaConsola(BufferMensaje.vista());
  LoguearErrorPrograma();
  estado += 1;
  return true;
}

// Sets each site's reference for the week. Up to and including week SEMAYU of year ANOAYU all
// sites take the annual reference: with SEMAYU = 10, week 10 of that year still does and week 11
// does not. After that only the sites of reservoirs listed in the grid groups are set, and the
// others keep their earlier value.
void ReferenciasDeSitios(int32_t gruposCvb, int32_t& estado) {
  const ParametrosCorrida& p = parametrosCorrida;
  DatosHidro& h = datosHidro;
  const bool ventana = AnioActual > p.ANOAYU || (AnioActual == p.ANOAYU && SemanaActual > p.SEMAYU);
  if (!ventana) {
    for (int32_t s = 1; s <= kMaxSitiosHidro; ++s) h.ASHMAR(s) = valoresAgua.ReferenciaSitioAnual(s);
    return;
  }
  const GrillaEstados& ge = grillaEstados;
  for (int32_t g = 1; g <= gruposCvb && g <= kMaxGruposAnioGrilla; ++g)
    for (int32_t j = 1; j <= ge.EmbalsesGrupo(g) && j <= kMaxEmbalsesGrupo; ++j) {
      bool hallado = false;
      for (int32_t k = 1; k <= dimensiones.NSL && k <= kMaxEmbalses && !hallado; ++k) {
        const int32_t sitio = h.ISHSL(k);
        // A reservoir matches when the code of its site equals the group's code; the search stops
        // at the first match.
        if (sitio < 1 || sitio > kMaxSitiosHidro || !(h.ASH(sitio) == ge.CodigoEmbalseGrupo(j, g))) continue;
        h.ASHMAR(sitio) = ge.CodigoEmbalseGrupo(j, g);
        hallado = true;
      }
      if (hallado) continue;
      // An unmatched reservoir is reported on unit 6 and on the annual log if there is one. It
      // raises estado, and the loop goes on to the next reservoir.
      for (int32_t u : {6, UnidadLogAnual}) {
        if (u <= 0) continue;
        textio::EscribirLibre(u, "Error Central Optimizada Inexistente ");
        textio::EscribirLibre(u, "en vector de nombres de embalses ");
      }
      LoguearErrorPrograma();
      estado += 1;
    }
}

// Runs one reserve pass over a week whose normal dispatch is done. Units go back to their state
// before that dispatch, except available "CC" units, which keep their current values; then the
// week is dispatched again and the reserve results are taken.
void PasadaReserva(const PasosSemana& pasos, char etiqueta, int32_t indiceMercado, const Copias& antes,
                   int32_t& estadoDespacho) {
  if (etiqueta == kEtiquetaReservaPico && UnidadLogAnual > 0) {
    textio::EscribirRegistro(UnidadLogAnual, "");
    textio::EscribirLibre(UnidadLogAnual, "loop reserva ");
    textio::EscribirRegistro(UnidadLogAnual, "");
  }
  float deficit = 0.0f;
  // Without a valid market sub-system or zone the deficit stays 0 and the pass goes ahead.
  if (indiceMercado >= 1 && indiceMercado <= kMaxSubsistemas) {
    const int32_t zona = datosSistema.IRESSS(indiceMercado);
    if (zona >= 1 && zona <= kZonasReservaResultado && SemanaActual >= 1 && SemanaActual <= 52)
      deficit = resultadosCronica.PotenciaDeficit(SemanaActual, 0, zona);
  }
  // Leaves before any unit or hydro state is touched, so there is nothing to restore.
  if (deficit > kUmbralDisponible) return;
  DatosHidro& h = datosHidro;
  // The two hydro modes are saved before the blocks are prepared and put back at the end, so that
  // the pass leaves them as it found them.
  const auto modo1 = h.JHYMIN;
  const auto modo2 = h.JHYMAX;
  pasos.PrepararBloques(etiqueta);
  for (int32_t j = 1; j <= Unidades(); ++j) {
    if (TipoDeUnidad(j) == "CC" && estadoUnidadesSemana.PotenciaDisponible(j) > kUmbralDisponible) continue;
    estadoUnidadesSemana.PotenciaDisponible(j) = antes.valor(j);
    datosTermicos.PTHIMP(j) = antes.pthimp(j);
  }
  // The status is not tested with SinSolucion: an unsolved reserve pass does not end the run, and
  // ExtraerReserva receives the status instead.
  if (etiqueta == kEtiquetaReservaPico) pasos.Despachar(2, estadoDespacho, kEtiquetaReservaPico);
  else pasos.Despachar(1, estadoDespacho, kEtiquetaReservaEnergia);
  pasos.ExtraerReserva(etiqueta, estadoDespacho);
  h.JHYMIN = modo1;
  h.JHYMAX = modo2;
}

}  // namespace

// The functions are matched to the fields by position, so this order must follow the declaration
// of PasosSemana.
PasosSemana PasosDelSistema() {
  return PasosSemana{&PrepararSemana, &DespacharSemana, &PrepararBloquesSemana, &ExtraerResultadosSemana,
                     &CalcularCostosMarginales, &ExtraerResultadosReserva, &RelojDelSistema};
}

// Keeps a copy, so the caller's object may go away afterwards; null brings back the system's
// steps. CorrerSeries reads the steps once at its start.
void FijarPasosParaPruebas(const PasosSemana* pasos) {
  hayPasosDePrueba = pasos != nullptr;
  if (pasos) pasosDePrueba = *pasos;
}

// Returns 1 when no sub-systems are defined and 0 when none bears the market's name; PasadaReserva
// takes 0 as no deficit.
int32_t BuscarIndiceMercado() {
  const DatosSistema& s = datosSistema;
  if (s.NSS <= 0) return 1;
  for (int32_t k = 1; k <= s.NSS && k <= kMaxSubsistemas; ++k)
    if (s.ASS(k) == s.MERCADO) return k;
  return 0;
}

// Returns false as soon as a normal dispatch has no solution, before that chronicle's results are
// written. CronicaActual and SemanaActual, being globals, then still point at the failed week.
bool CorrerSeries(int32_t indiceMercado, int32_t gruposCvb, int32_t& estado) {
  const PasosSemana pasos = Pasos();
  const ParametrosCorrida& p = parametrosCorrida;
  Dimensiones& d = dimensiones;
  int32_t estadoDespacho = 0;  // the dispatch's own status; the reserve results keep its failures
  static const textio::Formato kSerie("(A,I3,I6)");
  static const textio::Formato kSemana("(I3)");
  static const textio::Formato kSegundos("(F6.1)");
  for (CronicaActual = CronicaInicial; CronicaActual <= CronicaFinal; ++CronicaActual) {
    const int32_t s = CronicaActual;
    // 1.
    LimpiarResultadosCronica();
    LimpiarResultadosReserva();
    costosMarginales.ValorAguaCentral.Llenar(0.0f);
    reporteReglasHidro = ReporteReglasHidro{};
    // 2.
    for (int32_t j = 1; j <= Unidades(); ++j) datosTermicos.XHEUSO(j) = CopiaAnualXHEUSO(j);
    // 3.
    CronicasActuales& c = cronicasActuales;
    c.JZZDM = d.JZZDM(s), c.JZZTH = d.JZZTH(s), c.JZZCN = d.JZZCN(s), c.JZZGA = d.JZZGA(s);
    c.JZZHY = d.JZZHY(s), c.JZZCX = d.JZZCX(s), c.JZZVI = d.JZZVI(s), c.JZKENT = p.JZKENT;
    if (datosHidro.NZH >= 1) {
      // Wraps the chronicle number into 1 to NZH, also for zero and negative values. With NZH =
      // 40, 41 gives 1 and 0 gives 40; the second modulo is needed because the C++ remainder can
      // be negative.
      c.CronicaAporte = ((d.JZZAP(s) - 1) % datosHidro.NZH + datosHidro.NZH) % datosHidro.NZH + 1;
    } else {
      // Without inflow chronicles there is nothing to choose: the first stands for all.
      c.CronicaAporte = 1;
      if (UnidadLogAnual > 0) textio::EscribirLibre(UnidadLogAnual, "NZH menor que 1: cronica de aportes 1");
    }
    // 4.
    if (AnioActual == p.JANDEB && p.BCORTE == 1 && s > 1 && SemanaInicial >= 1 && SemanaFinal <= 52) {
      // The chronicle starts from the stocks the previous one ended with, stored in the slot
      // before its first week. The week limits tested above keep the indices between 0 and 52.
      for (int32_t k = 1; k <= d.NSL && k <= kMaxLagosStock; ++k)
        volumenesEmbalses.VE(SemanaInicial - 1, k, s) = volumenesEmbalses.VE(SemanaFinal, k, s - 1);
      for (int32_t k = 1; k <= d.NCN && k <= kMaxCombustiblesExistencia; ++k)
        stockCombustibles.SCN(SemanaInicial - 1, k, s) = stockCombustibles.SCN(SemanaFinal, k, s - 1);
    }
    // 5.
    const std::string serie = textio::TextoFormato(kSerie, "VORDA: ", CronicaActual, AnioActual);
    EscribirTextoConsola(serie);
    if (UnidadLogAnual > 0) {
      if (p.KHIMP == 0) textio::EscribirSinFin(UnidadLogAnual, serie);
      else textio::EscribirRegistro(UnidadLogAnual, serie);
    }
    double inicio = pasos.Reloj();
    // 6.
    for (SemanaActual = SemanaInicial; SemanaActual <= SemanaFinal; ++SemanaActual) {
      const std::string semana = textio::TextoFormato(kSemana, SemanaActual);
      EscribirTextoConsola(semana);
      if (SemanaActual != SemanaFinal) {
        if (p.KHIMP == 0 && UnidadLogAnual > 0) textio::EscribirSinFin(UnidadLogAnual, semana);
      } else {
        EscribirLineaConsola(textio::TextoFormato(kSegundos, pasos.Reloj() - inicio));
        if (p.KHIMP == 0 && UnidadLogAnual > 0) {
          textio::EscribirSinFin(UnidadLogAnual, semana);
          textio::EscribirRegistro(UnidadLogAnual, textio::TextoFormato(kSegundos, pasos.Reloj() - inicio));
        }
        inicio = pasos.Reloj();
      }
      ReferenciasDeSitios(gruposCvb, estado);
      // Starts from the annual copy each week so that factors do not compound: a base of 10 with a
      // factor of 0.1 gives 11 every week, not 12.1 in the second.
      for (int32_t j = 1; j <= Unidades(); ++j)
        datosTermicos.XHEUSO(j) = Escalar(CopiaAnualXHEUSO(j),
                                          TablaDeTipo(TipoDeUnidad(j), kFactTerEcc, kFactTerEtv, kFactTerEtg, kFactTerEnu),
                                          SemanaActual);
      pasos.Preparar();
      // Follows Preparar because it scales the powers in place; running it twice in one week would
      // apply the factor twice.
      for (int32_t j = 1; j <= Unidades(); ++j)
        estadoUnidadesSemana.PotenciaDisponible(j) =
            Escalar(estadoUnidadesSemana.PotenciaDisponible(j),
                    TablaDeTipo(TipoDeUnidad(j), kFactTerPcc, kFactTerPtv, kFactTerPtg, kFactTerPnu), SemanaActual);
      AnioDespacho = AnioActual;
      Copias antes, despues;
      antes.Tomar();
      int32_t st = 0;
      // The week is solved in mode 3 and then in mode 1. Restoring antes between them makes the
      // second solve start from the same unit tables as the first.
      pasos.Despachar(3, st, kEtiquetaNormal);
      if (SinSolucion(st, estado)) return false;
      antes.Restaurar();
      pasos.Despachar(1, st, kEtiquetaNormal);
      if (SinSolucion(st, estado)) return false;
      // Keeps the unit tables as the normal dispatch left them. The peak pass may change them, so
      // they are restored below before the energy pass, which thus does not depend on whether the
      // peak pass ran.
      despues.Tomar();
      pasos.Extraer();
      pasos.CalcularPrecios();
      if (p.KHRES == 1) PasadaReserva(pasos, kEtiquetaReservaPico, indiceMercado, antes, estadoDespacho);
      despues.Restaurar();
      if (p.KHRESE == 1) PasadaReserva(pasos, kEtiquetaReservaEnergia, indiceMercado, antes, estadoDespacho);
    }
    // 7.
    EscribirResultadosCronica(AnioActual);
    EscribirGenMWh(AnioActual);
    if (ReportesActivos && textio::EstaConectada(kUnidadRNZZ)) textio::EscribirLibre(kUnidadRNZZ, CronicaActual);
    VolcarSerieTER();
  }
  return true;
}

}  // namespace vorda
