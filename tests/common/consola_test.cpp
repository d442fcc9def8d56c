/*
 * Exercises the console output routines and the run log through what they leave behind: captured
 * standard output, the calls recorded by a console callback, and the log file itself. The fixture
 * provides a logs folder in a temporary directory, and the tests then start the log, write
 * records, end it and read the file back. estadoLogger and NumeroPrograma are shared with the code
 * under test, so the order of calls inside a test is part of what it checks: a name counter or an
 * active log carries over from one call to the next.
 */
#include "common/consola.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/textio/unidades.h"
#include "support/consola_captura.h"
#include "support/fixture.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;
using prueba::CapturarConsola;
using prueba::EscribirArchivo;
using prueba::LeerArchivo;
using prueba::LlamadasConsola;

class RunLog : public prueba::EnDirectorioTemporal {
 protected:
  // The base set-up runs first because "logs" is a relative path and has to be created in the
  // directory that it prepares.
  void SetUp() override {
    EnDirectorioTemporal::SetUp();
    fs::create_directories("logs");
  }
};

TEST_F(RunLog, ConsoleGoesToStdoutTrimmedUntilACallbackIsSet) {
  testing::internal::CaptureStdout();
  EscribirLineaConsola("linea con blancos   ");
  EscribirTextoConsola("texto  ");
  EscribirTextoConsola("sigue");
  EscribirLineaConsola("");
  // A line call drops trailing blanks before its newline. A text call keeps them and adds no
  // newline, so "texto  " and "sigue" share a line until the empty line call ends it.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "linea con blancos\ntexto  sigue\n");

  SetearCallbackParaWrites(nullptr);  // ignored: output stays on standard output
  testing::internal::CaptureStdout();
  EscribirLineaConsola("a");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "a\n");

  // From here standard output stays empty. The callback gets the text untrimmed, and line calls
  // end in a carriage return instead of a newline.
  CapturarConsola();
  testing::internal::CaptureStdout();
  EscribirLineaConsola("linea  ");
  EscribirTextoConsola("texto ");
  EscribirConsolaYLog("ambos");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  ASSERT_EQ(LlamadasConsola().size(), 3u);
  EXPECT_EQ(LlamadasConsola()[0], "linea  \r");
  EXPECT_EQ(LlamadasConsola()[1], "texto ");
  EXPECT_EQ(LlamadasConsola()[2], "ambos\r");
}

TEST_F(RunLog, BufferLinesReachTheCallbackWithAll256Characters) {
  CapturarConsola();
  BufferMensaje = "abc";
  EscribirLineaConsola(BufferMensaje.vista());
  ASSERT_EQ(LlamadasConsola().size(), 1u);
  EXPECT_EQ(LlamadasConsola()[0].size(), 257u);  // 256 characters and the carriage return
  EXPECT_EQ(LlamadasConsola()[0], "abc" + std::string(253, ' ') + "\r");
}

