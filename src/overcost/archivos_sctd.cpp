/*
 * Keeps one unit per input file in a table indexed by EntradaSctd, so that the readers of the
 * over-cost program share a single open of each file. Abrir fills an entry on its first request,
 * UnidadEntradaSctd rewinds the unit before handing it out, and CerrarEntradasSctd puts every
 * entry back to 0. Failures go to the log and come back as a status, leaving the caller to decide
 * whether to go on.
 */
#include "overcost/archivos_sctd.h"

#include "base/arreglo.h"
#include "common/archivos.h"
#include "common/consola.h"
#include "overcost/log_sctd.h"

namespace vorda {

namespace {

struct Entrada {
  std::string_view nombre;
  bool requerida;
};

// The rows must stand in the order of EntradaSctd, whose value is the index here. The assertion
// below checks the count alone, so two swapped rows would compile and open each other's file.
constexpr Entrada kEntradas[] = {
    {"sctd/input/sctdClasif", true},          {"sctd/input/sctdClasifMaqTer", true},
    {"sctd/input/sctdClasifMaqHid", true},    {"sctd/input/sctdClasifMaqRen", true},
    {"sctd/input/sctdHRP", true},             {"sctd/input/sctdDispMaqHid", true},
    {"sctd/input/sctdDispMaqRen", true},      {"sctd/internos/sctdGenDefMaqHid", true},
    {"sctd/internos/sctdGenDefMaqRen", true}, {"sctd/internos/sctdGenDefMaqTer", true},
    {"sctd/internos/sctdGenMWh", true},       {"hyfic", false},
};
static_assert(std::size(kEntradas) == static_cast<std::size_t>(EntradaSctd::Cantidad));

// The units of the run; 0 = not opened yet, -1 = its open failed.
constinit Arreglo<int32_t, 0, static_cast<int>(EntradaSctd::Cantidad) - 1> unidadesEntrada;

int32_t Abrir(EntradaSctd e) {
  const auto i = static_cast<int32_t>(e);
  int32_t& u = unidadesEntrada(i);
  // A failed open leaves a negative value, so later requests return it with neither a new attempt
  // nor a second log line.
  if (u == 0) {
    u = AbrirArchivoSilenciosoLectura(kEntradas[i].nombre);
    if (u < 0 && kEntradas[i].requerida) {
      std::string s = "Error abriendo archivo: ";
      s.append(kEntradas[i].nombre);
      EscribirLogSctd(s);
    }
  }
  return u;
}

}  // namespace

std::string_view NombreEntradaSctd(EntradaSctd e) { return kEntradas[static_cast<int32_t>(e)].nombre; }

int32_t UnidadEntradaSctd(EntradaSctd e) {
  const int32_t u = Abrir(e);
  if (u > 0) textio::Rebobinar(u);
  return u;
}

int32_t AbrirEntradasSctd() {
  int32_t st = 0;
  for (int32_t i = 0; i < static_cast<int32_t>(EntradaSctd::Cantidad); ++i)
    if (Abrir(static_cast<EntradaSctd>(i)) < 0 && kEntradas[i].requerida) st = 1;
  return st;
}

void CerrarEntradasSctd() {
  for (int32_t& u : unidadesEntrada) {
    if (u > 0) textio::Cerrar(u);
    // Clearing the entries that failed as well lets the next request try them again.
    u = 0;
  }
}

bool SaltarEncabezadoSctd(int32_t unidad) {
  std::string r;
  return textio::LeerRegistro(unidad, r) == 0;
}

void LoguearRegistroIlegible(std::string_view archivo, int32_t linea, int32_t estado) {
  // A record that the end of the file cuts is the end of file of this message.
  const bool fin = estado == -1 || estado == textio::kErrorRegistroCortado;
  std::string s = fin ? "Error. 'Fin de archivo' al querer leer datos de " : "Error al querer leer datos de ";
  s.append(archivo).append(" en la linea ").append(std::to_string(linea));
  EscribirLogSctd(s);
}

bool EnteroDeTexto(const std::string& texto, int32_t& destino) {
  if (texto.empty()) return true;
  return textio::LeerLibreTexto(texto, destino) == 0;
}

int LeerRegistroMensualSctd(int32_t unidad, std::string_view archivo, std::span<char> nombre, int32_t& anio,
                            float (&meses)[12]) {
  // Cleared before the read, so that nothing of the previous record remains, even at the end of
  // the file.
  anio = 0;
  for (float& v : meses) v = 0.0f;
  return LeerRegistroSctd(unidad, archivo, [&](const std::string& primero, textio::LectorLibre& l) {
    if (nombre.empty()) {
      if (!EnteroDeTexto(primero, anio)) return false;
    } else {
      CopiarTexto(primero, nombre.data(), nombre.size());
      l >> anio;
    }
    for (float& v : meses) l >> v;
    return true;
  });
}

int32_t CerrarSalidaSctd(int32_t unidad, std::string_view nombre) {
  // A unit that was not opened counts as closed well; its failed open is not reported here.
  if (unidad <= 0) return 0;
  if (textio::Cerrar(unidad) == 0) return 0;
  std::string s = "Error al escribir ";
  s.append(nombre);
  EscribirLogSctd(s);
  return 1;
}

void LoguearFallaReserva(std::string_view tabla) {
  std::string s = "Error en 'Allocate' de ";
  s.append(tabla);
  EscribirLogSctd(s);
}

}  // namespace vorda
