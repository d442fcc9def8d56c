// The weekly thermal series buffer: allocation with every week at -1.0, records with their texts
// cut to length, the rows of each series on the totals report's unit, and its edges.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "dispatch/prepare/serie_ter.h"
#include "modeldata/prueba_carga.h"

namespace vorda {
namespace {

// A row: case, year, series, "TER", the record's texts and integer, then 52 weeks in F15.3, the
// weeks not given at -1.0.
std::string Fila(const std::string& cabeza, const std::vector<std::pair<int, float>>& semanas) {
  std::string s = cabeza;
  char campo[32];
  for (int w = 1; w <= 52; ++w) {
    float v = -1.0f;
    for (const auto& [semana, valor] : semanas)
      if (semana == w) v = valor;
    std::snprintf(campo, sizeof campo, "%15.3f;", v);
    s += campo;
  }
  return s;
}

class SerieTer : public prueba::PruebaCarga {
 protected:
  void SetUp() override {
    PruebaCarga::SetUp();
    ASSERT_EQ(textio::Abrir(40, "rtot.csv", "replace"), 0);
    FijarUnidadSerieTER(40);
  }
  static std::vector<std::string> Filas() {
    textio::Cerrar(40);
    return prueba::LineasArchivo("rtot.csv");
  }
  static void Registrar(int32_t i, int32_t cronica, int32_t semana, float valor) {
    RegistrarSerieTER(i, 2027, cronica, "CC_NORTE_A12", "--", "CC", "Disp*TyR", "MW", "NOR", 0, semana, valor);
  }
};

TEST_F(SerieTer, WeeksNotRecordedShowMinusOneAndLongTextsAreCut) {
  ASSERT_EQ(IniciarSerieTER("001", 2), 0);
  // A first year that starts at week 10.
  for (int w = 10; w <= 52; ++w) Registrar(1, 1, w, 100.0f + static_cast<float>(w));
  RegistrarSerieTER(2, 2027, 1, "TG_SUR", "ABCD", "TG_LARGO_TIPO", "Disp*TyR", "MW", "SURESTE", 7, 3, 12.5f);
  EXPECT_EQ(VolcarSerieTER(), 0);
  const auto filas = Filas();
  ASSERT_EQ(filas.size(), 2u);
  std::vector<std::pair<int, float>> semanas;
  for (int w = 10; w <= 52; ++w) semanas.push_back({w, 100.0f + static_cast<float>(w)});
  EXPECT_EQ(filas[0], Fila("001;        2027;           1;TER;CC_NORTE;--;CC;Disp*TyR;MW;NOR;           0;", semanas));
  EXPECT_EQ(filas[1], Fila("001;        2027;           1;TER;TG_SUR;ABC;TG_LARGO;Disp*TyR;MW;SUR;           7;", {{3, 12.5f}}));
}

TEST_F(SerieTer, EachSeriesWritesItsRowsAfterThoseOfTheSeriesBefore) {
  ASSERT_EQ(IniciarSerieTER("007", 1), 0);
  Registrar(1, 1, 1, 5.0f);
  VolcarSerieTER();
  Registrar(1, 2, 2, 6.0f);
  VolcarSerieTER();
  const auto filas = Filas();
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas[0], Fila("007;        2027;           1;TER;CC_NORTE;--;CC;Disp*TyR;MW;NOR;           0;", {{1, 5.0f}}));
  // Nothing is reset between series: week 1 keeps the first series' value.
  EXPECT_EQ(filas[1], Fila("007;        2027;           2;TER;CC_NORTE;--;CC;Disp*TyR;MW;NOR;           0;",
                           {{1, 5.0f}, {2, 6.0f}}));
}

TEST_F(SerieTer, WithoutRecordsNothingIsWritten) {
  ASSERT_EQ(IniciarSerieTER("001", 0), 0);
  Registrar(1, 1, 1, 5.0f);
  EXPECT_EQ(VolcarSerieTER(), 0);
  LiberarSerieTER();
  EXPECT_EQ(VolcarSerieTER(), 0);
  EXPECT_TRUE(Filas().empty());
}

TEST_F(SerieTer, ARecordOutsideTheBufferIsNotStoredAndTheLogSaysSoOnceARun) {
  ASSERT_EQ(IniciarSerieTER("001", 1), 0);
  Registrar(2, 1, 1, 5.0f);
  Registrar(2, 1, 2, 5.0f);
  Registrar(0, 1, 1, 5.0f);
  Registrar(1, 1, 53, 5.0f);
  VolcarSerieTER();
  const auto filas = Filas();
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_EQ(filas[0].substr(0, 34), "001;        2027;           1;TER;");
  EXPECT_EQ(filas[0].find("5.000"), std::string::npos);
  const auto log = Log();
  EXPECT_EQ(prueba::Cuenta(log, "el registro 2 o la semana 1 no caben en la serie TER de 1 registros; no se guarda"), 1);
  EXPECT_EQ(prueba::Cuenta(log, "el registro 2 o la semana 2 no caben"), 1);
  EXPECT_EQ(prueba::Cuenta(log, "el registro 1 o la semana 53 no caben"), 1);
}

TEST_F(SerieTer, ABufferLeftAllocatedByAnEarlierRunIsReleasedAndTakesTheNewCount) {
  ASSERT_EQ(IniciarSerieTER("001", 1), 0);
  Registrar(1, 1, 1, 5.0f);
  ASSERT_EQ(IniciarSerieTER("002", 3), 0);
  Registrar(3, 1, 4, 9.0f);
  VolcarSerieTER();
  const auto filas = Filas();
  ASSERT_EQ(filas.size(), 3u);
  // The earlier run's value is gone; records not given this run have blank texts.
  EXPECT_EQ(filas[0], Fila("002;        2027;           1;TER;;;;;;;           0;", {}));
  EXPECT_EQ(filas[2], Fila("002;        2027;           1;TER;CC_NORTE;--;CC;Disp*TyR;MW;NOR;           0;", {{4, 9.0f}}));
}

TEST(EtiquetaSemana, TheWeekInTwoDigitsBetweenSEAndASemicolon) {
  Texto<5> t;
  EtiquetaSemanaSE(t, 7);
  EXPECT_EQ(t.vista(), "SE07;");
  EtiquetaSemanaSE(t, 52);
  EXPECT_EQ(t.vista(), "SE52;");
}

}  // namespace
}  // namespace vorda
