// GENGAS on small cases worked by hand: the three methods, the x7000 scaling, the floors, the
// chronicle count of "temphi", the messages and the statuses.
#include "generators/gengas/gengas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/parametros.h"
#include "generators/gengas/gengas_prueba.h"

namespace vorda {
namespace {

using prueba::Campos;
using prueba::CasoGengas;
using prueba::Contiene;
using prueba::Cuenta;
using prueba::EscribirArchivo;
using prueba::ExisteArchivo;
using prueba::F143;
using prueba::LeerArchivo;
using prueba::LineasArchivo;
using prueba::Semanas;

const std::string kZeros = Semanas(0);

// The weekly values of one line of the interface file, after its year, chronicle and region.
std::vector<std::string> Valores(const std::string& linea) {
  auto c = Campos(linea);
  EXPECT_EQ(c.size(), 56u) << linea;
  if (c.size() != 56u) return {};
  EXPECT_EQ(c[55], "") << "the line ends with a tab";
  return std::vector<std::string>(c.begin() + 3, c.begin() + 55);
}

TEST_F(CasoGengas, CopiaMultiplicaPor7000YNoAplicaPisos) {
  EscribirArchivo("pajgas", " &AGAS KAJUS = 1, NGA = 1, RGAS = 'GX1', MGAS = 'GASUNO', IDTEMP = 1 /\n");
  EscribirArchivo("temphi", "CRON SERIE\n1 1" + kZeros + "\n2 1" + kZeros + "\n");
  EscribirArchivo("sgaapb", "cabecera\n2030 GX1 0 0 0 0 2.0 1 52" + Semanas(1.5, {{1, 0.001}, {52, 100}}) + "\n");
  // A floor above the base: the copy method does not look at it.
  EscribirArchivo("sgaapm", "cabecera\n2030 GX1" + Semanas(9.0) + "\n");
  ASSERT_EQ(Correr(), 0);

  std::string semanas = "         7.000\t";
  for (int w = 2; w <= 51; ++w) semanas += "     10500.000\t";
  semanas += "    700000.000\t";
  EXPECT_EQ(LeerArchivo("internos/gengas"), "2030\t  1\tGX1\t" + semanas + "\n2030\t  2\tGX1\t" + semanas + "\n");
  EXPECT_EQ(datosGas.NZG, 2);
  EXPECT_EQ(dimensiones.NTE, 52);
  EXPECT_FALSE(Contiene(Log(), "ERROR EN"));
}

// Method 2 on one year, one region and one chronicle: base 1.0 (7000) unless said, thresholds -2,
// -1, 1, 3, cap 3.0 (21000), curve window weeks 2 to 12; the region follows temperature series 2.
TEST_F(CasoGengas, CurvaConUmbralesAnuales) {
  struct Semana {
    int w;
    double desvio, base, piso, esperado;
    const char* porque;
  };
  const std::vector<Semana> casos = {
      {1, -3.0, 1.0, -1, 7000.0, "before the window: the base"},
      {2, -3.0, 1.0, -1, 0.0, "below T1"},
      {3, -2.0, 1.0, -1, 0.0, "equal to T1: the lower segment"},
      {4, -1.5, 1.0, -1, 3500.0, "between T1 and T2: base / (T2 - T1) x (T - T1)"},
      {5, -1.0, 1.0, -1, 7000.0, "equal to T2"},
      {6, 0.0, 1.0, -1, 7000.0, "between T2 and T3: base"},
      {7, 1.0, 1.0, -1, 7000.0, "equal to T3"},
      {8, 2.0, 1.0, -1, 14000.0, "between T3 and T4: base + (GMAX - base) / (T4 - T3) x (T - T3)"},
      {9, 3.0, 1.0, -1, 21000.0, "equal to T4: GMAX"},
      {10, 5.0, 4.0, -1, 21000.0, "above T4: GMAX even below the base"},
      {11, 0.0, -1.0, 0.0, 0.0, "a floor of 0 lifts a negative result"},
      {12, -3.0, 1.0, 0.5, 3500.0, "last week of the window: a floor raises the curve's 0"},
      {13, -3.0, 1.0, -1, 7000.0, "after the window: the base"},
      {14, 0.0, 1.0, 2.0, 14000.0, "outside the window the floor still applies"},
  };
  std::map<int, double> desvio, base, piso;
  for (const auto& c : casos) {
    desvio[c.w] = c.desvio;
    base[c.w] = c.base;
    piso[c.w] = c.piso;
  }
  EscribirArchivo("pajgas", " &AGAS KAJUS = 2, NGA = 1, RGAS = 'GX1', IDTEMP = 2 /\n");
  // Series 1 is far below T1 in every week: a region that read it would get 0 everywhere.
  EscribirArchivo("temphi", "CRON SERIE\n1 1" + Semanas(-10) + "\n1 2" + Semanas(0, desvio) + "\n");
  EscribirArchivo("sgaapb", "cabecera\n2030 GX1 -2 -1 1 3 3.0 2 12" + Semanas(1.0, base) + "\n");
  EscribirArchivo("sgaapm", "cabecera\n2030 GX1" + Semanas(-1, piso) + "\n");
  ASSERT_EQ(Correr(), 0);

  const auto lineas = LineasArchivo("internos/gengas");
  ASSERT_EQ(lineas.size(), 1u);
  const auto v = Valores(lineas[0]);
  ASSERT_EQ(v.size(), 52u);
  for (const auto& c : casos) EXPECT_EQ(v[c.w - 1], F143(c.esperado)) << "week " << c.w << ": " << c.porque;
  for (int w = 15; w <= 52; ++w) EXPECT_EQ(v[w - 1], F143(7000.0)) << "week " << w;

  // The cap message for week 10 only (the base 28000 above GMAX), on console and log, no note.
  const std::string tope = "SGAAPB a\xF1o: 2030 ite: 10 GX1   es mayor que GMAX";
  const auto consola = Consola();
  ASSERT_FALSE(consola.empty());
  EXPECT_EQ(consola.front(), "AJGAS:  cronicas segun temp. historica por variacion seccionalmente lineal");
  EXPECT_EQ(Cuenta(consola, "es mayor que GMAX"), 1);
  EXPECT_TRUE(Contiene(consola, tope));
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, tope));
  EXPECT_FALSE(Contiene(log, "AJGAS:"));
  EXPECT_FALSE(Contiene(log, "ERROR EN"));
}

