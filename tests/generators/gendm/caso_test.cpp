// GENDM on the example case, through its exported entry and through the suite driver.
#include <gtest/gtest.h>

#include <string>

#include "records/caso.h"
#include "generators/gendm/gendm.h"
#include "generators/gendm/gendm_prueba.h"
#include "support/consola_captura.h"

namespace vorda {
namespace {

using prueba::CasoGendm;
using prueba::LeerArchivo;
using prueba::LineasArchivo;

TEST_F(CasoGendm, EjemploCorreYEscribeSusArchivos) {
  CopiarEjemplo();
  // The copy of the inputs comes first and the capture is then emptied, so the three console calls
  // checked below are those of the run alone.
  prueba::CapturarConsola();
  prueba::OlvidarConsola();
  ASSERT_EQ(Correr(7), 0);
  const auto consola = prueba::LlamadasConsola();
  const auto log = Log();
  for (const auto& l : log) EXPECT_EQ(l.find("ERROR"), std::string::npos) << l;
  // The case number 7 passed to Correr appears in the report names as C007, with one PDEMBH report
  // for each study year, 2027 and 2028.
  for (const char* f : {"internos/gendm", "sdemt", "errGenDM363.sal", "report/siniDM.csv", "report/GENDM.CSV",
                        "report/C007_2027rPDEMBH.CSV", "report/C007_2028rPDEMBH.CSV"})
    EXPECT_TRUE(prueba::ExisteArchivo(f)) << f;
  const auto& c = consola;
  ASSERT_EQ(c.size(), 3u);
  // One call gives the heading and one gives each year; only the last year ends in a carriage
  // return.
  EXPECT_EQ(c[0], "GENDM: ");
  EXPECT_EQ(c[1], " 2027");
  EXPECT_EQ(c[2], " 2028\r");
}

}  // namespace
}  // namespace vorda
