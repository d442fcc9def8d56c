// The gas and the wind and solar generators on the example case, after GENDM in the same process,
// through their exported entries and through the suite driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entries/drivers.h"
#include "generators/gendm/gendm.h"
#include "generators/geneo/geneo.h"
#include "generators/geneo/geneo_prueba.h"
#include "generators/gengas/gengas.h"

namespace vorda {
namespace {

using prueba::CasoGeneo;
using prueba::Contiene;
using prueba::EscribirArchivo;
using prueba::ExisteArchivo;
using prueba::LeerArchivo;
using prueba::LeerBloques;
using prueba::LineasArchivo;

class Ejemplo : public CasoGeneo {
 protected:
  void SetUp() override {
    CasoGeneo::SetUp();
    prueba::CopiarArbol(std::string(VORDA_SOURCE_DIR) + "/examples/basic", ".");
  }
  void TearDown() override {
    FijarCadenaParaPruebas(nullptr);
    CasoGeneo::TearDown();
  }
  // GENDM, GENGAS and GENEO as the chain of the driver.
  static void CadenaDeGeneradores() {
    ProgramasCadena c;
    c.GENDM = [](int32_t* n, int32_t* caso) { return ::GENDM(n, caso); };
    c.GENGAS = [](int32_t* n, int32_t*) { return ::GENGAS(n); };
    c.GENEO = [](int32_t* n, int32_t*) { return ::GENEO(n); };
    FijarCadenaParaPruebas(&c);
  }
};

TEST_F(Ejemplo, GeneradoresPorSusEntradas) {
  int32_t dos = 2, caso = 7, uno = 1, siete = 7;
  ASSERT_EQ(::GENDM(&dos, &caso), 0);
  EXPECT_EQ(::GENGAS(&uno), 0);
  EXPECT_EQ(::GENEO(&siete), 0);
  for (const auto& l : Log()) {
    EXPECT_EQ(l.find("ERROR"), std::string::npos) << l;
    EXPECT_EQ(l.find("ERREUR"), std::string::npos) << l;
  }

  // One gas region, two years, five chronicles.
  const auto gas = LineasArchivo("internos/gengas");
  ASSERT_EQ(gas.size(), 10u);
  EXPECT_EQ(gas.front().substr(0, 12), "2027\t  1\tGNA");
  EXPECT_EQ(gas.back().substr(0, 12), "2028\t  5\tGNA");
  // Week 1 lies outside the temperature window: every chronicle has the base, 16.0 and 16.5 x 7000.
  for (const auto& l : gas)
    EXPECT_EQ(l.substr(13, 15), l.substr(0, 4) == "2027" ? "    112000.000\t" : "    115500.000\t") << l.substr(0, 12);

  // Three parks of 99, 63 and 80 MW, four blocks, five series: every energy is a mean power in
  // GW between 0 and the park's capacity, and every park produces.
  const auto bloques = LeerBloques("internos/geneo");
  ASSERT_EQ(bloques.size(), 2u);
  const float capacidad[] = {0.099f, 0.063f, 0.080f};
  for (const auto& b : bloques) {
    EXPECT_EQ(b.neo, 3);
    EXPECT_EQ(b.nzv, 5);
    EXPECT_EQ(b.bloques, 4);
    EXPECT_EQ(b.codigos, (std::vector<std::string>{"E01", "E02", "E03"}));
    for (int p = 1; p <= 3; ++p) {
      float suma = 0.0f;
      for (int s = 1; s <= 5; ++s)
        for (int k = 1; k <= 4; ++k)
          for (int w = 1; w <= 52; ++w) {
            const float e = b.Energia(w, k, p, s);
            EXPECT_GE(e, 0.0f);
            EXPECT_LE(e, capacidad[p - 1]);
            suma += e;
          }
      EXPECT_GT(suma, 0.0f) << "park " << p;
    }
  }
  EXPECT_EQ(LineasArchivo("sctd/internos/sctdGenDefMaqRen"),
            (std::vector<std::string>{" EOL EOLSUR01", " EOL EOLCEN01", " SOL SOLNOR01"}));
  EXPECT_EQ(LineasArchivo("report/C007_AX_EOL.csv").size(), 1u + 2 * 3);
  EXPECT_EQ(LineasArchivo("report/C007_AX_SOL.csv").size(), 1u + 2 * 1);
}

TEST_F(Ejemplo, CadenaDosVecesDaLosMismosArchivos) {
  CadenaDeGeneradores();
  prueba::OlvidarConsola();
  double estado = -1;
  vordadll(7, 0, &estado, 1);
  EXPECT_EQ(estado, 0.0);
  const auto consola = Consola();
  for (const char* p : {" GENDM termina con status:            0", " GENGAS termina con status:            0",
                        " GENEO termina con status:            0"})
    EXPECT_TRUE(Contiene(consola, p)) << p;
  for (const auto& l : LineasArchivo("logs/log.log")) EXPECT_EQ(l.find("ERROR"), std::string::npos) << l;

  const std::vector<std::string> archivos = {"internos/gengas", "internos/geneo", "report/C007_AX_EOL.csv",
                                             "report/C007_AX_SOL.csv", "sctd/internos/sctdGenDefMaqRen"};
  std::vector<std::string> primera;
  for (const auto& a : archivos) primera.push_back(LeerArchivo(a));
  vordadll(7, 0, &estado, 1);
  EXPECT_EQ(estado, 0.0);
  for (std::size_t i = 0; i < archivos.size(); ++i) {
    EXPECT_FALSE(primera[i].empty()) << archivos[i];
    EXPECT_EQ(LeerArchivo(archivos[i]), primera[i]) << archivos[i];
  }
  // And the second run's gas is the example's: week 1 of 2027 lies outside the temperature
  // window, so chronicle 1 has the base, 16.0 x 7000.
  const auto gas = LineasArchivo("internos/gengas");
  ASSERT_FALSE(gas.empty());
  EXPECT_EQ(gas.front().substr(0, 28), "2027\t  1\tGNA\t    112000.000\t");
  for (const auto& l : LineasArchivo("logs/log01.log")) EXPECT_EQ(l.find("ERROR"), std::string::npos) << l;
}

TEST_F(Ejemplo, ArchivosDeCorte) {
  CadenaDeGeneradores();
  EscribirArchivo("Corre_AJGAS.NO", "");
  EscribirArchivo("Corre_GENEO.NO", "");
  prueba::OlvidarConsola();
  double estado = -1;
  vordadll(7, 0, &estado, 1);
  EXPECT_EQ(estado, 0.0);
  const auto consola = Consola();
  EXPECT_TRUE(Contiene(consola, "GENGAS: ---"));
  EXPECT_TRUE(Contiene(consola, "GENEO: ---"));
  EXPECT_FALSE(ExisteArchivo("internos/gengas"));
  EXPECT_FALSE(ExisteArchivo("internos/geneo"));
  EXPECT_FALSE(ExisteArchivo("report/C007_AX_EOL.csv"));
}

}  // namespace
}  // namespace vorda
