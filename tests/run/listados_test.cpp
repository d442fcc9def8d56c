// The year-end listings of lake volumes and fuel stocks, the codes they leave for the next year's
// loader, and the run-end catalogues of the long-format reports.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/consola.h"
#include "common/textio/unidades.h"
#include "modeldata/yearly/existencias.h"
#include "records/caso.h"
#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "records/existencias.h"
#include "records/hidro.h"
#include "records/sistema.h"
#include "records/termicos.h"
#include "run/caso_vorda.h"
#include "run/listados.h"
#include "support/corrida.h"
#include "support/fixture.h"

namespace vorda::prueba {
namespace {

// A text blank-padded to the 80 characters of the chronicle header and key lines.
std::string A80(const std::string& s) { return s + std::string(80 - s.size(), ' '); }

const std::string kAsteriscos(80, '*');

// Two series weighted 0.6 and 0.4 over a year of 52 weeks; two lakes (the sites 3 and 1 of
// the hydro data) and one stocked fuel (fuel 2 of the thermal data).
class ListadosAnio : public EnCorrida {
 protected:
  void SetUp() override {
    EnCorrida::SetUp();
    NumeroPrograma = 5;
    datosCaso.caso = 7;
    datosCaso.subcaso = 0;
    IdentificadorCaso = "007_2027____";
    AnioActual = 2027;
    parametrosCorrida.AVORDA = "CASO DE PRUEBA";
    dimensiones.NTE = 52;
    dimensiones.NZZ = 2;
    dimensiones.FZZ(1) = 0.6;
    dimensiones.FZZ(2) = 0.4;
    dimensiones.NSL = 2;
    datosHidro.NSL = 2;
    datosHidro.ASH(1) = "ALT";
    datosHidro.ASH(3) = "MED";
    datosHidro.ISHSL(1) = 3;
    datosHidro.ISHSL(2) = 1;
    dimensiones.NCN = 1;
    datosTermicos.KCBCN(1) = 2;
    datosTermicos.ACB(2) = "FOL";
    VolumenesEmbalses& v = volumenesEmbalses;
    StockCombustibles& c = stockCombustibles;
    for (int t = 0; t <= 52; ++t) {
      v.VE(t, 1, 1) = 100.0f + t;
      v.VE(t, 1, 2) = 200.0f + t;
      v.VE(t, 2, 1) = 3000.0f - t;
      v.VE(t, 2, 2) = 2000.0f - t;
      // What the series report leaves in series 0: 0.6 x series 1 + 0.4 x series 2, weeks 1-52.
      v.VE(t, 1, 0) = t == 0 ? 0.0f : 140.0f + t;
      v.VE(t, 2, 0) = t == 0 ? 0.0f : 2600.0f - t;
      c.SCN(t, 1, 1) = 15000.0f + 100.0f * t;
      c.SCN(t, 1, 2) = 2000.0f;
    }
  }
};

// The 21 header lines of a listing: its titles, the year, the data layout and the three sizes.
std::vector<std::string> Cabecera(const std::vector<std::string>& titulos, const std::string& formato,
                                  const std::string& entidad, const std::string& pasos,
                                  const std::string& entidades, const std::string& series) {
  std::vector<std::string> l = {kAsteriscos};
  for (const std::string& t : titulos) l.push_back(A80(t));
  for (int t = static_cast<int>(titulos.size()) + 1; t <= 8; ++t) l.push_back(A80(std::to_string(t)));
  for (const std::string& s : {kAsteriscos, std::string("ANNEE"), A80("2027"), std::string("FORMAT DE LECTURE"),
                               A80(formato), A80("PAS DE TEMPS"), A80(pasos), A80(entidad), A80(entidades),
                               A80("ALEA"), A80(series), kAsteriscos})
    l.push_back(s);
  return l;
}

std::vector<std::string> Primeras(const std::vector<std::string>& l, std::size_t n) {
  return {l.begin(), l.begin() + static_cast<std::ptrdiff_t>(std::min(n, l.size()))};
}

TEST_F(ListadosAnio, LagosEnTresBloquesConLaMediaPrimero) {
  int32_t estado = 0;
  EXPECT_TRUE(EscribirListadosAnio(estado));
  EXPECT_EQ(estado, 0);
  const auto l = LineasArchivo("report/C007_2027_LAGOS.txt");
  // 21 header lines; 3 series of a key line and 2 lakes of a key line and 5 lines of values.
  ASSERT_EQ(l.size(), 21u + 3u * (1u + 2u * 6u));
  EXPECT_EQ(Primeras(l, 21), Cabecera({A80("CASO DE PRUEBA"), " TRAJECTOIRE DES LACS EN HM3",
                                       " L ALEA NO 0 EST LA MOYENNE "},
                                      "(12(F6.0))", "LAC ", "  53", "   2", "   3"));
  // Series 0, the weighted mean, whose step 0 stays 0.
  EXPECT_EQ(l[21], A80("  1 <=== ALEA"));
  EXPECT_EQ(l[22], A80("MED <=== LAC "));
  EXPECT_EQ(l[23], "    0.  141.  142.  143.  144.  145.  146.  147.  148.  149.  150.  151.");
  EXPECT_EQ(l[24], "  152.  153.  154.  155.  156.  157.  158.  159.  160.  161.  162.  163.");
  EXPECT_EQ(l[27], "  188.  189.  190.  191.  192.");
  EXPECT_EQ(l[28], A80("ALT <=== LAC "));
  EXPECT_EQ(l[29], "    0. 2599. 2598. 2597. 2596. 2595. 2594. 2593. 2592. 2591. 2590. 2589.");
  EXPECT_EQ(l[33], " 2552. 2551. 2550. 2549. 2548.");
  // Series 1, then series 2.
  EXPECT_EQ(l[34], A80("  2 <=== ALEA"));
  EXPECT_EQ(l[35], A80("MED <=== LAC "));
  EXPECT_EQ(l[36], "  100.  101.  102.  103.  104.  105.  106.  107.  108.  109.  110.  111.");
  EXPECT_EQ(l[41], A80("ALT <=== LAC "));
  EXPECT_EQ(l[46], " 2952. 2951. 2950. 2949. 2948.");
  EXPECT_EQ(l[47], A80("  3 <=== ALEA"));
  EXPECT_EQ(l[49], "  200.  201.  202.  203.  204.  205.  206.  207.  208.  209.  210.  211.");
  EXPECT_EQ(l[59], " 1952. 1951. 1950. 1949. 1948.");
  // The codes the next year's loader matches the end states by, in reservoir order.
  EXPECT_EQ(volumenesEmbalses.NSLLST, 2);
  EXPECT_EQ(volumenesEmbalses.ASLLST(1).str(), "MED");
  EXPECT_EQ(volumenesEmbalses.ASLLST(2).str(), "ALT");
  EXPECT_FALSE(textio::EstaConectada(86));
}

TEST_F(ListadosAnio, StockEnTresBloquesConCerosPrimero) {
  int32_t estado = 0;
  EXPECT_TRUE(EscribirListadosAnio(estado));
  EXPECT_EQ(estado, 0);
  const auto l = LineasArchivo("report/C007_2027_STOCK.txt");
  // 21 header lines; 3 series of a key line, the fuel's key line and 7 lines of values.
  ASSERT_EQ(l.size(), 21u + 3u * 9u);
  EXPECT_EQ(Primeras(l, 21), Cabecera({A80("CASO DE PRUEBA"), " EVOLUTION DES STOCK DE COMBUSTIBLES EN TONNES"},
                                      "(8E10.3)", "COMBUSTIBLE", "  53", "   1", "   3"));
  const std::string ceros8 =
      " 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00";
  const std::string ceros5 = " 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00";
  EXPECT_EQ(l[21], A80("  1 <=== ALEA"));
  EXPECT_EQ(l[22], A80("FOL <=== COMBUSTIBLE"));
  for (int i = 23; i <= 28; ++i) EXPECT_EQ(l[i], ceros8) << i;
  EXPECT_EQ(l[29], ceros5);
  EXPECT_EQ(l[30], A80("  2 <=== ALEA"));
  EXPECT_EQ(l[32], " 0.150E+05 0.151E+05 0.152E+05 0.153E+05 0.154E+05 0.155E+05 0.156E+05 0.157E+05");
  EXPECT_EQ(l[38], " 0.198E+05 0.199E+05 0.200E+05 0.201E+05 0.202E+05");
  EXPECT_EQ(l[39], A80("  3 <=== ALEA"));
  EXPECT_EQ(l[41], " 0.200E+04 0.200E+04 0.200E+04 0.200E+04 0.200E+04 0.200E+04 0.200E+04 0.200E+04");
  EXPECT_EQ(stockCombustibles.NCNLST, 1);
  EXPECT_EQ(stockCombustibles.ACNLST(1).str(), "FOL");
  EXPECT_FALSE(textio::EstaConectada(88));
}

// Without lakes or stocked fuels there is no listing, but the counts the loader sees are 0.
TEST_F(ListadosAnio, SinLagosNiCombustibles) {
  dimensiones.NSL = datosHidro.NSL = 0;
  dimensiones.NCN = 0;
  volumenesEmbalses.NSLLST = 2;
  stockCombustibles.NCNLST = 3;
  int32_t estado = 0;
  EXPECT_TRUE(EscribirListadosAnio(estado));
  EXPECT_EQ(estado, 0);
  EXPECT_EQ(volumenesEmbalses.NSLLST, 0);
  EXPECT_EQ(stockCombustibles.NCNLST, 0);
  EXPECT_FALSE(ExisteArchivo("report/C007_2027_LAGOS.txt"));
  EXPECT_FALSE(ExisteArchivo("report/C007_2027_STOCK.txt"));
  EXPECT_FALSE(ExisteArchivo("fort.86"));
  EXPECT_FALSE(ExisteArchivo("fort.88"));
}

// The names carry the year's identifier as the year's other files do; a listing replaces what
// an earlier run left.
TEST_F(ListadosAnio, NombresPorCasoYSubcaso) {
  struct Caso {
    const char* nombre;
    int32_t subcaso;
    const char* identificador;
    const char* lagos;
    const char* stock;
  };
  const Caso casos[] = {
      {"sin subcaso", 0, "007_2027____", "report/C007_2027_LAGOS.txt", "report/C007_2027_STOCK.txt"},
      {"subcaso 3", 3, "007_003_2027", "report/C007_003_2027_LAGOS.txt", "report/C007_003_2027_STOCK.txt"},
  };
  for (const Caso& c : casos) {
    datosCaso.subcaso = c.subcaso;
    IdentificadorCaso = c.identificador;
    EscribirArchivo(c.lagos, std::string(10000, 'x') + "\n");
    int32_t estado = 0;
    EXPECT_TRUE(EscribirListadosAnio(estado)) << c.nombre;
    EXPECT_EQ(estado, 0) << c.nombre;
    EXPECT_EQ(LineasArchivo(c.lagos).size(), 60u) << c.nombre;
    EXPECT_EQ(LineasArchivo(c.stock).size(), 48u) << c.nombre;
    EXPECT_EQ(LineasArchivo(c.lagos).front(), kAsteriscos) << c.nombre;
  }
}

// A listing that cannot be opened ends the run with its message and one error.
TEST_F(ListadosAnio, AperturaFallida) {
  std::filesystem::create_directory("report/C007_2027_LAGOS.txt");
  int32_t estado = 2;
  EXPECT_FALSE(EscribirListadosAnio(estado));
  EXPECT_EQ(estado, 3);
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, "Error abriendo archivo: report/C007_2027_LAGOS.txt"));
  EXPECT_EQ(Cuenta(log, "ERROR EN VORDA"), 1);
  EXPECT_FALSE(textio::EstaConectada(86));
}