TEST_F(CasoGengas, CurvaSinUmbralesDaLaBaseConPiso) {
  EscribirArchivo("pajgas", " &AGAS KAJUS = 2, NGA = 1, RGAS = 'GX1', IDTEMP = 1 /\n");
  EscribirArchivo("temphi", "CRON SERIE\n1 1" + Semanas(-9) + "\n");
  EscribirArchivo("sgaapb", "cabecera\n2030 GX1 0 0 0 0 3.0 1 52" + Semanas(1.0) + "\n");
  EscribirArchivo("sgaapm", "cabecera\n2030 GX1" + Semanas(-1, {{20, 1.5}}) + "\n");
  ASSERT_EQ(Correr(), 0);
  const auto v = Valores(LineasArchivo("internos/gengas").at(0));
  ASSERT_EQ(v.size(), 52u);
  for (int w = 1; w <= 52; ++w) EXPECT_EQ(v[w - 1], F143(w == 20 ? 10500.0 : 7000.0)) << "week " << w;
}

// Method 3 over three years: each "sgaapcoef" record acts from its week to the end of the horizon;
// the caps of "sgaapmax" are multiplied by 7000 and there is no week window.
TEST_F(CasoGengas, CurvaConUmbralesSemanales) {
  EscribirArchivo("pajgas", " &AGAS KAJUS = 3, NGA = 1, RGAS = 'GX1', IDTEMP = 1 /\n");
  EscribirArchivo("temphi", "CRON SERIE\n1 1" + Semanas(2.0, {{2, 6.0}}) + "\n");
  // The yearly window (40-41) and thresholds are not used by this method.
  std::string b = "cabecera\n";
  for (const char* y : {"2030", "2031", "2032"}) b += std::string(y) + " GX1 9 9 9 9 0.1 40 41" + Semanas(1.0) + "\n";
  EscribirArchivo("sgaapb", b);
  EscribirArchivo("sgaapm", "cabecera\n");
  EscribirArchivo("sgaapcoef",
                  "cabecera\n"
                  "2030 1 GX1 -2 -1 1 3\n"
                  "2031 30 GX1 -2 -1 3 5\n"
                  "2040 1 GX1 9 9 9 9\n"     // unknown year
                  "2030 1 GZZ 9 9 9 9\n"     // unknown region
                  "2030 53 GX1 9 9 9 9\n");  // week beyond the year
  EscribirArchivo("sgaapmax", "cabecera\n2030 GX1" + Semanas(3.0) + "\n2031 GX1" + Semanas(3.0) + "\n2032 GX1" +
                                  Semanas(3.0, {{5, 0.5}}) + "\n2041 GX1" + Semanas(0.0) + "\n");
  ASSERT_EQ(Correr(), 0);

  const auto lineas = LineasArchivo("internos/gengas");
  ASSERT_EQ(lineas.size(), 3u);
  const char* anios[] = {"2030", "2031", "2032"};
  for (int y = 0; y < 3; ++y) {
    EXPECT_EQ(Campos(lineas[y]).at(0), anios[y]);
    const auto v = Valores(lineas[y]);
    ASSERT_EQ(v.size(), 52u);
    for (int w = 1; w <= 52; ++w) {
      // Deviation 2 lies between T3 and T4 under the first record (14000) and between T2 and T3
      // under the second (the base, 7000); deviation 6 is above T4 under both: the cap 21000.
      const bool segundo = y == 2 || (y == 1 && w >= 30);
      const double esperado = w == 2 ? 21000.0 : (segundo ? 7000.0 : 14000.0);
      EXPECT_EQ(v[w - 1], F143(esperado)) << anios[y] << " week " << w;
    }
  }
  const auto consola = Consola();
  EXPECT_EQ(Cuenta(consola, "es mayor que GMAX"), 1);
  EXPECT_TRUE(Contiene(consola, "SGAAPB a\xF1o: 2032 ite:  5 GX1   es mayor que GMAX"));
  EXPECT_FALSE(Contiene(consola, "AJGAS:"));
  // Records for years or regions that the run does not know, or a week beyond 52, change nothing
  // and are reported.
  const auto log = Log();
  EXPECT_EQ(Cuenta(log, "el registro no se usa"), 4);
  EXPECT_EQ(Cuenta(log, "ERROR EN GENGAS"), 4);
}

