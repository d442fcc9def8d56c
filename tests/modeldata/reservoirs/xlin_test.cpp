// "xlin": per line and week the factors on the line's limit in both directions and the flags
// that share marginal costs; a record holds from its week on and in every later year.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entradas_prueba.h"
#include "modeldata/reservoirs/entradas_anuales.h"
#include "records/corrida.h"
#include "records/factores_lineas.h"
#include "records/sistema.h"

namespace vorda::prueba {
namespace {

const std::string kCabeza = "Limites de lineas\n\n  linea anio semana directo inverso acoples\n";

// Readings within one test share the global tables without a reset between them, so the looped
// cases also show that a reading rebuilds the tables and keeps nothing of the one before.
class Xlin : public CasoEntradas {
 protected:
  void SetUp() override {
    CasoEntradas::SetUp();
    // The slots for years are counted from JANDEB: with 2016 here, 2010 has one, 2005 has none,
    // and 2037 lies past 2016 + 20 = 2036.
    parametrosCorrida.JANDEB = 2016;
    dimensiones.NTE = 52;
    datosSistema.NLI = 2;
    datosSistema.ASSDLI(1) = "MER";
    datosSistema.ASSFLI(1) = "AIS";
    datosSistema.ASSDLI(2) = "NOR";
    datosSistema.ASSFLI(2) = "SUR";
  }
  std::vector<std::string> Leer(const std::string& registros, int anio) {
    AbrirArchivo(kUnidadXlin, "xlin", kCabeza + registros);
    return Salida([&] { LeerXlin(anio); });
  }
};

// The field order is that of the braced values in the case table; De must fill it in the same
// order.
struct Semana {
  float directo, inverso, acopleDirecto, acopleInverso;
};
Semana De(int l, int w) {
  const auto& f = factoresLineas;
  return {f.FactorLineaDirecto(l, w), f.FactorLineaInverso(l, w), f.AcoplePrecioDirecto(l, w), f.AcoplePrecioInverso(l, w)};
}

TEST_F(Xlin, RecordsHoldFromTheirWeekAndInTheLaterYears) {
  const std::string r20 = "MERAIS 2016 20 80 100 0 0\n";
  // The 2018 record stands first in the file, yet 2018 ends with the 0.7 and 0.6 of the 2016
  // record: the order in the file decides, not the year.
  const std::string dosRegistros = "MERAIS 2018 1 50 50 0 0\n'MERAIS', 2016, 30, 70., 60., 0, 0\n";
  // Week 60 lies past week 52, so 2016 has no week left to change and stays at 0.9, while 2017
  // takes 0.4 from week 1.
  const std::string semana60 = "MERAIS 2016 1 90 90 0 0\nMERAIS 2016 60 40 40 0 0\n";
  const struct {
    const char* caso;
    std::string registros;
    int anio, linea, semana;
    Semana valor;
  } casos[] = {
      {"a line without records", r20, 2016, 2, 30, {1.0f, 1.0f, 0.0f, 0.0f}},
      {"before the record's week", r20, 2016, 1, 19, {1.0f, 1.0f, 0.0f, 0.0f}},
      {"from the record's week", r20, 2016, 1, 20, {0.8f, 1.0f, 0.0f, 0.0f}},
      {"to the year's last week", r20, 2016, 1, 52, {0.8f, 1.0f, 0.0f, 0.0f}},
      {"the next year, every week", r20, 2017, 1, 1, {0.8f, 1.0f, 0.0f, 0.0f}},
      {"the line named from its end", "AISMER 2016 1 80 100 0 0\n", 2016, 1, 10, {1.0f, 0.8f, 0.0f, 0.0f}},
      {"the forward flag", "NORSUR 2016 5 100 100 1 0\n", 2016, 2, 5, {1.0f, 1.0f, 1.0f, 0.0f}},
      {"the forward flag from the end is the line's backward flag", "SURNOR 2016 5 100 100 1 0\n", 2016, 2, 6,
       {1.0f, 1.0f, 0.0f, 1.0f}},
      {"two positive flags become 0", "NORSUR 2016 1 100 100 1 1\n", 2016, 2, 10, {1.0f, 1.0f, 0.0f, 0.0f}},
      {"the record applied last holds in the later year", dosRegistros, 2018, 1, 1, {0.7f, 0.6f, 0.0f, 0.0f}},
      {"week 60 keeps its own year", semana60, 2016, 1, 52, {0.9f, 0.9f, 0.0f, 0.0f}},
      {"week 60 sets the later years", semana60, 2017, 1, 1, {0.4f, 0.4f, 0.0f, 0.0f}},
      {"a year before the study, with its slot", "MERAIS 2010 1 50 50 1 0\n", 2016, 1, 1, {0.5f, 0.5f, 1.0f, 0.0f}},
      {"a year without a slot is passed over", "MERAIS 2005 1 50 50 1 0\n", 2016, 1, 1, {1.0f, 1.0f, 0.0f, 0.0f}},
      {"a code that names no line", "MERSUR 2016 1 50 50 1 0\n", 2016, 1, 1, {1.0f, 1.0f, 0.0f, 0.0f}},
      {"values after the seventh are ignored, records run over lines", "MERAIS 2016\n 1 50 50 0 0 9 9\n", 2016, 1, 1,
       {0.5f, 0.5f, 0.0f, 0.0f}},
      {"a study year above JANDEB + 20: every table 1.0", r20, 2037, 1, 30, {1.0f, 1.0f, 1.0f, 1.0f}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Records dropped for an unknown line or a year without a slot give no message, unlike those
    // of the bad-record test below.
    EXPECT_TRUE(Leer(c.registros, c.anio).empty());
    const Semana s = De(c.linea, c.semana);
    EXPECT_FLOAT_EQ(s.directo, c.valor.directo);
    EXPECT_FLOAT_EQ(s.inverso, c.valor.inverso);
    EXPECT_EQ(s.acopleDirecto, c.valor.acopleDirecto);
    EXPECT_EQ(s.acopleInverso, c.valor.acopleInverso);
  }
}

TEST_F(Xlin, WeeksAfterTheYearsLastWeekAreNeverSet) {
  dimensiones.NTE = 50;
  // A 2016 record fills 2017 from week 1, but only up to NTE = 50; week 51 keeps the start values,
  // factor 1 and flag 0.
  Leer("MERAIS 2016 1 80 80 1 0\n", 2017);
  EXPECT_FLOAT_EQ(De(1, 50).directo, 0.8f);
  const Semana s = De(1, 51);
  EXPECT_EQ(s.directo, 1.0f);
  EXPECT_EQ(s.acopleDirecto, 0.0f);
}

// The flags are 1 here, whereas a line that exists but has no record gets 0.
TEST_F(Xlin, WithoutLinesEveryTableIsOne) {
  datosSistema.NLI = 0;
  Leer("MERAIS 2016 1 80 80 1 0\n", 2016);
  const Semana s = De(1, 1);
  EXPECT_EQ(s.directo, 1.0f);
  EXPECT_EQ(s.acopleDirecto, 1.0f);
  EXPECT_EQ(s.acopleInverso, 1.0f);
}

TEST_F(Xlin, AFlagOfOneYearDoesNotFollowTheLineIndexIntoTheNext) {
  Leer("NORSUR 2016 1 100 100 1 0\n", 2016);
  EXPECT_EQ(De(2, 30).acopleDirecto, 1.0f);
  // The next year's SYSTEM record puts another line in place 2.
  datosSistema.ASSDLI(2) = "CEN";
  // Place 2 is now CEN-SUR, so NORSUR names no line and the record is dropped; the 1.0 left by the
  // previous reading must still go.
  Leer("NORSUR 2016 1 100 100 1 0\n", 2017);
  EXPECT_EQ(De(2, 30).acopleDirecto, 0.0f);
  EXPECT_EQ(De(2, 30).directo, 1.0f);
}

TEST_F(Xlin, BadRecordsAreNamedAndPassedOver) {
  const struct {
    const char* caso;
    std::string registro;
    std::string mensaje;
  } casos[] = {
      {"week 0", "MERAIS 2016 0 50 50 0 0\n", " Archivo xlin, linea 4: semana 0 menor que 1; se descarta el registro"},
      {"a percentage that is no number", "MERAIS 2016 3 mitad 50 0 0\n", " Archivo xlin, linea 4: registro ilegible; se descarta"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(Leer(c.registro + "NORSUR 2016 1 20 20 0 0\n", 2016), std::vector<std::string>{c.mensaje});
    EXPECT_EQ(De(1, 10).directo, 1.0f);
    EXPECT_FLOAT_EQ(De(2, 10).directo, 0.2f);  // the next record is read
  }
  // A record cut by the end of the file.
  EXPECT_EQ(Leer("NORSUR 2016 1 20 20 0 0\nMERAIS 2016 3 50\n", 2016),
            std::vector<std::string>{" Archivo xlin, linea 5: el archivo termina dentro de un registro"});
  // The cut record has four of its seven values; the complete one before it still applies.
  EXPECT_FLOAT_EQ(De(2, 10).directo, 0.2f);
  // The log gathers the messages of the whole test, so the first case's is still there.
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, " Archivo xlin, linea 4: semana 0 menor que 1; se descarta el registro"));
}

}  // namespace
}  // namespace vorda::prueba
