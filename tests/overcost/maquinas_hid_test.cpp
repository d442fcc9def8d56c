// The hydro machines: the small plants of "hyfic", their shares of their fictitious plant, the
// monthly availability, and the lookups.
#include "overcost/maquinas_hid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generators/handover/modulo_vorda.h"
#include "overcost/archivos_sctd.h"
#include "overcost/log_sctd.h"
#include "sctd_prueba.h"

namespace vorda {
namespace {

// A "hyfic" record: 52 weeks of `valor`, week `semanaCero` (if any) 0.
std::string Registro(int n, const char* codigo, const char* nombre, int anio, int serie, float valor,
                     int semanaCero = 0) {
  // Fields are separated by blanks, with the description in quotes. The 52 values follow on four
  // lines of 13.
  std::string s = std::to_string(n) + " " + codigo + " " + nombre + " 'DESCRIPCION' " + std::to_string(anio) + " " +
                  std::to_string(serie) + "\n";
  // Week numbers start at 1, so the default semanaCero of 0 matches no week and leaves all of them
  // at valor.
  for (int w = 1; w <= 52; ++w) s += (w == semanaCero ? std::string("0.0") : std::to_string(valor)) + (w % 13 ? " " : "\n");
  return s;
}

// The machine list has two sources: the four definitions written here, which take indices 1 to 4,
// and the small plants gathered from "hyfic", which follow from 5 on.
class MaquinasHid : public prueba::CasoSctd {
 protected:
  void SetUp() override {
    CasoSctd::SetUp();
    Modulo(2027, 2029, {"M1"});
    Gvorda(2027, 2029, 12, 3);
    // A fictitious plant is found by ### and its site's code. ###HYY stands under HXX on purpose,
    // so HXX has a fictitious plant that its small plants cannot find.
    Entrada("sctd/internos/sctdGenDefMaqHid", " HAL ALTO  \n HPQ ###HPQ\n HQQ ###HQQ\n HXX ###HYY\n");
  }
  // The order matters: the list of small plants is written first, the definitions are then read
  // with it, and only then can the shares be attached to machines that exist.
  static int32_t Leer() {
    if (EscribirDefMaqHidChicas() != 0 || LeerGenDefMaqHid() != 0) return 1;
    return LeerHyficSctd();
  }
  // The NEMO must exist: the lookup gives -1 for an unknown one, and that is no index into the
  // machines.
  static const MaquinaHid& M(const char* nemo) { return datosHidSctd.MaquinasHid(BuscarMaqHidPorNemo(nemo)); }
  // Share of every week of one series, as one value when they are all equal (else -1).
  static float Serie(const MaquinaHid& m, int s, int salvo = 0) {
    // The week left out cannot serve as the reference, so week 2 takes over when week 1 is the
    // exception.
    const float v = m.Proporcion(s, salvo == 1 ? 2 : 1);
    for (int w = 1; w <= 52; ++w)
      if (w != salvo && m.Proporcion(s, w) != v) return -1.0f;
    return v;
  }
};

// Records 1 to 4 give HPQ series 1 and 3 and leave series 2 without data, with week 7 of series 3
// at zero. The later ones each reach a special case: a year of 0, a series out of range, a missing
// fictitious plant, a refused pair.
const std::string kHyfic = "NUM SITIO CENTRAL DESCRIPCION ANIO SERIE SEMANAS\n" +
                           Registro(1, "HPQ", "CHICA1", 2019, 1, 3.0f) + Registro(2, "HPQ", "CHICA2", 2019, 1, 1.0f) +
                           Registro(3, "HPQ", "CHICA1", 2021, 3, 3.0f, 7) +
                           Registro(4, "HPQ", "CHICA2", 2021, 3, 1.0f, 7) +
                           Registro(5, "HQQ", "CANAL", 0, 1, 2.0f) +      // every series
                           Registro(6, "HPQ", "OTRA", 2022, 4, 5.0f) +    // series 4 of 3
                           Registro(7, "HZZ", "SOLA", 2019, 1, 5.0f) +    // no fictitious plant HZZ
                           Registro(8, "HPQ", "MALA", -1, 1, 5.0f) +      // a pair the hydro generator refuses
                           Registro(9, "HXX", "HUERF", 2019, 1, 5.0f);    // HXX's plant is ###HYY

// Checks the path from the records to the shares: each small plant's energy over the sum of its
// fictitious plant, for each series and week.
TEST_F(MaquinasHid, SharesOfTheSmallPlants) {
  prueba::EscribirArchivo("hyfic", kHyfic);
  ASSERT_EQ(Leer(), 0);
  EXPECT_EQ(prueba::LeerArchivo("sctd/internos/sctdGenDefMaqHidChicas"),
            " HPQ CHICA1\n HPQ CHICA2\n HQQ CANAL \n HPQ OTRA  \n HZZ SOLA  \n HPQ MALA  \n HXX HUERF \n");
  // Four defined machines and seven distinct small plants. The repeated records of CHICA1 and
  // CHICA2 add none, while plants whose records are skipped still count.
  EXPECT_EQ(datosHidSctd.NH, 11);
  const MaquinaHid& c1 = M("CHICA1");
  const MaquinaHid& c2 = M("CHICA2");
  const MaquinaHid& f = M("###HPQ");
  EXPECT_EQ(c1.TipoProporcion, 2);
  EXPECT_FALSE(c1.Ficticia);
  // 3 / (3 + 1) = 0.75 and 1 / (3 + 1) = 0.25. The fictitious plant's own Proporcion holds the
  // sum, 4, and not a fraction.
  EXPECT_EQ(Serie(c1, 1), 0.75f);
  EXPECT_EQ(Serie(c2, 1), 0.25f);
  EXPECT_EQ(Serie(f, 1), 4.0f);
  // A series that "hyfic" does not give them: no share.
  EXPECT_EQ(Serie(c1, 2), 0.0f);
  EXPECT_EQ(Serie(f, 2), 0.0f);
  // A week in which the small plants give nothing: no share either.
  EXPECT_EQ(Serie(c1, 3, 7), 0.75f);
  // The sum of that week is 0, and the share is set to 0 instead of dividing by it.
  EXPECT_EQ(c1.Proporcion(3, 7), 0.0f);
  EXPECT_EQ(c2.Proporcion(3, 7), 0.0f);
  EXPECT_EQ(f.TipoProporcion, 0);
  EXPECT_TRUE(f.Ficticia);
  // One record for all series.
  for (int s = 1; s <= 3; ++s) {
    // CANAL is the only plant under HQQ, so its share is 2 / 2 = 1 in the three series, all from
    // one record.
    EXPECT_EQ(Serie(M("CANAL"), s), 1.0f) << s;
    EXPECT_EQ(Serie(M("###HQQ"), s), 2.0f) << s;
  }
  EXPECT_EQ(M("CANAL").TipoProporcion, 2);
  // A fictitious plant that no small plant finds keeps zeros; skipped records leave machines of
  // their own.
  EXPECT_EQ(Serie(M("###HYY"), 1), 0.0f);
  // These are treated as plants that stand alone: kind 1 with a share of 1, even in series 2, for
  // which no record names them.
  for (const char* n : {"ALTO", "OTRA", "SOLA", "MALA", "HUERF"}) {
    EXPECT_EQ(M(n).TipoProporcion, 1) << n;
    EXPECT_EQ(Serie(M(n), 2), 1.0f) << n;
  }
}

// The same site and name in two records of one series: the machine is listed once, but the records
// act differently on the sum and on the share.
TEST_F(MaquinasHid, APairThatComesBackIsOneMachineWhoseLastRecordCounts) {
  prueba::EscribirArchivo("hyfic", "T\n" + Registro(1, "HPQ", "CHICA1", 2019, 1, 3.0f) +
                                        Registro(2, "HPQ", "CHICA2", 2019, 1, 1.0f) +
                                        Registro(3, "HPQ", "CHICA1", 2019, 1, 5.0f));
  ASSERT_EQ(Leer(), 0);
  EXPECT_EQ(prueba::LeerArchivo("sctd/internos/sctdGenDefMaqHidChicas"), " HPQ CHICA1\n HPQ CHICA2\n");
  EXPECT_EQ(datosHidSctd.NH, 6);
  EXPECT_EQ(Serie(M("###HPQ"), 1), 9.0f);  // the sum takes both records
  // The sum is 3 + 1 + 5 = 9, while CHICA1's own energy is that of its last record, 5.
  EXPECT_EQ(Serie(M("CHICA1"), 1), 5.0f / 9.0f);
  EXPECT_EQ(Serie(M("CHICA2"), 1), 1.0f / 9.0f);
}

TEST_F(MaquinasHid, WithoutHyficOrWithItsTitleOnlyThereAreNoSmallPlants) {
  // The null pointer stands for a missing file and has to come first, because the later rounds
  // write one. The cast lets the list have a single element type.
  for (const char* hyfic : {static_cast<const char*>(nullptr), "", "NUM SITIO CENTRAL\n"}) {
    CerrarEntradasSctd();  // a file is written again only once closed
    if (hyfic) prueba::EscribirArchivo("hyfic", hyfic);
    ASSERT_EQ(Leer(), 0);
    EXPECT_EQ(prueba::LeerArchivo("sctd/internos/sctdGenDefMaqHidChicas"), "");
    // Only the four defined machines remain, and the status is 0: a missing "hyfic" is accepted
    // like an empty one.
    EXPECT_EQ(datosHidSctd.NH, 4);
    EXPECT_EQ(M("ALTO").TipoProporcion, 1);
    EXPECT_EQ(M("###HPQ").TipoProporcion, 0);
    EXPECT_EQ(Serie(M("###HPQ"), 3), 0.0f);
  }
}

TEST_F(MaquinasHid, AvailabilityHoldsFromItsYearOn) {
  prueba::EscribirArchivo("hyfic", "T\n" + Registro(1, "HPQ", "CHICA1", 2019, 1, 3.0f));
  ASSERT_EQ(Leer(), 0);
  auto doce = [](float v) { return prueba::Repetido(std::to_string(v), 12) + "\n"; };
  // The 2028 row of ALTO comes before the 2027 one on purpose, to show that the order of the file
  // decides and not the order of the years.
  Entrada("sctdDispMaqHid", "NEMO ANIO DISP\nALTO 2028" + doce(100) + "ALTO 2027" + doce(50) + "NOPE 2027" + doce(1) +
                                "NOPE 2035" + doce(1) + "CHICA1 2029" + doce(7));
  // The fixture opens no log, so the test does it before the reader has something to report.
  AbrirLogSctd(12);
  CapturarSalida();
  ASSERT_EQ(LeerDispMaqHid(), 0);
  SalidaCapturada();
  const auto& d = datosHidSctd.DisponibilidadHid;
  const int32_t alto = BuscarMaqHidPorNemo("ALTO"), chica = BuscarMaqHidPorNemo("CHICA1");
  for (int p = 1; p <= 3; ++p)
    for (int m = 1; m <= 12; ++m) {
      // ALTO's 100 from 2028 on is overwritten by the later row, whose 50 holds from 2027 to the
      // end.
      EXPECT_EQ(d(p, m, alto), 50.0f);
      // CHICA1's row starts in 2029, the third year; the years before it stay at 0.
      EXPECT_EQ(d(p, m, chica), p == 3 ? 7.0f : 0.0f);
      EXPECT_EQ(d(p, m, BuscarMaqHidPorNemo("###HPQ")), 0.0f);
    }
  // NOPE has two rows, one of them for 2035, beyond the study, yet a single message is left.
  EXPECT_EQ(LogSctd(), std::vector<std::string>{" En sctd/input/sctdDispMaqHid     : Salteo la disp de NOPE  . No la tengo."});
}

// The same shares are read a second time into tables of their own, which need the machines of
// Leer() to exist. The lookups by name, site and key are then tried on that list.
TEST_F(MaquinasHid, TheSharesInTablesAndTheLookups) {
  prueba::EscribirArchivo("hyfic", kHyfic);
  ASSERT_EQ(Leer(), 0);
  CapturarSalida();
  ASSERT_EQ(LeerHyficEnTablas(), 0);
  // HZZ has no definition at all and HXX has one under another name; both fail the search for ###
  // and the site, and reading goes on with status 0.
  EXPECT_EQ(SalidaCapturada(),
            " Falta NEMO de una Ficticia: HZZ. Corregir PGENHY y correr Vorda de nuevo.\n"
            " Falta NEMO de una Ficticia: HXX. Corregir PGENHY y correr Vorda de nuevo.\n");
  const DatosHidSctd& h = datosHidSctd;
  const int32_t c1 = BuscarMaqHidPorNemo("CHICA1"), f = BuscarMaqHidFicticia("HPQ"), otra = BuscarMaqHidPorNemo("OTRA");
  // The indices here are series, machine, week, whereas Proporcion of a machine takes series and
  // week.
  EXPECT_EQ(h.ProporcionHyfic(1, c1, 30), 0.75f);
  EXPECT_EQ(h.ProporcionHyfic(2, c1, 30), 0.0f);
  EXPECT_EQ(h.ProporcionHyfic(3, c1, 7), 0.0f);
  EXPECT_EQ(h.SumaHyfic(1, f, 1), 4.0f);
  // 1.0 / 4 = 0.25, with 4 the sum of HPQ in series 1. In series 2 that sum is 0 and the share
  // becomes 0.
  EXPECT_EQ(h.ProporcionHyfic(1, otra, 1), 0.25f);  // no record of its own: 1.0 over the sum
  EXPECT_EQ(h.ProporcionHyfic(2, otra, 1), 0.0f);
  EXPECT_EQ(h.ProporcionHyfic(1, BuscarMaqHidPorNemo("ALTO"), 1), 1.0f);  // HAL has no fictitious plant

  EXPECT_EQ(BuscarMaqHidPorNemo("CHICA2"), 6);
  EXPECT_EQ(BuscarMaqHidPorNemo("NADA"), -1);
  EXPECT_EQ(BuscarMaqHidFicticia("HQQ"), 3);
  // A machine with site HXX exists, but the search needs the name ###HXX, so the answer is -1.
  EXPECT_EQ(BuscarMaqHidFicticia("HXX"), -1);
  EXPECT_EQ(BuscarMaqHidPorClave("HPQCHICA1"), 5);
  // The key joins site and NEMO, so a known name under another site is not found.
  EXPECT_EQ(BuscarMaqHidPorClave("HQQCHICA1"), -1);
  const MaquinaHid copia = CopiarMaqHidPorClave("HPQCHICA1");
  EXPECT_EQ(copia.NEMO, "CHICA1");
  EXPECT_EQ(copia.Proporcion(1, 1), 0.75f);
  // A key that is not found gives a machine with Indice 0, which no listed machine has, as they
  // count from 1.
  EXPECT_EQ(CopiarMaqHidPorClave("NADA").Indice, 0);
  // Machines 5 and 6 share the site HPQ. A machine is not paired with itself, and an index beyond
  // the list, 99 of 11, gives false.
  EXPECT_TRUE(MismaCentralHid(5, 6));
  EXPECT_FALSE(MismaCentralHid(5, 5));
  EXPECT_FALSE(MismaCentralHid(1, 5));
  EXPECT_FALSE(MismaCentralHid(5, 99));
}

}  // namespace
}  // namespace vorda