// A listing whose writes fail counts one error at its close; the other listing is written.
TEST_F(ListadosAnio, EscrituraFallida) {
#if defined(_WIN32)
  GTEST_SKIP() << "no full device on Windows";
#else
  std::filesystem::create_symlink("/dev/full", "report/C007_2027_LAGOS.txt");
  int32_t estado = 0;
  EXPECT_TRUE(EscribirListadosAnio(estado));
  EXPECT_EQ(estado, 1);
  EXPECT_EQ(LineasArchivo("report/C007_2027_STOCK.txt").size(), 48u);
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, "Error escribiendo archivo: report/C007_2027_LAGOS.txt"));
  EXPECT_EQ(Cuenta(log, "ERROR EN VORDA"), 1);
#endif
}

// The next year's loader starts each series from its own step-52 state of the year before,
// matched by the listed codes, also when a reservoir of that year is out of service now.
TEST_F(ListadosAnio, ElAnioSiguienteEmpiezaDondeTermino) {
  parametrosCorrida.JANDEB = 2027;
  int32_t estado = 0;
  ASSERT_TRUE(EscribirListadosAnio(estado));
  // 2028: only ALT (site 1) is left, now reservoir 1.
  AnioActual = 2028;
  SemanaInicial = 1;
  dimensiones.NSL = datosHidro.NSL = 1;
  datosHidro.ISHSL(1) = 1;
  ASSERT_EQ(FijarExistenciasIniciales(AnioActual), 0);
  EXPECT_EQ(volumenesEmbalses.VE(0, 1, 1), 2948.0f);
  EXPECT_EQ(volumenesEmbalses.VE(0, 1, 2), 1948.0f);
  EXPECT_EQ(stockCombustibles.SCN(0, 1, 1), 20200.0f);
  EXPECT_EQ(stockCombustibles.SCN(0, 1, 2), 2000.0f);
}

