// The entry points of the weekly loading, the makers of its rows and columns, and the checks
// that follow a loading.
#include <cmath>
#include <string>

#include "common/consola.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "dispatch/lp/carga_interna.h"
#include "dispatch/lp/programa_semana.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/despacho_semana.h"
#include "records/estado_corrida.h"
#include "records/indices_lp.h"
#include "records/modelo_principal.h"
#include "records/orimal.h"
#include "records/renovables.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "records/hidro.h"
#include "solver/orimal.h"

namespace vorda {

constinit LlamadaDespacho llamadaDespacho;

bool LogAnualAbierto() { return UnidadLogAnual > 0 && textio::EstaConectada(UnidadLogAnual); }

void EscribirLogAnual(std::string_view registro) {
  if (LogAnualAbierto()) textio::EscribirRegistro(UnidadLogAnual, registro);
}

namespace carga {

constinit Desborde desborde;

namespace {

// Counts a new element of a table; false (the first time, the table kept) when it does not fit.
bool Cabe(int32_t numero, int32_t limite, std::string_view tabla) {
  if (numero <= limite) return true;
  if (desborde.tabla.empty()) desborde = {tabla, limite};
  return false;
}

}  // namespace

int32_t NuevaFila() {
  const int32_t t = ++controlOrimal.NT;
  Cabe(t, kMaxFilas, "filas");
  return t;
}

void FijarSecmem(int32_t fila, float valor) {
  if (fila <= kMaxFilas) problemaLP.SECMEM(fila) = valor;
}

void CerrarFila(int32_t fila) {
  if (fila <= kMaxFilas) problemaLP.IPTGT(fila) = controlOrimal.NBGT;
}

int32_t NuevoGrupo(float cota, float coste) {
  const int32_t g = ++controlOrimal.NBGT;
  if (Cabe(g, kMaxGrupos, "grupos")) {
    problemaLP.PMGROU(g) = cota;
    problemaLP.CGROU(g) = coste;
  }
  return g;
}

int32_t NuevoVertice(float pcum) {
  const int32_t v = ++controlOrimal.NBLIQP;
  if (Cabe(v, kMaxVertices, "vertices")) problemaLP.PCUM(v) = pcum;
  return v;
}

int32_t NuevoArco(float cota, float coste, int32_t mg1, int32_t mg2) {
  const int32_t a = ++controlOrimal.NBGH;
  if (Cabe(a, kMaxArcos, "arcos")) {
    ProblemaLP& P = problemaLP;
    P.BSUP(a) = cota;
    P.CCOUT(a) = coste;
    P.MG1(a) = static_cast<int16_t>(mg1);
    P.MG2(a) = static_cast<int16_t>(mg2);
  }
  return a;
}

void AgregarCoeficiente(int32_t arco, int32_t fila, float valor) {
  if (fila == 0 || std::fabs(valor) <= 1.0e-6f) return;
  const int32_t i = ++controlOrimal.NBSUP;
  // An arc or a row beyond its table has been refused already; its entry is not kept either.
  if (Cabe(i, kMaxCoeficientes, "coeficientes RR") && arco <= kMaxArcos && fila <= kMaxFilas) {
    ProblemaLP& P = problemaLP;
    P.ICSUP(i) = static_cast<int16_t>(arco);
    P.ILSUP(i) = static_cast<int16_t>(fila);
    P.COSUP(i) = valor;
  }
}

void CerrarBloque(int32_t bloque) {
  if (!Cabe(bloque, kMaxBloques, "bloques")) return;
  problemaLP.JN(bloque) = controlOrimal.NBGH;
  problemaLP.JNDMUM(bloque) = controlOrimal.NBLIQP;
}

float CTOP() { return datosPardef.KDEA(datosPardef.NDE); }

namespace {

std::string SemanaYCronica() {
  return "la semana " + std::to_string(SemanaActual) + " de la cronica " + std::to_string(CronicaActual);
}

// The solver adds up to two groups per coupling row and one arc per vertex: a program that
// leaves no room for them cannot be solved either.
void VerificarLugarArtificial() {
  const ControlOrimal& C = controlOrimal;
  if (!desborde.tabla.empty()) return;
  if (C.NBGT + 2 * C.NT > kMaxGrupos) {
    desborde = {"grupos, con los dos artificiales de cada fila", kMaxGrupos};
  } else if (C.NBGH + C.NBLIQP > kMaxArcos) {
    desborde = {"arcos, con el artificial de cada vertice", kMaxArcos};
  }
}

void InformarRechazo() {
  const std::string texto = "PBLINI: el programa de " + SemanaYCronica() + " no cabe en la tabla de " +
                            std::string(desborde.tabla) + " (" + std::to_string(desborde.limite) +
                            "); la semana no se resuelve";
  EscribirLogAnual(texto);
  LoguearErrorConMensaje(texto);
  LoguearErrorPrograma();
}

// The solver takes the order of a row's groups as its merit order; a group cheaper than the one
// before it makes its result differ from the program's optimum.
void AvisarOrdenMerito() {
  if (OrdenMeritoAvisado) return;
  const ProblemaLP& P = problemaLP;
  for (int32_t t = 1; t <= controlOrimal.NT; ++t) {
    for (int32_t g = P.IPTGT(t - 1) + 2; g <= P.IPTGT(t); ++g) {
      if (P.CGROU(g) < P.CGROU(g - 1)) {
        OrdenMeritoAvisado = true;
        EscribirLineaLog("PBLINI: la fila " + std::to_string(t) + " de " + SemanaYCronica() +
                         " tiene un grupo mas barato que el anterior; el solver toma el orden de la fila "
                         "como su orden de merito");
        return;
      }
    }
  }
}

// Step 4 of the call's entry, which the restart repeats.
void PrepararCargasInter() {
  PrecioPicoUnidad.Llenar(0.0f);
  const int32_t w = SemanaActual;
  for (int32_t b = 1; b <= bloquesSemana.NumBloques; ++b) {
    for (int32_t u = 1; u <= dimensiones.NTH; ++u) CargaInterPalier(b, w, u) = std::fmax(0.0f, tablaInter.XINTTH(u, w));
    for (int32_t p = 1; p <= datosHidro.NHY; ++p) CargaInterCentral(b, w, p) = std::fmax(0.0f, tablaInter.XINTHY(p, w));
  }
}

}  // namespace

}  // namespace carga

void VerificarListaRR() {
  const ProblemaLP& P = problemaLP;
  const int32_t n = controlOrimal.NBSUP < carga::kMaxCoeficientes ? controlOrimal.NBSUP : carga::kMaxCoeficientes;
  for (int32_t i = 2; i <= n; ++i) {
    if (P.ICSUP(i) == P.ICSUP(i - 1) && P.ILSUP(i) < P.ILSUP(i - 1)) {
      textio::EscribirLibre(6, " ERREUR DANS PBLINI : CHARGEMENT DE RR");
      textio::EscribirLibre(6, "IRR = ", i);
      if (LogAnualAbierto()) {
        textio::EscribirLibre(UnidadLogAnual, " ERREUR DANS PBLINI : CHARGEMENT DE RR");
        textio::EscribirLibre(UnidadLogAnual, "IRR = ", i);
      }
      LoguearErrorPrograma();
    }
  }
}

int32_t PBLINI() {
  ControlOrimal& C = controlOrimal;
  ProblemaLP& P = problemaLP;
  LlamadaDespacho& L = llamadaDespacho;
  C.NT = C.NBGT = C.NBGH = C.NBLIQP = C.NBSUP = C.NSBLOC = C.NBLOC = 0;
  P.LN(0) = P.JN(0) = P.JNDMUM(0) = P.IPTGT(0) = 0;
  IndicesProblemaLP& I = indicesProblemaLP;
  I.IGDEF.Llenar(0);
  P.PMGROU.Llenar(0.0f);
  P.CGROU.Llenar(0.0f);
  // Nothing of an earlier loading may be found through these: a region without thermal cuplas
  // this year has no regional row, a plant without modulated arcs no such arc.
  I.IFREG.Llenar(0);
  I.IGREG1.Llenar(0);
  I.IGREG2.Llenar(0);
  I.IAMOD.Llenar(0);
  for (int32_t k = 1; k <= datosRenovables.NEO; ++k)
    L.FactorParque(k) = L.I_TVP_VUELTA < 3 ? 1.0f - datosRenovables.INCERTI(k) : 1.0f;
  L.FEST = 1.15f + static_cast<float>(estadoOrimal.EstadoOrimal / 10);
  L.CargaInterZona.Llenar(0.0f);
  carga::desborde = {};

  carga::CargarFilas();
  carga::CargarBloques();

  carga::VerificarLugarArtificial();
  L.Rechazada = !carga::desborde.tabla.empty();
  if (L.Rechazada) {
    carga::InformarRechazo();
    return kProgramaRechazado;
  }
  VerificarListaRR();
  carga::AvisarOrdenMerito();
  return kProgramaCargado;
}

int32_t IniciarPasada() {
  LlamadaDespacho& L = llamadaDespacho;
  for (int32_t l = 1; l <= datosSistema.NLI; ++l) L.XPELITrabajo(l) = datosSistema.XPELI(l);
  L.PerdidaZona.Llenar(0.0f);
  PerdidasLinea.Llenar(0.0f);
  L.I_TVP_VUELTA = 0;
  L.PrimeraResolucion = false;
  return PBLINI();
}

int32_t IniciarIntento() {
  LlamadaDespacho& L = llamadaDespacho;
  ++L.Nivel;
  estadoOrimal.EstadoOrimal = L.Nivel;
  datosTermicos.PTHIMP = L.PTHIMPEntrada;
  estadoUnidadesSemana.PotenciaDisponible = L.PotenciaEntrada;
  PotenciaParqueBloque = L.PotenciaParqueEntrada;
  return IniciarPasada();
}

int32_t EntrarDespacho(int32_t modo, int32_t& estado) {
  LlamadaDespacho& L = llamadaDespacho;
  estado = 0;
  L.Modo = modo;
  L.Nivel = -1;
  const int32_t w = SemanaActual;
  L.PTHIMPEntrada = datosTermicos.PTHIMP;
  L.PotenciaEntrada = estadoUnidadesSemana.PotenciaDisponible;
  L.PotenciaParqueEntrada = PotenciaParqueBloque;
  for (int32_t m = 1; m <= kLlamadaCuplas; ++m) L.XCUP1MEntrada(m) = datosTermicos.XCUP1M(m, w);
  L.XHEUSOEntrada = datosTermicos.XHEUSO;
  L.IndiceCurvaLinea.Llenar(1);
  // Only stage 2 of this call may fill these: a call never reads another call's amounts.
  L.ImportacionTramo2Bloque.Llenar(0.0f);
  L.ExportacionTramo2Bloque.Llenar(0.0f);
  carga::PrepararCargasInter();
  return IniciarIntento();
}

int32_t ReiniciarIntentos() {
  carga::PrepararCargasInter();
  llamadaDespacho.Nivel = -1;
  return IniciarIntento();
}

}  // namespace vorda
