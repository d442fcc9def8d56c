// The topology of a study year: plants in service, groups, kinds, reservoirs fed by others,
// valleys, optimised valleys and marked reservoirs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "generators/genhy/genhy_interno.h"
#include "genhy_prueba.h"

namespace vorda::prueba {
namespace {

using Lineas = std::vector<std::string>;
using E = std::vector<int32_t>;

// Runs the whole reading sequence for a test and gives it short ways to compare the 1-based tables
// of datosHidro with plain lists.
class TopologiaGenhy : public CasoGenhy {
 protected:
  // Reads the sites and plants of `pgenhy` as the program does, then builds `anio`.
  int32_t Armar(const std::string& pgenhy, int32_t anio) {
    // The order matters: the sites must be read before they are chained, and sites, links and
    // plants must all be in place before the year is built.
    AbrirPgenhy(pgenhy);
    // EXPECT is used because the ASSERT macros need a function that returns void. A failed read is
    // therefore recorded but does not stop the steps after it.
    EXPECT_EQ(LeerParametrosGenhy(60), 0);
    EXPECT_EQ(LeerSitios(60), 0);
    EncadenarSitios();
    textio::Abrir(1205, "maquinas", "replace");
    int32_t n = 0;
    EXPECT_EQ(LeerUsinas(60, n), 0);
    // Only the status of the year's build is returned. The data read stay in the global tables, so
    // a test can call ArmarTopologiaAnual again for another year without reading anything twice.
    return ArmarTopologiaAnual(anio);
  }
  // A table of the year, entries 1..n.
  template <class A>
  static E Tabla(const A& a, int n) {
    // Works with any table that is called with one index from 1 to n, which lets the tests compare
    // a whole table in one line and see all its values on failure.
    E v;
    for (int i = 1; i <= n; ++i) v.push_back(a(i));
    return v;
  }
  static Lineas Codigos(int n) {
    Lineas v;
    for (int i = 1; i <= n; ++i) v.push_back(datosHidro.AHY(i).str());
    return v;
  }
};

constexpr const char* kGrupo = " &PGENHY JANDEB = 2015, JANFIN = 2016 /\n";

TEST_F(TopologiaGenhy, PlantsInServiceFollowTheirYears) {
  const std::string p = std::string(kGrupo) +
                        "&SITIO ASH='S1' /\n&SITIO ASH='S2' /\n&SITIO ASH='S3' /\n"
                        "&USINA AHY='P15', ASHHY1='S1', JANDEB=2015, JANFIN=2016 /\n"
                        "&USINA AHY='P00', ASHHY1='S2' /\n"
                        "&USINA AHY='P16', ASHHY1='S3', JANDEB=2016, JANFIN=2030 /\n";
  // P00 gives no years and is therefore in service in none of the years tested.
  ASSERT_EQ(Armar(p, 2015), 0);
  EXPECT_EQ(Codigos(datosHidro.NHY), (Lineas{"P15"}));
  ASSERT_EQ(ArmarTopologiaAnual(2016), 0);
  // Both ends of the range count: P15 is still in service in its JANFIN, 2016, and P16 already in
  // its JANDEB.
  EXPECT_EQ(Codigos(datosHidro.NHY), (Lineas{"P15", "P16"}));
  // The plant's own years decide, not those of the PGENHY group: 2017 lies after its JANFIN of
  // 2016 and still gives a valid year.
  ASSERT_EQ(ArmarTopologiaAnual(2017), 0);
  EXPECT_EQ(Codigos(datosHidro.NHY), (Lineas{"P16"}));
  EXPECT_EQ(datosHidro.ISYHY(1), 1) << "groups are renumbered every year";
  // P16 is now the only plant, so it takes group 1, and that group points to the third site. Group
  // numbers must not be carried from one year to the next, while site numbers stay.
  EXPECT_EQ(datosHidro.ISHSY(1), 3);
}

TEST_F(TopologiaGenhy, DuplicatesSharedSitesAndUnknownSites) {
  const std::string p = std::string(kGrupo) +
                        "&SITIO ASH='S1' /\n&SITIO ASH='S2' /\n"
                        "&USINA AHY='AAA', ASHHY1='S1', JANDEB=2015, JANFIN=2015 /\n"
                        "&USINA AHY='BBB', ASHHY1='S1', JANDEB=2015, JANFIN=2015 /\n"
                        "&USINA AHY='AAA', ASHHY1='S2', ASHHY2='XYZ', JANDEB=2015, JANFIN=2015 /\n"
                        "&USINA AHY='CCC', ASHHY1='NOP', JANDEB=2015, JANFIN=2015 /\n";
  // Four faults are put in one file: a repeated code, a shared site, an unknown ASHHY2 and an
  // unknown ASHHY1. All are reported without making the build fail.
  ASSERT_EQ(Armar(p, 2015), 0);
  const DatosHidro& d = datosHidro;
  // The plant whose site is unknown is left out of the year; the others keep their order.
  EXPECT_EQ(Codigos(d.NHY), (Lineas{"AAA", "BBB", "AAA"}));
  EXPECT_EQ(d.NSY, 2);
  EXPECT_EQ(Tabla(d.ISYHY, 3), (E{1, 1, 2})) << "the second plant on S1 takes S1's group";
  // The first plant on a site becomes the first plant of its group, here AAA before BBB.
  EXPECT_EQ(d.IHYSY(1, 1), 1);
  EXPECT_EQ(d.ISYAVHY(3), 0) << "an unknown ASHHY2 gives no downstream group";
  EXPECT_EQ(d.NHS, 3) << "no storage and XHYPOI 1.0: run-of-river plants";
  const Lineas log = Log();
  // Each of the two plants named AAA finds the other, so one pair gives two messages; the unit
  // number in the next check is counted in the same way.
  EXPECT_EQ(ContarLineas(log, " USINE DECLAREE 2 FOIS : AAA"), 2) << "a pair is reported twice";
  EXPECT_EQ(ContarLineas(log, " UNITE LOGIQUE         :   60"), 2);
  EXPECT_EQ(ContarLineas(log, " NOMBRE MAXIMUM D USINES AUTORISE PAR SITE :   1"), 1);
  EXPECT_EQ(ContarLineas(log, " NOM DU SITE       : S1 "), 1);
  EXPECT_EQ(ContarLineas(log, " NOMS DES USINES   : AAA "), 1);
  EXPECT_EQ(ContarLineas(log, " ASHHY1 INCONNU    : NOP"), 1);
  EXPECT_EQ(ContarLineas(log, " ASHHY2 INCONNU    : XYZ"), 1);
  EXPECT_EQ(ContarLineas(log, " NOM D USINE       : CCC"), 1);
}

TEST_F(TopologiaGenhy, PlantKinds) {
  const struct {
    const char* nombre;
    const char* usina;
    int32_t tipo, lago, pasada, otra;
    const char* mensaje;
  } casos[] = {
      {"TUR on a storage site is a lake plant whatever its XHYPOI", "AHYTYP='TUR', ASHHY1='EM1', XHYPOI=0.", 2, 1, 0,
       0, nullptr},
      {"FIC on a storage site", "AHYTYP='FIC', ASHHY1='EM1'", 2, 1, 0, 0, nullptr},
      {"TUR elsewhere with XHYPOI 0.01 is run-of-river", "AHYTYP='TUR', ASHHY1='PAS', XHYPOI=0.01", 1, 0, 1, 0, nullptr},
      {"TUR elsewhere with XHYPOI 0.0099 is another plant", "AHYTYP='TUR', ASHHY1='PAS', XHYPOI=0.0099", 0, 0, 0, 1,
       nullptr},
      {"FIC elsewhere", "AHYTYP='FIC', ASHHY1='PAS', XHYPOI=0.05", 1, 0, 1, 0, nullptr},
      {"POP between two storage sites pumps", "AHYTYP='POP', ASHHY1='EM1', ASHHY2='EM2'", 3, 1, 0, 0, nullptr},
      {"POP without downstream site", "AHYTYP='POP', ASHHY1='EM1'", 0, 0, 0, 0,
       " BSHSTO DOIT VALOIR 1 POUR LES SITES :"},
      {"POP into a site without storage", "AHYTYP='POP', ASHHY1='EM1', ASHHY2='PAS'", 0, 0, 0, 0,
       " BSHSTO DOIT VALOIR 1 POUR LES SITES :"},
      {"unknown type", "AHYTYP='XYZ', ASHHY1='PAS'", 0, 0, 0, 0, " TYPE D USINE INCONNU  : XYZ"},
  };
  // The expected numbers are the type and then the plant's place in the lists of lake,
  // run-of-river and other plants, 0 meaning not in the list. Type 2 is a lake plant, 3 a pumping
  // plant and 1 a run-of-river one; 0 covers other plants and rejected ones, which differ in that
  // a rejected plant is in no list.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string p = std::string(kGrupo) +
                          "&SITIO ASH='EM1', BSHSTO=1 /\n&SITIO ASH='EM2', BSHSTO=1 /\n&SITIO ASH='PAS' /\n"
                          "&USINA AHY='ABC', JANDEB=2015, JANFIN=2015, " + c.usina + " /\n"
                          // The pumping plant's downstream reservoir needs a group of its own.
                          "&USINA AHY='LOW', ASHHY1='EM2', JANDEB=2015, JANFIN=2015 /\n";
    // The capture surrounds the reading as well as the build, so a valid case has to be silent
    // from beginning to end.
    testing::internal::CaptureStdout();
    // A plant of unknown type or with unsuitable sites is reported but does not make the build
    // fail.
    ASSERT_EQ(Armar(p, 2015), 0);
    const std::string salida = testing::internal::GetCapturedStdout();
    const DatosHidro& d = datosHidro;
    // The limit for XHYPOI is inclusive: 0.01 still gives a run-of-river plant and 0.0099 does
    // not. A storage site is looked at first, which is why XHYPOI = 0 on EM1 remains a lake plant.
    EXPECT_EQ(d.ITYHY(1), c.tipo);
    EXPECT_EQ(d.IHLHY(1), c.lago);
    EXPECT_EQ(d.IHSHY(1), c.pasada);
    EXPECT_EQ(d.IHFHY(1), c.otra);
    // LOW, a lake plant on EM2, comes after ABC in every list.
    EXPECT_EQ(d.NHL, c.lago + 1);
    EXPECT_EQ(d.NHS, c.pasada);
    EXPECT_EQ(d.NHF, c.otra);
    if (c.tipo == 3) {
      EXPECT_EQ(d.ISLHL(1), d.ISLSY(d.ISYHY(1))) << "a pumping plant keeps its group's reservoir";
      // EM1 carries the first plant, so its reservoir is number 1.
      EXPECT_EQ(d.ISLHL(1), 1);
    } else if (c.lago == 1) {
      // For an ordinary lake plant the entry is 0, which is how it differs from a pumping plant in
      // this table.
      EXPECT_EQ(d.ISLHL(1), 0);
    }
    if (c.pasada == 1) {
      // XHSPOI is indexed by place in the run-of-river list and XHYPOI by plant. The two indexes
      // agree here because ABC is first in both.
      EXPECT_FLOAT_EQ(d.XHSPOI(1), d.XHYPOI(1));
    }
    if (c.mensaje) {
      EXPECT_NE(salida.find(c.mensaje), std::string::npos) << salida;
    } else {
      EXPECT_EQ(salida, "");
    }
  }
}

// S1 (storage) -> R (plant RR, run-of-river) -> S2 (storage), and an isolated C.
constexpr const char* kCascada =
    "&SITIO ASH='S1', ASHAVA='RRR', BSHSTO=1 /\n&SITIO ASH='RRR', ASHAVA='S2' /\n"
    "&SITIO ASH='S2', BSHSTO=1 /\n&SITIO ASH='CCC' /\n"
    "&USINA AHY='P1', ASHHY1='S1', ASHHY2='RRR', JANDEB=2015, JANFIN=2016 /\n"
    "&USINA AHY='PC', ASHHY1='CCC', JANDEB=2015, JANFIN=2016 /\n"
    "&USINA AHY='PR', ASHHY1='RRR', ASHHY2='S2', JANDEB=2015, JANFIN=2016 /\n"
    "&USINA AHY='P2', ASHHY1='S2', JANDEB=2015, JANFIN=2016 /\n";

TEST_F(TopologiaGenhy, ReservoirsValleysAndLinksOfACascade) {
  // The optimised codes are given in an order unlike that of the sites, with RRR first, to show
  // that a code without a reservoir does not end the search for the others.
  ASSERT_EQ(Armar(std::string(" &PGENHY JANDEB=2015, JANFIN=2016, NSLOPT=3, ASLOPT='RRR', 'S2', 'S1' /\n") +
                      kCascada,
                  2015),
            0);
  const DatosHidro& d = datosHidro;
  EXPECT_EQ(d.NSY, 4);
  // The plants are read as P1, PC, PR, P2, so their groups 1 to 4 stand on sites 1, 4, 2 and 3.
  EXPECT_EQ(Tabla(d.ISHSY, 4), (E{1, 4, 2, 3})) << "groups in plant order";
  EXPECT_EQ(d.NSL, 2);
  EXPECT_EQ(Tabla(d.ISHSL, 2), (E{1, 3}));
  EXPECT_EQ(Tabla(d.ISLSY, 4), (E{1, 0, 0, 2}));
  EXPECT_EQ(Tabla(d.BSLALI, 2), (E{0, 1})) << "the lower reservoir is fed by the upper one, not the reverse";
  // P1 names RRR, whose group is 3, and PR names S2, whose group is 4. PC and P2 name no
  // downstream site and get 0.
  EXPECT_EQ(Tabla(d.ISYAVHY, 4), (E{3, 0, 4, 0}));
  EXPECT_EQ(Tabla(d.ISYINFHY, 4), (E{3, 0, 4, 0}));
  EXPECT_EQ(Tabla(d.ISYINFSY, 4), (E{3, 0, 4, 0}));
  EXPECT_EQ(Tabla(d.ITYHY, 4), (E{2, 1, 1, 2}));
  // Valleys: P1, PR, P2 joined by their downstream groups; PC alone. Plants take positions in
  // plant order within their valley.
  EXPECT_EQ(d.NVA, 2);
  EXPECT_EQ(Tabla(d.IVAHY, 4), (E{1, 2, 1, 1}));
  EXPECT_EQ(Tabla(d.IPOHY, 4), (E{1, 4, 2, 3}));
  // IHYORD is the inverse of IPOHY: PC is plant 2 but goes to position 4, since its valley comes
  // second, so position 2 holds plant 3. IPOSY and ISYORD are paired in the same way for groups.
  EXPECT_EQ(Tabla(d.IHYORD, 4), (E{1, 3, 4, 2}));
  EXPECT_EQ(Tabla(d.IPOSY, 4), (E{1, 4, 2, 3}));
  EXPECT_EQ(Tabla(d.ISYORD, 4), (E{1, 3, 4, 2}));
  // These are running totals, not sizes: valley 1 ends at position 3 and valley 2, with one plant,
  // at position 4.
  EXPECT_EQ(Tabla(d.NHYVA, 2), (E{3, 4}));
  EXPECT_EQ(Tabla(d.NSYVA, 2), (E{3, 4}));
  EXPECT_EQ(estadoGenhy.GruposNumerados, 4);
  // RRR names no reservoir; S2 and S1 lie in one valley, counted once.
  EXPECT_EQ(d.NVO, 1);
  EXPECT_EQ(d.IVAVO(1), 1);
  // IVOVA goes from valley to optimised valley, the reverse of IVAVO; valley 2 has no optimised
  // reservoir and holds 0.
  EXPECT_EQ(Tabla(d.IVOVA, 2), (E{1, 0}));
  EXPECT_EQ(ContarLineas(Log(), "ERR"), 0) << "an optimised code that is no reservoir is passed over silently";
}

TEST_F(TopologiaGenhy, ThreePlantsTwoValleys) {
  ASSERT_EQ(Armar(std::string(kGrupo) +
                      "&SITIO ASH='SA' /\n&SITIO ASH='SB' /\n&SITIO ASH='SC' /\n"
                      "&USINA AHY='A', ASHHY1='SA', ASHHY2='SB', JANDEB=2015, JANFIN=2015 /\n"
                      "&USINA AHY='B', ASHHY1='SB', JANDEB=2015, JANFIN=2015 /\n"
                      "&USINA AHY='C', ASHHY1='SC', JANDEB=2015, JANFIN=2015 /\n",
                  2015),
            0);
  const DatosHidro& d = datosHidro;
  // A names SB, where B stands, so the two share valley 1. Nothing links C to them and it opens
  // valley 2.
  EXPECT_EQ(d.NVA, 2);
  EXPECT_EQ(Tabla(d.IPOHY, 3), (E{1, 2, 3}));
  EXPECT_EQ(Tabla(d.IVAHY, 3), (E{1, 1, 2}));
  EXPECT_EQ(Tabla(d.NHYVA, 2), (E{2, 3}));
  // Only the plant's ASHHY2 joins valleys, not the downstream links of the sites.
  EXPECT_EQ(d.ISYINFHY(1), 0);
}

TEST_F(TopologiaGenhy, DownstreamGroupWalksDownToTheFirstSiteWithAGroup) {
  ASSERT_EQ(Armar(std::string(kGrupo) +
                      "&SITIO ASH='SA', ASHAVA='SB' /\n&SITIO ASH='SB', ASHAVA='SC' /\n&SITIO ASH='SC' /\n"
                      "&USINA AHY='A', ASHHY1='SA', ASHHY2='SB', JANDEB=2015, JANFIN=2015 /\n"
                      "&USINA AHY='C', ASHHY1='SC', JANDEB=2015, JANFIN=2015 /\n",
                  2015),
            0);
  EXPECT_EQ(datosHidro.ISYAVHY(1), 2) << "SB has no plant: its downstream site SC's group";
  // This walk starts from SA's own ASHAVA, the one above from the plant's ASHHY2. Both pass
  // through the empty SB and end at SC, whose group is 2.
  EXPECT_EQ(datosHidro.ISYINFHY(1), 2);
  EXPECT_EQ(datosHidro.NVA, 1);
}

TEST_F(TopologiaGenhy, DownstreamWalkEndsOnALoopOfSites) {
  ASSERT_EQ(Armar(std::string(kGrupo) +
                      "&SITIO ASH='SA', ASHAVA='SB' /\n&SITIO ASH='SB', ASHAVA='SC' /\n&SITIO ASH='SC', ASHAVA='SB' /\n"
                      "&USINA AHY='A', ASHHY1='SA', ASHHY2='SB', JANDEB=2015, JANFIN=2015 /\n",
                  2015),
            0);
  // SB and SC point at each other and neither has a plant, so no group can ever be found. The walk
  // has to give up and return 0; without a limit it would never end.
  EXPECT_EQ(datosHidro.ISYAVHY(1), 0);
  EXPECT_EQ(datosHidro.ISYINFHY(1), 0);
}

// Group 1 holds P1 and (reported) P2; P2 reaches reservoir S2, but group 2's own plant is P3, not
// plant 2: the walk from S1 follows P1 to group 2 and P3 from there, and S2 is not flagged.
TEST_F(TopologiaGenhy, FedReservoirsFollowEachGroupsOwnPlant) {
  ASSERT_EQ(Armar(std::string(kGrupo) +
                      "&SITIO ASH='S1', BSHSTO=1 /\n&SITIO ASH='YYY' /\n&SITIO ASH='S2', BSHSTO=1 /\n"
                      "&USINA AHY='P1', ASHHY1='S1', ASHHY2='YYY', JANDEB=2015, JANFIN=2015 /\n"
                      "&USINA AHY='P2', ASHHY1='S1', ASHHY2='S2', JANDEB=2015, JANFIN=2015 /\n"
                      "&USINA AHY='P3', ASHHY1='YYY', JANDEB=2015, JANFIN=2015 /\n"
                      "&USINA AHY='P4', ASHHY1='S2', JANDEB=2015, JANFIN=2015 /\n",
                  2015),
            0);
  const DatosHidro& d = datosHidro;
  // P1 and P2 share group 1 on S1, P3 makes group 2 on YYY and P4 group 3 on S2.
  ASSERT_EQ(d.NSY, 3);
  EXPECT_EQ(Tabla(d.ISHSY, 3), (E{1, 2, 3}));
  // The second index is the group and the first the place within it. Group 2 holds plant 3, so the
  // number of a group cannot be used as the number of its plant.
  EXPECT_EQ(d.IHYSY(1, 2), 3);
  EXPECT_EQ(d.NSL, 2);
  EXPECT_EQ(Tabla(d.BSLALI, 2), (E{0, 0}));
}

TEST_F(TopologiaGenhy, MarkedReservoirsStayMarkedInLaterYears) {
  const std::string p =
      " &PGENHY JANDEB=2015, JANFIN=2016, NSLVAL=2, ASLAYU='S1', 'CCC' /\n"
      "&SITIO ASH='S1', BSHSTO=1 /\n&SITIO ASH='S2', BSHSTO=1, KSH=7.5 /\n&SITIO ASH='CCC' /\n"
      "&USINA AHY='P1', ASHHY1='S1', JANDEB=2015, JANFIN=2015 /\n"
      "&USINA AHY='P2', ASHHY1='S2', JANDEB=2015, JANFIN=2016 /\n"
      "&USINA AHY='P3', ASHHY1='CCC', JANDEB=2015, JANFIN=2016 /\n";
  ASSERT_EQ(Armar(p, 2015), 0);
  const DatosHidro& d = datosHidro;
  // ASHMAR is indexed by site, not by reservoir: entry 3 is CCC, which has no storage.
  EXPECT_EQ(d.ASHMAR(1), "S1");
  EXPECT_EQ(d.ASHMAR(2), "") << "not named";
  EXPECT_EQ(d.ASHMAR(3), "") << "named, but not a reservoir";
  ASSERT_EQ(ArmarTopologiaAnual(2016), 0);
  // P1 ends in 2015, so in 2016 S2 is the only reservoir and moves from number 2 to number 1.
  EXPECT_EQ(d.NSL, 1) << "S1 carries no plant in 2016";
  EXPECT_EQ(d.ASHMAR(1), "S1") << "the marker of an earlier year stays";
  // KSHSL is indexed by reservoir, so its entry 1 now belongs to S2, while entry 1 of ASHMAR still
  // belongs to S1.
  EXPECT_FLOAT_EQ(d.KSHSL(1), 7.5f) << "KSH of the reservoir's site";
}

}  // namespace
}  // namespace vorda::prueba
