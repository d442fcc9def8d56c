// The weekly dispatch driver: the loop of solve attempts over the solver's precision levels and,
// inside an attempt, of load-and-solve passes; what a successful solve leaves (the export caps of
// the export-capacity pass, the line losses, the zone prices, forpi); the course after it; the
// exit traces; and the failure lines of a week that cannot be solved.
#include "dispatch/driver/despachar_semana.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/consola.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "dispatch/driver/despacho_interno.h"
#include "dispatch/lp/carga_interna.h"
#include "dispatch/lp/programa_semana.h"
#include "dispatch/results/resultados_semana.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/despacho_semana.h"
#include "records/estado_corrida.h"
#include "records/indices_lp.h"
#include "records/modelo_principal.h"
#include "records/orimal.h"
#include "records/precio_pico.h"
#include "records/renovables.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "solver/orimal.h"

namespace vorda {

constinit ResolvedorSemana resolvedorSemana = &ORIMAL;

namespace despacho {

constinit Despacho estado;

bool TrazaAnual() { return estado.Etiqueta != kEtiquetaPreparatoria && LogAnualAbierto(); }
float Flujo(int32_t arco) { return arco > 0 ? problemaLP.XRP(arco) : 0.0f; }
float ValorGrupo(int32_t grupo) { return grupo > 0 ? problemaLP.XS0(grupo) : 0.0f; }
float Horas(int32_t bloque) { return static_cast<float>(bloquesSemana.HorasBloque(bloque)); }
float HorasPaso() { return static_cast<float>(datosDemanda.HorasPaso); }

float PotenciaImpuesta(int32_t u) {
  using carga::Cociente;
  return Cociente(Cociente(Flujo(indicesProblemaLP.IAIMP(u)), datosTermicos.RTH(u)), HorasPaso());
}

float PotenciaBloque(int32_t u, int32_t b, float p0) {
  return carga::Cociente(Flujo(indicesProblemaLP.IABLQ(u, b)), datosTermicos.RTH(u) * Horas(b)) + p0;
}

void VolverPreciosOriginales() {
  const int32_t w = SemanaActual;
  for (int32_t m = 1; m <= Cuplas(); ++m) datosTermicos.XCUP1M(m, w) = estado.CopiaXCUP1M(m);
  if (parametrosCorrida.KHIMP >= 1 && TrazaAnual())
    textio::EscribirLibre(UnidadLogAnual, "Se vuelve a los precios originales de TV");
}

namespace {

// The debug units of the dispatch; nothing opens them, so they write to their default files.
constexpr int32_t kUnidadTrazas = 17;
constexpr int32_t kUnidadPrecioPico = 51;
constexpr int32_t kUnidadPotenciaPico = 55;
// Each pass has the exports' loop counter of its trace at 2: the capacity pass is a mode here.
constexpr int32_t kVueltaExportacion = 2;

int32_t NumBloques() { return std::min(bloquesSemana.NumBloques, kBloques); }
int32_t NumZonas() { return std::min(bloquesSemana.NumZonas, kZonas); }

// Steps 1 to 3 of a pass: the trace, the solve with the loaded group bounds kept, the year-log
// lines of the solver's state.
void ResolverPasada() {
  const LlamadaDespacho& L = llamadaDespacho;
  controlOrimal.NBTYP = controlOrimal.NBGH;
  static const textio::Formato traza("(6(A8,I4))");
  textio::EscribirFormato(kUnidadTrazas, traza, "izz:", CronicaActual, "ite:", SemanaActual, " I_TVP_VUELTA:",
                          L.I_TVP_VUELTA, " I_EXP_VUELTA:", kVueltaExportacion, " EstOri:",
                          estadoOrimal.EstadoOrimal, "IRESERVA:", L.Modo);
  estado.PMGROUCargado = problemaLP.PMGROU;
  resolvedorSemana();
  problemaLP.PMGROU = estado.PMGROUCargado;
  if (parametrosCorrida.KHIMP >= 3 && TrazaAnual()) {
    static const textio::Formato salida("(5(A8,I4),'|',I4,1(A8,I4))");
    textio::EscribirLibre(UnidadLogAnual, "Salida orimal con estados:---->:");
    textio::EscribirFormato(UnidadLogAnual, salida, "izz:", CronicaActual, "ite:", SemanaActual, " I_TVP_VUELTA:",
                            L.I_TVP_VUELTA, " I_EXP_VUELTA:", kVueltaExportacion, " EstOri:", L.Nivel,
                            estadoOrimal.EstadoOrimal, " IRES:", L.Modo);
    EscribirBalanceZonas(L.Modo);
  }
}

// The export-capacity pass: each interconnection's export cap of the week is what the units
// together can give it, each at most its mean power of this solve.
void FijarTopesExportacion() {
  Despacho& D = estado;
  TablaTrcont& t = tablaTrcont;
  const int32_t w = SemanaActual, nb = NumBloques(), n = Unidades();
  Arreglo<float, 1, kUnidades> media;
  for (int32_t u = 1; u <= n; ++u) {
    const float p0 = PotenciaImpuesta(u);
    float energia = 0.0f;
    for (int32_t b = 1; b <= nb; ++b) {
      float p = PotenciaBloque(u, b, p0);
      if (p < kCero) p = 0.0f;
      D.PotenciaBloqueUnidad(b, u) = p;
      energia += Horas(b) * p;
    }
    media(u) = carga::Cociente(energia, HorasPaso());
  }
  for (int32_t c = 1; c <= kMaxInterconexiones; ++c) t.XTRCONT(0, c, w) = 0.0f;
  for (int32_t c = 1; c <= std::min(datosInterconexion.NCX, kMaxInterconexiones); ++c) {
    float tope = 0.0f;
    for (int32_t u = 1; u <= n; ++u) tope += std::min(media(u), t.XTRCONT(u, c, w));
    t.XTRCONT(0, c, w) = tope;
  }
}

// The first solve of an attempt measures the line losses, which the later loadings add to the
// demand of the lines' end zones while the lines themselves run loss-free.
void MedirPerdidas() {
  LlamadaDespacho& L = llamadaDespacho;
  if (L.PrimeraResolucion) return;
  L.PrimeraResolucion = true;
  const IndicesProblemaLP& I = indicesProblemaLP;
  const int32_t nb = NumBloques(), w = SemanaActual;
  for (int32_t l = 1; l <= std::min(datosSistema.NLI, kLlamadaLineas); ++l) L.XPELITrabajo(l) = 0.0f;
  for (int32_t l = 1; l <= std::min(bloquesSemana.NumLineas, kLlamadaLineas); ++l) {
    const int32_t e = indicesRegion.ISSFLI(l);
    for (int32_t b = 1; b <= nb; ++b) {
      const float perdida = std::fabs(Flujo(I.IALIN1(l, b)) - Flujo(I.IALIN2(l, b))) * datosSistema.XPELI(l);
      PerdidasLinea(l, b) = perdida;
      if (e >= 1 && e <= kZonas) L.PerdidaZona(b, e) += perdida;
    }
  }
  for (int32_t b = 1; b <= nb; ++b) {
    float suma = 0.0f;
    for (int32_t z = 1; z <= NumZonas(); ++z) suma += L.PerdidaZona(b, z);
    acumuladosAnuales.PerdidaTotalBloque(b, w) = carga::Cociente(suma / 0.001f, Horas(b));
  }
}

// The zones' prices of the solve, the market zone, the price line and forpi.
void TomarPrecios() {
  Despacho& D = estado;
  const LlamadaDespacho& L = llamadaDespacho;
  const IndicesProblemaLP& I = indicesProblemaLP;
  const int32_t nb = NumBloques(), nz = NumZonas(), w = SemanaActual;
  for (int32_t z = 1; z <= nz; ++z) {
    for (int32_t b = 1; b <= nb; ++b) {
      const int32_t fila = I.IFZONA(z, b);
      D.PrecioZonaBloque(z, b) = fila > 0 ? std::max(0.0f, static_cast<float>(problemaLP.KSR(fila))) : 0.0f;
    }
  }
  // Without a zone of the market's code, the first zone serves.
  D.ZonaMercado = 1;
  if (parametrosCorrida.ModoPrograma == 1) {
    for (int32_t z = 1; z <= nz; ++z) {
      if (datosSistema.ASS(z) == datosSistema.MERCADO) {
        D.ZonaMercado = z;
        break;
      }
    }
  }
  const int32_t mercado = D.ZonaMercado;
  const bool trazas = parametrosCorrida.KHIMP >= 1 && TrazaAnual();
  if (trazas) {
    static const textio::Formato precios("(I5,5F7.2)");
    textio::Escritor e(UnidadLogAnual, precios);
    e << L.I_TVP_VUELTA;
    for (int32_t b = 1; b <= nb; ++b) e << 1000.0f * D.PrecioZonaBloque(mercado, b);
    e.Terminar();
  }

  const DatosPardef& p = datosPardef;
  if (p.FORPI(1) == -1.0f || p.FORPI(2) == -1.0f || p.FORPI(3) == -1.0f) {
    // The hours-weighted mean of the market's prices in load blocks 3 and 4, of those the week has.
    float horas = 0.0f, suma = 0.0f;
    for (int32_t b = 3; b <= std::min(nb, 4); ++b) {
      horas += Horas(b);
      suma += Horas(b) * D.PrecioZonaBloque(mercado, b);
    }
    D.forpi = carga::Cociente(suma, horas);
  } else {
    // The last limit that holds wins.
    const DatosSistema& s = datosSistema;
    if (w <= s.ITEFPI(3)) D.forpi = p.FORPI(3);
    if (w <= s.ITEFPI(2)) D.forpi = p.FORPI(2);
    if (w <= s.ITEFPI(1)) D.forpi = p.FORPI(1);
  }
  if (trazas) textio::EscribirLibre(UnidadLogAnual, "forpi = ", D.forpi);
}

// Step 11: the stages in the main model with TVOBLI 1.0; else one more pass that sees the line
// losses, then the exit.
Curso CursoTrasResolucion() {
  LlamadaDespacho& L = llamadaDespacho;
  if (parametrosCorrida.ModoPrograma != 1) return Curso::Salir;
  if (parametrosCorrida.TVOBLI == 1.0f) return EjecutarEtapa();
  if (L.I_TVP_VUELTA == 0) {
    L.I_TVP_VUELTA = 10;
    return Curso::Cargar;
  }
  return Curso::Salir;
}

void BloqueSalida() {
  const Despacho& D = estado;
  const int32_t nb = NumBloques();
  static const textio::Formato pico("(2I5,1X,A10,2F8.2,8X,5F8.2)");
  for (int32_t k : {kPrecioPicoA, kPrecioPicoB}) {
    textio::Escritor e(kUnidadPrecioPico, pico);
    e << CronicaActual << SemanaActual << (k == kPrecioPicoA ? " PMIPIRE A" : " PMIPIRE B") << 1000.0f * PMIPIRE(k)
      << 0.0f;
    // The trace has always shown the prices of zone 5.
    for (int32_t b = 1; b <= nb; ++b) e << 1000.0f * D.PrecioZonaBloque(5, b);
    e.Terminar();
  }
  if (parametrosCorrida.KHIMP >= 1 && TrazaAnual()) {
    constexpr std::string_view raya = "-----------------------------";
    textio::EscribirLibre(UnidadLogAnual, "PMINPI A=\t ", 1000.0f * PMIPIRE(kPrecioPicoA));
    textio::EscribirLibre(UnidadLogAnual, raya);
    textio::EscribirLibre(UnidadLogAnual, "PMINPI B=\t ", 1000.0f * PMIPIRE(kPrecioPicoB));
    textio::EscribirLibre(UnidadLogAnual, raya);
  }
  static const textio::Formato potencias("(2I5,4F10.0)");
  textio::EscribirFormato(kUnidadPotenciaPico, potencias, CronicaActual, SemanaActual, D.SumaPico(1), D.SumaPico(2),
                          D.SumaPico(3), D.SumaPico(4));
}

// The week cannot be solved: the level shown is 6, the tag's lines go to standard output, the
// trace unit and (but for the preparatory pass) the year log. A reserve pass reports it in its
// status and the run goes on; any other pass ends with the error note and the status by which
// its model ends the run.
void FallarSemana(int32_t& estadoLlamada) {
  estadoOrimal.EstadoOrimal = 6;
  const char etiqueta = estado.Etiqueta;
  const bool reserva = etiqueta == kEtiquetaReservaPico || etiqueta == kEtiquetaReservaEnergia;
  const std::string_view aviso = etiqueta == kEtiquetaReservaPico      ? "NO RESUELVE RESERVA POTENCIA PICO"
                                 : etiqueta == kEtiquetaReservaEnergia ? "NO RESUELVE RESERVA ENERGIA"
                                                                       : "Terminacion Forzada del Programa";
  const auto lineas = [&aviso](int32_t unidad, std::string_view semana) {
    textio::EscribirLibre(unidad, "EstadoOrimal:", int32_t{6});
    textio::EscribirLibre(unidad, aviso);
    textio::EscribirLibre(unidad, "Cronica:", CronicaActual, semana, SemanaActual);
  };
  lineas(6, "\t Semana:");
  lineas(kUnidadTrazas, "   Semana:");
  if (TrazaAnual()) lineas(UnidadLogAnual, "   Semana:");
  if (reserva) {
    estadoLlamada = kDespachoSinSolucion;
    return;
  }
  LoguearErrorPrograma();
  estadoLlamada = etiqueta == kEtiquetaPreparatoria ? kDespachoSinSolucion : kDespachoTerminado;
}

}  // namespace
}  // namespace despacho

void DespacharSemana(int32_t modo, int32_t& estadoLlamada, char etiqueta) {
  using namespace despacho;
  Despacho& D = estado;
  LlamadaDespacho& L = llamadaDespacho;
  D.Etiqueta = etiqueta;
  D.forpi = 0.0f;
  D.ZonaMercado = 1;
  D.PrecioZonaBloque.Llenar(0.0f);
  D.PotenciaBloqueUnidad.Llenar(0.0f);
  D.SumaPico.Llenar(0.0f);
  D.RevisarDiferencias = true;
  // A failed solve before any stage has copied the costs puts back what it finds here.
  for (int32_t m = 1; m <= Cuplas(); ++m) D.CopiaXCUP1M(m) = datosTermicos.XCUP1M(m, SemanaActual);

  int32_t carga = EntrarDespacho(modo, estadoLlamada);
  for (;;) {
    // A week too large for the solver's tables is not tried again.
    if (carga != kProgramaCargado) {
      FallarSemana(estadoLlamada);
      break;
    }
    ResolverPasada();
    if (estadoOrimal.EstadoOrimal > 10) {
      if (L.I_TVP_VUELTA > 0) VolverPreciosOriginales();
      if (L.Nivel < 6) {
        carga = IniciarIntento();
        continue;
      }
      if (parametrosCorrida.KHIMP == 0) {
        // One more pass at the last level with every trace on, for the rest of the run.
        estadoOrimal.EstadoOrimal = 6;
        parametrosCorrida.KHIMP = 3;
        carga = IniciarPasada();
        continue;
      }
      FallarSemana(estadoLlamada);
      break;
    }
    if (modo == 3) {
      FijarTopesExportacion();
      break;
    }
    MedirPerdidas();
    TomarPrecios();
    const Curso curso = CursoTrasResolucion();
    if (curso == Curso::Cargar) {
      carga = PBLINI();
    } else if (curso == Curso::Reiniciar) {
      carga = ReiniciarIntentos();
    } else {
      BloqueSalida();
      break;
    }
  }
  // Every loading of the call rewrote XHEUSO from its value at the entry; the next call of the
  // week and the results start from that value again.
  datosTermicos.XHEUSO = L.XHEUSOEntrada;
}

}  // namespace vorda
