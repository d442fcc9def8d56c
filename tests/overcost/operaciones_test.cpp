// The operations of the over-cost program that its run does not call, each through its own
// function: the banners, the renewable fixed cost of a week, the hydro fixed cost of each
// month's first week, the renewable fixed costs split by classification and the class-month
// fractions under them, and the two releases of part of the run's tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "common/archivos.h"
#include "common/textio/formato.h"
#include "common/textio/unidades.h"
#include "generators/handover/modulo_vorda.h"
#include "overcost/clasificaciones.h"
#include "overcost/costos_fijos.h"
#include "overcost/energias.h"
#include "overcost/log_sctd.h"
#include "overcost/maquinas_hid.h"
#include "overcost/maquinas_ren.h"
#include "overcost/maquinas_ter.h"
#include "overcost/remuneraciones.h"
#include "overcost/sctd.h"
#include "sctd_prueba.h"

namespace vorda {
namespace {

// One study year, 100 hours in every month; the park P1 (10 MW) has A (4 $/MWh) in weeks 1 to 6
// and B (8 $/MWh) from week 7; the plant ALTO (20 MW) has H (3 $/MWh) in January and from March.
class Operaciones : public prueba::CasoSctd {
 protected:
  void SetUp() override {
    CasoSctd::SetUp();
    Modulo(2027, 2027, {"M1"});
    Gvorda(2027, 2027, 12, 1);
    for (int m = 1; m <= 12; ++m) moduloVorda.HRP(1, m) = 100.0f;
    // The order of the lines gives the class numbers used below: A is 1, B is 2 and H is 3.
    Entrada("sctdClasif", "T\nA 1 EOL BASE 4 /\nB 2 EOL BASE 8 /\nH 1 HID BASE 3 /\n");
    Entrada("sctd/internos/sctdGenDefMaqRen", " EOL P1\n");
    Entrada("sctd/internos/sctdGenDefMaqHid", " HAL ALTO\n");
    // Only the heading, so no availability comes from the file; the loop over the months sets it
    // by hand.
    Entrada("sctdDispMaqHid", "NEMO ANIO DISP\n");
    ASSERT_EQ(LeerSctdClasif(), 0);
    ASSERT_EQ(LeerGenDefMaqRen(), 0);
    ASSERT_EQ(LeerGenDefMaqHid(), 0);
    ASSERT_EQ(LeerDispMaqHid(), 0);
    for (int w = 1; w <= 52; ++w) {
      // The change after week 6 falls inside February, weeks 5 to 8, so that this month is half A
      // and half B.
      datosRenSctd.ClasifMaqRen(1, w, 1) = w <= 6 ? 1 : 2;
      // -1 means no classification. The gap, weeks 5 to 8, is the whole of February.
      datosHidSctd.ClasifMaqHid(1, w, 1) = (w <= 4 || w >= 9) ? 3 : -1;
    }
    for (int m = 1; m <= 12; ++m) {
      datosRenSctd.MaquinasRen(1).Disponibilidad(1, m) = 10.0f;
      datosHidSctd.DisponibilidadHid(1, m, 1) = 20.0f;
    }
    resultadosSctd.Nombre = "sctd/output/C012_sctdRes.csv";
    // Opened last, so the log starts without messages from the readers above.
    AbrirLogSctd(12);
  }
};

// Values of a table's row, " v1 v2 ... v12", two decimals each.
std::string Meses(const std::function<float(int)>& v) {
  std::string s;
  char b[32];
  for (int m = 1; m <= 12; ++m) {
    std::snprintf(b, sizeof b, " %.2f", static_cast<double>(v(m)));
    s += b;
  }
  return s;
}

struct Operacion {
  const char* nombre;
  // Returns all that the operation leaves as one string, so that banners, numbers and files are
  // compared in the same way.
  std::function<std::string()> correr;  // what it leaves: standard output, rows, values
  std::string esperado;
};

TEST_F(Operaciones, EachOperationThroughItsOwnFunction) {
  const std::string raya = " " + std::string(48, '=') + "\n";
  // The cases share one fixture and run in this order, so a case that changes a table has to put
  // it back.
  const Operacion casos[] = {
      {"MostrarPortadaSctd",
       [] {
         CapturarSalida();
         MostrarPortadaSctd();
         return SalidaCapturada();
       },
       raya + " Programa de Sobrecostos Transitorios de Despacho\n" + raya + " Archivos de Entrada Necesarios:\n" +
           " sctd/input/sctdClasif         \n sctd/input/sctdClasifMaqTer   \n sctd/input/sctdClasifMaqHid   \n"
           " sctd/input/sctdClasifMaqRen   \n sctd/input/sctdHRP            \n sctd/input/sctdDispMaqHid     \n"
           " sctd/input/sctdDispMaqRen     \n Previamente Correr Vorda\n" +
           raya + "\n"},
      {"MostrarFinSctd",
       [] {
         CapturarSalida();
         MostrarFinSctd();
         return SalidaCapturada();
       },
       "\n" + raya + " El Programa termino.\n Resultados: sctd/output/C012_sctdRes.csv            \n"},
      {"CostoFijoClasifRen",
       [] {
         // Week 3 belongs to A and week 7 to B, which gives their prices, 4 and 8. The arguments
         // are the year index, the week and the park.
         std::string s = textio::TextoFormato(textio::Formato("(2(F0.1,1X))"), CostoFijoClasifRen(1, 3, 1),
                                              CostoFijoClasifRen(1, 7, 1));
         // Takes the class away from one week to reach the branch without classification: the cost
         // is 0 and a message goes to the log.
         datosRenSctd.ClasifMaqRen(1, 52, 1) = -1;
         CapturarSalida();
         s += std::to_string(CostoFijoClasifRen(1, 52, 1)) + "|";
         // Ends the capture; the console text is dropped, as the log line is what gets compared.
         SalidaCapturada();
         // Put back for the later cases, which expect December to be wholly B.
         datosRenSctd.ClasifMaqRen(1, 52, 1) = 2;
         // The first message of the log is this one only while the cases before it log nothing.
         return s + LogSctd().at(0);
       },
       "4.0 8.0 0.000000|  Me falta una clasificacion: A\xF1o:           1semana:          52maquina:           1"},
      {"CalcularCostoFijoHidMensual",
       [] {
         ArregloDinamico<float, 3> r;
         // The first week of the month decides for all of it: 20 MW x 3 $/MWh x 100 h = 6000, and
         // 0 in February, whose week 5 has no class.
         EXPECT_EQ(CalcularCostoFijoHidMensual(r), 0);
         return Meses([&](int m) { return r(1, m, 1); });
       },
       " 6000.00 0.00 6000.00 6000.00 6000.00 6000.00 6000.00 6000.00 6000.00 6000.00 6000.00 6000.00"},
      {"CalcularFraccionMensualClases",
       [] {
         ArregloDinamico<float, 2> f;
         // Takes the calendar year, not its index. The fraction is the class's weeks over the
         // month's weeks: in February A has weeks 5 and 6 of four, 0.50. The hydro class H stays
         // at 0.
         EXPECT_TRUE(CalcularFraccionMensualClases(f, 2027, 1, 1));
         return Meses([&](int m) { return f(1, m); }) + "|" + Meses([&](int m) { return f(2, m); }) + "|" +
                Meses([&](int m) { return f(3, m); });
       },
       " 1.00 0.50 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00|"
       " 0.00 0.50 1.00 1.00 1.00 1.00 1.00 1.00 1.00 1.00 1.00 1.00|"
       " 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00"},
      {"CalcularCostoFijoRenClases",
       [] {
         const int32_t u = AbrirArchivoSilenciosoEscritura("clases.csv");
         // A month's cost is split by the class fractions, not by each class's own price: February
         // costs 10 MW x 100 h x 6 $/MWh, the mean of 4 and 8, = 6000, and A and B get 3000 each.
         CalcularCostoFijoRenClases(u);
         // Closed before the file is read back, so that its rows are complete.
         textio::Cerrar(u);
         std::string s;
         // Keeps the 80 characters of leading fields and the first three months, 17 characters
         // each with their ';'. These cover the three situations: all A, half and half, all B.
         for (const auto& l : prueba::LineasArchivo("clases.csv")) s += l.substr(0, 80 + 3 * 17) + "\n";
         return s;
       },
       "  12;2027;   0;EOL;P1      ;-           ;CF          ;A           ;$FIJOS      ;"
       "        4000.000;        3000.000;           0.000;\n"
       "  12;2027;   0;EOL;P1      ;-           ;CF          ;B           ;$FIJOS      ;"
       "           0.000;        3000.000;        8000.000;\n"
       "  12;2027;   0;EOL;P1      ;-           ;PDisp       ;-           ;MW          ;"
       "          10.000;          10.000;          10.000;\n"
       "  12;2027;   0;EOL;P1      ;-           ;CF          ;-           ;coFIJO-$/MWh;"
       "           4.000;           6.000;           8.000;\n"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.correr(), c.esperado) << c.nombre;
}

struct Liberacion {
  const char* nombre;
  void (*liberar)();
  bool clasificaciones;  // whether the classification table and the hydro tables are released too
};

TEST_F(Operaciones, TheReleasesOfPartOfTheTables) {
  // Both release the thermal tables; only the second one also empties the classifications and the
  // hydro data.
  const Liberacion casos[] = {{"LiberarTablasTer", LiberarTablasTer, false},
                              {"LiberarMemoriaSctd", LiberarMemoriaSctd, true}};
  Entrada("sctd/internos/sctdGenDefMaqTer", " M1          GNA CVGN\n");
  for (const Liberacion& c : casos) {
    // Each round fills the tables again, since the one before may have released them. Reading over
    // a filled table replaces it: Cantidad is still 3 after a second reading.
    ASSERT_EQ(LeerSctdClasif(), 0);
    ASSERT_EQ(LeerGenDefMaqHid(), 0);
    ASSERT_EQ(LeerGenDefMaqTer(), 0);
    ASSERT_TRUE(ReservarCuplasTer());
    // The bounds go in pairs, lowest and highest, for five dimensions; only the weeks have more
    // than one value, so the table has 52 cells.
    ASSERT_TRUE(energiasSctd.MWhMaqTer.Reservar({1, 1, 1, 1, 1, 1, 1, 52, 1, 1}));
    ASSERT_TRUE(energiasSctd.MWhCuplaMaqTer.Reservar({1, 1, 1, 1, 1, 1, 1, 52, 1, 1}));
    ASSERT_TRUE(energiasSctd.MWhMaqHid.Reservar({1, 1, 1, 1, 1, 1, 1, 52, 1, 1}));
    c.liberar();
    EXPECT_EQ(datosTerSctd.N, 0) << c.nombre;
    EXPECT_EQ(datosTerSctd.MaquinasTer.size(), 0u) << c.nombre;
    // Sizes are unsigned, so a sum of 0 shows that both tables are empty.
    EXPECT_EQ(energiasSctd.CuplasTer.size() + energiasSctd.CuplasMaqTer.size(), 0u) << c.nombre;
    EXPECT_EQ(energiasSctd.MWhMaqTer.size() + energiasSctd.MWhCuplaMaqTer.size(), 0u) << c.nombre;
    // The hydro energies and the renewable tables last until the run ends.
    EXPECT_EQ(energiasSctd.MWhMaqHid.size(), 52u) << c.nombre;
    // The parks are read in SetUp alone, so this also shows that the earlier round left them in
    // place.
    EXPECT_EQ(datosRenSctd.NR, 1) << c.nombre;
    EXPECT_EQ(tablaClasificaciones.Cantidad, c.clasificaciones ? 0 : 3) << c.nombre;
    EXPECT_EQ(datosHidSctd.NH, c.clasificaciones ? 0 : 1) << c.nombre;
    // One year x 52 weeks x one plant makes the 52 cells that remain when the hydro tables are
    // kept.
    EXPECT_EQ(datosHidSctd.ClasifMaqHid.size(), c.clasificaciones ? 0u : 52u) << c.nombre;
  }
}

}  // namespace
}  // namespace vorda
