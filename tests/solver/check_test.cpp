// The basis checks: CHECK on a sound basis and on bases spoilt by hand, VERUUG on the reduced
// costs of the basic arcs.
#include <gtest/gtest.h>

#include <string>

#include "solver/conduccion.h"
#include "solver/fixture_solver.h"

namespace vorda {
namespace {

using namespace prueba;

class Verificacion : public PruebaSolver {
 protected:
  // Two rows, a reservoir whose turbine (+1 in row 1, 0.5 in row 2) enters row 1's position
  // in the first iteration, and a spill that then takes the vertex from its artificial arc.
  void SetUp() override {
    PruebaSolver::SetUp();
    ProblemaP p;
    p.filas = {{5.0f, {{20.0f, 10.0f}}}, {8.0f, {{20.0f, 1.0f}}}};
    BloqueP b;
    b.pcum = {-20.0f};
    b.arcos = {{1, 0, 15.0f, 0.0f, {{1, 1.0f}, {2, 0.5f}}}, {1, 0, 100.0f, 50.0f, {}}};
    p.bloques = {b};
    Preparar(p);
  }
  static std::string Check() {
    return Salida([] { CHECK(); });
  }
};

TEST_F(Verificacion, BaseSanaSinLineas) {
  EXPECT_EQ(Check(), "");
  controlOrimal.ITRACE = 1;
  EXPECT_EQ(Check(), " ***** SP CHECK :\n");
  controlOrimal.ITRACE = 0;
  ASSERT_EQ(Iterar().caso, Caso::FilaSR);
  EXPECT_EQ(problemaLP.II(1), 1);
  EXPECT_EQ(Check(), "");
  ASSERT_EQ(Iterar().caso, Caso::ArbolMismoBloque);
  EXPECT_EQ(Check(), "");
  EXPECT_EQ(RegistroLog(), "");
}

TEST_F(Verificacion, DescuadreDeUnaFila) {
  problemaLP.CONS(2) += 0.75f;
  EXPECT_EQ(Check(), " **** ERREUR DANS CONS AU TEMPS    2  EGAL A   0.750000    \n");
  problemaLP.CONS(2) += 24.25f;
  EXPECT_EQ(Check(),
            " **** ERREUR DANS CONS AU TEMPS    2  EGAL A    25.0000    \n"
            " *** SP CHECK: ERREUR DANS LE CODE, RESULTATS INCORRECTS\n"
            " Errores Graves \n");
  EXPECT_EQ(RegistroLog(), " Errores Graves \n");
}

TEST_F(Verificacion, DescuadreDeUnVertice) {
  // Vertex 1's artificial arc (an outflow) carries 0.5 too much; the objective follows it.
  problemaLP.XH(1) += 0.5;
  controlOrimal.ZED += 0.5 * 998899.0;
  EXPECT_EQ(Check(), "          ERREUR VARIABLE    1DE     0.500BLOC    1\n");
}

TEST_F(Verificacion, DescuadreDelObjetivo) {
  controlOrimal.ZED += 15.0;
  EXPECT_EQ(Check(), "");
  controlOrimal.ZED += 1.0;
  EXPECT_EQ(Check(), " **** ERREUR DANS ZED     16.0000    \n");
}

TEST_F(Verificacion, ValorFueraDeSusCotas) {
  problemaLP.XGROU(1) = -0.25;
  const std::string s = Check();
  EXPECT_EQ(s.rfind(" HEURE=   1  II=    -1 ;  XGROU=", 0), 0u) << s;
  EXPECT_NE(s.find("N'EST PAS ENTRE SES BORNES 0. ET "), std::string::npos);
}

TEST_F(Verificacion, ColumnaDeGrupoClaveCasiUnitaria) {
  // Within 0.1 of the unit vector passes; beyond it, the inverse is irregular.
  const int k = problemaLP.IPTDP(1);
  problemaLP.DPRIM(k) = 0.95;
  EXPECT_EQ(Check(), "");
  problemaLP.DPRIM(k) = 0.85;
  const std::string s = Check();
  EXPECT_EQ(s.rfind(" **** LA SOUS MATRICE DPRIM N'EST PAS REGULIERE\nI=   1II(I)=    -1IDEB=     1IFIN=      1\n"
                    "     J  IDL(J) DPRIM\n     1     1     0.850\n",
                    0),
            0u)
      << s;
  EXPECT_NE(s.find(" *** SP CHECK: ERREUR DANS LE CODE, RESULTATS INCORRECTS\n Errores Graves \n"), std::string::npos);
}

TEST_F(Verificacion, ColumnaDeArcoFueraDeUnCentesimo) {
  ASSERT_EQ(Iterar().caso, Caso::FilaSR);
  ASSERT_EQ(problemaLP.II(1), 1);
  ASSERT_EQ(Check(), "");
  // Scale row 1's entries of the inverse: the turbine's transformed column becomes 0.98 there.
  for (int j = 1; j <= controlOrimal.NT; ++j) {
    for (int k = problemaLP.IPTDP(j - 1) + 1; k <= problemaLP.IPTDP(j); ++k) {
      if (problemaLP.IDL(k) == 1) problemaLP.DPRIM(k) *= 0.98;
    }
  }
  const std::string s = Check();
  EXPECT_EQ(s.rfind(" **** LA SOUS MATRICE DPRIM N'EST PAS REGULIERE\nI=   1II(I)=     1VALLEE=   1\nABART = \n"
                    "     0.980     0.000\n",
                    0),
            0u)
      << s;
  EXPECT_NE(s.find(" *** SP CHECK: ERREUR DANS LE CODE"), std::string::npos);
}

TEST_F(Verificacion, RaizConUnArcoDeDosExtremos) {
  // A block whose tree arc (1 to 2) is taken for a root: the root rule and the spanning rule
  // both fail.
  ProblemaP p;
  p.filas = {{5.0f, {{20.0f, 1.0f}}}};
  BloqueP b;
  b.pcum = {-3.0f, 3.0f};
  b.arcos = {{1, 2, 10.0f, 0.0f, {}}};
  p.bloques = {b};
  Preparar(p);
  ASSERT_EQ(Iterar().caso, Caso::ArbolMismoBloque);
  ASSERT_EQ(problemaLP.JNC(1), 1);
  ASSERT_EQ(Check(), "");
  problemaLP.JNC(1) = 0;
  const std::string s = Check();
  EXPECT_NE(s.find("\n     L'ARC     1N'EST PAS UNE BOUCLE COMME IL FALLAITIJB=     2 LE BLOQUE A( 1) N'EST PAS "
                   "REGULIERE\n\n"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find(" *** SP CHECK: ERREUR DANS LE CODE, RESULTATS INCORRECTS\n Errores Graves \n"), std::string::npos);
  // A forest that does not span the block: vertex 1's artificial arc as the root, and the tree
  // arc hanging vertex 1 from vertex 2, which nothing reaches.
  problemaLP.JNC(1) = 1;
  problemaLP.MUM(2) = 2;
  const std::string s2 = Check();
  EXPECT_NE(s2.find(" ***** LA SOUS-MATRICE  A 1  EST IRREGULIERE\n"), std::string::npos) << s2;
  EXPECT_EQ(s2.find("L'ARC"), std::string::npos);
}

TEST_F(Verificacion, NDIMMasAllaDeDieciseisBits) {
  controlOrimal.NDIM = 32768;
  EXPECT_EQ(Check(),
            " **** NDIM DOIT ETRE INFERIEUR A 32767\n"
            " *** SP CHECK: ERREUR DANS LE CODE, RESULTATS INCORRECTS\n"
            " Errores Graves \n");
}

TEST_F(Verificacion, CosteReducidoDeUnArcoBasico) {
  Duales();
  auto Veruug = [] { return Salida([] { VERUUG(); }); };
  EXPECT_EQ(Veruug(), "");
  // About 238 ETA (2^-22, exact at this magnitude) off zero on the basic artificial arc (arc
  // 3): printed from print level 1 only, never fatal.
  problemaLP.K0P(1) -= 0x1p-22;
  EXPECT_EQ(Veruug(), "");
  controlOrimal.IMP = 1;
  EXPECT_EQ(Veruug(), " **** I      3  MG1=    -1  MG2=     0  MG3=    0  MG4=     3  CZER=-.238419E-06\n");
  // Beyond 1e8 ETA the bookkeeping is wrong.
  controlOrimal.IMP = 0;
  problemaLP.K0P(1) -= 0.2;
  EXPECT_EQ(Veruug(),
            " ** SP VERUUG: ERREUR DANS LE CODE, RESULTATS INCORRECTS\n"
            " Errores Graves \n");
}

}  // namespace
}  // namespace vorda
