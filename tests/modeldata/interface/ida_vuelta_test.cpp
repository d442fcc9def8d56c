// The four readers on the interface files that the generators write for the example case: each
// year's block read into the records is written back by the generator's own writer byte for
// byte, reading the years forward as the main model does and backward with the water-value
// model's rewinds.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "generators/gendm/gendm.h"
#include "generators/gendm/gendm_interno.h"
#include "generators/geneo/datos_renovables.h"
#include "generators/geneo/geneo.h"
#include "generators/gengas/gengas.h"
#include "generators/genhy/genhy.h"
#include "generators/genhy/genhy_interno.h"
#include "generators/genth/genth.h"
#include "generators/genth/interfaz_genth.h"
#include "modeldata/interface/interfaz_prueba.h"
#include "modeldata/interface/lectores.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/hidro.h"
#include "records/renovables.h"
#include "records/termicos.h"

namespace vorda {
namespace {

using prueba::CasoInterfaz;
using prueba::kUnidadGendm;
using prueba::kUnidadGeneo;
using prueba::kUnidadGenhy;
using prueba::kUnidadGenth;
using prueba::LeerArchivo;

// Every byte of a record set to one value that no file holds: whatever the reader does not
// fill, the writer then shows.
template <class T>
void Envenenar(T& registro) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memset(static_cast<void*>(&registro), 0x7F, sizeof(T));
}

// A value as the free-form records carry it: 7 significant digits.
float ComoEnArchivo(float x) {
  float y = 0.0f;
  textio::LeerLibreTexto(textio::TextoLibre(x), y);
  return y;
}

// The lines of a file from the header of the year's block up to the next block's header.
std::string BloqueDelAnio(const std::string& archivo, int32_t anio) {
  const std::string texto = LeerArchivo(archivo);
  auto esCabecera = [](const std::string& linea, int32_t y) {
    int32_t a = 0, p = 0, u = 0;
    return textio::LeerLibreTexto(linea, a, p, u) == 0 && a == y && p == 2027 && u == 2028;
  };
  std::string bloque;
  bool dentro = false;
  std::size_t i = 0;
  while (i < texto.size()) {
    const std::size_t j = texto.find('\n', i);
    const std::size_t fin = j == std::string::npos ? texto.size() : j + 1;
    const std::string linea = texto.substr(i, fin - i - (j == std::string::npos ? 0 : 1));
    if (esCabecera(linea, 2027) || esCabecera(linea, 2028)) dentro = esCabecera(linea, anio);
    if (dentro) bloque += texto.substr(i, fin - i);
    i = fin;
  }
  return bloque;
}

class IdaVuelta : public CasoInterfaz {
 protected:
  void SetUp() override {
    CasoInterfaz::SetUp();
    prueba::CopiarArbol(std::string(VORDA_SOURCE_DIR) + "/examples/basic", ".");
    int32_t dos = 2, caso = 0, uno = 1, tres = 3, cuatro = 4, siete = 7;
    ASSERT_EQ(::GENDM(&dos, &caso), 0);
    ASSERT_EQ(::GENGAS(&uno), 0);
    ASSERT_EQ(::GENHY(&tres), 0);
    ASSERT_EQ(::GENTH(&cuatro), 0);
    ASSERT_EQ(::GENEO(&siete), 0);
    ASSERT_EQ(dimensiones.NTCM, 5);  // left by GENTH: the thermal file does not carry it
    hidroGenhy_ = std::make_unique<DatosHidro>(datosHidro);
    ASSERT_EQ(textio::Abrir(kUnidadGendm, "internos/gendm", "old"), 0);
    ASSERT_EQ(textio::Abrir(kUnidadGenth, "internos/genth", "old"), 0);
    ASSERT_EQ(textio::Abrir(kUnidadGeneo, "internos/geneo", "old"), 0);
    ASSERT_EQ(textio::Abrir(kUnidadGenhy, "internos/genhy", "old"), 0);
    std::filesystem::create_directories("vuelta");
    NumeroPrograma = 5;
  }

