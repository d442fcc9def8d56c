// The case code list and the HRP factors with their rows.
#include "overcost/casos_hrp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/archivos.h"
#include "common/textio/unidades.h"
#include "generators/handover/modulo_vorda.h"
#include "overcost/archivos_sctd.h"
#include "overcost/sctd.h"
#include "sctd_prueba.h"

namespace vorda {
namespace {

// Places in the list count from 1, and IndiceCaso gives that same place back, or -1 for a code
// that the list does not hold. AgregarCaso needs IniciarListaCasos to have run first; otherwise it
// adds nothing.
TEST(ListaDeCasos, CodesInTheOrderTheyComeEachOnceAtMost25) {
  AgregarCaso("A01");  // before the list exists: nothing
  EXPECT_EQ(listaCasos.Cantidad, 0);
  EXPECT_EQ(IndiceCaso("A01"), -1);
  IniciarListaCasos();
  EXPECT_EQ(IndiceCaso("A01"), -1);  // empty
  AgregarCaso("A01");
  AgregarCaso("B02");
  AgregarCaso("A01");
  EXPECT_EQ(listaCasos.Cantidad, 2);
  EXPECT_EQ(listaCasos.Casos(1), "A01");
  EXPECT_EQ(listaCasos.Casos(2), "B02");
  for (int i = 3; i <= 25; ++i) EXPECT_EQ(listaCasos.Casos(i), "---") << i;
  EXPECT_EQ(IndiceCaso("B02"), 2);
  EXPECT_EQ(IndiceCaso("C03"), -1);
  IniciarListaCasos();
  // The codes run from 101 to 126. The first 25 fill the list, so 125 sits at place 25, and the
  // 26th is dropped without disturbing them.
  for (int i = 1; i <= 26; ++i) AgregarCaso(Texto<3>(std::to_string(100 + i)));
  EXPECT_EQ(listaCasos.Cantidad, 25);
  EXPECT_EQ(IndiceCaso("125"), 25);
  EXPECT_EQ(IndiceCaso("126"), -1);
  LiberarListaCasos();
  EXPECT_EQ(listaCasos.Capacidad, 0);
  EXPECT_EQ(IndiceCaso("101"), -1);
}

class Hrp : public prueba::CasoSctd {};

TEST_F(Hrp, RecordsOfStudyYearsTheLaterOneWinsTheOthersStayMissing) {
  Modulo(2016, 2018, {"M1"});
  Entrada("sctdHRP",
          "ANIO ENE FEB MAR ABR MAY JUN JUL AGO SEP OCT NOV DIC\n"
          "2015 1 1 1 1 1 1 1 1 1 1 1 1\n"
          "2016 744 696 744 720 744 720 744 744 720 744 720 744\n"
          "2017 1 2 3 4 5 6 7 8 9 10 11 12\n"
          "2017 744 672 744 720 744 720 744 744 720 744 720 744\n");
  // HRP(p, m) takes the place of the study year and the month, both from 1, so 2016 is year 1 and
  // 2017 is year 2. The second 2017 record replaces the first: February reads 672 and not 2.
  ASSERT_EQ(LeerSctdHRP(), 0);
  EXPECT_EQ(moduloVorda.HRP(1, 2), 696.0f);
  EXPECT_EQ(moduloVorda.HRP(2, 2), 672.0f);
  EXPECT_EQ(moduloVorda.HRP(2, 12), 744.0f);
  for (int m = 1; m <= 12; ++m) EXPECT_TRUE(std::isnan(moduloVorda.HRP(3, m))) << m;

  Gvorda(2016, 2018, 12, 1);
  resultadosSctd.UnidadRes = AbrirArchivoSilenciosoEscritura("filas.csv");
  EscribirFilasHRP();
  textio::Cerrar(resultadosSctd.UnidadRes);
  const auto filas = prueba::LineasArchivo("filas.csv");
  ASSERT_EQ(filas.size(), 2u);  // 2018 has no values: no row
  EXPECT_EQ(filas[0].substr(0, 84),
            "   0;2016;   0;HRP;HRP     ;HRP         ;HRP         ;HRP         ;         744.000;");
  EXPECT_EQ(filas[1].substr(0, 18), "   0;2017;   0;HRP");
  // ValoresFila counts from 0, so place 1 is February, the same value as HRP(2, 2) above.
  EXPECT_EQ(prueba::ValoresFila(filas[1])[1], 672.0f);
}

TEST_F(Hrp, AFileWithoutItsTitleLineHasNoRecordsACutRecordIsAnError) {
  Modulo(2016, 2016, {"M1"});
  Entrada("sctdHRP", "");
  EXPECT_EQ(LeerSctdHRP(), 0);
  CerrarEntradasSctd();  // a file is written again only once closed
  Entrada("sctdHRP", "ANIO\n2016 1 2 3\n");
  CapturarSalida();
  EXPECT_EQ(LeerSctdHRP(), 1);
  EXPECT_EQ(SalidaCapturada(), " Error. 'Fin de archivo' al querer leer datos de sctd/input/sctdHRP en la linea 2\n");
}

}  // namespace
}  // namespace vorda