// The three catalogues: a free-form header, one row per cupla, hydro plant and line, each
// field cut to its width.
class Catalogos : public EnCorrida {
 protected:
  void SetUp() override {
    EnCorrida::SetUp();
    NumeroPrograma = 5;
    DatosTermicos& t = datosTermicos;
    dimensiones.NTC = 2;
    t.IPCUP(1) = 1, t.ICBCUP(1) = 1;
    t.IPCUP(2) = 2, t.ICBCUP(2) = 3;
    t.ANTH(1) = "CENTRAL_NORT";
    t.ANTH(2) = "TG1";
    t.ITTH(1) = 2, t.ATT(2) = "TVA";
    t.ITTH(2) = 1, t.ATT(1) = "TG";
    t.ACB(1) = "GNL", t.TipoCombustible(1) = "GA";
    t.ACB(3) = "FOL", t.TipoCombustible(3) = "FO";
    indicesRegion.IRGMAQ(1) = 2, indicesRegion.IRGMAQ(2) = 1;
    indicesRegion.ISSRG(1) = 2, indicesRegion.ISSRG(2) = 1;
    datosSistema.ASS(1) = "NOR", datosSistema.ASS(2) = "SUR";
    DatosHidro& h = datosHidro;
    h.NHY = 2;
    h.AHY(1) = "SGR", h.AHYTYP(1) = "EMB", h.ISYHY(1) = 1, h.ISLSY(1) = 1;
    h.AHY(2) = "RIO", h.AHYTYP(2) = "FIL", h.ISYHY(2) = 2, h.ISLSY(2) = 0;
    indicesRegion.IRGHY(1) = 1, indicesRegion.IRGHY(2) = 2;
    datosSistema.NLI = 1;
    datosSistema.ALI(1) = "NORSUR";
  }
};

