/*
 * Gives the yearly readers their common messages, header skip and chronicle check, and keeps the
 * count of load failures. The count is one variable of this file: IniciarFallasCarga sets it to 0
 * at the start of a load, ReportarRegistroIlegible and VerificarCronicas raise it, and
 * HuboFallasCarga tells whether status 0 is barred. A record outside the tables is reported but
 * not counted.
 */
#include "modeldata/yearly/lectura_anual.h"

#include "common/consola.h"
#include "common/textio/formato.h"
#include "records/corrida.h"

namespace vorda {

namespace {

int32_t fallasCarga = 0;

}  // namespace

void IniciarFallasCarga() { fallasCarga = 0; }
void AnotarFallaCarga() { ++fallasCarga; }
bool HuboFallasCarga() { return fallasCarga > 0; }

std::string NombreArchivoUnidad(int32_t unidad) {
  std::string n = textio::NombreConectado(unidad);
  return n.empty() ? "fort." + std::to_string(unidad) : n;
}

void EscribirBloqueCarga(const std::vector<std::string>& lineas, bool conNota) {
  for (const auto& l : lineas) textio::EscribirRegistro(6, l);
  for (const auto& l : lineas) EscribirDirectoLog(l);
  if (conNota) LoguearErrorPrograma();
}

std::string LineaEntero(std::string_view texto, int32_t n) {
  // Static, so the format is built once, at the first call.
  static const textio::Formato f("(A,I4)");
  return textio::TextoFormato(f, texto, n);
}

std::string LineaCodigo(std::string_view texto, std::string_view codigo) { return std::string(texto).append(codigo); }

void EscribirNotaCarga(std::string_view texto) {
  // The shared BufferMensaje is overwritten, so a text that a caller left there is lost.
  BufferMensaje = texto;
  EscribirConsolaYLog(BufferMensaje.vista());
}

void ReportarRegistroIlegible(int32_t unidad, int estado) {
  std::string m = "Error al leer '" + NombreArchivoUnidad(unidad) + "', l\xEDnea " +
                  std::to_string(textio::NumeroRegistro(unidad)) + ": ";
  if (estado == kRegistroCortado) m += "registro incompleto al final del archivo";
  else m += "registro ilegible (error " + std::to_string(estado) + ")";
  EscribirNotaCarga(m);
  LoguearErrorPrograma();
  AnotarFallaCarga();
}

void ReportarRegistroFueraDeTabla(int32_t unidad, std::string_view que) {
  EscribirNotaCarga("'" + NombreArchivoUnidad(unidad) + "', l\xEDnea " + std::to_string(textio::NumeroRegistro(unidad)) +
                    ": " + std::string(que) + "; se ignora el registro");
}

bool RebobinarYSaltarCabecera(int32_t unidad) {
  textio::Rebobinar(unidad);
  std::string cabecera;
  const int st = textio::LeerRegistro(unidad, cabecera);
  // Only a status above 0 is reported; a file with no header record gives false in silence, and
  // the caller keeps its defaults.
  if (st > 0) ReportarRegistroIlegible(unidad, st);
  return st == 0;
}

void VerificarCronicas(const Arreglo<int32_t, 1, 100>& eleccion, int32_t leidas, int32_t unidad, int32_t anio,
                       int32_t menor, int32_t mayor) {
  const int32_t nzz = HastaTabla(dimensiones.NZZ, 100);
  for (int32_t izz = 1; izz <= nzz; ++izz) {
    const int32_t j = eleccion(izz);
    // With 40 chronicles read and a table of 1..100, choice 60 only gets the block, while 0 and
    // 101 get it and count as failures. The lower bound needs its own test because 0 is not above
    // leidas.
    const bool fueraDeTabla = j < menor || j > mayor;
    if (j <= leidas && !fueraDeTabla) continue;
    EscribirBloqueCarga({" ERREUR EN LECTURE - CHRONIQUE MANQUANTE ",
                         LineaEntero(" NO D UNITE LOGIQUE             : ", unidad),
                         LineaEntero(" ANNEE LUE                      : ", anio),
                         LineaEntero(" NO DE SIMULATION               : ", izz),
                         LineaEntero(" NO DE CHRONIQUE DEMANDE        : ", j),
                         LineaEntero(" NOMBRE DE CHRONIQUES LUES      : ", leidas)});
    if (fueraDeTabla) AnotarFallaCarga();
  }
}

}  // namespace vorda
