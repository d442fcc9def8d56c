#include "generators/genth/pesos_semana_mes.h"

#include <gtest/gtest.h>

#include <string_view>

#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "support/fixture.h"

namespace vorda {
namespace {

class PesosSemanaMesLectura : public prueba::EnDirectorioTemporal {
 protected:
  int32_t Leer(std::string_view contenido) {
    prueba::EscribirArchivo("sem_mes", contenido);
    pesosSemanaMes.W.Llenar(7.0f);  // what an earlier read left
    EXPECT_EQ(textio::Abrir(38, "sem_mes", "old"), 0);
    const int32_t st = LeerPesosSemanaMes(38);
    textio::Cerrar(38);
    return st;
  }
  static double Suma() {
    double s = 0.0;
    for (float w : pesosSemanaMes.W) s += w;
    return s;
  }
};

TEST_F(PesosSemanaMesLectura, StoresEachRecordInItsCalendarUntilARecordCannotBeRead) {
  ASSERT_EQ(Leer("semana mes dias peso\r\n"
                 "1 1 365 1.0\r\n"
                 "5,1,365,0.25\n"
                 "5 2 365 0.75\n"
                 "1 1 366 0.5\n"
                 // Records that have no place in the table are reported and passed over.
                 "53 1 365 9.0\n"
                 "0 1 365 9.0\n"
                 "1 13 365 9.0\n"
                 "1 0 366 9.0\n"
                 "1 1 364 9.0\n"
                 // A record may continue on the next line.
                 "52 12\n"
                 "  366 0.125\n"
                 "fin\n"
                 "2 2 365 1.0\n"),
            textio::kErrorLibre);  // the status of the record that ends the reading
  const auto& W = pesosSemanaMes.W;
  EXPECT_EQ(W(1, 1, 1), 1.0f);
  EXPECT_EQ(W(5, 1, 1), 0.25f);
  EXPECT_EQ(W(5, 2, 1), 0.75f);
  EXPECT_EQ(W(1, 1, 2), 0.5f);
  EXPECT_EQ(W(52, 12, 2), 0.125f);
  EXPECT_EQ(W(2, 2, 1), 0.0f);  // after the unreadable record
  EXPECT_EQ(Suma(), 2.625);     // and nothing else: the earlier table is cleared
}

TEST_F(PesosSemanaMesLectura, AnIncompleteLastRecordIsNotStored) {
  ASSERT_EQ(Leer("cabecera\n3 4 365 2.0\n7 8\n"), textio::kErrorRegistroCortado);
  EXPECT_EQ(pesosSemanaMes.W(3, 4, 1), 2.0f);
  EXPECT_EQ(Suma(), 2.0);
}

TEST_F(PesosSemanaMesLectura, WithoutAHeaderTheTableStaysEmpty) {
  EXPECT_EQ(Leer(""), -1);
  EXPECT_EQ(Suma(), 0.0);
  EXPECT_EQ(Leer("cabecera\n"), -1);  // a header and no record holds no weight either
}

TEST_F(PesosSemanaMesLectura, ValuesOutsideTheTableAreReportedAndTheResultIsOne) {
  EXPECT_EQ(Leer("cabecera\n1 1 365 1.0\n53 1 365 1.0\n2 1 365 1.0\n"), 1);
  EXPECT_EQ(Suma(), 2.0);
}

}  // namespace
}  // namespace vorda