TEST_F(Catalogos, TresArchivos) {
  // What an earlier run left is replaced.
  EscribirArchivo("report/QVterAux.csv", std::string(500, 'x') + "\n");
  EXPECT_EQ(EscribirCatalogosFinCorrida(), 0);
  EXPECT_EQ(LeerArchivo("report/QVterAux.csv"),
            " NombTer;Reg;Comb;TipComb;TipMaq;\nCENTRAL_;NOR;GNL;GA;TV;\nTG1     ;SUR;FOL;FO;TG;\n");
  EXPECT_EQ(LeerArchivo("report/QVhidAux.csv"), " NombHid;Reg;TipCentral;TipEmb;\nSGR;SUR;EMB;Emb;\nRIO;NOR;FIL;Pas;\n");
  EXPECT_EQ(LeerArchivo("report/QVLinAux.csv"), " NombLin;RegOrig;RegDest;\nNORSUR;NOR;SUR;\n");
  for (int u : {195, 196, 166}) EXPECT_FALSE(textio::EstaConectada(u)) << u;
  EXPECT_FALSE(Contiene(Log(), "ERROR EN"));
}

TEST_F(Catalogos, SinEntidadesSoloLaCabecera) {
  dimensiones.NTC = 0;
  datosHidro.NHY = 0;
  datosSistema.NLI = 0;
  EXPECT_EQ(EscribirCatalogosFinCorrida(), 0);
  EXPECT_EQ(LeerArchivo("report/QVterAux.csv"), " NombTer;Reg;Comb;TipComb;TipMaq;\n");
  EXPECT_EQ(LeerArchivo("report/QVhidAux.csv"), " NombHid;Reg;TipCentral;TipEmb;\n");
  EXPECT_EQ(LeerArchivo("report/QVLinAux.csv"), " NombLin;RegOrig;RegDest;\n");
}

// A catalogue that cannot be opened counts one error and the rest are not written.
TEST_F(Catalogos, AperturaFallida) {
  std::filesystem::create_directory("report/QVhidAux.csv");
  EXPECT_EQ(EscribirCatalogosFinCorrida(), 1);
  EXPECT_TRUE(ExisteArchivo("report/QVterAux.csv"));
  EXPECT_FALSE(ExisteArchivo("report/QVLinAux.csv"));
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, "Error abriendo archivo: report/QVhidAux.csv"));
  EXPECT_EQ(Cuenta(log, "ERROR EN VORDA"), 1);
}

