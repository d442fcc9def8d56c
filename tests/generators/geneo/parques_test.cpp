// The park routines through their own entries: the PARQEO groups, the curves of "calvpt", the
// interpolation on a curve and the yearly block of "internos\geneo".
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/consola.h"
#include "common/textio/unidades.h"
#include "generators/geneo/datos_renovables.h"
#include "generators/geneo/geneo_prueba.h"

namespace vorda {
namespace {

using prueba::CasoGeneo;
using prueba::Contiene;
using prueba::Cuenta;
using prueba::EscribirArchivo;
using prueba::LineasArchivo;

// Base for tests that call the park routines directly, without the program's entry. It sets the
// program number that the entry would otherwise leave.
class Parques : public CasoGeneo {
 protected:
  void SetUp() override {
    CasoGeneo::SetUp();
    NumeroPrograma = 7;
  }
  // Writes the text as "pgeneo", reads its park groups through unit 81 and returns the reader's
  // status. The results stay in the global datosRenovables. The unit is closed whatever the
  // status, so a test can call this twice.
  static int32_t Leer(const std::string& pgeneo) {
    EscribirArchivo("pgeneo", pgeneo);
    // EXPECT and not ASSERT, because the fatal form returns without a value and does not compile
    // in a function that returns one.
    EXPECT_EQ(textio::Abrir(81, "pgeneo", "old"), 0);
    const int32_t st = LeerParquesEolicos(81);
    textio::Cerrar(81);
    return st;
  }
};

// Three groups show the two kinds of omission: some items go back to a default in each group,
// while the region and the maximum power carry over from the group before.
TEST_F(Parques, GruposConValoresPorOmision) {
  ASSERT_EQ(Leer(" &PARQEO AEO = 'PA', ARGEO = 'NOR', NAE = 3, PAE = 1500, PGEMAX = 2000, KEO = 1, KEOG = 2,\n"
                 "   KEOC = 3, PREQ240 = 2.9, FN = 4, INCERTI = 0.2, TIRNVBL = 'EOL' /\n"
                 " &PARQEO PAE = 10 /\n"
                 " &PARQEO AEO = 'PC', ARGEO = 'SUR', PREQ240 = -1.5, TIRNVBL = 'SOL' /\n"),
            0);
  const DatosRenovables& d = datosRenovables;
  ASSERT_EQ(d.NEO, 3);
  EXPECT_EQ(d.CodigoParque(1).str(), "E01");
  EXPECT_EQ(d.CodigoParque(2).str(), "E02");
  EXPECT_EQ(d.CodigoParque(3).str(), "E03");
  // The first group gives every item.
  EXPECT_EQ(d.AEO(1).str(), "PA      ");
  EXPECT_EQ(d.ARGEO(1).str(), "NOR");
  EXPECT_EQ(d.NAE(1), 3);
  // PAE and PGEMAX are scaled by 0.001 while reading: 1500 becomes 1.5 and 2000 becomes 2.
  EXPECT_FLOAT_EQ(d.PAE(1), 1.5f);
  EXPECT_FLOAT_EQ(d.PGEMAX(1), 2.0f);
  // KEO keeps the value read even though FN is 4. The factor 0.001 and the division by FN are
  // applied later in the full run, not by this reader.
  EXPECT_FLOAT_EQ(d.KEO(1), 1.0f);
  EXPECT_FLOAT_EQ(d.KEOG(1), 2.0f);
  EXPECT_FLOAT_EQ(d.KEOC(1), 3.0f);
  EXPECT_EQ(d.PREQ240(1), 2);
  EXPECT_FLOAT_EQ(d.FN(1), 4.0f);
  EXPECT_FLOAT_EQ(d.INCERTI(1), 0.2f);
  EXPECT_EQ(d.TIRNVBL(1).str(), "EOL");
  // The second gives only PAE: the name and type get their marks, the region and the maximum
  // power stay those of the group before, the rest is 0.
  EXPECT_EQ(d.AEO(2).str(), "????????");
  EXPECT_EQ(d.TIRNVBL(2).str(), "???");
  EXPECT_EQ(d.ARGEO(2).str(), "NOR");
  // The inherited value is 2.0, so the factor 0.001 is applied once and not again for each group
  // that inherits it.
  EXPECT_FLOAT_EQ(d.PGEMAX(2), 2.0f);
  EXPECT_FLOAT_EQ(d.PAE(2), 0.01f);
  EXPECT_EQ(d.NAE(2), 0);
  EXPECT_EQ(d.PREQ240(2), 0);
  for (float x : {d.KEO(2), d.KEOG(2), d.KEOC(2), d.FN(2), d.INCERTI(2)}) EXPECT_EQ(x, 0.0f);
  // PREQ240 is truncated toward zero.
  EXPECT_EQ(d.AEO(3).str(), "PC      ");
  EXPECT_EQ(d.ARGEO(3).str(), "SUR");
  // -1.5 gives -1; rounding down would give -2.
  EXPECT_EQ(d.PREQ240(3), -1);
  // The maximum power of the first group passes through the second, which omits it too, and
  // reaches the third.
  EXPECT_FLOAT_EQ(d.PGEMAX(3), 2.0f);
}

// Inheritance works within one reading. A second call starts from a blank region and zero power,
// although the global tables still held the first call's values.
TEST_F(Parques, ElPrimerGrupoNoHeredaDeUnaLecturaAnterior) {
  ASSERT_EQ(Leer(" &PARQEO AEO = 'PA', ARGEO = 'NOR', PGEMAX = 2000 /\n"), 0);
  ASSERT_EQ(Leer(" &PARQEO AEO = 'PB' /\n"), 0);
  EXPECT_EQ(datosRenovables.ARGEO(1).str(), "   ");
  EXPECT_EQ(datosRenovables.PGEMAX(1), 0.0f);
}

// The tables hold 30 parks. Groups 31 and 32 are read and reported, each with the count it would
// have reached, and then dropped; the status stays 0.
TEST_F(Parques, MasDeTreintaParques) {
  std::string t;
  for (int i = 1; i <= 32; ++i) t += " &PARQEO AEO = 'P" + std::to_string(i) + "' /\n";
  ASSERT_EQ(Leer(t), 0);
  EXPECT_EQ(datosRenovables.NEO, 30);
  // The last slot still holds the thirtieth park, so the extra groups did not write over it.
  EXPECT_EQ(datosRenovables.AEO(30).str(), "P30     ");
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, " ERREUR DE DIMENSION SUR LA VARIABLE    NEO VALEUR=  31 > DIMENSION=  30"));
  EXPECT_TRUE(Contiene(log, " ERREUR DE DIMENSION SUR LA VARIABLE    NEO VALEUR=  32 > DIMENSION=  30"));
  EXPECT_EQ(Cuenta(log, " ERROR EN GENEO"), 2);
}

