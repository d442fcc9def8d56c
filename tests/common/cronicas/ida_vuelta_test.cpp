// Blocks written by the writers read back through the readers of both layouts.
#include <gtest/gtest.h>

#include <string>

#include "base/arreglo.h"
#include "common/cronicas.h"
#include "common/textio/unidades.h"
#include "cronicas_prueba.h"

namespace vorda {
namespace {

// Writes on unit 86 and reads the same file on unit 70. Releer has to follow the last write,
// because it closes unit 86 before the file is opened for reading.
class IdaVuelta : public prueba::ConLog {
 protected:
  void Escribir() { ASSERT_EQ(textio::Abrir(86, "traj", "replace"), 0); }
  void Releer() {
    textio::Cerrar(86);
    ASSERT_EQ(textio::Abrir(70, "traj", "old"), 0);
  }
};

TEST_F(IdaVuelta, LakeTrajectoriesReadBackToWholeHm3ThroughBothLayouts) {
  CabeceraCronica& h = cabeceraCronica;
  h.NumeroTitulos = 2;
  h.Titulos(1) = "CASO";
  h.Titulos(2) = " TRAJECTOIRE DES LACS EN HM3";
  h.FormatoLectura = "(12(F6.0))";
  h.NombresParametros(1) = "PAS DE TEMPS";
  h.NombresParametros(2) = "LAC ";
  h.NombresParametros(3) = "ALEA";
  Arreglo<float, 0, 52, 1, 10, 0, 100> vol;
  Arreglo<Texto<3>, 1, 10> codigos;
  codigos(1) = "EMB";
  codigos(2) = "RIO";
  // x.3 is written, and read back, as x; x.7 as x + 1.
  auto valor = [](int anio, int t, int e, int c, float fraccion) {
    // Year 2021, step 3, lake 2 and series 1 give 20000 + 1000 + 200 + 3 = 21203. The largest
    // values stay at five digits, which with the point just fill an F6.0 field.
    return static_cast<float>(10000 * (anio - 2019) + 1000 * c + 100 * e + t) + fraccion;
  };
  Escribir();
  for (int anio = 2020; anio <= 2021; ++anio) {
    for (int c = 0; c <= 2; ++c)
      for (int e = 1; e <= 2; ++e)
        for (int t = 0; t <= 52; ++t) vol(t, e, c) = valor(anio, t, e, c, (t % 2) ? 0.3f : 0.7f);
    // Both years go into the same file, so the later request for 2021 has to get past the block of
    // 2020.
    EscribirCronicaNombrada(86, anio, vol, 53, 2, 3, 53, 10, 101, 1.0f, codigos);
  }
  Releer();
  // Clears the shared header left by the writing, so that the titles, names and layout checked
  // below can come only from the file.
  h = CabeceraCronica{};

  Arreglo<float, 0, 52, 1, 10, 0, 100> leido;
  Arreglo<Texto<3>, 1, 10> codigosLeidos;
  // The span -1 to -1 means that no year is in memory, which makes the reader go to the file. Zero
  // parameters are filled in from the block.
  int32_t p1 = 0, p2 = 0, p3 = 0, primero = -1, ultimo = -1, anio = 2021;
  LeerCronica3D(70, anio, leido, p1, p2, p3, 53, 10, 101, 1.0f, codigosLeidos, primero, ultimo);
  EXPECT_EQ(p1, 53);
  EXPECT_EQ(p2, 2);
  EXPECT_EQ(p3, 3);
  EXPECT_EQ(codigosLeidos(1), "EMB");
  EXPECT_EQ(codigosLeidos(2), "RIO");
  for (int c = 0; c <= 2; ++c)
    for (int e = 1; e <= 2; ++e)
      for (int t = 0; t <= 52; ++t)
        ASSERT_EQ(leido(t, e, c), valor(2021, t, e, c, (t % 2) ? 0.0f : 1.0f)) << t << " " << e << " " << c;
  EXPECT_EQ(h.Titulos(2), " TRAJECTOIRE DES LACS EN HM3");
  // The file has the filler digit as its third title, and the reader returns it like any other
  // title.
  EXPECT_EQ(h.Titulos(3), "3");
  EXPECT_EQ(h.FormatoLectura, "(12(F6.0))");
  EXPECT_EQ(h.NombresParametros(2), "LAC");

  // Layout B takes the year line's I4 as its single year and skips the key lines.
  textio::Cerrar(70);
  ASSERT_EQ(textio::Abrir(70, "traj", "old"), 0);
  Arreglo<float, 0, 52, 1, 10, 0, 100> anual;
  Arreglo<Texto<80>, 1, 8> titulos;
  Arreglo<Texto<80>, 1, 3> nombres;
  Texto<80> formato;
  int32_t q1 = 0, q2 = 0, q3 = 0;
  anio = 2021;
  LeerCronicaAnual3D(70, anio, anual, q1, q2, q3, 53, 10, 101, titulos, nombres, formato, 1.0f);
  // Compares the full storage of both tables, so the two readers must agree on where they store as
  // well as on the values.
  for (std::size_t k = 0; k < anual.size(); ++k) ASSERT_EQ(anual.data()[k], leido.data()[k]) << k;
  EXPECT_EQ(titulos(1), "CASO");
  EXPECT_EQ(nombres(3), "ALEA");
  EXPECT_EQ(EstadoLecturaCronica, 0);
}

TEST_F(IdaVuelta, AFactorDividesOnWritingAndMultipliesOnReadingToThreeDigits) {
  Arreglo<Texto<80>, 1, 8> titulos;
  titulos(1) = " EVOLUTION DES STOCK DE COMBUSTIBLES EN TONNES";
  Arreglo<Texto<80>, 1, 3> nombres;
  nombres(1) = "PAS DE TEMPS";
  nombres(2) = "COMBUSTIBLE";
  Arreglo<float, 1, 53, 1, 20> stock;
  stock(1, 1) = 2500.0f;
  stock(2, 1) = 1234.0f;     // three digits: 1230
  stock(9, 1) = -0.5f;       // on the second line of the entity
  stock(1, 2) = 15.4f;       // written as 0.154E-01
  // Divided by 1000 this is 98765.432, which three digits hold as 0.988E+05. Multiplied back it
  // gives 98800000.
  stock(9, 2) = 98765432.0f; // 0.988E+05 thousands
  Escribir();
  EscribirCronica(86, 2020, stock, 9, 2, 53, 20, titulos, 1, nombres, "(8E10.3)", 1000.0f);
  Releer();

  Arreglo<float, 1, 53, 1, 20> leido;
  Arreglo<Texto<3>, 1, 20> codigos;
  // p1 and p2 already hold the counts in the file. A nonzero value is compared with the block's,
  // and a zero one is replaced by it.
  int32_t p1 = 9, p2 = 2, primero = -1, ultimo = -1, anio = 2020;
  LeerCronica(70, anio, leido, p1, p2, 53, 20, 1000.0f, codigos, primero, ultimo);
  EXPECT_FLOAT_EQ(leido(1, 1), 2500.0f);
  EXPECT_FLOAT_EQ(leido(2, 1), 1230.0f);
  EXPECT_FLOAT_EQ(leido(9, 1), -0.5f);
  EXPECT_FLOAT_EQ(leido(3, 1), 0.0f);
  EXPECT_FLOAT_EQ(leido(1, 2), 15.4f);
  EXPECT_FLOAT_EQ(leido(9, 2), 98800000.0f);
  EXPECT_EQ(codigos(1), "COM");  // the first 3 characters of the entity key line
  EXPECT_EQ(cabeceraCronica.NombresParametros(3), "X");

  textio::Cerrar(70);
  ASSERT_EQ(textio::Abrir(70, "traj", "old"), 0);
  Arreglo<float, 1, 53, 1, 20> anual;
  Arreglo<Texto<80>, 1, 8> t2;
  Arreglo<Texto<80>, 1, 3> n2;
  Texto<80> formato;
  int32_t q1 = 0, q2 = 0;
  // Year 0 asks for the next block whatever its year, and the reader hands that year back in anio.
  anio = 0;
  LeerCronicaAnual(70, anio, anual, q1, q2, 53, 20, t2, n2, formato, 1000.0f);
  EXPECT_EQ(anio, 2020);
  for (std::size_t k = 0; k < anual.size(); ++k) ASSERT_EQ(anual.data()[k], leido.data()[k]) << k;
  EXPECT_EQ(formato, "(8E10.3)");
  EXPECT_EQ(n2(3), "X");
}

}  // namespace
}  // namespace vorda
