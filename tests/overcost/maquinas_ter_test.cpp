// The thermal machine list: its fixed columns, the tie of each line to the hand-over's machines.
#include "overcost/maquinas_ter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "overcost/archivos_sctd.h"
#include "overcost/log_sctd.h"
#include "sctd_prueba.h"

namespace vorda {
namespace {

// Checks that a line of the thermal machine file becomes one record of the shared datosTerSctd,
// with its fuel, its column and the index of the machine of that name in the hand-over. The
// fixture sets up the hand-over's machines before a test reads the file, and their order gives the
// indices 1 to 4. A name without a match keeps its record, with index -1.
class MaquinasTer : public prueba::CasoSctd {
 protected:
  void SetUp() override {
    CasoSctd::SetUp();
    Modulo(2027, 2027, {"CCN1TG1", "TGS1TG1", "MAQLARGA1", "Ccn1tg2"});
    AbrirLogSctd(7);
  }
};

struct Linea {
  const char* nombre;
  const char* texto;  // the line of the file
  int32_t indice;
  const char* combustible;
  const char* columna;
};

TEST_F(MaquinasTer, OneRecordPerLineTiedByTheFirst8CharactersOfTheName) {
  // Counted from 1, the name starts in column 2, the fuel takes columns 14 to 16 and the CV column
  // 18 to 21.
  const Linea lineas[] = {
      {"a machine and its fuel", " CCN1TG1     GNA CVGN", 1, "GNA", "CVGN"},
      {"a dual-fuel machine, gas", " TGS1TG1     GNA CVGN", 2, "GNA", "CVGN"},
      {"and diesel, Windows line end", " TGS1TG1     DOL CVBD\r", 2, "DOL", "CVBD"},
      {"a name of 9 characters is not found by its first 8", " MAQLARGA1   FOL CVFG", -1, "FOL", "CVFG"},
      {"letter case counts", " ccn1tg2     GNA CVGN", -1, "GNA", "CVGN"},
      {"a blank line is a blank record", "", -1, "", ""},
      {"the same pair again, what follows column 21 left out", " TGS1TG1     GNA CV01 y mas", 2, "GNA", "CV01"},
      {"a short line: blank fuel and column", " CCN1TG1", 1, "", ""},
  };
  std::string archivo;
  for (const Linea& l : lineas) archivo += std::string(l.texto) + "\n";
  Entrada("sctd/internos/sctdGenDefMaqTer", archivo);
  ASSERT_EQ(LeerGenDefMaqTer(), 0);
  const DatosTerSctd& d = datosTerSctd;
  ASSERT_EQ(d.N, 8);
  ASSERT_EQ(d.MaquinasTer.size(), 8u);
  for (int32_t i = 1; i <= d.N; ++i) {
    // Records count from 1, the array of cases from 0.
    const Linea& l = lineas[i - 1];
    const MaquinaTer& m = d.MaquinasTer(i);
    EXPECT_EQ(m.IndiceMaquina, l.indice) << l.nombre;
    // The expected text goes through the same fixed-length type, so that a blank field compares
    // alike whatever its padding.
    EXPECT_EQ(m.Combustible.vista(), Texto<3>(l.combustible).vista()) << l.nombre;
    EXPECT_EQ(m.ColumnaCV.vista(), Texto<4>(l.columna).vista()) << l.nombre;
  }
  EXPECT_TRUE(LogSctd().empty());  // a name that is not found is no message
}

TEST_F(MaquinasTer, AnEmptyFileGivesAnEmptyListAMissingOneStatus1) {
  Entrada("sctd/internos/sctdGenDefMaqTer", "");
  ASSERT_EQ(LeerGenDefMaqTer(), 0);
  EXPECT_EQ(datosTerSctd.N, 0);
  EXPECT_EQ(datosTerSctd.MaquinasTer.size(), 0u);
  CerrarEntradasSctd();
  std::remove("sctd/internos/sctdGenDefMaqTer");
  // A missing file is told from an empty one by status 1 and a line in the log.
  EXPECT_EQ(LeerGenDefMaqTer(), 1);
  EXPECT_EQ(LogSctd(), std::vector<std::string>{" Error abriendo archivo: sctd/internos/sctdGenDefMaqTer"});
}

}  // namespace
}  // namespace vorda