TEST_F(CasoGengas, OtroMetodoEscribeCeros) {
  for (int kajus : {0, 4}) {
    SCOPED_TRACE(kajus);
    EscribirArchivo("pajgas", " &AGAS KAJUS = " + std::to_string(kajus) + ", NGA = 1, RGAS = 'GX1', IDTEMP = 1 /\n");
    EscribirArchivo("temphi", "CRON SERIE\n1 1" + kZeros + "\n");
    EscribirArchivo("sgaapb", "cabecera\n2030 GX1 0 0 0 0 3.0 1 52" + Semanas(1.0) + "\n");
    EscribirArchivo("sgaapm", "cabecera\n2030 GX1" + Semanas(2.0) + "\n");
    ASSERT_EQ(Correr(), 0);
    const auto lineas = LineasArchivo("internos/gengas");
    ASSERT_EQ(lineas.size(), 1u);
    for (const auto& v : Valores(lineas[0])) EXPECT_EQ(v, "         0.000");
  }
}

// The chronicle count is the chronicle of the last complete record of "temphi".
TEST_F(CasoGengas, CronicasDeTemphi) {
  struct Caso {
    const char* nombre;
    std::vector<int> cronicas;
    int nzg;
  };
  const std::vector<Caso> casos = {
      {"in order", {1, 2, 3, 4}, 4},
      {"a lower last record", {1, 2, 3, 4, 2}, 2},
      {"two series a chronicle", {1, 1, 2, 2, 3, 3}, 3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::string t = "CRON SERIE\n";
    int s = 0;
    for (int cr : c.cronicas) t += std::to_string(cr) + " " + std::to_string(1 + (s++ % 2)) + kZeros + "\n";
    EscribirArchivo("pajgas", " &AGAS KAJUS = 1, NGA = 2, RGAS = 'GX1', 'GX2', IDTEMP = 1, 2 /\n");
    EscribirArchivo("temphi", t);
    EscribirArchivo("sgaapb", "cabecera\n2030 GX1 0 0 0 0 1 1 52" + kZeros + "\n");
    EscribirArchivo("sgaapm", "cabecera\n");
    ASSERT_EQ(Correr(), 0);
    EXPECT_EQ(datosGas.NZG, c.nzg);
    // Chronicle by chronicle, region by region within each.
    const auto lineas = LineasArchivo("internos/gengas");
    ASSERT_EQ(lineas.size(), static_cast<std::size_t>(2 * c.nzg));
    for (int k = 0; k < 2 * c.nzg; ++k) {
      const auto f = Campos(lineas[k]);
      EXPECT_EQ(f.at(1), "  " + std::to_string(k / 2 + 1));
      EXPECT_EQ(f.at(2), k % 2 == 0 ? "GX1" : "GX2");
    }
  }
}

TEST_F(CasoGengas, TemphiQueTerminaDentroDeUnRegistro) {
  EscribirArchivo("pajgas", " &AGAS KAJUS = 1, NGA = 1, RGAS = 'GX1', IDTEMP = 1 /\n");
  EscribirArchivo("temphi", "CRON SERIE\n1 1" + kZeros + "\n2 1" + kZeros + "\n3 1 0.5 0.5 0.5\n");
  EscribirArchivo("sgaapb", "cabecera\n2030 GX1 0 0 0 0 1 1 52" + kZeros + "\n");
  EscribirArchivo("sgaapm", "cabecera\n");
  // The cut record is an error that names its line; the count's message follows, as ever, and
  // the chronicles read before it are written, but the run does not succeed.
  ASSERT_EQ(Correr(), 1);
  EXPECT_EQ(datosGas.NZG, 2);
  EXPECT_EQ(LineasArchivo("internos/gengas").size(), 2u);
  const std::string m = " Error en cant. de cr\xF3n. de desv\xEDo de temperatura temphi.dat            3           2";
  EXPECT_TRUE(Contiene(Consola(), m));
  const auto log = Log();
  ASSERT_TRUE(Contiene(log, m));
  EXPECT_TRUE(Contiene(log, "GENGAS: Error al leer 'temphi' en la linea 4; se deja de leer el archivo."));
  EXPECT_EQ(Cuenta(log, " ERROR EN GENGAS"), 2);
}

TEST_F(CasoGengas, RegionesYAniosDesconocidos) {
  EscribirArchivo("pajgas", " &AGAS KAJUS = 1, NGA = 1, RGAS = 'GX1', IDTEMP = 1 /\n");
  EscribirArchivo("temphi", "CRON SERIE\n1 1" + kZeros + "\n");
  // The unknown region still puts its year in the year list, so 2031 gets a line of zeros; the
  // later of two records of one year and region wins.
  EscribirArchivo("sgaapb", "cabecera\n2030 GX1 0 0 0 0 1 1 52" + Semanas(5.0) + "\n2031 GZZ 0 0 0 0 1 1 52" +
                                Semanas(1.0) + "\n2030 GX1 0 0 0 0 1 1 52" + Semanas(2.0) + "\n");
  EscribirArchivo("sgaapm", "cabecera\n2029 GX1" + Semanas(9.0) + "\n2030 GZY" + Semanas(9.0) + "\n");
  ASSERT_EQ(Correr(), 0);

  const auto lineas = LineasArchivo("internos/gengas");
  ASSERT_EQ(lineas.size(), 2u);
  EXPECT_EQ(Campos(lineas[0]).at(0), "2030");
  for (const auto& v : Valores(lineas[0])) EXPECT_EQ(v, F143(14000.0));
  EXPECT_EQ(Campos(lineas[1]).at(0), "2031");
  for (const auto& v : Valores(lineas[1])) EXPECT_EQ(v, F143(0.0));

  const std::vector<std::string> mensajes = {
      " NO SE ENCUENTRA LA REGION DE GAS: --- GZZ EN SGAAPB",
      " NO SE ENCUENTRA ANIO - REGION DE GAS: --- GX1 EN SGAAPM        2029",
      " NO SE ENCUENTRA ANIO - REGION DE GAS: --- GZY EN SGAAPM        2030",
  };
  const auto consola = Consola();
  const auto log = Log();
  for (const auto& m : mensajes) {
    EXPECT_TRUE(Contiene(consola, m)) << m;
    EXPECT_TRUE(Contiene(log, m)) << m;
  }
  EXPECT_FALSE(Contiene(log, "ERROR EN")) << "these messages carry no error note";
}

TEST_F(CasoGengas, SinRegionesOSinCronicasNoHayLineas) {
  // A case without gas regions succeeds; without chronicles the regions lose their gas: status 1.
  struct Caso {
    const char* nombre;
    std::string pajgas, temphi;
    const char* aviso;
    int32_t estado;
  };
  const std::vector<Caso> casos = {
      {"NGA 0", " &AGAS KAJUS = 1, NGA = 0 /\n", "CRON SERIE\n1 1" + kZeros + "\n", nullptr, 0},
      {"temphi without records", " &AGAS KAJUS = 1, NGA = 1, RGAS = 'GX1', IDTEMP = 1 /\n", "CRON SERIE\n",
       "GENGAS: 'temphi' no tiene registros", 1},
      {"temphi empty", " &AGAS KAJUS = 1, NGA = 1, RGAS = 'GX1', IDTEMP = 1 /\n", "",
       "GENGAS: 'temphi' no tiene registros", 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::OlvidarConsola();
    EscribirArchivo("pajgas", c.pajgas);
    EscribirArchivo("temphi", c.temphi);
    EscribirArchivo("sgaapb", "cabecera\n2030 GX1 0 0 0 0 1 1 52" + Semanas(1.0) + "\n");
    EscribirArchivo("sgaapm", "cabecera\n");
    ASSERT_EQ(Correr(), c.estado);
    EXPECT_EQ(LeerArchivo("internos/gengas"), "");
    if (c.aviso) {
      EXPECT_TRUE(Contiene(Consola(), c.aviso));
    }
  }
}

TEST_F(CasoGengas, ArchivosQueFaltanCreanVacios) {
  // Without "sgaapb" and "sgaapm" their opens create them empty: no year, no line. The years
  // come only from "sgaapb", so its emptiness is named and the run fails.
  EscribirArchivo("pajgas", " &AGAS KAJUS = 1, NGA = 1, RGAS = 'GX1', IDTEMP = 1 /\n");
  EscribirArchivo("temphi", "CRON SERIE\n1 1" + kZeros + "\n");
  ASSERT_EQ(Correr(), 1);
  EXPECT_TRUE(ExisteArchivo("sgaapb"));
  EXPECT_TRUE(ExisteArchivo("sgaapm"));
  EXPECT_EQ(LeerArchivo("internos/gengas"), "");
  EXPECT_TRUE(Contiene(Log(), "Error en sgaapb: el archivo no tiene registros"));
}

// What keeps the run from its result: each ends with status 1, its message and the error note,
// and leaves the interface file empty.
TEST_F(CasoGengas, FallasConEstado1) {
  struct Caso {
    const char* nombre;
    const char* pajgas;  // nullptr: no file
    bool conCoef;
    const char* mensaje;
  };
  const std::vector<Caso> casos = {
      {"no pajgas", nullptr, false, " Error al abrir PAJGAS unit 75"},
      {"no KAJUS", " &AGAS NGA = 1, RGAS = 'GX1', IDTEMP = 1 /\n", false, "no da KAJUS"},
      {"no AGAS group", " &OTRO X = 1 /\n", false, "No se encontro el grupo AGAS"},
      {"malformed AGAS", " &AGAS KAJUS = 1, NGA = x /\n", false, "Error al leer el grupo AGAS"},
      {"method 3 without sgaapcoef", " &AGAS KAJUS = 3, NGA = 1, RGAS = 'GX1', IDTEMP = 1 /\n", false,
       "GENGAS: Error al abrir 'sgaapcoef'"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::OlvidarConsola();
    std::filesystem::remove("pajgas");
    if (c.pajgas) EscribirArchivo("pajgas", c.pajgas);
    EscribirArchivo("temphi", "CRON SERIE\n1 1" + kZeros + "\n");
    EscribirArchivo("sgaapb", "cabecera\n2030 GX1 0 0 0 0 1 1 52" + Semanas(1.0) + "\n");
    EscribirArchivo("sgaapm", "cabecera\n");
    EscribirArchivo("internos/gengas", "previo\n");
    EXPECT_EQ(Correr(), 1);
    EXPECT_EQ(LeerArchivo("internos/gengas"), "");
    EXPECT_TRUE(Contiene(Consola(), c.mensaje));
  }
  const auto log = Log();
  EXPECT_EQ(Cuenta(log, " ERROR EN GENGAS"), static_cast<int>(casos.size()));
  EXPECT_TRUE(Contiene(log, " Error al abrir PAJGAS unit 75"));
}

// Input beyond the tables is refused with a message and nothing is stored outside them.
TEST_F(CasoGengas, EntradasFueraDeLasTablas) {
  EscribirArchivo("pajgas", " &AGAS KAJUS = 2, NGA = 2, RGAS = 'GX1', 'GX2', IDTEMP = 1, 26 /\n");
  EscribirArchivo("temphi",
                  "CRON SERIE\n1 1" + kZeros + "\n1 26" + kZeros + "\n101 1" + kZeros + "\n2 1" + kZeros + "\n");
  std::string b = "cabecera\n";
  for (int y = 2030; y <= 2045; ++y) b += std::to_string(y) + " GX1 0 0 0 0 1 1 52" + Semanas(1.0) + "\n";
  EscribirArchivo("sgaapb", b);
  EscribirArchivo("sgaapm", "cabecera\n");
  ASSERT_EQ(Correr(), 0);

  EXPECT_EQ(datosGas.NZG, 2);  // the refused records do not count
  const auto lineas = LineasArchivo("internos/gengas");
  ASSERT_EQ(lineas.size(), 15u * 2 * 2);  // 15 years, 2 chronicles, 2 regions
  EXPECT_EQ(Campos(lineas.back()).at(0), "2044");
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, "'sgaapb' nombra mas de 15 anios: no se usa el registro del anio 2045"));
  EXPECT_TRUE(Contiene(log, "IDTEMP = 26 de la region de gas GX2 esta fuera de 1 a 25"));
  EXPECT_EQ(Cuenta(log, "fuera de las tablas; no se usa"), 2);
}

TEST_F(CasoGengas, ArchivoDeCorteNoHaceNada) {
  EscribirArchivo("Corre_AJGAS.NO", "");
  EscribirArchivo("internos/gengas", "previo\n");
  dimensiones.NTE = 0;
  EXPECT_EQ(Correr(), 0);
  EXPECT_EQ(LeerArchivo("internos/gengas"), "previo\n");
  EXPECT_EQ(dimensiones.NTE, 0);
  EXPECT_EQ(NumeroPrograma, 1);
  EXPECT_EQ(Consola(), std::vector<std::string>{"GENGAS: ---"});
  EXPECT_EQ(Log(), std::vector<std::string>{"GENGAS: ---"});
}

// A second run in the process starts from cleared tables: the floor and the chronicles of the
// first run do not reach the second.
TEST_F(CasoGengas, SegundaCorridaEmpiezaLimpia) {
  EscribirArchivo("pajgas", " &AGAS KAJUS = 2, NGA = 1, RGAS = 'GX1', IDTEMP = 1 /\n");
  EscribirArchivo("temphi", "CRON SERIE\n1 1" + kZeros + "\n2 1" + kZeros + "\n3 1" + kZeros + "\n");
  EscribirArchivo("sgaapb", "cabecera\n2030 GX1 0 0 0 0 3 1 52" + Semanas(1.0) + "\n");
  EscribirArchivo("sgaapm", "cabecera\n2030 GX1" + Semanas(2.0) + "\n");
  ASSERT_EQ(Correr(), 0);
  ASSERT_EQ(LineasArchivo("internos/gengas").size(), 3u);
  EXPECT_EQ(Valores(LineasArchivo("internos/gengas")[0]).at(0), F143(14000.0));

  EscribirArchivo("temphi", "CRON SERIE\n1 1" + kZeros + "\n");
  EscribirArchivo("sgaapm", "cabecera\n");
  ASSERT_EQ(Correr(), 0);
  const auto lineas = LineasArchivo("internos/gengas");
  ASSERT_EQ(lineas.size(), 1u);
  for (const auto& v : Valores(lineas[0])) EXPECT_EQ(v, F143(7000.0));
}

TEST_F(CasoGengas, MasDe25Regiones) {
  EscribirArchivo("pajgas", " &AGAS KAJUS = 1, NGA = 26, RGAS = 'GX1', IDTEMP = 25*1 /\n");
  EscribirArchivo("temphi", "CRON SERIE\n1 1" + kZeros + "\n");
  EscribirArchivo("sgaapb", "cabecera\n2030 GX1 0 0 0 0 1 1 52" + Semanas(1.0) + "\n");
  EscribirArchivo("sgaapm", "cabecera\n");
  // The 26th region has no place in the tables: after the dimension line the run stops, status 1.
  ASSERT_EQ(Correr(), 1);
  EXPECT_EQ(LeerArchivo("internos/gengas"), "");
  EXPECT_TRUE(Contiene(Log(), " ERREUR DE DIMENSION SUR LA VARIABLE    NGA VALEUR=  26 > DIMENSION=  25"));
}

// A record that cannot be read ends the reading of its file; the run goes on with what was read
// and ends with status 1.
TEST_F(CasoGengas, RegistroIlegible) {
  EscribirArchivo("pajgas", " &AGAS KAJUS = 1, NGA = 1, RGAS = 'GX1', IDTEMP = 1 /\n");
  EscribirArchivo("temphi", "CRON SERIE\n1 1" + kZeros + "\n");
  EscribirArchivo("sgaapb", "cabecera\n2030 GX1 0 0 0 0 1 1 52" + Semanas(1.0) + "\n2031 GX1 0 0 x 0 1 1 52" +
                                Semanas(1.0) + "\n2032 GX1 0 0 0 0 1 1 52" + Semanas(1.0) + "\n");
  EscribirArchivo("sgaapm", "cabecera\n");
  EXPECT_EQ(Correr(), 1);
  const auto lineas = LineasArchivo("internos/gengas");
  ASSERT_EQ(lineas.size(), 1u);
  EXPECT_EQ(Campos(lineas[0]).at(0), "2030");
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, "GENGAS: Error al leer 'sgaapb' en la linea 3; se deja de leer el archivo."));
  EXPECT_EQ(Cuenta(log, " ERROR EN GENGAS"), 1);
}

}  // namespace
}  // namespace vorda