// An unreadable value ends the reading with status 1. The park before it is kept, the failing
// group is not counted, and the valid group after it is never reached.
TEST_F(Parques, GrupoIlegibleTerminaLaLectura) {
  EXPECT_EQ(Leer(" &PARQEO AEO = 'PA' /\n &PARQEO NAE = x /\n &PARQEO AEO = 'PC' /\n"), 1);
  EXPECT_EQ(datosRenovables.NEO, 1);
  EXPECT_TRUE(Contiene(Log(), "GENEO: Error al leer el grupo PARQEO de 'pgeneo'"));
}

// The curves of "calvpt" for the study years 2030 and 2031 (two year slots) and the parks P1, P2.
class Curvas : public Parques {
 protected:
  // The two parks are set straight in memory, so these tests need no "pgeneo". The curve reader
  // matches the first field of each line with these names.
  void SetUp() override {
    Parques::SetUp();
    DatosRenovables& d = datosRenovables;
    d.NEO = 2;
    d.AEO(1) = "P1";
    d.AEO(2) = "P2";
  }
  // Writes "calvpt" with a header before the given lines and runs just the curve reader. With this
  // study, slot 1 is 2030 and slot 2 is 2031.
  static int32_t Correr(const std::string& lineas) {
    EscribirArchivo("calvpt", "PARQUE SEMINI ANIOINI SEMFIN ANIOFIN TIPO N VALORES\n" + lineas);
    int32_t primero = 2030, ultimo = 2031;
    return CURVVP(primero, ultimo);
  }
  // The curve number of park p in each week of a year slot.
  static std::vector<int> Semanas(int p, int slot) {
    std::vector<int> v;
    // The indices are park, year slot and week; 0 means that the week has no curve.
    for (int w = 1; w <= 52; ++w) v.push_back(curvasParques.Curva(p, slot, w));
    return v;
  }
  // Spells out runs of weeks: {{1, 9}, {2, 3}, {1, 40}} becomes nine ones, three twos and forty
  // ones. The lengths must add up to 52 to match a whole year from Semanas.
  static std::vector<int> Tramos(std::initializer_list<std::pair<int, int>> tramos) {
    // (curve, number of weeks) in order.
    std::vector<int> v;
    // The insertion takes the count before the value, the reverse of the order in the pair.
    for (const auto& [c, n] : tramos) v.insert(v.end(), static_cast<std::size_t>(n), c);
    return v;
  }
};

