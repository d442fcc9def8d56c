// The main model's yearly inputs of its own: the thermal risk table, the whole-years check and
// the rotation of the series definitions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/modelo_principal.h"
#include "records/termicos.h"
#include "run/entradas_vorda.h"
#include "support/casos.h"
#include "support/corrida.h"
#include "support/fixture.h"

namespace vorda {
namespace {

// Two regions and two thermal types stand in the shared records before each reading. The type is
// stored as "CCX" while the records below say "CC" and still find it, so the third letter takes no
// part in the match.
class RiesgoVorda : public prueba::EnCorrida {
 protected:
  void SetUp() override {
    EnCorrida::SetUp();
    datosDemanda.NRG = 2;
    datosDemanda.ARG(1) = "NOR";
    datosDemanda.ARG(2) = "SUR";
    dimensiones.NTT = 2;
    datosTermicos.ATT(1) = "CCX";
    datosTermicos.ATT(2) = "TG";
  }
  // The file is written before it is opened, since status "old" needs a file that exists. The year
  // decides which records apply: those of a later year are passed over.
  int32_t Leer(const std::string& contenido, int32_t anio) {
    prueba::EscribirArchivo("ftriesgo", contenido);
    EXPECT_EQ(textio::Abrir(kUnidadFtriesgo, "ftriesgo", "old"), 0);
    return LeerRiesgoTermico(kUnidadFtriesgo, anio);
  }
};

// The last applicable record of a region and type wins, whatever its year; a later year is
// skipped even when its codes match nothing.
TEST_F(RiesgoVorda, UltimoRegistroAplicable) {
  // For 2013 both NOR CC records apply, and the 2010 one, being lower in the file, replaces all
  // four values of 2012: 30 becomes 25 and -2 becomes -3. Keeping the most recent year would leave
  // 30.
  EXPECT_EQ(Leer("Region Tipo Anio\n"
                 "NOR CC 2012 30 0.05 -2 0.03\n"
                 "NOR CC 2010 25 0.04 -3 0.02\n"
                 "XXX ZZ 2014 1 0.1 1 0.1\n",
                 2013),
            0);
  const RiesgoTermico& r = riesgoTermico;
  EXPECT_EQ(r.UmbralSuperior(1, 1), 25.0f);
  EXPECT_EQ(r.FraccionSuperior(1, 1), 0.04f);
  EXPECT_EQ(r.UmbralInferior(1, 1), -3.0f);
  EXPECT_EQ(r.FraccionInferior(1, 1), 0.02f);
  // A pair without a record holds -1 in each of the four tables, so 0 is not the mark of a missing
  // value.
  for (auto* t : {&r.UmbralSuperior, &r.FraccionSuperior, &r.UmbralInferior, &r.FraccionInferior}) {
    EXPECT_EQ((*t)(2, 2), -1.0f);
    EXPECT_EQ((*t)(1, 2), -1.0f);
  }
}

struct CasoFalla {
  const char* nombre;
  const char* contenido;
  const char* mensaje;  // "" when the reading ends normally
};

class FallaRiesgo : public RiesgoVorda, public ::testing::WithParamInterface<CasoFalla> {};

TEST_P(FallaRiesgo, TerminaONo) {
  const CasoFalla& c = GetParam();
  // Read for 2014, the XXX ZZ record of 2014 applies, so its unknown codes now end the reading
  // with 1.
  const int32_t st = Leer(c.contenido, 2014);
  const auto log = Log();
  if (std::string(c.mensaje).empty()) {
    EXPECT_EQ(st, 0);
    EXPECT_FALSE(prueba::Contiene(log, "ftriesgo"));
    EXPECT_EQ(riesgoTermico.UmbralSuperior(1, 1), -1.0f);
    return;
  }
  EXPECT_EQ(st, 1);
  // For "ilegible" and "cortado" the expected text is only the common start of the message, so
  // these two cases do not tell an unreadable value from an unknown code.
  EXPECT_EQ(prueba::Cuenta(log, c.mensaje), 1);
}

// An empty file, without even its heading, is a normal end like a heading alone. "cortado" gives
// one of the four values and then the file ends, which is an error.
INSTANTIATE_TEST_SUITE_P(
    Vorda, FallaRiesgo,
    ::testing::Values(CasoFalla{"vacio", "", ""}, CasoFalla{"soloCabecera", "Region Tipo\n", ""},
                      CasoFalla{"codigos", "h\nXXX ZZ 2014 1 0.1 1 0.1\n",
                                "Mensaje: error al leer ftriesgo no encontre XXX ZZ"},
                      CasoFalla{"tipo", "h\nNOR NU 2013 1 0.1 1 0.1\n",
                                "Mensaje: error al leer ftriesgo no encontre NOR NU"},
                      CasoFalla{"ilegible", "h\nNOR CC 2012 abc 0.05 -2 0.03\n", "Mensaje: error al leer ftriesgo"},
                      CasoFalla{"cortado", "h\nNOR CC 2012 30\n", "Mensaje: error al leer ftriesgo"}),
    prueba::NombreDeCaso());

struct CasoBcorte {
  const char* nombre;
  int32_t bcorte, jtedeb, jtefin;
  bool bloque;
};

class Bcorte : public prueba::EnCorrida, public ::testing::WithParamInterface<CasoBcorte> {};

TEST_P(Bcorte, BloqueDeSemanas) {
  const CasoBcorte& c = GetParam();
  ParametrosCorrida& p = parametrosCorrida;
  p.BCORTE = c.bcorte, p.JTEDEB = c.jtedeb, p.JTEFIN = c.jtefin, p.JANDEB = 2027, p.JANFIN = 2028;
  ASSERT_EQ(textio::Abrir(301, "anual.log", "replace", textio::Para::Escribir), 0);
  // The block is due only with BCORTE set and weeks short of the full 52: 1 to 48 returns 1, 1 to
  // 52 returns 0.
  EXPECT_EQ(VerificarBcorte(52, 301), c.bloque ? 1 : 0);
  // Closed before it is read back, so that all written lines are in the file.
  textio::Cerrar(301);
  const std::vector<std::string> bloque = {" ERREUR : NAMELIST PVORDA ",
                                           " UNITE LOGIQUE     :   90 ",
                                           " JANDEB            : 2027",
                                           " JANFIN            : 2028",
                                           " JTEDEB            :    1 (VALEUR IMPOSEE 1)",
                                           " JTEFIN            :   48 (VALEUR IMPOSEE  52)"};
  // Without a block the file still exists, created by "replace", and yields no lines.
  EXPECT_EQ(prueba::LineasArchivo("anual.log"), c.bloque ? bloque : std::vector<std::string>{});
  EXPECT_EQ(prueba::Cuenta(Log(), "ERROR EN"), c.bloque ? 1 : 0);
}

// "sinOpcion" has the same weeks 1 to 48 as "corta" and passes because BCORTE is 0.
INSTANTIATE_TEST_SUITE_P(Vorda, Bcorte,
                         ::testing::Values(CasoBcorte{"corta", 1, 1, 48, true}, CasoBcorte{"entera", 1, 1, 52, false},
                                           CasoBcorte{"sinOpcion", 0, 1, 48, false}),
                         prueba::NombreDeCaso());

// Three series: the weights (0.5, 0.3, 0.2) become (0.3, 0.2, 0.5), then (0.2, 0.5, 0.3); each
// chronicle table moves with them. One series stays as it is.
TEST(RotacionSeries, UnLugarPorAnio) {
  Dimensiones& d = dimensiones;
  d.NZZ = 3;
  // The fourth weight lies beyond NZZ = 3 and must stay 9.0: the first weight goes to place NZZ,
  // not to the end of the table.
  d.FZZ(1) = 0.5, d.FZZ(2) = 0.3, d.FZZ(3) = 0.2, d.FZZ(4) = 9.0;
  for (auto* a : {&d.JZZDM, &d.JZZTH, &d.JZZCN, &d.JZZGA, &d.JZZHY, &d.JZZCX, &d.JZZAP, &d.JZZVI})
    (*a)(1) = 11, (*a)(2) = 12, (*a)(3) = 13;
  RotarSeries();
  // Exact equality holds because the weights are moved, not recomputed.
  EXPECT_EQ(std::vector<double>({d.FZZ(1), d.FZZ(2), d.FZZ(3), d.FZZ(4)}), std::vector<double>({0.3, 0.2, 0.5, 9.0}));
  for (auto* a : {&d.JZZDM, &d.JZZTH, &d.JZZCN, &d.JZZGA, &d.JZZHY, &d.JZZCX, &d.JZZAP, &d.JZZVI})
    EXPECT_EQ(std::vector<int32_t>({(*a)(1), (*a)(2), (*a)(3)}), std::vector<int32_t>({12, 13, 11}));
  // The second call starts from the order the first one left, so the shifts add up year after
  // year.
  RotarSeries();
  EXPECT_EQ(std::vector<double>({d.FZZ(1), d.FZZ(2), d.FZZ(3)}), std::vector<double>({0.2, 0.5, 0.3}));
  d.NZZ = 1;
  RotarSeries();
  EXPECT_EQ(d.FZZ(1), 0.2);
}

}  // namespace
}  // namespace vorda
