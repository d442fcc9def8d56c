// The over-cost log: its name per case, the file and the console echo of the first 20 messages,
// the replaced file of a case, the stop at the wrapped count.
#include "overcost/log_sctd.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <cstdio>
#include <string>

#include "sctd_prueba.h"

namespace vorda {
namespace {

using prueba::EscribirArchivo;
using prueba::LeerArchivo;
using prueba::LineasArchivo;

class RegistroSctd : public prueba::CasoSctd {};

TEST_F(RegistroSctd, TheNameCarriesTheCaseInThreeDigits) {
  const std::pair<int32_t, const char*> casos[] = {{7, "sctd/logs/C007_sctdLogs.log"},
                                                   {123, "sctd/logs/C123_sctdLogs.log"},
                                                   {0, "sctd/logs/C000_sctdLogs.log"},
                                                   {1000, "sctd/logs/C***_sctdLogs.log"},
                                                   {-5, "sctd/logs/C***_sctdLogs.log"}};
  for (const auto& [caso, nombre] : casos) {
    AbrirLogSctd(caso);
    EXPECT_EQ(estadoLogSctd.Nombre, nombre) << caso;
    // Windows allows no asterisk in a file name: there such a log cannot be opened.
    if (std::string(nombre).find('*') == std::string::npos) {
      EXPECT_GT(estadoLogSctd.Unidad, 1000) << caso;
    }
    CerrarLogSctdSilencioso();
  }
}

TEST_F(RegistroSctd, TwentyFiveMessagesAllInTheFileTheFirstTwentyAndAWarningOnTheConsole) {
  AbrirLogSctd(7);
  CapturarSalida();
  for (int i = 1; i <= 25; ++i) EscribirLogSctd(i == 3 ? std::string() : "mensaje " + std::to_string(i));
  const std::string consola = SalidaCapturada();
  EXPECT_EQ(estadoLogSctd.Cuenta, 25);
  std::string esperada;
  for (int i = 1; i <= 20; ++i) esperada += i == 3 ? " \n" : " mensaje " + std::to_string(i) + "\n";
  esperada += " Muchos mensajes de log. Revisar archivo de logs.\n";
  EXPECT_EQ(consola, esperada);
  const auto log = LogSctd();
  ASSERT_EQ(log.size(), 25u);
  EXPECT_EQ(log[0], " mensaje 1");
  EXPECT_EQ(log[2], " ");  // an empty text is a message too
  EXPECT_EQ(log[24], " mensaje 25");
}

TEST_F(RegistroSctd, ALongMessageStaysOneLineWithItsTrailingBlanks) {
  AbrirLogSctd(7);
  const std::string largo = std::string(120, 'x') + "  ";
  CapturarSalida();
  EscribirLogSctd(largo);
  EXPECT_EQ(SalidaCapturada(), " " + largo + "\n");
  EXPECT_EQ(LogSctd(), std::vector<std::string>{" " + largo});
}

TEST_F(RegistroSctd, OpeningACaseReplacesItsLogAndLeavesTheOthers) {
  EscribirArchivo("sctd/logs/C007_sctdLogs.log", "anterior\n");
  EscribirArchivo("sctd/logs/C008_sctdLogs.log", "otro caso\n");
  AbrirLogSctd(7);
  CapturarSalida();
  EscribirLogSctd("nuevo");
  SalidaCapturada();
  EXPECT_EQ(LogSctd(), std::vector<std::string>{" nuevo"});
  EXPECT_EQ(LeerArchivo("sctd/logs/C008_sctdLogs.log"), "otro caso\n");
}

TEST_F(RegistroSctd, WithoutALogTheMessagesReachOnlyTheConsole) {
  AbrirLogSctd(7);
  CerrarLogSctdSilencioso();
  std::filesystem::remove_all("sctd/logs");
  AbrirLogSctd(9);  // the folder is gone: no file
  EXPECT_EQ(estadoLogSctd.Unidad, -1);
  CapturarSalida();
  EscribirLogSctd("solo consola");
  EXPECT_EQ(SalidaCapturada(), " solo consola\n");
  EXPECT_FALSE(std::filesystem::exists("fort.-1"));
}

TEST_F(RegistroSctd, ClosingShowsTheNameAndTheCount) {
  AbrirLogSctd(7);
  CapturarSalida();
  for (int i = 0; i < 3; ++i) EscribirLogSctd("m");
  CerrarLogSctd();
  const std::string consola = SalidaCapturada();
  EXPECT_EQ(consola, " m\n m\n m\n Logs: sctd/logs/C007_sctdLogs.log    con            3mensajes.\n");
  EXPECT_EQ(estadoLogSctd.Unidad, -1);
  EXPECT_EQ(LineasArchivo("sctd/logs/C007_sctdLogs.log").size(), 3u);
}

// The count is tested before it is raised, so the largest count stops the program cleanly.
TEST_F(RegistroSctd, ACountThatWouldWrapStopsAfterThePause) {
  EscribirArchivo("entrada", "\n");
  EXPECT_EXIT(
      {
        if (!std::freopen("entrada", "r", stdin)) std::_Exit(9);
        if (!std::freopen("salida", "wb", stdout)) std::_Exit(9);  // no "\r\n" for "\n" on Windows
        AbrirLogSctd(7);
        estadoLogSctd.Cuenta = INT_MAX;
        EscribirLogSctd("el ultimo");
        std::_Exit(8);
      },
      testing::ExitedWithCode(1), "");
  EXPECT_EQ(LeerArchivo("salida"), " Error en Logger.\nPresione Enter para Terminar\n");
  EXPECT_EQ(LeerArchivo("sctd/logs/C007_sctdLogs.log"), " el ultimo\n");  // flushed and closed
}

}  // namespace
}  // namespace vorda
