// The writers of chronicle blocks and the shared header record.
#include <cstdint>
#include <span>
#include <string_view>

#include "common/cronicas.h"
#include "common/textio/formato.h"
#include "common/textio/unidades.h"

namespace vorda {

// Appends chronicle blocks to a unit, from plain value tables to formatted lines. Each block
// writer first puts out the 21 header lines through EscribirCabeceraCronica, then walks series and
// entities in file order, writing a key line before each group of values. Key lines mostly go
// through EscribirLinea80, while the values are fetched by Elemento and written with the layout
// named in the header, so a reader can take them back with it. The record defined here is used by
// EscribirCronicaNombrada alone among the writers, and must be filled before that call.
constinit CabeceraCronica cabeceraCronica;

namespace {

constexpr std::string_view kSeparador =
    "********************************************************************************";
// SaltarHastaSiguienteBloque compares 80 characters to find the next block, so a shorter separator
// would never be recognised.
static_assert(kSeparador.size() == 80);

// Header and key lines are composed in 80 characters, so that what their layout leaves after
// the last field ("76X", "3X", "1X") is written out as blanks: every such line is 80 long.
template <class... V>
void EscribirLinea80(int32_t unidad, const textio::Formato& f, const V&... v) {
  Texto<80> linea;
  int st = 0;
  {
    // The Escritor is finished and gone before linea is sent to the unit; only its status outlives
    // the inner scope.
    textio::Escritor e(linea, f);
    (e << ... << v);
    st = e.Terminar();
  }
  // Composed in memory first: a non-finite value fails the unit as a direct write would.
  if (textio::EscribirRegistro(unidad, linea.vista()) == 0 && st == textio::kErrorNoFinito)
    textio::MarcarFalla(unidad, st);
}

// k counts from 1 and must not be 0. The blank is static because a reference to it is returned
// when the caller supplied fewer names or titles than k.
const Texto<80>& Nombre(std::span<const Texto<80>> nombres, int k) {
  static const Texto<80> kBlanco;
  return static_cast<std::size_t>(k) <= nombres.size() ? nombres[static_cast<std::size_t>(k - 1)] : kBlanco;
}

// Element V(j, e, c) of a table with leading dimensions L1 and L2; a position outside the
// caller's table is written as 0 rather than read from beyond it.
template <class T>
T Elemento(std::span<const T> V, int32_t j, int32_t e, int32_t c, int32_t L1, int32_t L2) {
  // With L1 = 10 and L2 = 4, V(3, 2, 2) is at 2 + 1 * 10 + 1 * 10 * 4 = 52. The casts come first
  // so that the products are formed in 64 bits. Two-dimensional callers pass c = 1 and L2 = 0,
  // which makes the last term 0.
  const int64_t k = (static_cast<int64_t>(j) - 1) + (static_cast<int64_t>(e) - 1) * L1 +
                    (static_cast<int64_t>(c) - 1) * L1 * L2;
  if (k < 0 || k >= static_cast<int64_t>(V.size())) return T{};
  return V[static_cast<std::size_t>(k)];
}

// One write of the values of (entity e, series c) with the block's layout: as many lines as the
// layout's repetition gives, and one empty line when there are no values.
void EscribirDatos(int32_t unidad, const textio::Formato& f, std::span<const float> V, int32_t p1, int32_t e,
                   int32_t c, int32_t L1, int32_t L2, float factor) {
  textio::Escritor w(unidad, f);
  // The division undoes the readers' multiplication: 250 with factor 100 is written as 2.5, and
  // reading with factor 100 gives 250 again. The factor must not be 0. The loop stops at the first
  // write error.
  for (int32_t j = 1; j <= p1 && w.Estado() == 0; ++j) w << Elemento(V, j, e, c, L1, L2) / factor;
  w.Terminar();
}

const textio::Formato& FormatoEntidad() {
  // 72 + 1 + 4 + 3 = 80 characters.
  static const textio::Formato f("(A72,'=',I4,3X)");
  return f;
}

}  // namespace

void EscribirCabeceraCronica(int32_t unidad, int32_t anio, int32_t parametro1, int32_t parametro2,
                             int32_t parametro3, std::span<const Texto<80>> titulos, int32_t numeroTitulos,
                             std::span<const Texto<80>> nombres, std::string_view formato) {
  static const textio::Formato kRelleno("(I1,79X)");
  static const textio::Formato kValor("(I4,76X)");
  textio::EscribirRegistro(unidad, kSeparador);
  for (int32_t t = 1; t <= numeroTitulos; ++t) textio::EscribirRegistro(unidad, Nombre(titulos, t).vista());
  for (int32_t t = numeroTitulos + 1; t <= 8; ++t) EscribirLinea80(unidad, kRelleno, t);
  textio::EscribirRegistro(unidad, kSeparador);
  textio::EscribirRegistro(unidad, "ANNEE");
  // Columns 6-9 stay blank, so a layout A reader takes a positive year as both first and last year
  // of the block.
  EscribirLinea80(unidad, kValor, anio);
  textio::EscribirRegistro(unidad, "FORMAT DE LECTURE");
  textio::EscribirRegistro(unidad, Texto<80>(formato).vista());
  // The order is fixed: LeerDatos uses the first as values per entity, the second as entities and
  // the third as series.
  const int32_t valores[3] = {parametro1, parametro2, parametro3};
  for (int k = 1; k <= 3; ++k) {
    textio::EscribirRegistro(unidad, Nombre(nombres, k).vista());
    EscribirLinea80(unidad, kValor, valores[k - 1]);
  }
  textio::EscribirRegistro(unidad, kSeparador);
}

void EscribirCronica(int32_t unidad, int32_t anio, std::span<const float> V, int32_t parametro1,
                     int32_t parametro2, int32_t L, int32_t noUsado, std::span<const Texto<80>> titulos,
                     int32_t numeroTitulos, std::span<Texto<80>> nombres, std::string_view formato,
                     float factor) {
  // Done before the header is written, so that its third name and the series key line below both
  // show "X".
  if (nombres.size() >= 3) nombres[2] = "X";
  EscribirCabeceraCronica(unidad, anio, parametro1, parametro2, 1, titulos, numeroTitulos, nombres, formato);
  // Built from the same Texto<80> conversion as the header's layout line, so the data follow the
  // text a reader will find there.
  const textio::Formato f(Texto<80>(formato).trim());
  textio::EscribirRegistro(unidad, Nombre(nombres, 3).vista());
  for (int32_t e = 1; e <= parametro2; ++e) {
    EscribirLinea80(unidad, FormatoEntidad(), Nombre(nombres, 2), e);
    EscribirDatos(unidad, f, V, parametro1, e, 1, L, 0, factor);
  }
}

void EscribirCronica3D(int32_t unidad, int32_t anio, std::span<const float> V, int32_t parametro1,
                       int32_t parametro2, int32_t parametro3, int32_t L1, int32_t L2, int32_t noUsado,
                       std::span<const Texto<80>> titulos, int32_t numeroTitulos,
                       std::span<const Texto<80>> nombres, std::string_view formato, float factor) {
  static const textio::Formato kSerie("(A72,'=  ',I4,1X)");
  EscribirCabeceraCronica(unidad, anio, parametro1, parametro2, parametro3, titulos, numeroTitulos, nombres,
                          formato);
  const textio::Formato f(Texto<80>(formato).trim());
  // With 2 series, 3 entities and one line of values per entity, the block has 21 + 2 * (1 + 3 *
  // 2) = 35 lines.
  for (int32_t c = 1; c <= parametro3; ++c) {
    EscribirLinea80(unidad, kSerie, Nombre(nombres, 3), c);
    for (int32_t e = 1; e <= parametro2; ++e) {
      EscribirLinea80(unidad, FormatoEntidad(), Nombre(nombres, 2), e);
      EscribirDatos(unidad, f, V, parametro1, e, c, L1, L2, factor);
    }
  }
}

void EscribirCronicaSemanal(int32_t unidad, int32_t anio, std::span<const int32_t> N, int32_t parametro1,
                            int32_t parametro2, int32_t L, int32_t noUsado, std::span<const Texto<80>> titulos,
                            int32_t numeroTitulos, std::span<Texto<80>> nombres, std::string_view formato,
                            std::span<const int32_t> fechaDia, std::span<const int32_t> semanaDia,
                            std::span<const int32_t> tipoDia) {
  // This key line is 6 + 12 + 2 + 7 + 2 = 29 characters long and is not filled up to 80.
  static const textio::Formato kDia("(I6,' SEMAINE   =',I2,' TYPE =',I2)");
  // A day beyond the end of a calendar list is written as 0.
  auto dia = [](std::span<const int32_t> lista, int32_t e) {
    return e >= 1 && static_cast<std::size_t>(e) <= lista.size() ? lista[static_cast<std::size_t>(e - 1)] : 0;
  };
  if (nombres.size() >= 3) nombres[2] = "X";
  EscribirCabeceraCronica(unidad, anio, parametro1, parametro2, 1, titulos, numeroTitulos, nombres, formato);
  const textio::Formato f(Texto<80>(formato).trim());
  textio::EscribirRegistro(unidad, Nombre(nombres, 3).vista());
  for (int32_t e = 1; e <= parametro2; ++e) {
    textio::EscribirFormato(unidad, kDia, dia(fechaDia, e), dia(semanaDia, e), dia(tipoDia, e));
    textio::Escritor w(unidad, f);
    // Integers are written without a factor, hence a loop of its own instead of EscribirDatos.
    for (int32_t j = 1; j <= parametro1 && w.Estado() == 0; ++j) w << Elemento(N, j, e, 1, L, 0);
    w.Terminar();
  }
}

void EscribirCronicaNombrada(int32_t unidad, int32_t anio, std::span<const float> V, int32_t parametro1,
                             int32_t parametro2, int32_t parametro3, int32_t L1, int32_t L2, int32_t noUsado,
                             float factor, std::span<const Texto<3>> codigos) {
  static const textio::Formato kSerie("(I3,' <=== ',A71)");
  static const textio::Formato kEntidad("(A3,' <=== ',A71)");
  // A layout A read between filling this record and this call replaces its titles, names and
  // layout, but leaves NumeroTitulos as it was.
  const CabeceraCronica& h = cabeceraCronica;
  EscribirCabeceraCronica(unidad, anio, parametro1, parametro2, parametro3, h.Titulos, h.NumeroTitulos,
                          h.NombresParametros, h.FormatoLectura.vista());
  const textio::Formato f(h.FormatoLectura.trim());
  for (int32_t c = 1; c <= parametro3; ++c) {
    EscribirLinea80(unidad, kSerie, c, h.NombresParametros(3));
    for (int32_t e = 1; e <= parametro2; ++e) {
      // The codes depend on the entity only, so every series repeats them and the comparison in
      // LeerCronica3D agrees. An entity beyond the list gets a default Texto<3>.
      const Texto<3> codigo =
          static_cast<std::size_t>(e) <= codigos.size() ? codigos[static_cast<std::size_t>(e - 1)] : Texto<3>();
      EscribirLinea80(unidad, kEntidad, codigo, h.NombresParametros(2));
      EscribirDatos(unidad, f, V, parametro1, e, c, L1, L2, factor);
    }
  }
}

}  // namespace vorda
