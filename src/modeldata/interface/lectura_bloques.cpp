/*
 * Checks and reports the reading of one interface file, block by block. Cabecera opens a block and
 * notes its year; after that each read statement ends in Fin, which counts the records so that a
 * message can name the one that failed. Counts go through Cuentas, which relies on Dentro for the
 * table bounds. A fault goes to the console and the run log and comes back as false, and the
 * reader decides whether to stop.
 */
#include "modeldata/interface/lectura_bloques.h"

#include "common/ayudas.h"
#include "common/consola.h"
#include "common/textio/unidades.h"

namespace vorda::interfaz {

// The three names are kept as views, so their text must outlive the object; the readers pass
// string literals.
LecturaBloques::LecturaBloques(int32_t unidad, std::string_view lector, std::string_view archivo,
                               std::string_view generador, int32_t anioBuscado)
    : unidad_(unidad), lector_(lector), archivo_(archivo), generador_(generador), anioBuscado_(anioBuscado) {}

bool LecturaBloques::Cobertura(int32_t primero, int32_t ultimo, int32_t primerModelo, int32_t ultimoModelo) const {
  // Both ends must be covered: a file of 2020 to 2030 fails a run of 2019 to 2025 on its first
  // year alone.
  if (primero <= primerModelo && ultimo >= ultimoModelo) return true;
  static const textio::Formato f(
      "(1X,'ERREUR EN LECTURE : ANNEE MANQUANTE',/,1X,'ANNEE DEBUT VORDA : ',I4,/,1X,'ANNEE FIN   VORDA : ',I4,/,"
      "1X,'ANNEE DEBUT ',A,' : ',I4,/,1X,'ANNEE FIN   ',A,' : ',I4)");
  const std::string bloque = textio::TextoFormato(f, primerModelo, ultimoModelo, generador_, primero, generador_, ultimo);
  // The whole block to the console first, then straight to the run log's unit.
  for (int destino = 0; destino < 2; ++destino) {
    std::size_t i = 0;
    for (;;) {
      const std::size_t j = bloque.find('\n', i);
      const std::string_view linea = std::string_view(bloque).substr(i, j == std::string::npos ? std::string::npos : j - i);
      if (destino == 0) textio::EscribirRegistro(6, linea);
      else EscribirDirectoLog(linea);
      if (j == std::string::npos) break;
      i = j + 1;
    }
  }
  LoguearErrorPrograma();
  return false;
}

bool LecturaBloques::Cuentas(std::initializer_list<Cuenta> cuentas) {
  // The dimension lines of all counts come before any refusal, and the two bounds can differ: 50
  // parks are within GENEO's limit of 70 but are refused by its table of 30.
  for (const Cuenta& c : cuentas)
    if (c.limite >= 0) VerificarDimension(c.valor, c.limite, c.nombre);
  for (const Cuenta& c : cuentas)
    if (!Dentro(c.nombre, c.valor, 0, c.tabla)) return false;
  return true;
}

bool LecturaBloques::Dentro(std::string_view nombre, int32_t valor, int32_t desde, int32_t hasta) {
  if (valor >= desde && valor <= hasta) return true;
  Informar(Bloque(), std::string(nombre) + " = " + std::to_string(valor) + " fuera de " + std::to_string(desde) +
                         " a " + std::to_string(hasta) + "; no se lee el resto del bloque");
  return false;
}

bool LecturaBloques::Fin(int estado, std::string_view nombre) {
  // Counted before the status is tested, so the number is that of the record just tried: Cabecera
  // leaves 1 and the counts record becomes 2.
  ++registro_;
  if (estado == 0) return true;
  const std::string registro = "el registro " + std::to_string(registro_) + " (" + std::string(nombre) + "), l\xEDnea " +
                               std::to_string(textio::NumeroRegistro(unidad_));
  if (estado < 0) Informar(Bloque(), "el archivo termina en " + registro);
  else Informar(Bloque(), "no se puede leer " + registro + " (estado " + std::to_string(estado) + ")");
  return false;
}

void LecturaBloques::FallaCabecera(int estado) {
  // Cabecera changes the block year only on success, so this is still the last block whose header
  // could be read.
  const std::string donde = bloques_ == 0 ? std::string("al comienzo") : "tras el bloque de " + std::to_string(anioBloque_);
  if (estado < 0) {
    Informar(donde, bloques_ == 0 ? std::string("el archivo no tiene ning\xFAn bloque")
                                  : std::string("el archivo termina sin el bloque de ese a\xF1o"));
  } else {
    Informar(donde, "no se puede leer la cabecera de bloque de la l\xEDnea " +
                        std::to_string(textio::NumeroRegistro(unidad_)) + " (estado " + std::to_string(estado) + ")");
  }
}

std::string LecturaBloques::Bloque() const { return "bloque de " + std::to_string(anioBloque_); }

void LecturaBloques::Informar(const std::string& donde, const std::string& que) const {
  EscribirConsolaYLog(std::string(lector_) + ": '" + std::string(archivo_) + "', " + donde + " (a\xF1o buscado " +
                      std::to_string(anioBuscado_) + "): " + que + ".");
  LoguearErrorPrograma();
}

}  // namespace vorda::interfaz
