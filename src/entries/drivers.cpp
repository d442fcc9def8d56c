/*
 * Runs the suite's programs one after another for a host and hands back their status. Both drivers
 * take their programs from Cadena(), which gives the built-in table or the copy a test has
 * installed. vordadll makes the folders, starts the logger and then runs six programs in table
 * order, going on after a nonzero status and writing each status to *estado in turn. TAVIRDLL
 * prepares the same inputs for TAVIR and stops early if GENDM fails. The extern "C" functions turn
 * an exception into status 1, so that none crosses into the host.
 */
#include "entries/drivers.h"

#include <cerrno>
#include <string>
#include <string_view>

#include "common/consola.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "generators/gendm/gendm.h"
#include "generators/geneo/geneo.h"
#include "generators/gengas/gengas.h"
#include "generators/genhy/genhy.h"
#include "generators/genth/genth.h"
#include "run/vorda.h"
#include "watervalues/tavir.h"

namespace vorda {

namespace {

// A flag apart from the copy, so that a test chain whose entries are null still replaces the
// built-in one.
bool hayCadenaDePrueba = false;
ProgramasCadena cadenaDePrueba;

ProgramasCadena Cadena() { return hayCadenaDePrueba ? cadenaDePrueba : CadenaDelSistema(); }

// The program gets the addresses of local copies, so whatever it writes there reaches neither the
// table of steps nor datosCaso.
int32_t Correr(Programa p, int32_t numero, int32_t caso) {
  int32_t n = numero, c = caso;
  return p(&n, &c);
}

}  // namespace

ProgramasCadena CadenaDelSistema() {
  ProgramasCadena c;
  // Each program takes its place here as it is built.
  c.GENDM = &GENDM;
  // A lambda without captures converts to a plain function pointer; it gives a program of one
  // argument the two-argument shape of Programa and drops the case number.
  c.GENGAS = [](int32_t* numero, int32_t*) { return GENGAS(numero); };
  c.GENHY = [](int32_t* numero, int32_t*) { return GENHY(numero); };
  c.GENTH = [](int32_t* numero, int32_t*) { return GENTH(numero); };
  c.GENEO = [](int32_t* numero, int32_t*) { return GENEO(numero); };
  c.TAVIR = [](int32_t* numero, int32_t*) { return TAVIR(numero); };
  c.VORDA = [](int32_t* numero, int32_t*) { return ::VORDA(numero); };
  return c;
}

void FijarCadenaParaPruebas(const ProgramasCadena* cadena) {
  hayCadenaDePrueba = cadena != nullptr;
  if (cadena) cadenaDePrueba = *cadena;
}

void CerrarUnidades() {
  for (int u = 10; u <= 2000; ++u) {
    if (u == estadoLogger.UnidadLog && estadoLogger.activo) continue;  // only its end closes the log
    textio::Cerrar(u);
  }
}

void vordadll(int32_t caso, int32_t subcaso, double* estado, int32_t reportes) {
  datosCaso.caso = caso > 0 ? caso : 0;
  datosCaso.subcaso = subcaso > 0 ? subcaso : 0;
  int32_t carpetaLogs = 0;  // why "logs" could not be made, for the logger's failure
  // "sctd" stands before its subfolders, which need it to exist.
  for (const char* d : {"internos", "report", "logs", "debug", "sctd", "sctd\\input", "sctd\\output",
                        "sctd\\internos", "sctd\\logs"}) {
    const int32_t st = textio::CrearDirectorio(d);
    if (std::string_view(d) == "logs") carpetaLogs = st;
  }
  ReportesActivos = reportes != 0;

  int32_t s = 0;
  inicializarlogger(s);
  if (s != 0) {
    EscribirLineaConsola("Error al Inicializar el Logger");
    // Which folder, and why: the folder's own failure when it could not be made (a file of its
    // name is no folder).
    if (carpetaLogs == textio::EstadoDeErrno(EEXIST)) carpetaLogs = textio::EstadoDeErrno(ENOTDIR);
    EscribirLineaConsola("No se puede escribir " + std::string(estadoLogger.nombreArchivo.trim()) +
                         " en la carpeta logs: " + textio::CausaDeEstado(carpetaLogs != 0 ? carpetaLogs : s));
    if (estado) *estado = static_cast<double>(s);
    CerrarUnidades();
    return;
  }

  const ProgramasCadena c = Cadena();
  struct Paso {
    Programa p;
    int32_t numero;
    std::string_view linea;
  };
  // The order of the rows is the order of running; the number is what the program receives, not
  // its place in the chain.
  const Paso pasos[] = {
      {c.GENDM, 2, "GENDM termina con status: "}, {c.GENGAS, 1, "GENGAS termina con status: "},
      {c.GENHY, 3, "GENHY termina con status: "}, {c.GENTH, 4, "GENTH termina con status: "},
      {c.GENEO, 7, "GENEO termina con status: "}, {c.VORDA, 5, "VORDA termina con status: "},
  };
  for (const Paso& paso : pasos) {
    if (!paso.p) continue;
    s = Correr(paso.p, paso.numero, datosCaso.caso);
    textio::ComponerLibre(BufferMensaje, paso.linea, s);
    EscribirLineaConsola(BufferMensaje.vista());
    if (estado) *estado = static_cast<double>(s);
    if (s != 0) CerrarUnidades();
  }
  // Ended before the units are closed, since CerrarUnidades passes over the log's unit for as long
  // as the logger is active.
  finalizarlogger();
  CerrarUnidades();
}

// After GENDM the result is TAVIR's own status, or 0 when the chain holds no TAVIR.
int32_t TAVIRDLL() {
  const ProgramasCadena c = Cadena();
  if (c.GENDM) {
    const int32_t s = Correr(c.GENDM, 2, 0);
    if (s != 0) return s;
  }
  if (c.GENGAS) Correr(c.GENGAS, 1, 0);
  if (c.GENHY) Correr(c.GENHY, 3, 0);
  if (c.GENTH) Correr(c.GENTH, 4, 0);
  if (c.GENEO) Correr(c.GENEO, 7, 0);
  if (c.TAVIR) return Correr(c.TAVIR, 6, 0);
  return 0;
}

}  // namespace vorda

extern "C" {

void vordadll(int32_t caso, int32_t subcaso, double* estado, int32_t reportes) {
  try {
    vorda::vordadll(caso, subcaso, estado, reportes);
  } catch (...) {
    if (estado) *estado = 1.0;
  }
}

int32_t TAVIRDLL() {
  try {
    return vorda::TAVIRDLL();
  } catch (...) {
    return 1;
  }
}

}  // extern "C"
