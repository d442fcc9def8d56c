// "fdmimp": a region's value holds from its week on and in every later study year; the region's
// first line sets every week of every year.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "entradas_prueba.h"
#include "modeldata/reservoirs/entradas_anuales.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/tabla_fdmimp.h"

namespace vorda::prueba {
namespace {

const std::string kCabeza = "Valores regionales\nreg anio sem valor\n";

// Three study years, 2015 to 2017, and regions NOR, CEN and SUR as indexes 1, 2 and 3, which the
// cases use as plain numbers.
class Fdmimp : public CasoEntradas {
 protected:
  void SetUp() override {
    CasoEntradas::SetUp();
    parametrosCorrida.JANDEB = 2015;
    parametrosCorrida.JANFIN = 2017;
    datosDemanda.NRG = 3;
    datosDemanda.ARG(1) = "NOR";
    datosDemanda.ARG(2) = "CEN";
    datosDemanda.ARG(3) = "SUR";
  }
  // The file's value for the region and week of the year (as the current-year table holds it).
  float Valor(const std::string& lineas, int anio, int semana, int region, std::vector<std::string>* salida = nullptr) {
    // The file is only written, not opened: LeerFdmimp opens it itself and must have released its
    // unit on return, as checked below.
    EscribirArchivo("fdmimp", kCabeza + lineas);
    // Starts at -1 so that a status of 0 can only come from the call.
    int32_t st = -1;
    auto s = Salida([&] { st = LeerFdmimp(anio); });
    EXPECT_EQ(st, 0);
    EXPECT_FALSE(textio::EstaConectada(kUnidadFdmimp));
    if (salida) *salida = s;
    return tablaFdmimp.ValorSemana(semana, region);
  }
};

TEST_F(Fdmimp, ValuesHoldFromTheirWeekAndInTheLaterYears) {
  // The lines apply in file order, not by date. The first sets all to 1.0, the second sets 2016
  // from week 20 and all of 2017 to 2.0, and the third sets 2015 from week 40 and all of 2016 and
  // 2017 to 3.0. So week 25 of 2016 ends at 3.0. The third line also shows commas as separators.
  const std::string tres = "SUR 2015 1 1000\nSUR 2016 20 2000\nSUR,2015,40,3000\n";
  // Week 60 lies past week 52, so the second line changes no week of 2016 but still carries 2.0
  // into 2017.
  const std::string semana60 = "CEN 2015 1 1000\nCEN 2016 60 2000\n";
  const struct {
    const char* caso;
    std::string lineas;
    int anio, semana, region;
    float valor;
  } casos[] = {
      {"the only line, of a later year and week, fills every week of every year", "CEN 2016 20 5000\n", 2015, 1, 2, 5.0f},
      {"... week 19 of its own year", "CEN 2016 20 5000\n", 2016, 19, 2, 5.0f},
      {"... the last year", "CEN 2016 20 5000\n", 2017, 52, 2, 5.0f},
      {"three lines, first year before week 40", tres, 2015, 39, 3, 1.0f},
      {"three lines, first year from week 40", tres, 2015, 40, 3, 3.0f},
      {"three lines, the last line applied covers the later years", tres, 2016, 25, 3, 3.0f},
      {"three lines, ... the first week too", tres, 2017, 1, 3, 3.0f},
      {"a region the file does not name", tres, 2015, 10, 1, 0.0f},
      {"a year after JANFIN, even as the first line", "NOR 2018 1 1000\n", 2017, 1, 1, 0.0f},
      {"a year before JANDEB", "NOR 2015 1 1000\nNOR 2014 1 7000\n", 2016, 1, 1, 1.0f},
      {"week 60 keeps its own year", semana60, 2016, 52, 2, 1.0f},
      {"week 60 sets the later years", semana60, 2017, 1, 2, 2.0f},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    std::vector<std::string> salida;
    EXPECT_FLOAT_EQ(Valor(c.lineas, c.anio, c.semana, c.region, &salida), c.valor);
    EXPECT_TRUE(salida.empty());
  }
}

TEST_F(Fdmimp, AMissingFileIsCreatedEmpty) {
  // An old value, to show that the table is cleared even when there is nothing to read.
  tablaFdmimp.ValorSemana(3, 3) = 9.0f;
  int32_t st = -1;
  EXPECT_TRUE(Salida([&] { st = LeerFdmimp(2015); }).empty());
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(ExisteArchivo("fdmimp"));
  for (float x : tablaFdmimp.ValorSemana) ASSERT_EQ(x, 0.0f);
  EXPECT_FALSE(Contiene(Log(), "ERROR EN"));
}

TEST_F(Fdmimp, AnUnknownRegionLosesOnlyItsLine) {
  std::vector<std::string> salida;
  // The scale of 0.001 also holds for a value with a decimal point: 30.0 gives 0.03. Valor also
  // checks that the status stays 0 despite the unknown region.
  EXPECT_FLOAT_EQ(Valor("XXX 2015 1 500\nNOR 2015 1 30.0\n", 2016, 7, 1, &salida), 0.03f);
  EXPECT_EQ(salida, std::vector<std::string>{"NO SE ENCUENTRA LA REGION XXX"});
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, "NO SE ENCUENTRA LA REGION XXX"));
  // One note for the one bad line; the good line after it adds none.
  EXPECT_EQ(Cuenta(log, " ERROR EN VORDA"), 1);
}

TEST_F(Fdmimp, BadLinesAreNamedAndPassedOver) {
  const struct {
    const char* caso;
    std::string linea;
    std::string mensaje;
  } casos[] = {
      {"week 0 after the first line", "NOR 2016 0 9000\n",
       "Archivo fdmimp, linea 4: semana 0 menor que 1; se descarta la linea"},
      {"three values", "NOR 2016 5\n", "Archivo fdmimp, linea 4: se esperan region, anio, semana y valor; se descarta la linea"},
      {"a value that is no number", "NOR 2016 5 mucho\n",
       "Archivo fdmimp, linea 4: se esperan region, anio, semana y valor; se descarta la linea"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    std::vector<std::string> salida;
    // The bad line stands between the region's first line and one more good line.
    EXPECT_FLOAT_EQ(Valor("NOR 2015 1 1000\n" + c.linea + "\nSUR 2015 1 2000\n", 2016, 1, 1, &salida), 1.0f);
    EXPECT_EQ(salida, std::vector<std::string>{c.mensaje});
    // SUR's line, after the bad one, must still be applied: 2000 x 0.001 = 2.0.
    EXPECT_FLOAT_EQ(tablaFdmimp.ValorSemana(1, 3), 2.0f);
  }
}

TEST_F(Fdmimp, YearsBeyondTheFifteenSlotsArePassedOver) {
  // JANFIN is moved past 2030 so that the slots, 2015 to 2029, are what leaves that year out, and
  // not the end of the study.
  parametrosCorrida.JANFIN = 2035;
  // 2030 is JANDEB + 15: no slot, so neither the line nor the year has a value.
  EXPECT_FLOAT_EQ(Valor("CEN 2030 1 4000\nCEN 2015 1 1000\n", 2029, 10, 2), 1.0f);
  // Even a region's first line, which fills every year that has a slot, gives 2030 nothing.
  EXPECT_FLOAT_EQ(Valor("CEN 2015 1 1000\n", 2030, 10, 2), 0.0f);
}

}  // namespace
}  // namespace vorda::prueba