TEST_F(Curvas, SoloLaCabecera) {
  // No curve at all leaves every park without power: the file is named and the result is 1.
  EXPECT_EQ(Correr(""), 1);
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(curvasParques.NumeroCurvas(p), 0);
    EXPECT_EQ(Semanas(p, 1), Tramos({{0, 52}}));
  }
  // The reader works on unit 88 and must release it even when it returns 1, so that a later
  // reading can open it again.
  EXPECT_FALSE(textio::EstaConectada(88));
}

TEST_F(Curvas, UnaCurvaRecortadaALosAniosDelEstudio) {
  // From week 10 of the year before the study to week 20 of its second year: all of the first
  // slot and weeks 1-20 of the second.
  ASSERT_EQ(Correr("P1 10 2029 20 2031 VTO 3 3 5 12\nP1 10 2029 20 2031 POT 3 0 1 2\n"
                   "P2 30 2030 52 2035 POT 2 0 10\nP2 30 2030 52 2035 VTO 2 1 9\n"),
            0);
  const CurvasParques& k = curvasParques;
  EXPECT_EQ(k.NumeroCurvas(1), 1);
  EXPECT_EQ(Semanas(1, 1), Tramos({{1, 52}}));
  EXPECT_EQ(Semanas(1, 2), Tramos({{1, 20}, {0, 32}}));
  EXPECT_EQ(k.NumeroPuntos(1, 1), 3);
  // Speeds and powers are indexed by curve, point and park, so this is the third point of curve 1
  // of park 1. The number of points is indexed by curve and park.
  EXPECT_EQ(k.Velocidad(1, 3, 1), 12.0f);
  EXPECT_EQ(k.Potencia(1, 2, 1), 1.0f);
  // A POT line may come first; a range past the last study year ends at its week 52.
  EXPECT_EQ(Semanas(2, 1), Tramos({{0, 29}, {1, 23}}));
  EXPECT_EQ(Semanas(2, 2), Tramos({{1, 52}}));
  EXPECT_EQ(k.Velocidad(1, 2, 2), 9.0f);
  EXPECT_EQ(k.Potencia(1, 2, 2), 10.0f);
}

// A curve takes over the weeks of its range from earlier ones, so the order of the lines in the
// file matters. Weeks 10 to 12 of 2030 go to curve 2, and the 9 before, the 40 after and the whole
// of 2031 stay with curve 1.
TEST_F(Curvas, UnaCurvaPosteriorCubreSusSemanas) {
  ASSERT_EQ(Correr("P1 1 2030 52 2031 VTO 2 0 10\nP1 1 2030 52 2031 POT 2 0 5\n"
                   "P1 10 2030 12 2030 VTO 2 0 20\nP1 10 2030 12 2030 POT 2 0 7\n"),
            0);
  EXPECT_EQ(curvasParques.NumeroCurvas(1), 2);
  EXPECT_EQ(Semanas(1, 1), Tramos({{1, 9}, {2, 3}, {1, 40}}));
  EXPECT_EQ(Semanas(1, 2), Tramos({{1, 52}}));
  EXPECT_EQ(curvasParques.Potencia(2, 2, 1), 7.0f);
}

// When the two lines of a curve differ in length, the points beyond the shorter one are left out.
// This is reported with an error note, but the reading goes on and the result is still 0.
TEST_F(Curvas, DistintaCantidadDePuntosUsaLaMenor) {
  ASSERT_EQ(Correr("P1 1 2030 52 2031 VTO 3 0 5 10\nP1 1 2030 52 2031 POT 4 0 1 2 3\n"
                   "P2 1 2030 52 2031 POT 4 0 1 2 3\nP2 1 2030 52 2031 VTO 2 0 5\n"),
            0);
  EXPECT_EQ(curvasParques.NumeroPuntos(1, 1), 3);
  EXPECT_EQ(curvasParques.NumeroPuntos(1, 2), 2);
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, "CURVVP: La curva 1 del parque P1 tiene 3 y 4 puntos en sus lineas VTO y POT; se usan 3."));
  EXPECT_TRUE(Contiene(log, "CURVVP: La curva 1 del parque P2 tiene 4 y 2 puntos en sus lineas VTO y POT; se usan 2."));
  EXPECT_EQ(Cuenta(log, " ERROR EN GENEO"), 2);
}

