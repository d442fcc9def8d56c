// The loaded program read back into the solver tests' plain problem gives the problem that was
// loaded: rows with their groups, blocks with their vertices and arcs, each arc's coefficients.
#include <gtest/gtest.h>

#include "solver/problema_prueba.h"

namespace vorda {
namespace {

using namespace prueba;

TEST(LecturaProblema, LoCargadoSeLeeTalCual) {
  ProblemaP p;
  p.filas = {{10.0f, {{4.0f, 1.0f}, {20.0f, 3.0f}}}, {0.0f, {}}, {5.5f, {{1.0f, -2.0f}}}};
  p.bloques = {
      {{0.0f, 7.0f}, {{0, 1, 8.0f, 0.5f, {{1, 1.0f}, {3, -0.5f}}}, {1, 2, 9.0f, 0.0f, {}}}},
      {{}, {}},
      {{0.0f}, {{0, 1, 3.0f, 0.1f, {{2, -1.0f}}}, {1, 0, 1.0e7f, 0.0f, {}}}},
  };
  FijarLimites();
  Cargar(p);
  const ProblemaP q = LeerProblemaCargado();
  ASSERT_EQ(q.filas.size(), p.filas.size());
  for (std::size_t t = 0; t < p.filas.size(); ++t) {
    EXPECT_EQ(q.filas[t].secmem, p.filas[t].secmem);
    ASSERT_EQ(q.filas[t].grupos.size(), p.filas[t].grupos.size());
    for (std::size_t g = 0; g < p.filas[t].grupos.size(); ++g) {
      EXPECT_EQ(q.filas[t].grupos[g].cota, p.filas[t].grupos[g].cota);
      EXPECT_EQ(q.filas[t].grupos[g].coste, p.filas[t].grupos[g].coste);
    }
  }
  ASSERT_EQ(q.bloques.size(), p.bloques.size());
  for (std::size_t b = 0; b < p.bloques.size(); ++b) {
    EXPECT_EQ(q.bloques[b].pcum, p.bloques[b].pcum);
    ASSERT_EQ(q.bloques[b].arcos.size(), p.bloques[b].arcos.size());
    for (std::size_t a = 0; a < p.bloques[b].arcos.size(); ++a) {
      const ArcoP &x = q.bloques[b].arcos[a], &y = p.bloques[b].arcos[a];
      EXPECT_EQ(x.mg1, y.mg1);
      EXPECT_EQ(x.mg2, y.mg2);
      EXPECT_EQ(x.cota, y.cota);
      EXPECT_EQ(x.coste, y.coste);
      EXPECT_EQ(x.coefs, y.coefs);
    }
  }
}

}  // namespace
}  // namespace vorda