  // The year read by the four readers into poisoned records, then written back.
  void LeerYEscribir(int32_t anio) {
    Envenenar(datosDemanda);
    Envenenar(datosTermicos);
    Envenenar(datosRenovables);
    Envenenar(datosHidro);
    Dimensiones& n = dimensiones;
    for (int32_t* c : {&n.NTETH, &n.NCB, &n.NCN, &n.NGA, &n.NTH, &n.NTC, &n.NZO, &n.NTT, &n.NZE, &n.NZK, &n.NSL})
      *c = -7;
    int32_t u = kUnidadGendm, primero = 2027, ultimo = 2028;
    ASSERT_EQ(LeerGendm(&u, &anio, &primero, &ultimo), 0);
    u = kUnidadGenth;
    ASSERT_EQ(LeerGenth(&u, &anio, &primero, &ultimo), 0);
    u = kUnidadGeneo;
    ASSERT_EQ(LeerGeneo(&u, &anio, &primero, &ultimo), 0);
    u = kUnidadGenhy;
    ASSERT_EQ(LeerGenhy(&u, &anio, &primero, &ultimo), 0);

    const std::string y = std::to_string(anio);
    // The demand block's fourth header value is GENDM's BCOUPE, which the models do not keep.
    int32_t a = 0, p = 0, ul = 0, corte = -1;
    ASSERT_EQ(textio::LeerLibreTexto(BloqueDelAnio("internos/gendm", anio), a, p, ul, corte), 0);
    Escribir("vuelta/gendm" + y, [&](int32_t v) { EscribirGendm(v, anio, corte); });
    Escribir("vuelta/genth" + y, [&](int32_t v) { EscribirGenth(v, anio); });
    Escribir("vuelta/geneo" + y, [&](int32_t v) { EscribirGeneo(v, anio); });
    Escribir("vuelta/genhy" + y, [&](int32_t v) { EscribirGenhy(v, anio); });
    for (const char* f : {"gendm", "genth", "geneo", "genhy"}) {
      const std::string bloque = BloqueDelAnio(std::string("internos/") + f, anio);
      ASSERT_FALSE(bloque.empty()) << f << " " << anio;
      EXPECT_TRUE(LeerArchivo("vuelta/" + std::string(f) + y) == bloque) << f << " " << anio;
    }
    // The first copy of each weekly cupla table went to the models' own table.
    const DatosTermicos& d = datosTermicos;
    for (int32_t w = 1; w <= 52; ++w)
      for (int32_t c = 1; c <= dimensiones.NTC; ++c) {
        ASSERT_EQ(d.XCUP1M(c, w), d.XCUP1(c, w));
        ASSERT_EQ(d.XCUP2M(c, w), d.XCUP2(c, w));
        ASSERT_EQ(d.XCUP3M(c, w), d.XCUP3(c, w));
      }
    ComprobarHidro();
  }

  template <class F>
  static void Escribir(const std::string& nombre, F escribir) {
    constexpr int32_t kVuelta = 41;
    ASSERT_EQ(textio::Abrir(kVuelta, nombre, "replace"), 0);
    escribir(kVuelta);
    textio::Cerrar(kVuelta);
  }

  // The inflows of the first block are held whatever year was read, and the storage values of
  // every site agree with what GENHY had, as far as the file's digits carry them.
  void ComprobarHidro() const {
    const DatosHidro& d = datosHidro;
    const DatosHidro& g = *hidroGenhy_;
    EXPECT_EQ(d.JANDZH, g.JANDZH);
    for (int32_t k = 1; k <= d.NSHAP; ++k) EXPECT_EQ(d.ASHAP(k), g.ASHAP(k));
    for (int32_t s = 1; s <= d.NSH; ++s) EXPECT_EQ(d.ISHAP(s), g.ISHAP(s));
    for (int32_t z = 1; z <= d.NZH; ++z)
      for (int32_t k = 1; k <= d.NSHAP; ++k)
        for (int32_t w = 1; w <= d.NTE; ++w) ASSERT_EQ(d.QAP(w, k, z), ComoEnArchivo(g.QAP(w, k, z))) << w << " " << k << " " << z;
    for (int32_t s = 1; s <= d.NSH; ++s) {
      EXPECT_EQ(d.BSHSTO(s), g.BSHSTO(s)) << s;
      if (d.BSHSTO(s) != 0) {
        EXPECT_EQ(d.KSH(s), ComoEnArchivo(g.KSH(s))) << s;
        EXPECT_EQ(d.VSHMAX(s), ComoEnArchivo(g.VSHMAX(s))) << s;
      }
    }
    EXPECT_EQ(dimensiones.NSL, d.NSL);
  }

