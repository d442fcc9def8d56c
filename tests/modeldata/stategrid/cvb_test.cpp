// The year blocks of "cvb": the ten records of a block, byte for byte, and read back as values.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "modeldata/stategrid/cvb.h"
#include "modeldata/stategrid/grupo_prueba.h"
#include "modeldata/stategrid/lectura_cvb.h"
#include "records/hidro.h"
#include "records/grilla_estados.h"
#include "support/fixture.h"

namespace vorda::prueba {
namespace {

constexpr int32_t kUnidad = 39;

// Group g with its reservoirs' codes, intervals and volume steps, after the groups before it.
void Grupo(int32_t g, const std::vector<std::string>& codigos, const std::vector<int32_t>& intervalos,
           const std::vector<float>& pasos) {
  LlenarGrupo(g, intervalos, pasos, codigos);
}

// A free-form record as the runtime writes it: a blank, then each value in its field.
std::string I(int32_t n) {
  std::string s = std::to_string(n);
  return std::string(12 - s.size(), ' ') + s;
}

std::string Escribir(int32_t anio, int32_t t1, int32_t t2, int32_t grupos) {
  EXPECT_EQ(textio::Abrir(kUnidad, "cvb", "unknown", textio::Para::Escribir), 0);
  EXPECT_EQ(EscribirBloqueCvb(kUnidad, anio, 2027, 2028, t1, t2, grupos), 0);
  EXPECT_EQ(textio::Cerrar(kUnidad), 0);
  return LeerArchivo("cvb");
}

class BloqueCvb : public EnDirectorioTemporal {};

TEST_F(BloqueCvb, DosGruposRegistroPorRegistro) {
  Grupo(1, {"AAA", "BBB"}, {2, 1}, {10.0f, 5.5f});
  Grupo(2, {"CCC"}, {3}, {0.25f});
  for (int32_t k = 0; k <= 3; ++k)
    for (int32_t s = 1; s <= 10; ++s) valoresBellman.V(k, s) = static_cast<float>(100 * k + s);
  std::string esperado = " " + I(2028) + I(2027) + I(2028) + I(1) + I(2) + "\n" +  // year, run, steps
                         " " + I(2) + "\n" +                                      // groups
                         " " + I(2) + I(1) + "\n" +                               // reservoirs
                         "AAABBBCCC\n" +                                          // codes
                         " " + I(2) + I(1) + I(3) + "\n" +                        // intervals
                         "    10.00000       5.500000      0.2500000    \n" +     // volume steps
                         " " + I(6) + I(4) + "\n" +                               // states
                         " " + I(0) + I(6) + I(10) + "\n" +                       // offsets 0..2
                         " " + I(1) + I(3) + I(1) + "\n";                         // weights
  // Steps 1 and 2, 10 states each, in one record of 20 values: five to a line of at most 80.
  for (int32_t k = 1; k <= 2; ++k) {
    for (int32_t s = 1; s <= 10; s += 5) {
      esperado += " ";
      for (int32_t t = s; t < s + 5; ++t) {
        const std::string n = std::to_string(100 * k + t);
        esperado += "   " + n + ".0000    ";
      }
      esperado += "\n";
    }
  }
  EXPECT_EQ(Escribir(2028, 1, 2, 2), esperado);
}

// The main model's reader finds each year's block of a file written the water-value model's way,
// the last year first, and takes back the grid and the values as they were written.
TEST_F(BloqueCvb, ElLectorDelModeloPrincipalLeeCadaAnio) {
  Grupo(1, {"AAA", "BBB"}, {2, 1}, {10.0f, 5.5f});
  Grupo(2, {"CCC"}, {3}, {0.25f});
  datosHidro.NVO = 2;
  const auto valor = [](int32_t anio, int32_t k, int32_t s) {
    return static_cast<float>(anio - 2000) + 0.5f * static_cast<float>(k) - 0.125f * static_cast<float>(s);
  };
  ASSERT_EQ(textio::Abrir(kUnidad, "cvb", "unknown", textio::Para::Escribir), 0);
  for (const int32_t anio : {2028, 2027}) {
    for (int32_t k = 1; k <= 52; ++k)
      for (int32_t s = 1; s <= 10; ++s) valoresBellman.V(k, s) = valor(anio, k, s);
    ASSERT_EQ(EscribirBloqueCvb(kUnidad, anio, 2027, 2028, 1, 52, 2), 0);
  }
  ASSERT_EQ(textio::Cerrar(kUnidad), 0);
  ASSERT_EQ(textio::Abrir(kUnidad, "cvb", "old"), 0);
  for (const int32_t anio : {2027, 2028}) {
    grillaEstados = GrillaEstados{};
    valoresBellman = ValoresBellman{};
    int32_t grupos = 0;
    ASSERT_EQ(LeerBloqueCvb(kUnidad, anio, 98, grupos), 0) << anio;
    EXPECT_EQ(grupos, 2);
    const GrillaEstados& ge = grillaEstados;
    EXPECT_EQ(ge.CodigoEmbalseGrupo(2, 1), Texto<3>("BBB"));
    EXPECT_EQ(ge.CodigoEmbalseGrupo(1, 2), Texto<3>("CCC"));
    EXPECT_EQ(ge.PasoVolumenEmbalse(1, 1), 10.0f);
    EXPECT_EQ(ge.PasoIndiceEmbalse(2, 1), 3);
    EXPECT_EQ(ge.DesplazamientoGrupo(2), 10);
    for (int32_t k = 1; k <= 52; ++k)
      for (int32_t s = 1; s <= 10; ++s) ASSERT_EQ(valoresBellman.V(k, s), valor(anio, k, s)) << anio << " " << k;
    EXPECT_EQ(valoresBellman.V(0, 1), 0.0f);
  }
}

// The block read back value by value, as a free-form reader takes it whatever the line breaks.
TEST_F(BloqueCvb, SeLeeDeVueltaComoLoEscrito) {
  Grupo(1, {"ALT", "MED"}, {10, 10}, {240.0f, 90.0f});
  for (int32_t k = 1; k <= 52; ++k)
    for (int32_t s = 1; s <= 121; ++s) valoresBellman.V(k, s) = 0.001f * static_cast<float>(k * 1000 + s) - 7.5f;
  Escribir(2027, 1, 52, 1);
  ASSERT_EQ(textio::Abrir(kUnidad, "cvb", "old"), 0);
  int32_t anio = 0, desde = 0, hasta = 0, t1 = 0, t2 = 0, grupos = 0, reservorios = 0;
  ASSERT_EQ(textio::LeerLibre(kUnidad, anio, desde, hasta, t1, t2), 0);
  EXPECT_EQ(anio, 2027);
  EXPECT_EQ(t2, 52);
  ASSERT_EQ(textio::LeerLibre(kUnidad, grupos), 0);
  ASSERT_EQ(textio::LeerLibre(kUnidad, reservorios), 0);
  std::string codigos;
  ASSERT_EQ(textio::LeerRegistro(kUnidad, codigos), 0);
  EXPECT_EQ(codigos, "ALTMED");
  int32_t n1 = 0, n2 = 0, estados = 0, o0 = -1, o1 = 0, p1 = 0, p2 = 0;
  float dv1 = 0, dv2 = 0;
  ASSERT_EQ(textio::LeerLibre(kUnidad, n1, n2), 0);
  ASSERT_EQ(textio::LeerLibre(kUnidad, dv1, dv2), 0);
  ASSERT_EQ(textio::LeerLibre(kUnidad, estados), 0);
  ASSERT_EQ(textio::LeerLibre(kUnidad, o0, o1), 0);
  ASSERT_EQ(textio::LeerLibre(kUnidad, p1, p2), 0);
  EXPECT_EQ(std::vector<int32_t>({grupos, reservorios, n1, n2, estados, o0, o1, p1, p2}),
            std::vector<int32_t>({1, 2, 10, 10, 121, 0, 121, 1, 11}));
  EXPECT_EQ(dv1, 240.0f);
  EXPECT_EQ(dv2, 90.0f);
  std::vector<float> v(52 * 121);
  {
    textio::LectorLibre l(kUnidad);
    l >> std::span<float>(v);
    ASSERT_EQ(l.Terminar(), 0);
  }
  // Seven significant digits come back.
  for (int32_t k = 1; k <= 52; ++k) {
    for (int32_t s = 1; s <= 121; ++s) {
      const float x = valoresBellman.V(k, s);
      ASSERT_NEAR(v[static_cast<std::size_t>((k - 1) * 121 + s - 1)], x, 5e-7f * std::fabs(x)) << k << " " << s;
    }
  }
  std::string resto;
  EXPECT_EQ(textio::LeerRegistro(kUnidad, resto), -1);  // nothing after the block
}

std::vector<std::string> Lineas(const std::string& t) {
  std::istringstream in(t);
  std::vector<std::string> l;
  for (std::string s; std::getline(in, s);) l.push_back(s);
  return l;
}

// Record 4 holds 20 codes to a line: 21 codes in 7 groups take two lines.
TEST_F(BloqueCvb, VeintiunCodigosEnDosLineas) {
  const std::string nombres[] = {"A01", "A02", "A03", "A04", "A05", "A06", "A07", "A08", "A09", "A10", "A11",
                           "A12", "A13", "A14", "A15", "A16", "A17", "A18", "A19", "A20", "A21"};
  for (int32_t g = 1; g <= 7; ++g)
    Grupo(g, {nombres[3 * g - 3], nombres[3 * g - 2], nombres[3 * g - 1]}, {1, 1, 1}, {1.0f, 1.0f, 1.0f});
  const std::vector<std::string> l = Lineas(Escribir(2030, 1, 0, 7));
  ASSERT_GE(l.size(), 6u);
  EXPECT_EQ(l[2], " " + I(3) + I(3) + I(3) + I(3) + I(3) + I(3));  // 6 values to a line of 80
  EXPECT_EQ(l[3], " " + I(3));
  EXPECT_EQ(l[4], "A01A02A03A04A05A06A07A08A09A10A11A12A13A14A15A16A17A18A19A20");
  EXPECT_EQ(l[5], "A21");
  // No step from 1 to 0: record 10 is empty.
  EXPECT_EQ(l.back(), " ");
}

TEST_F(BloqueCvb, SinGruposSoloLaCabecera) {
  EXPECT_EQ(Escribir(2030, 1, 52, 0), " " + I(2030) + I(2027) + I(2028) + I(1) + I(52) + "\n" + " " + I(0) +
                                          "\n \n\n \n \n \n " + I(0) + "\n \n \n");
}

// Counts that input could make negative write no value; nothing is read beyond the tables.
TEST_F(BloqueCvb, CuentasFueraDeLasTablas) {
  Grupo(1, {"AAA"}, {1}, {1.0f});
  grillaEstados.EmbalsesGrupo(1) = -2;
  const std::vector<std::string> l = Lineas(Escribir(2030, -3, 60, 1));
  ASSERT_GE(l.size(), 10u);
  EXPECT_EQ(l[2], " " + I(-2));
  EXPECT_EQ(l[3], "");   // no code
  EXPECT_EQ(l[4], " ");  // no interval
  // Steps 0..52 of the 2 states of the group: 106 values, five to a line.
  EXPECT_EQ(l.size(), 9u + (106 + 4) / 5);
}

}  // namespace
}  // namespace vorda::prueba