TEST_F(RunLog, StartEndAndTheEndLineBytes) {
  CapturarConsola();
  int32_t st = 5;
  LOGGER_mp_inicializarlogger(&st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(estadoLogger.contadorNombres, 1);  // logs/log.log leaves the counter as it was
  for (int i = 0; i < 6; ++i) EscribirLineaLog("linea   ");
  EscribirLineaLog("   ");  // an all-blank line is an empty record, and counts
  LOGGER_mp_finalizarlogger();
  EXPECT_EQ(LeerArchivo("logs/log.log"), "linea\nlinea\nlinea\nlinea\nlinea\nlinea\n\n");
  ASSERT_EQ(LlamadasConsola().size(), 1u);
  // The name field is 30 wide: a blank, 12 characters and 17 blanks. The count is right-aligned in
  // 12. In total 7 + 30 + 5 + 12 + 10 = 64, padded to 80 before the carriage return.
  const std::string fin = " Logs:  logs/log.log" + std::string(17, ' ') + " con " + std::string(11, ' ') +
                          "7 mensajes.";
  ASSERT_EQ(fin.size(), 64u);
  EXPECT_EQ(LlamadasConsola()[0], fin + std::string(16, ' ') + "\r");

  EscribirLineaLog("perdida");  // logging is off after the end
  EXPECT_EQ(LeerArchivo("logs/log.log").find("perdida"), std::string::npos);
}

TEST_F(RunLog, NumberedNamesFollowTheCounter) {
  // With log.log and log01.log taken, the first free name is log02.log, and the counter is left on
  // the number after it, 3.
  EscribirArchivo("logs/log.log", "");
  EscribirArchivo("logs/log01.log", "");
  int32_t st = 1;
  inicializarlogger(st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(estadoLogger.nombreArchivo.trim(), "logs/log02.log");
  EXPECT_EQ(estadoLogger.contadorNombres, 3);
  EXPECT_TRUE(fs::exists("logs/log02.log"));
  finalizarlogger();

  // The counter goes on from where it was, never from 01, and log.log is tried first.
  fs::remove("logs/log01.log");
  fs::remove("logs/log02.log");
  inicializarlogger(st);
  EXPECT_EQ(estadoLogger.nombreArchivo.trim(), "logs/log03.log");
  finalizarlogger();
  fs::remove("logs/log.log");
  inicializarlogger(st);
  EXPECT_EQ(estadoLogger.nombreArchivo.trim(), "logs/log.log");
  EXPECT_EQ(estadoLogger.contadorNombres, 4);
  finalizarlogger();
}

TEST_F(RunLog, NoFreeNameWarnsAndRunsWithoutLog) {
  EscribirArchivo("logs/log.log", "");
  // Takes log01 to log97 besides log.log. The start then gives up with the counter at 99 and
  // leaves log98 uncreated. Its status is still 0, so the lack of a log shows in activo and in the
  // warning.
  for (int n = 1; n <= 97; ++n) {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "logs/log%02d.log", n);
    EscribirArchivo(nombre, "");
  }
  CapturarConsola();
  int32_t st = 7;
  inicializarlogger(st);
  EXPECT_EQ(st, 0);
  EXPECT_FALSE(estadoLogger.activo);
  EXPECT_FALSE(fs::exists("logs/log98.log"));
  EXPECT_EQ(estadoLogger.contadorNombres, 99);
  ASSERT_EQ(LlamadasConsola().size(), 1u);
  EXPECT_EQ(LlamadasConsola()[0], " WARNING: No se loguea. Borrar logs de carpeta 'logs'." + std::string(202, ' ') + "\r");
  EXPECT_EQ(LlamadasConsola()[0].size(), 257u);
  EscribirLineaLog("sin log");
  finalizarlogger();  // the name as shown is empty: no start succeeded in this process
  EXPECT_EQ(LlamadasConsola()[1], " Logs: " + std::string(30, ' ') + " con " + std::string(11, ' ') +
                                      "0 mensajes." + std::string(16, ' ') + "\r");

  // A later start tries only log.log.
  fs::remove("logs/log.log");
  inicializarlogger(st);
  EXPECT_TRUE(estadoLogger.activo);
  EXPECT_EQ(estadoLogger.nombreArchivo.trim(), "logs/log.log");
  finalizarlogger();
}

TEST_F(RunLog, OpenFailureReportsItsStatus) {
  // fs::remove deletes the folder because it is empty. A plain file of the same name then makes
  // logs/log.log impossible to open.
  fs::remove("logs");
  EscribirArchivo("logs", "no es carpeta");
  int32_t st = 0;
  inicializarlogger(st);
  EXPECT_NE(st, 0);
  EXPECT_FALSE(estadoLogger.activo);
}

TEST_F(RunLog, ErrorNotesNameTheRunningProgram) {
  int32_t st;
  inicializarlogger(st);
  struct Caso {
    int32_t numero;
    const char* linea;
  } casos[] = {{1, " ERROR EN GENGAS"}, {2, " ERROR EN GENDM"}, {7, " ERROR EN GENEO"}, {9, " ERROR EN"}};
  for (const auto& c : casos) {
    NumeroPrograma = c.numero;
    LoguearErrorPrograma();
  }
  // The note with a message has its own name table: number 7 gave GENEO above, but here it gives
  // five blanks.
  NumeroPrograma = 5;
  LoguearErrorConMensaje("error al leer ccrestri");
  NumeroPrograma = 7;  // the 5-character table ends at 6
  LoguearErrorConMensaje("x");
  NumeroPrograma = 6;
  LoguearErrorConMensaje(std::string(300, 'z'));
  finalizarlogger();
  // The record is cut to 256 characters: the prefix up to "Mensaje: " takes 25, so 231 of the 300
  // letters remain.
  const std::string esperado = std::string(" ERROR EN GENGAS\n ERROR EN GENDM\n ERROR EN GENEO\n ERROR EN\n") +
                               "ERROR EN VORDA. Mensaje: error al leer ccrestri\n" + "ERROR EN      . Mensaje: x\n" +
                               "ERROR EN TAVIR. Mensaje: " + std::string(256 - 25, 'z') + "\n";
  EXPECT_EQ(LeerArchivo("logs/log.log"), esperado);
  EXPECT_EQ(estadoLogger.mensajes, 7);
}

TEST_F(RunLog, DirectRecordsGoToTheLogOrItsDefaultFile) {
  EscribirDirectoLog(" antes del log ");
  int32_t st;
  inicializarlogger(st);
  EscribirLineaLog("contada");
  EscribirDirectoLog(" directa");
  finalizarlogger();
  EscribirDirectoLog("despues");
  textio::Cerrar(kUnidadLog);
  EXPECT_EQ(LeerArchivo("logs/log.log"), "contada\n directa\n");
  // Direct records are written to the log without being counted, so "contada" is the one message.
  EXPECT_EQ(estadoLogger.mensajes, 1);
  EXPECT_EQ(LeerArchivo("fort.999"), "despues\n");  // the default file restarts after the log's end
}

TEST_F(RunLog, CopiarTextoCutsOrPads) {
  char d[5];
  CopiarTexto("abcdefg", d, 5);
  // The result has no terminator, so the string is built from exactly 5 characters.
  EXPECT_EQ(std::string(d, 5), "abcde");
  CopiarTexto("ab", d, 5);
  EXPECT_EQ(std::string(d, 5), "ab   ");
}

}  // namespace
}  // namespace vorda