  // What the example's files hold (the case's description), and its parks taken in as paliers.
  static void ComprobarCaso() {
    const DatosDemanda& dm = datosDemanda;
    const DatosTermicos& d = datosTermicos;
    const DatosRenovables& r = datosRenovables;
    const DatosHidro& h = datosHidro;
    const Dimensiones& n = dimensiones;
    EXPECT_EQ(dm.NRG, 3);
    EXPECT_EQ(dm.ARG(0).str() + dm.ARG(1).str() + dm.ARG(2).str() + dm.ARG(3).str(), "SINNORCENSUR");
    EXPECT_EQ(n.NTH, 10);
    EXPECT_EQ(n.NTC, 11);
    EXPECT_EQ(n.NCB, 5);
    EXPECT_EQ(n.NZE, 1);  // the thermal file's slot count, not GENEO's five wind series
    EXPECT_EQ(d.ALCB(1).str() + d.ALCB(2).str() + d.ALCB(3).str() + d.ALCB(4).str() + d.ALCB(5).str(), "GFDCU");
    const int32_t ncupcb[] = {4, 2, 3, 1, 1};  // GNA, FOL, DOL, CAR, URA
    for (int32_t k = 1; k <= 5; ++k) EXPECT_EQ(d.NCUPCB(k), ncupcb[k - 1]) << d.ACB(k).str();
    EXPECT_EQ(r.NEO, 3);
    EXPECT_EQ(r.NumeroBloques, 4);
    EXPECT_EQ(h.NHY, 4);
    EXPECT_EQ(h.NSL, 2);
    EXPECT_EQ(h.NHF, 0);

    dimensiones.NTE = 52;  // the models' weeks, from the demand file
    ASSERT_EQ(AgregarParquesComoMaquinas(), 0);
    EXPECT_EQ(n.NTH, 10);
    EXPECT_EQ(n.NTC, 11);
    EXPECT_EQ(n.NPARKMAQ, 3);
    EXPECT_EQ(n.NCB, 6);
    EXPECT_EQ(d.ACB(6).str(), "UEO");
    for (int32_t i = 1; i <= 3; ++i) {
      EXPECT_EQ(d.ATH(10 + i).str(), r.CodigoParque(i).str() + " ");
      EXPECT_EQ(d.ITTH(10 + i), 2);  // "TG", the second palier type of the case
      EXPECT_EQ(d.KEOTH(10 + i), i);
      EXPECT_EQ(d.IPCUP(11 + i), 10 + i);
      EXPECT_EQ(d.ICBCUP(11 + i), 6);
      EXPECT_EQ(d.XCUP1M(11 + i, 52), r.KEO(i));
    }
  }

  std::unique_ptr<DatosHidro> hidroGenhy_;
};

TEST_F(IdaVuelta, AniosEnOrden) {
  LeerYEscribir(2027);
  LeerYEscribir(2028);
  ComprobarCaso();
}

TEST_F(IdaVuelta, AniosAlReves) {
  for (int32_t anio : {2028, 2027}) {
    // The water-value model rewinds the files before each year; the hydro reader rewinds itself.
    for (int32_t u : {kUnidadGendm, kUnidadGenth, kUnidadGeneo, kUnidadGenhy}) textio::Rebobinar(u);
    LeerYEscribir(anio);
  }
  ComprobarCaso();
}

}  // namespace
}  // namespace vorda
