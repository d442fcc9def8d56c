/*
 * Shows a stop message on standard output, waits for a line of input where the stop calls for it,
 * and closes the textio units before leaving through std::exit.
 */
#include "common/parada.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/texto.h"
#include "common/textio/unidades.h"

namespace vorda {

namespace {

void LineaSalida(std::string_view texto) {
  std::fwrite(texto.data(), 1, texto.size(), stdout);
  std::fputc('\n', stdout);
}

void LeerUnaLinea() {
  // Without the flush a buffered prompt could stay unseen while getchar blocks.
  std::fflush(stdout);
  int c;
  while ((c = std::getchar()) != EOF && c != '\n') {
  }
}

[[noreturn]] void Terminar(int codigo) {
  textio::VaciarYCerrarTodas();
  std::exit(codigo);
}

}  // namespace

void DetenerPorDatos(std::string_view mensaje) {
  LineaSalida(SinBlancosFinales(mensaje));
  LeerUnaLinea();
  // Exit status 0, unlike the 1 of DetenerSctd.
  Terminar(0);
}

void EsperarLinea(std::string_view aviso) {
  LineaSalida(aviso);
  LeerUnaLinea();
}

void DetenerSctd(std::string_view lineas, std::string_view aviso) {
  if (!lineas.empty()) LineaSalida(lineas);
  if (!aviso.empty()) EsperarLinea(aviso);
  Terminar(1);
}

}  // namespace vorda