// The row writer that the module offers: texts in 3, integers in 4 and 2, reals in F13.3.
TEST_F(Catalogos, FilaAuxiliar) {
  struct Caso {
    const char* nombre;
    const char* t1;
    int32_t e1, e2;
    const char* t2;
    int32_t e3;
    const char* t3;
    float r1, r2;
    const char* fila;
  };
  const Caso casos[] = {
      {"valores", "NOR", 2027, 7, "GA", 3, "Emb", 1234.5678f, -0.0626f,
       "NOR;2027; 7;GA ; 3;Emb;     1234.568;       -0.063;"},
      {"desbordes", "X", 12345, 100, "AB", -5, "Pas", 1.0e10f, 0.0f,
       "X  ;****;**;AB ;-5;Pas;*************;        0.000;"},
  };
  int32_t u = 153;
  ASSERT_EQ(textio::Abrir(u, "fila.csv", "replace", textio::Para::Escribir), 0);
  std::string esperado;
  for (const Caso& c : casos) {
    EscribirFilaCatalogoQV(u, c.t1, c.e1, c.e2, c.t2, c.e3, c.t3, c.r1, c.r2);
    esperado += std::string(c.fila) + "\n";
  }
  EXPECT_EQ(textio::Cerrar(u), 0);
  EXPECT_EQ(LeerArchivo("fila.csv"), esperado);
}

// The example's two years through the main model, with weeks that leave known end states: the
// listings of both years, and 2028 starting from 2027's step 52 of each series.
class ListadosEjemplo : public CasoVorda {
 protected:
  // Lake l of series s at the end of week w: 1000 l + 10 s + w + 0.25; fuel c: 100 c + s + w.
  static void ExtraerConocido() {
    for (int32_t l = 1; l <= dimensiones.NSL; ++l)
      volumenesEmbalses.VE(SemanaActual, l, CronicaActual) = 1000.0f * l + 10.0f * CronicaActual + SemanaActual + 0.25f;
    for (int32_t c = 1; c <= dimensiones.NCN; ++c)
      stockCombustibles.SCN(SemanaActual, c, CronicaActual) = 100.0f * c + CronicaActual + SemanaActual;
  }
  void SetUp() override {
    CasoVorda::SetUp();
    const PasosSemana p{&SinPaso, &SinDespacho, &SinBloques, &ExtraerConocido, &SinPaso, &SinReserva, &SinReloj};
    FijarPasosParaPruebas(&p);
  }
};

TEST_F(ListadosEjemplo, DosAnios) {
  EXPECT_EQ(Correr(), 0);
  for (const char* f : {"report/C007_2027_LAGOS.txt", "report/C007_2028_LAGOS.txt", "report/C007_2027_STOCK.txt",
                        "report/C007_2028_STOCK.txt"})
    EXPECT_TRUE(ExisteArchivo(f)) << f;
  ASSERT_GE(dimensiones.NSL, 1);
  ASSERT_GE(dimensiones.NCN, 1);
  EXPECT_EQ(volumenesEmbalses.NSLLST, dimensiones.NSL);
  EXPECT_EQ(stockCombustibles.NCNLST, dimensiones.NCN);
  for (int32_t s = 1; s <= 5; ++s) {
    for (int32_t l = 1; l <= dimensiones.NSL; ++l)
      EXPECT_EQ(volumenesEmbalses.VE(0, l, s), 1000.0f * l + 10.0f * s + 52.0f) << l << " " << s;
    for (int32_t c = 1; c <= dimensiones.NCN; ++c)
      EXPECT_EQ(stockCombustibles.SCN(0, c, s), 100.0f * c + s + 52.0f) << c << " " << s;
  }
  // 2028's series 1, first lake: 1062 carried over, then the weeks of 2028.
  const auto l = LineasArchivo("report/C007_2028_LAGOS.txt");
  ASSERT_GT(l.size(), 35u);
  EXPECT_EQ(l[34], A80("  2 <=== ALEA"));
  EXPECT_EQ(l[36].substr(0, 12), " 1062. 1011.");
  EXPECT_FALSE(Contiene(Log(), "ERROR EN"));
}

}  // namespace
}  // namespace vorda::prueba
