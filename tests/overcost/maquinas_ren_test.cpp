// The renewable machines and their availability.
#include "overcost/maquinas_ren.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "overcost/archivos_sctd.h"
#include "sctd_prueba.h"

namespace vorda {
namespace {

// Checks the reading of the renewable parks and of their monthly availabilities, and the search of
// a park by its name. A test writes its input files first and then calls the readers, which fill
// the shared datosRenSctd. The list has to be read before the availabilities, because a record
// finds its park by name. Indices count from 1, so year 2 is 2028 here.
class MaquinasRen : public prueba::CasoSctd {
 protected:
  void SetUp() override {
    CasoSctd::SetUp();
    Modulo(2027, 2029, {"M1"});
    Gvorda(2027, 2029, 12, 2);
  }
  static std::string Doce(float v) { return prueba::Repetido(std::to_string(v), 12) + "\n"; }
};

TEST_F(MaquinasRen, TheParksAndTheirAvailabilityOfTheirOwnYear) {
  Entrada("sctd/internos/sctdGenDefMaqRen", " EOL PARQUE1 \n SOL SOLAR\n EOL PARQUE1\n");
  ASSERT_EQ(LeerGenDefMaqRen(), 0);
  const DatosRenSctd& d = datosRenSctd;
  // A repeated name keeps a record of its own: three lines give NR 3, though two of them are
  // PARQUE1.
  ASSERT_EQ(d.NR, 3);
  EXPECT_EQ(d.MaquinasRen(2).TIRNVBL, "SOL");
  EXPECT_EQ(d.MaquinasRen(2).AEO, "SOLAR");
  EXPECT_EQ(d.MaquinasRen(3).Indice, 3);
  // -1 stands until the availability file is read; after that a year without a record holds 0.
  EXPECT_EQ(d.MaquinasRen(1).Disponibilidad(3, 12), -1.0f);
  EXPECT_EQ(d.ClasifMaqRen(1, 1, 1), -1);
  EXPECT_TRUE(std::isnan(d.FijosMesRen(3, 12, 3)));
  // 2030 lies past the last study year, and its record does not change the status.
  Entrada("sctdDispMaqRen", "PARQUE ANIO DISP\nPARQUE1 2028" + Doce(10) + "PARQUE1 2028" + Doce(20) +
                                "SOLAR 2030" + Doce(5) + "solar 2027" + Doce(5) + "SOLAR 2027" + Doce(4));
  ASSERT_EQ(LeerDispMaqRen(), 0);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(d.MaquinasRen(1).Disponibilidad(1, m), 0.0f);
    EXPECT_EQ(d.MaquinasRen(1).Disponibilidad(2, m), 20.0f);  // the later record of the year
    EXPECT_EQ(d.MaquinasRen(1).Disponibilidad(3, m), 0.0f);   // no carrying on
    EXPECT_EQ(d.MaquinasRen(2).Disponibilidad(1, m), 4.0f);   // letter case matters
    EXPECT_EQ(d.MaquinasRen(3).Disponibilidad(2, m), 0.0f);   // the first park of a name takes it
  }
  EXPECT_EQ(BuscarIndiceMaqRen("PARQUE1"), 1);
  EXPECT_EQ(BuscarIndiceMaqRen("PARQUE"), -1);
}

TEST_F(MaquinasRen, NoParks) {
  Entrada("sctd/internos/sctdGenDefMaqRen", "");
  Entrada("sctdClasifMaqRen", "T\nPARQUE1 2027 1 R 1 EOL BASE\n");
  Entrada("sctdClasif", "T\nR 1 EOL BASE 1 /\n");
  Entrada("sctdDispMaqRen", "T\nPARQUE1 2027" + Doce(1));
  CapturarSalida();
  EXPECT_EQ(LeerDatosMaqRen(), 0);
  EXPECT_EQ(SalidaCapturada(), " En sctd/input/sctdClasifMaqRen: Salteo, no tengo la maquina renovable: PARQUE1\n");
  EXPECT_EQ(datosRenSctd.NR, 0);
  EXPECT_EQ(BuscarIndiceMaqRen("PARQUE1"), -1);
}

}  // namespace
}  // namespace vorda