// A line of another type is skipped whole. It neither takes a curve number nor counts as the first
// line of a pair, so the VTO and POT lines after it still form curve 1.
TEST_F(Curvas, OtroTipoDeLineaSeInformaYNoSeUsa) {
  ASSERT_EQ(Correr("P1 1 2030 52 2031 XXX 2 1 2\nP1 1 2030 52 2031 VTO 2 0 10\nP1 1 2030 52 2031 POT 2 0 5\n"), 0);
  EXPECT_EQ(curvasParques.NumeroCurvas(1), 1);
  EXPECT_EQ(curvasParques.Potencia(1, 2, 1), 5.0f);
  EXPECT_TRUE(Contiene(Log(), "es de tipo 'XXX', ni VTO ni POT: no se usa."));
}

// The refusals end the reading with result 1, the message and the error note.
TEST_F(Curvas, LineasRechazadas) {
  struct Caso {
    const char* nombre;
    std::string lineas;
    std::string mensaje;
  };
  std::string once;
  for (int i = 0; i < 11; ++i) once += "P1 1 2030 52 2031 VTO 2 0 10\nP1 1 2030 52 2031 POT 2 0 5\n";
  // A count of 41 followed by the values 0 to 40: the speeds do increase, so the number of points
  // is what gets the line refused.
  std::string cuarentaYUno = "P1 1 2030 52 2031 VTO 41";
  for (int i = 0; i < 41; ++i) cuarentaYUno += " " + std::to_string(i);
  const std::vector<Caso> casos = {
      {"unknown park", "P1 1 2030 52 2031 VTO 2 0 10\nPX 1 2030 52 2031 POT 2 0 5\n",
       " CURVVP: No se encontro parque eolico: PX"},
      {"eleven curves", once, "CURVVP: La linea 22 de 'calvpt' empieza la curva 11 del parque P1"},
      {"41 points", cuarentaYUno + "\n", "da 41 puntos; una curva tiene de 0 a 40."},
      {"week 53", "P1 53 2030 52 2031 VTO 2 0 10\n", "da las semanas 53 y 52; una semana va de 1 a 52."},
      {"a line of a park with no curve", "P1 1 2030 52 2031 VTO 2 0 10\nP2 1 2030 52 2031 POT 2 0 5\n",
       "completa una curva del parque P2"},
  };
  // A refusal ends the reading, so each case needs its own file and its own call.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Clears the console so that each message is looked for in its own case. The log keeps
    // growing, and is checked after the loop for all the messages and for one note per case.
    prueba::OlvidarConsola();
    EXPECT_EQ(Correr(c.lineas), 1);
    EXPECT_TRUE(Contiene(Consola(), c.mensaje));
  }
  const auto log = Log();
  for (const auto& c : casos) EXPECT_TRUE(Contiene(log, c.mensaje)) << c.nombre;
  EXPECT_EQ(Cuenta(log, " ERROR EN GENEO"), static_cast<int>(casos.size()));
}

// Speeds must increase strictly: the repeated 3 is enough to refuse the curve.
TEST_F(Curvas, VelocidadesNoCrecientes) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(Correr("P1 1 2030 52 2031 VTO 4 0 3 3 10\nP1 1 2030 52 2031 POT 4 0 1 2 3\n"), 1);
  const std::string salida = testing::internal::GetCapturedStdout();
  // The speeds are printed in nine characters each with nothing between them, so 0.000E+00 and
  // 0.300E+01 run together.
  const std::string bloque =
      " ERROR - NAMELIST SITIO   : VVIENTO NO CRECIENTE \n"
      " NOMBRE SITIO EOLICO      : P1      \n"
      " VVIENTO EN m/seg         : \n"
      "0.000E+000.300E+010.300E+010.100E+02\n";
  // Compares the whole output, so the block must appear once and with nothing around it.
  EXPECT_EQ(salida, bloque);
  const auto log = Log();
  ASSERT_GE(log.size(), 5u);
  EXPECT_EQ(log[0], " ERROR - NAMELIST SITIO   : VVIENTO NO CRECIENTE ");
  EXPECT_EQ(log[3], "0.000E+000.300E+010.300E+010.100E+02");
  EXPECT_EQ(log[4], " ERROR EN GENEO");
}

