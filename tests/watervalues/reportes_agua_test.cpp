// The water-value reports of a group: the blocks of "kvbvo" and the rows of the two row files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "modeldata/stategrid/grupo_prueba.h"
#include "records/corrida.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"
#include "watervalues/reportes_agua.h"
#include "watervalues/sistema_prueba.h"

namespace vorda::prueba {
namespace {

// Group 1 with reservoirs on lakes 1.. of the given intervals and volume steps; lake l lies at
// inflow point l, which feeds plant l.
void Grupo(const std::vector<int32_t>& intervalos, const std::vector<float>& pasos) {
  LlenarGrupo(1, intervalos, pasos);
  DatosHidro& h = datosHidro;
  for (int32_t j = 1; j <= static_cast<int32_t>(intervalos.size()); ++j) {
    grillaEstados.EmbalseGrilla(j, 1) = j;
    h.ISYSL(j) = j;
    h.IHYSY(1, j) = j;
  }
  h.NHY = 3;
}

std::string Linea80(const std::string& s) { return s + std::string(80 - s.size(), ' ') + "\n"; }
const std::string kAsteriscos = std::string(80, '*') + "\n";

class ReportesAgua : public SistemaTavir {
 protected:
  void SetUp() override {
    SistemaTavir::SetUp();
    ASSERT_EQ(textio::Abrir(kUnidadKvbvo, "kvbvo", "unknown", textio::Para::Escribir), 0);
    ASSERT_EQ(textio::Abrir(kUnidadKvboMWh, "kvbomwh", "unknown", textio::Para::Escribir), 0);
    parametrosCorrida.KHIMPKVBO = 1;
  }
  struct Archivos {
    std::string kvbvo, filas, diagnostico;
  };
  static Archivos Escribir(int32_t anio = 2028) {
    EscribirValoresAgua(kUnidadKvbvo, anio, 1);
    for (int32_t u : {kUnidadKvbvo, kUnidadKvboMWh, kUnidadDiagnosticoKvbo}) EXPECT_EQ(textio::Cerrar(u), 0);
    return {LeerArchivo("kvbvo"), LeerArchivo("kvbomwh"), LeerArchivo("fort.137")};
  }
};

// One reservoir of 2 intervals of 10 hm3 feeding HAL, whose coefficient follows its volume
// (0.25 empty, 0.75 at 20 hm3), with HBA below it (0.5): the energy of a hm3 is 1.0 at point 1
// and 1.25 at point 2. Two steps: the values (30, 10, 5) give water values 2.0 and 0.5, the
// values (5, 8, 0), which rise with the first interval, 0 and 0.8.
TEST_F(ReportesAgua, UnEmbalseByteAByte) {
  Grupo({2}, {10.0f});
  dimensiones.NTE = 2;
  DatosHidro& h = datosHidro;
  h.AHY(1) = "HAL";
  h.ZHY(1) = 9.0f;  // not used: the plant has a volume curve
  h.ISYINFHY(1) = 2;
  h.IHYSY(1, 2) = 2;
  h.AHY(2) = "HBA";
  h.ZHY(2) = 0.5f;
  FamiliasRendimiento& f = familiasRendimiento;
  f.NumPuntosVolumen(1) = 2;
  f.PuntosVolumen(1, 1) = 0.0f;
  f.PuntosVolumen(2, 1) = 20.0f;
  f.NumCurvas(1) = 1;
  f.Coeficientes(1, 1, 1) = 0.25f;
  f.Coeficientes(2, 1, 1) = 0.75f;
  const float v1[] = {30, 10, 5}, v2[] = {5, 8, 0};
  for (int32_t s = 1; s <= 3; ++s) {
    valoresBellman.V(1, s) = v1[s - 1];
    valoresBellman.V(2, s) = v2[s - 1];
  }
  const Archivos a = Escribir();

  std::string kvbvo = kAsteriscos + Linea80(" VALEURS DE L EAU DU RESERVOIR HAL") + Linea80(" EN $/M**3 ");
  for (int32_t t = 3; t <= 8; ++t) kvbvo += Linea80(std::to_string(t));
  kvbvo += kAsteriscos + "ANNEE\n" + Linea80("2028") + "FORMAT DE LECTURE\n" + Linea80("(8(F8.6,1X))") +
           Linea80(" PAS DE STOCK DE HAL") + Linea80("   2") + Linea80(" PAS DE TEMPS") + Linea80("   2") +
           Linea80("X") + Linea80("   1") + kAsteriscos + Linea80("X") +
           Linea80(std::string(" PAS DE TEMPS") + std::string(59, ' ') + "=   1") + "2.000000 0.500000 \n" +
           Linea80(std::string(" PAS DE TEMPS") + std::string(59, ' ') + "=   2") + "0.000000 0.800000 \n";
  EXPECT_EQ(a.kvbvo, kvbvo);

  // 52 rows per grid point; the steps beyond the year's 2 are 0.
  std::string filas, diagnostico;
  const auto fila = [&](int32_t k, int32_t i, const char* mwh, const char* volumen, const char* hm3, const char* mwh4) {
    const std::string pk = (k < 10 ? " " : "") + std::to_string(k);
    filas += "2028\t" + pk + "\tHAL\t " + std::to_string(i) + "\t---\t 0\t" + mwh + "\n";
    diagnostico += "2028\t" + pk + "\tHAL\t " + std::to_string(i) + "\t" + volumen + "\t---\t 0\t        0.00\t" + hm3 +
                   "\t" + mwh4 + "\n";
  };
  fila(1, 1, "     2000.00", "       10.00", "  2000000.00", "   2000.0000");
  fila(2, 1, "        0.00", "       10.00", "        0.00", "      0.0000");
  for (int32_t k = 3; k <= 52; ++k) fila(k, 1, "        0.00", "       10.00", "        0.00", "      0.0000");
  fila(1, 2, "      400.00", "       20.00", "   500000.00", "    400.0000");
  fila(2, 2, "      640.00", "       20.00", "   800000.00", "    640.0000");
  for (int32_t k = 3; k <= 52; ++k) fila(k, 2, "        0.00", "       20.00", "        0.00", "      0.0000");
  EXPECT_EQ(a.filas, filas);
  EXPECT_EQ(a.diagnostico, diagnostico);
  // The coefficient at the last point stays in the plant's slot.
  EXPECT_FLOAT_EQ(CoeficienteSemanal(1), 0.75f);
}

std::vector<std::string> Lineas(const std::string& t) {
  std::vector<std::string> l;
  std::size_t i = 0;
  while (i < t.size()) {
    const std::size_t j = t.find('\n', i);
    l.push_back(t.substr(i, j - i));
    i = j + 1;
  }
  return l;
}

int Cuenta(const std::vector<std::string>& l, const std::string& principio) {
  int n = 0;
  for (const auto& s : l) n += s.rfind(principio, 0) == 0 ? 1 : 0;
  return n;
}

// Two reservoirs of 3 and 2 intervals (1 and 2 hm3) whose values fall 3 per point of the first
// and 2 per point of the second: water values 3 and 1 everywhere. One block along each axis, the
// other reservoir's points as the entities.
TEST_F(ReportesAgua, DosEmbalsesUnBloquePorEje) {
  Grupo({3, 2}, {1.0f, 2.0f});
  dimensiones.NTE = 52;
  DatosHidro& h = datosHidro;
  h.AHY(1) = "PRI";
  h.ZHY(1) = 0.5f;
  h.AHY(2) = "SEG";
  h.ZHY(2) = 0.25f;
  for (int32_t k = 1; k <= 52; ++k)
    for (int32_t s = 1; s <= 12; ++s) {
      const int32_t c1 = (s - 1) % 4, c2 = (s - 1) / 4;
      valoresBellman.V(k, s) = 100.0f - 3.0f * static_cast<float>(c1) - 2.0f * static_cast<float>(c2);
    }
  const Archivos a = Escribir();
  const std::vector<std::string> k = Lineas(a.kvbvo);
  EXPECT_EQ(Cuenta(k, " VALEURS DE L EAU DU RESERVOIR PRI"), 1);
  EXPECT_EQ(Cuenta(k, " VALEURS DE L EAU DU RESERVOIR SEG"), 1);
  // The key lines, and each header's name line.
  EXPECT_EQ(Cuenta(k, "PAS DE TEMPS         "), 2 * 52 + 2);
  EXPECT_EQ(Cuenta(k, " POINT DE STOCK DE SEG    "), 52 * 3 + 1);
  EXPECT_EQ(Cuenta(k, " POINT DE STOCK DE PRI    "), 52 * 4 + 1);
  EXPECT_EQ(Cuenta(k, "3.000000 3.000000 3.000000 "), 52 * 3);
  EXPECT_EQ(Cuenta(k, "1.000000 1.000000 "), 52 * 4);
  // The headers: names and counts (values per record, entities, steps) of each axis.
  const std::string cabecera1 = Linea80(" PAS DE STOCK DE PRI") + Linea80("   3") + Linea80(" POINT DE STOCK DE SEG") +
                                Linea80("   3") + Linea80("PAS DE TEMPS") + Linea80("  52");
  const std::string cabecera2 = Linea80(" PAS DE STOCK DE SEG") + Linea80("   2") + Linea80(" POINT DE STOCK DE PRI") +
                                Linea80("   4") + Linea80("PAS DE TEMPS") + Linea80("  52");
  EXPECT_NE(a.kvbvo.find(cabecera1), std::string::npos);
  EXPECT_LT(a.kvbvo.find(cabecera1), a.kvbvo.find(cabecera2));
  // Step 1, reservoir 2 at point 0: its entity 1.
  EXPECT_NE(a.kvbvo.find(Linea80(std::string(72, ' ').replace(0, 13, "PAS DE TEMPS ") + "=     1 ") +
                         Linea80(std::string(" POINT DE STOCK DE SEG") + std::string(50, ' ') + "=   1") +
                         "3.000000 3.000000 3.000000 \n"),
            std::string::npos);

  const std::vector<std::string> f = Lineas(a.filas), d = Lineas(a.diagnostico);
  EXPECT_EQ(f.size(), 3u * 3u * 52u + 2u * 4u * 52u);
  EXPECT_EQ(d.size(), f.size());
  // The first reservoir's rows (3 / 0.5 per hm3 of PRI, no plant below it), the other's next.
  EXPECT_EQ(f[0], "2028\t 1\tPRI\t 1\tSEG\t 0\t     6000.00");
  EXPECT_EQ(f[52 * 3 * 3], "2028\t 1\tSEG\t 1\tPRI\t 0\t     4000.00");
  EXPECT_EQ(f[52 * 3 * 3 - 1], "2028\t52\tPRI\t 3\tSEG\t 2\t     6000.00");
  EXPECT_EQ(d[53], "2028\t 2\tPRI\t 1\t        1.00\tSEG\t 1\t        2.00\t  3000000.00\t   6000.0000");
}

TEST_F(ReportesAgua, TresEmbalsesNoEscribenNada) {
  Grupo({1, 1, 1}, {1.0f, 1.0f, 1.0f});
  dimensiones.NTE = 2;
  const Archivos a = Escribir();
  EXPECT_EQ(a.kvbvo, "");
  EXPECT_EQ(a.filas, "");
  EXPECT_EQ(a.diagnostico, "");
}

TEST_F(ReportesAgua, SinKhimpkvboSoloLosBloques) {
  Grupo({2}, {10.0f});
  dimensiones.NTE = 2;
  datosHidro.AHY(1) = "HAL";
  parametrosCorrida.KHIMPKVBO = 2;
  const Archivos a = Escribir();
  EXPECT_EQ(Lineas(a.kvbvo).size(), 22u + 2u * 2u);
  EXPECT_EQ(a.filas, "");
  EXPECT_EQ(a.diagnostico, "");
}

}  // namespace
}  // namespace vorda::prueba
