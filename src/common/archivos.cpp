/*
 * Opens files on unit numbers it picks itself, checks the status of opens, reads and closes, and
 * writes the failures to the log. Openings come in two families, one that logs and one that stays
 * silent, each with its own counter. A counter keeps the last number handed out, and the Verificar
 * functions for openings rely on it. Failed openings close the unit and return -1. The reporting
 * functions build one log line, some followed by a program error note.
 */
#include "common/archivos.h"

#include <string>

#include "common/consola.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"

namespace vorda {

// Incremented before use, so the first candidate is 1001. Both counters start alike and do not
// collide, because connected units are skipped.
int32_t ContadorUnidades = 1000;
int32_t ContadorUnidadesSilencioso = 1000;
// Written only when a logged opening fails, so it keeps the text of the last such failure.
Texto<50> TextoErrorApertura;

namespace {

// Trailing blanks do not matter but case does: "old" and "OLD" match, "Old" does not.
bool EsPalabraDeEstado(std::string_view e) {
  static constexpr std::string_view palabras[] = {"old", "OLD", "new", "NEW", "replace", "REPLACE", "scratch", "SCRATCH"};
  for (auto p : palabras)
    if (IgualesConRelleno(e, p)) return true;
  return false;
}

// Units that the fixed-number readers, the run log or the other family may hold: a counter
// never hands out a number that is in use.
int32_t SiguienteLibre(int32_t& contador) {
  // The number is not reserved until the caller opens it; with 1001 and 1002 connected, a counter
  // at 1000 ends at 1003.
  do {
    ++contador;
  } while (textio::EstaConectada(contador));
  return contador;
}

// Closes the unit before composing the message, then leaves the cause in TextoErrorApertura and
// the whole line in BufferMensaje, overwriting what both held.
int32_t FallaApertura(std::string_view nombre, int32_t unidad, int32_t estado) {
  textio::Cerrar(unidad);
  if (estado == 38) {
    TextoErrorApertura = "38. Fijate si lo tienes abierto en otro programa";
  } else {
    textio::ComponerLibre(TextoErrorApertura, estado);
  }
  textio::ComponerLibre(BufferMensaje, "Error abriendo archivo: ", nombre, " con error: ", TextoErrorApertura.vista());
  EscribirLineaLog(BufferMensaje.vista());
  return -1;
}

}  // namespace

int32_t AbrirArchivo(std::string_view nombre, std::string_view estado) {
  // An unknown word is only logged; the opening is still tried with it, and its status decides the
  // result.
  if (!EsPalabraDeEstado(estado)) {
    textio::ComponerLibre(BufferMensaje, "No existe el modo de abrir archivos ", estado);
    EscribirLineaLog(BufferMensaje.vista());
  }
  const int32_t u = SiguienteLibre(ContadorUnidades);
  const int32_t st = textio::Abrir(u, nombre, estado);
  if (st == 0) return u;
  return FallaApertura(nombre, u, st);
}

int32_t AbrirArchivoLectura(std::string_view nombre) { return AbrirArchivo(nombre, "old"); }
int32_t AbrirArchivoEscritura(std::string_view nombre) { return AbrirArchivo(nombre, "replace"); }

// For a caller that opened the unit itself: the number is taken from the counter, so this must run
// before another logged opening moves it.
int32_t VerificarApertura(std::string_view nombre, int32_t estadoApertura) {
  if (estadoApertura == 0) return ContadorUnidades;
  return FallaApertura(nombre, ContadorUnidades, estadoApertura);
}

// Returns the status unchanged, so the caller still has to act on it. Only -1, end of file, and
// positive values are logged.
int32_t VerificarLectura(int32_t estado, std::string_view nombre) {
  if (estado == -1) {
    std::string s = "Error. 'Fin de archivo' al querer leer datos de ";
    s.append(nombre).append(". Faltan datos o hay lineas de mas.");
    // The fixed text cuts the line at 128 characters, so a long file name can lose the end of the
    // message.
    Texto<128> linea(s);
    EscribirLineaLog(linea.vista());
  } else if (estado > 0) {
    std::string s = "Error al querer leer datos de ";
    s.append(nombre).append(",con error:");
    std::string n = std::to_string(estado);
    // Right-aligns the number in 12 columns: 38 gets ten blanks before it.
    s.append(n.size() < 12 ? 12 - n.size() : 0, ' ').append(n);
    Texto<128> linea(s);
    EscribirLineaLog(linea.vista());
  }
  return estado;
}

// Neither checks the mode word nor logs; the caller learns of a failure only from the -1.
int32_t AbrirArchivoSilencioso(std::string_view nombre, std::string_view estado) {
  const int32_t u = SiguienteLibre(ContadorUnidadesSilencioso);
  if (textio::Abrir(u, nombre, estado) == 0) return u;
  textio::Cerrar(u);
  return -1;
}

int32_t AbrirArchivoSilenciosoLectura(std::string_view nombre) { return AbrirArchivoSilencioso(nombre, "old"); }
int32_t AbrirArchivoSilenciosoEscritura(std::string_view nombre) { return AbrirArchivoSilencioso(nombre, "replace"); }

// Silent counterpart of VerificarApertura, tied in the same way to the last number its counter
// gave; the name is unused.
int32_t VerificarIostat(std::string_view, int32_t estadoApertura) {
  if (estadoApertura == 0) return ContadorUnidadesSilencioso;
  textio::Cerrar(ContadorUnidadesSilencioso);
  return -1;
}

// A failure found at closing is logged with the file name, record and cause that Cerrar leaves in
// `f`, and its status is returned.
int32_t CerrarSalida(int32_t unidad) {
  textio::FallaUnidad f;
  const int32_t estado = textio::Cerrar(unidad, &f);
  if (estado == 0) return 0;
  EscribirLineaLog("Error escribiendo archivo: " + f.nombre + " en el registro " + std::to_string(f.registro) + ": " +
                   f.causa);
  LoguearErrorPrograma();
  return estado;
}

int32_t CerrarSalidas(std::initializer_list<int32_t> unidades) {
  int32_t primero = 0;
  // A failure does not stop the loop, so the remaining units are still closed; statuses 0, 5, 7
  // return 5.
  for (const int32_t u : unidades) {
    const int32_t st = CerrarSalida(u);
    if (primero == 0) primero = st;
  }
  return primero;
}

// `conNota` decides whether the program error note follows the line, here and in the other reports
// that take it.
void InformarErrorLectura(std::string_view nombre, int32_t linea, int32_t estado, bool conNota) {
  std::string s = "Error en ";
  s.append(nombre).append(", linea ").append(std::to_string(linea)).append(": ").append(textio::CausaDeEstado(estado));
  EscribirLineaLog(s);
  if (conNota) LoguearErrorPrograma();
}

void InformarArchivoVacio(std::string_view nombre) { InformarErrorDeArchivo(nombre, "el archivo no tiene registros"); }

void InformarErrorDeArchivo(std::string_view nombre, std::string_view que, bool conNota) {
  std::string s = "Error en ";
  s.append(nombre).append(": ").append(que);
  EscribirLineaLog(s);
  if (conNota) LoguearErrorPrograma();
}

// Only words the message: the caller has already found `valor` outside the inclusive range.
void InformarFueraDeRango(std::string_view nombre, int32_t linea, std::string_view que, int32_t valor,
                          int32_t minimo, int32_t maximo, bool conNota) {
  std::string s = "Error en ";
  s.append(nombre).append(", linea ").append(std::to_string(linea)).append(": ").append(que).append(" ");
  s.append(std::to_string(valor)).append(" fuera de ").append(std::to_string(minimo)).append(" a ");
  s.append(std::to_string(maximo));
  EscribirLineaLog(s);
  if (conNota) LoguearErrorPrograma();
}

// Counts from the current position until a read returns nonzero, so a read error ends the count
// just as the end of file does. The unit is left rewound, whatever its position was before.
int32_t ContarLineas(int32_t unidad) {
  int32_t n = 0;
  std::string r;
  while (textio::LeerRegistro(unidad, r) == 0) ++n;
  textio::Rebobinar(unidad);
  return n;
}

int32_t ContarRegistros(int32_t unidad) { return ContarLineas(unidad); }

}  // namespace vorda