TEST_F(Curvas, PrimeraVelocidadNegativa) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(Correr("P2 1 2030 52 2031 VTO 2 -1 3\n"), 1);
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the output and leaves the format of the printed speed open.
  const std::string salida = testing::internal::GetCapturedStdout();
  EXPECT_EQ(salida.rfind(" ERROR - NAMELIST SITIO   : VSLEVA NEGATIVO \n"
                         " NOMBRE SITIO EOLICO      : P2      \n"
                         " VSLEVA  NEGATIF          : ",
                         0),
            0u)
      << salida;
  EXPECT_TRUE(Contiene(Log(), " ERROR EN GENEO"));
}

TEST_F(Curvas, SinArchivo) {
  int32_t primero = 2030, ultimo = 2031;
  // Calls the reader directly, because the helper would create the file.
  EXPECT_EQ(CURVVP(primero, ultimo), 1);
  EXPECT_TRUE(Contiene(Log(), "CURVVP: No se pudo abrir 'calvpt'"));
}

// The curve tables are global. Without a restart of the count, the second reading would store its
// pair as curve 3 instead of curve 1.
TEST_F(Curvas, UnaSegundaLecturaEmpiezaDeLaCurvaUno) {
  const std::string par = "P1 1 2030 52 2031 VTO 2 0 10\nP1 1 2030 52 2031 POT 2 0 5\n";
  ASSERT_EQ(Correr(par + par), 0);
  ASSERT_EQ(curvasParques.NumeroCurvas(1), 2);
  ASSERT_EQ(Correr(par), 0);
  EXPECT_EQ(curvasParques.NumeroCurvas(1), 1);
  EXPECT_EQ(Semanas(1, 1), Tramos({{1, 52}}));
}

// A curve of speeds 3, 5 and 12 in week 1 with powers 0, 1, 2, the same speeds in week 2 with
// powers 0.25, 1, 2, a curve of one point in week 3 and no curve in week 4.
TEST_F(Parques, InterpolacionEnLaCurva) {
  CurvasParques& k = curvasParques;
  // Starts from empty tables, so that week 4, which is never assigned, has curve 0.
  k = CurvasParques{};
  const float x[] = {3, 5, 12};
  const float y1[] = {0, 1, 2};
  const float y2[] = {0.25f, 1, 2};
  for (int i = 0; i < 3; ++i) {
    k.Velocidad(1, i + 1, 1) = k.Velocidad(2, i + 1, 1) = x[i];
    k.Potencia(1, i + 1, 1) = y1[i];
    k.Potencia(2, i + 1, 1) = y2[i];
  }
  k.Velocidad(3, 1, 1) = 4;
  k.Potencia(3, 1, 1) = 9;
  k.NumeroPuntos(1, 1) = k.NumeroPuntos(2, 1) = 3;
  k.NumeroPuntos(3, 1) = 1;
  // Park 1, year slot 1: weeks 1, 2 and 3 use curves 1, 2 and 3.
  k.Curva(1, 1, 1) = 1;
  k.Curva(1, 1, 2) = 2;
  k.Curva(1, 1, 3) = 3;
  struct Caso {
    int anio, semana;
    float velocidad, potencia;
    const char* porque;
  };
  // Between two points the power is t x the upper one + (1 - t) x the lower one, with t the share
  // of the speed interval covered. At speed 11, t = (11 - 5) / (12 - 5) = 6/7 and the power is 1 +
  // 6/7. Outside the curve the end points hold.
  const std::vector<Caso> casos = {
      {1, 1, 2.0f, 0.0f, "below the curve: its first point"},
      {1, 1, 3.0f, 0.0f, "at the first speed"},
      {1, 1, 4.0f, 0.5f, "half way between the first two points"},
      {1, 1, 11.0f, 1.0f + 6.0f / 7.0f, "t = 6/7 between 5 and 12"},
      {1, 1, 12.0f, 2.0f, "at the last speed: its point"},
      {1, 1, 30.0f, 2.0f, "above the curve: its last point"},
      {1, 2, 2.0f, 0.25f, "below the curve: the first point's power, not 0"},
      {1, 2, 4.0f, 0.625f, "0.5 x 1 + 0.5 x 0.25"},
      {1, 3, 4.0f, 0.0f, "a curve of one point"},
      {1, 4, 4.0f, 0.0f, "no curve"},
      {16, 1, 4.0f, 0.0f, "a year slot beyond the tables"},
  };
  for (const auto& c : casos) {
    // Starts from a value that no case expects, so a call that returned without setting the power
    // would fail, also where the answer is 0.
    float p = 99.0f;
    InterpolarCurvaParque(c.anio, c.semana, 1, c.velocidad, p);
    EXPECT_NEAR(p, c.potencia, 1e-6) << c.porque;
  }
}

