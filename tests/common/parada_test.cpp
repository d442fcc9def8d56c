/*
 * Runs the data stop inside death tests, where the statement executes in a child process, so that
 * redirecting its standard streams and ending it leave the test program alone. What the child
 * wrote stays on disk, and the parent reads it afterwards.
 */
#include "common/parada.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "common/textio/unidades.h"
#include "support/fixture.h"

namespace vorda {
namespace {

class Parada : public prueba::EnDirectorioTemporal {};

TEST_F(Parada, DataStopShowsTheMessageWaitsForALineFlushesEveryUnitAndEnds) {
  prueba::EscribirArchivo("entrada", "una linea\notra\n");
  // Status 9 marks a redirection that failed, as the stop itself must end with 0.
  EXPECT_EXIT(
      {
        if (!std::freopen("entrada", "r", stdin)) std::_Exit(9);
        if (!std::freopen("salida", "wb", stdout)) std::_Exit(9);  // no "\r\n" for "\n" on Windows
        textio::Abrir(40, "abierto", "replace");
        textio::EscribirRegistro(40, "pendiente");
        DetenerPorDatos("Error temperaturas   ");
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(prueba::LeerArchivo("salida"), "Error temperaturas\n");
  EXPECT_EQ(prueba::LeerArchivo("abierto"), "pendiente\n");  // flushed and closed before the end
}

TEST_F(Parada, EndOfInputCountsAsTheLine) {
  prueba::EscribirArchivo("vacia", "");
  EXPECT_EXIT(
      {
        if (!std::freopen("vacia", "r", stdin)) std::_Exit(9);
        DetenerPorDatos("Falta QMINEXPI");
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vorda
