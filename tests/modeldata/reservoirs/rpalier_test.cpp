// "rpalier": energies per palier, load block and range of weeks, x 0.001; the first line rejected
// ends the reading with the error flag.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "entradas_prueba.h"
#include "modeldata/reservoirs/entradas_anuales.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/energias_palier.h"
#include "records/termicos.h"

namespace vorda::prueba {
namespace {

// One data line in its fixed columns: "/", year 2-6, first week 9-13, last week 16-20, block 23,
// energy 26-33 (as written), palier 35-38.
std::string Dato(int anio, int desde, int hasta, int bloque, const char* energia, const char* palier) {
  char b[64];
  std::snprintf(b, sizeof b, "/%5d  %5d  %5d  %1d  %8s %-4s\n", anio, desde, hasta, bloque, energia, palier);
  return b;
}

class Rpalier : public CasoEntradas {
 protected:
  void SetUp() override {
    CasoEntradas::SetUp();
    datosDemanda.NPO = 5;
    dimensiones.NTE = 52;
    dimensiones.NTH = 3;
    datosTermicos.ATH(1) = "NUC1";
    datosTermicos.ATH(2) = "CCN1";
    datosTermicos.ATH(3) = "TGS1";
  }
  // Reads the file for 2016 with the flag starting at `bandera`; the flag and standard output.
  int32_t Leer(const std::string& texto, std::vector<std::string>* salida = nullptr, int32_t bandera = 0) {
    AbrirArchivo(kUnidadRpalier, "rpalier", texto);
    auto s = Salida([&] { LeerRpalier(bandera, kUnidadRpalier, 2016); });
    if (salida) *salida = s;
    return bandera;
  }
  static float E(int b, int p, int w) { return energiasPalierBloque.EnergiaPalier(b, p, w); }
  // The sum of the whole table, to see that nothing else was stored.
  static double Total() {
    double s = 0;
    for (float x : energiasPalierBloque.EnergiaPalier) s += x;
    return s;
  }
};

TEST_F(Rpalier, LinesOfTheYearFillTheirWeeks) {
  const std::string cabeza = "Energias por palier\n anio  desde  hasta b energia palier\n";
  const struct {
    const char* caso;
    std::string lineas;
    int b, p, desde, hasta;
    float valor;
    double total;
  } casos[] = {
      {"weeks 10 to 20 of block 2", Dato(2016, 10, 20, 2, "1500.00", "CCN1"), 2, 2, 10, 20, 1.5f, 11 * 1.5},
      {"implied decimals", Dato(2016, 1, 1, 1, "150000", "NUC1"), 1, 1, 1, 1, 1.5f, 1.5},
      {"a negative energy", Dato(2016, 5, 5, 3, "-5.00", "TGS1"), 3, 3, 5, 5, -0.005f, -0.005},
      {"the later line replaces the value",
       Dato(2016, 7, 8, 1, "100.00", "NUC1") + Dato(2016, 7, 8, 1, "300.00", "NUC1"), 1, 1, 7, 8, 0.3f, 0.6},
      {"other years, reversed weeks and comments are passed over",
       Dato(2015, 1, 52, 9, "0", "XXXX") + "comentario\n" + Dato(2016, 20, 10, 1, "10.00", "NUC1") +
           Dato(2017, 0, 0, 1, "1.00", "NUC1") + Dato(2016, 3, 4, 4, "2000.00", "TGS1"),
       4, 3, 3, 4, 2.0f, 4.0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    std::vector<std::string> salida;
    EXPECT_EQ(Leer(cabeza + c.lineas, &salida), 0);
    EXPECT_TRUE(salida.empty()) << salida[0];
    for (int w = c.desde; w <= c.hasta; ++w) EXPECT_FLOAT_EQ(E(c.b, c.p, w), c.valor) << w;
    if (c.desde > 1) {
      EXPECT_EQ(E(c.b, c.p, c.desde - 1), 0.0f);
    }
    if (c.hasta < 52) {
      EXPECT_EQ(E(c.b, c.p, c.hasta + 1), 0.0f);
    }
    EXPECT_NEAR(Total(), c.total, 1e-5);
  }
}

TEST_F(Rpalier, TheFirstRejectedLineEndsTheReadingWithTheFlag) {
  const std::string antes = "Energias\n" + Dato(2016, 1, 2, 1, "100.00", "NUC1");
  const std::string despues = Dato(2016, 30, 30, 1, "100.00", "NUC1");
  const std::string caja(" " + std::string(46, '*'));
  const struct {
    const char* caso;
    std::string linea;
    std::vector<std::string> mensaje;
  } casos[] = {
      {"first week 0", Dato(2016, 0, 10, 1, "1.00", "NUC1"),
       {" ERROR EL EL ARCHIVO RPALIER ", " SEMANA DESDE =            0", " SEMANA HASTA =           10"}},
      {"last week 0", Dato(2016, 3, 0, 1, "1.00", "NUC1"),
       {" ERROR EL EL ARCHIVO RPALIER ", " SEMANA DESDE =            3", " SEMANA HASTA =            0"}},
      {"first week below 0", Dato(2016, -2, 10, 1, "1.00", "NUC1"),
       {" ERROR EL EL ARCHIVO RPALIER ", " SEMANA DESDE =           -2", " SEMANA HASTA =           10"}},
      {"block 0", Dato(2016, 1, 10, 0, "1.00", "NUC1"), {" ERROR EL EL ARCHIVO RPALIER ", " Bloque       =            0"}},
      {"block 6 with NPO 5", Dato(2016, 1, 10, 6, "1.00", "NUC1"),
       {" ERROR EL EL ARCHIVO RPALIER ", " Bloque       =            6"}},
      {"energy 0", Dato(2016, 1, 10, 1, "0.00", "NUC1"),
       {" ERROR EL EL ARCHIVO RPALIER - ENERGIA = 0", " Energia      =    0.000000    "}},
      {"a palier in lower case", Dato(2016, 1, 10, 1, "1.00", "nuc1"),
       {caja, " *                 ERROR                      *", " *   NOMBRE DE CENTRAL INEXISTENTE - ERRONEO  *", caja,
        " Central Leida nuc1"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    std::vector<std::string> salida;
    EXPECT_EQ(Leer(antes + c.linea + despues, &salida), 1);
    EXPECT_EQ(salida, c.mensaje);
    // What the lines before it stored stays; the lines after it are not read.
    EXPECT_FLOAT_EQ(E(1, 1, 2), 0.1f);
    EXPECT_EQ(E(1, 1, 30), 0.0f);
  }
  // Each block went to the run log as well, after the console, and the reader left the error
  // note to its caller.
  const auto log = Log();
  EXPECT_EQ(Cuenta(log, " ERROR EL EL ARCHIVO RPALIER"), 6);
  EXPECT_TRUE(Contiene(log, " Central Leida nuc1"));
  EXPECT_FALSE(Contiene(log, "ERROR EN"));
}

TEST_F(Rpalier, AnEmptyFileLeavesTheFlagAndClearsTheTable) {
  energiasPalierBloque.EnergiaPalier(2, 2, 2) = 5.0f;
  EXPECT_EQ(Leer("", nullptr, 7), 7);
  EXPECT_EQ(Total(), 0.0);
}

TEST_F(Rpalier, AWeekBeyondTheTableIsCutAtWeek52WithAMessage) {
  std::vector<std::string> salida;
  EXPECT_EQ(Leer("Energias\n" + Dato(2016, 50, 60, 2, "100.00", "CCN1") + Dato(2016, 1, 1, 2, "100.00", "CCN1"), &salida),
            0);
  ASSERT_EQ(salida.size(), 1u);
  EXPECT_EQ(salida[0], " Archivo rpalier, linea 2: semana hasta 60 mayor que 52; se guardan las semanas hasta la 52");
  for (int w : {50, 51, 52, 1}) EXPECT_FLOAT_EQ(E(2, 2, w), 0.1f) << w;
  EXPECT_NEAR(Total(), 0.4, 1e-6);
}

TEST_F(Rpalier, AnUnreadableLineIsRejectedNamingItsLine) {
  std::vector<std::string> salida;
  EXPECT_EQ(Leer("Energias\n/ 2016      1     10  1      1.x0 NUC1\n" + Dato(2016, 1, 1, 1, "1.00", "NUC1"), &salida), 1);
  ASSERT_EQ(salida.size(), 1u);
  EXPECT_EQ(salida[0].rfind(" Error al querer leer datos de rpalier en la linea 2, con error: ", 0), 0u) << salida[0];
  EXPECT_EQ(Total(), 0.0);
}

TEST_F(Rpalier, AParkPalierKeepsNoValueOfAYearWithMorePaliers) {
  // In 2016 the third palier is thermal and has a line; in 2017 the year has two thermal paliers,
  // and palier 3 is the first park, whose block-1 value no line can set.
  const std::string texto = "Energias\n" + Dato(2016, 1, 52, 1, "200.00", "TGS1") + Dato(2017, 1, 52, 1, "300.00", "NUC1");
  EXPECT_EQ(Leer(texto), 0);
  EXPECT_FLOAT_EQ(E(1, 3, 40), 0.2f);
  dimensiones.NTH = 2;
  datosDemanda.NPO = 2;
  int32_t bandera = 0;
  textio::Rebobinar(kUnidadRpalier);
  EXPECT_TRUE(Salida([&] { LeerRpalier(bandera, kUnidadRpalier, 2017); }).empty());
  EXPECT_EQ(bandera, 0);
  EXPECT_EQ(E(1, 3, 40), 0.0f);
  EXPECT_FLOAT_EQ(E(1, 1, 40), 0.3f);
  EXPECT_NEAR(Total(), 52 * 0.3, 1e-4);
}

}  // namespace
}  // namespace vorda::prueba