// Fills the tables by hand and writes one year's block, to fix the order of records and the layout
// with more than one park.
TEST_F(Parques, BloqueDelArchivoDeInterfaz) {
  DatosRenovables& d = datosRenovables;
  d.PrimerAnio = 2030;
  d.UltimoAnio = 2031;
  d.NTEEO = 2;  // two weeks, so that the energies fit on one line
  d.NEO = 2;
  d.NZV = 1;
  d.NumeroBloques = 1;
  d.CodigoParque(1) = "E01";
  d.CodigoParque(2) = "E02";
  d.AEO(1) = "PA";
  d.AEO(2) = "PARQUEB";
  d.ARGEO(1) = "NOR";
  d.ARGEO(2) = "SUR";
  d.TIRNVBL(1) = "EOL";
  d.TIRNVBL(2) = "SOL";
  d.NAE(1) = 3;
  d.NAE(2) = 0;
  d.PAE(1) = 1.5f;
  d.PAE(2) = 0.01f;
  d.PREQ240(1) = 2;
  d.PREQ240(2) = -1;
  d.KEO(1) = 2.5f;
  d.KEO(2) = 0.002f;
  d.KEOG(1) = 1.0f;
  d.KEOG(2) = 3.0f;
  d.KEOC(1) = 4.0f;
  d.KEOC(2) = 5.0f;
  d.INCERTI(1) = 0.5f;
  d.INCERTI(2) = 0.25f;
  d.PGEMAX(1) = 7.0f;  // neither PGEMAX nor FN is written
  d.FN(1) = 8.0f;
  // The indices are week, block, park and series. In the file the week changes fastest, so both
  // weeks of the first park (0.9, 0.75) come before those of the second (0.25, 1.5).
  d.E(1, 1, 1, 1) = 0.9f;
  d.E(2, 1, 1, 1) = 0.75f;
  d.E(1, 1, 2, 1) = 0.25f;
  d.E(2, 1, 2, 1) = 1.5f;
  d.E(1, 2, 1, 1) = 9.0f;  // a block beyond the count
  ASSERT_EQ(textio::Abrir(1500, "bloque", "replace"), 0);
  EscribirGeneo(1500, 2031);
  textio::Cerrar(1500);
  // The first record is the year asked for and then the limits of the study. Codes take a blank in
  // front of each, while names of eight characters and regions and types of three are set side by
  // side, so shorter names need their blanks.
  const std::vector<std::string> esperado = {
      "         2031        2030        2031",
      "            2           2           1           1",
      " E01 E02",
      "PA      PARQUEB ",
      "NORSUR",
      "EOLSOL",
      "            3           0",
      "    1.500000      0.1000000E-01",
      "            2          -1",
      "    2.500000      0.2000000E-02",
      "    1.000000       3.000000    ",
      "    4.000000       5.000000    ",
      "   0.5000000      0.2500000    ",
      "   0.9000000      0.7500000      0.2500000       1.500000    ",
  };
  EXPECT_EQ(LineasArchivo("bloque"), esperado);
}

TEST_F(Parques, BloqueSinParques) {
  DatosRenovables& d = datosRenovables;
  d.NTEEO = 52;
  d.NEO = 0;
  d.NZV = 5;
  d.NumeroBloques = 4;
  ASSERT_EQ(textio::Abrir(1500, "bloque", "replace"), 0);
  EscribirGeneo(1500, 2030);
  textio::Cerrar(1500);
  const auto l = LineasArchivo("bloque");
  // Fourteen records, as many as with two parks: the number does not fall when there is nothing to
  // list, so a reader can go on counting records.
  ASSERT_EQ(l.size(), 14u);
  // Positions 2 to 5 are the park codes, names, regions and types.
  for (int i = 2; i <= 5; ++i) EXPECT_EQ(l[i], "") << "the code records are written even when empty";
}

}  // namespace
}  // namespace vorda
