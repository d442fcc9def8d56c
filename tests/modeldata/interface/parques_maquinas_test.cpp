// The wind and solar parks taken into the thermal tables as paliers and machines, on records set
// by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "modeldata/interface/interfaz_prueba.h"
#include "modeldata/interface/lectores.h"
#include "records/corrida.h"
#include "records/renovables.h"
#include "records/termicos.h"

namespace vorda {
namespace {

// Three thermal paliers of types TV, TG and CC, five cuplas on two fuels, and two parks: a wind
// park E01 in SUR and a solar park E02 in NOR. Each weekly park table holds its own value, so
// that every thermal table shows which one it took: 1 to 5 in the order XCUP1, XCUP2, XCUP1M,
// XCUP2M, XPAL, plus park / 10.
void Termicos(int32_t nth = 3, int32_t ntc = 5, int32_t ncb = 2) {
  Dimensiones& n = dimensiones;
  DatosTermicos& d = datosTermicos;
  n.NTH = nth;
  n.NTC = ntc;
  n.NCB = ncb;
  n.NTT = 3;
  n.NZE = 1;
  n.NTE = 52;
  n.NPARKMAQ = -1;
  d.ATT(1) = "TV";
  d.ATT(2) = "TG";
  d.ATT(3) = "CC";
  // What earlier years left in the slots the parks take, and in those they do not.
  for (int32_t p = 1; p <= 6; ++p) {
    d.ITTH(p) = 3;
    d.KEOTH(p) = 9;
    d.ATIRTH(p) = "XXX";
    d.ARGTH2(p) = "OLD";
    d.KCUPTH(p) = 77;
    d.PTHTD(1, p) = 7.0f;
    for (int32_t w = 1; w <= 52; ++w) {
      d.XTHMNT(w, p, 1) = 7.0f;
      d.PTHMNT(w, p, 1) = 7.0f;
      d.XPAL(p, w, 1) = 7.0f;
      d.XPAL(p, w, 3) = 7.0f;
    }
  }
  for (int32_t m = 1; m <= 8; ++m) d.XCUP3(m, 1) = 7.0f;
  if (ncb < kMaxCombustibles) {
    d.REASIG(ncb + 1) = "OLD";
    d.ICBGA(ncb + 1) = 9;
  }
}

void Parques(int32_t neo = 2) {
  DatosRenovables& r = datosRenovables;
  r.NEO = neo;
  const char* codigos[] = {"E01", "E02"};
  const char* nombres[] = {"EOLSUR01", "SOLNOR01"};
  const char* regiones[] = {"SUR", "NOR"};
  const char* tipos[] = {"EOL", "SOL"};
  for (int32_t i = 1; i <= 2; ++i) {
    r.CodigoParque(i) = codigos[i - 1];
    r.AEO(i) = nombres[i - 1];
    r.ARGEO(i) = regiones[i - 1];
    r.TIRNVBL(i) = tipos[i - 1];
    r.NAE(i) = 20 + i;
    r.PAE(i) = 0.002f * static_cast<float>(i);
    r.PREQ240(i) = i - 1;
    for (int32_t w = 1; w <= 52; ++w) {
      const float k = 0.1f * static_cast<float>(i);
      r.XCUP1EO(i, w) = 1.0f + k;
      r.XCUP2EO(i, w) = 2.0f + k;
      r.XCUP1MEO(i, w) = 3.0f + k;
      r.XCUP2MEO(i, w) = 4.0f + k;
      r.XPALEO(i, w) = 5.0f + k;
    }
  }
}

void ComprobarParques() {
  const DatosTermicos& d = datosTermicos;
  const Dimensiones& n = dimensiones;
  EXPECT_EQ(n.NTH, 3);
  EXPECT_EQ(n.NTC, 5);
  EXPECT_EQ(n.NPARKMAQ, 2);
  EXPECT_EQ(n.NCB, 3);
  // Paliers 4 and 5.
  EXPECT_EQ(d.ATH(4).str(), "E01 ");
  EXPECT_EQ(d.ATH(5).str(), "E02 ");
  EXPECT_EQ(d.ANTH(4).str(), "EOLSUR01    ");
  EXPECT_EQ(d.ARGTH(5).str(), "NOR");
  EXPECT_EQ(d.NGP(4), 21);
  EXPECT_EQ(d.PGP(5), 0.004f);
  EXPECT_EQ(d.PREQ240(5), 1);
  for (int32_t p : {4, 5}) {
    EXPECT_EQ(d.PTHIMP(p), 0.0f);
    EXPECT_EQ(d.PTH4(p), 0.0f);
    EXPECT_EQ(d.RTH(p), 1.0f);
    EXPECT_EQ(d.XGPDIS(p), 1.0f);
    EXPECT_EQ(d.XTHUSO(p), 1.0f);
    EXPECT_EQ(d.XHEUSO(p), 1.0f);
    EXPECT_EQ(d.XTHAUX(p), 0.0f);
    EXPECT_EQ(d.KEOTH(p), p - 3);
    for (int32_t w = 1; w <= 52; ++w) {
      EXPECT_EQ(d.XTHMNT(w, p, 1), 0.0f);
      EXPECT_EQ(d.PTHMNT(w, p, 1), 0.0f);
      EXPECT_EQ(d.XPAL(p, w, 3), 5.0f + 0.1f * static_cast<float>(p - 3));
      EXPECT_EQ(d.XPAL(p, w, 1), 7.0f);
    }
    // Kept: the fields that a park does not set.
    EXPECT_EQ(d.ARGTH2(p).str(), "OLD");
    EXPECT_EQ(d.KCUPTH(p), 77);
    EXPECT_EQ(d.PTHTD(1, p), 7.0f);
  }
  EXPECT_EQ(d.ATIRTH(4).str(), "EOL");
  EXPECT_EQ(d.ATIRTH(5).str(), "SOL");
  // The thermal paliers and the slots after the parks are no parks.
  for (int32_t p : {1, 2, 3, 6}) {
    EXPECT_EQ(d.KEOTH(p), 0) << p;
    EXPECT_EQ(d.ATIRTH(p).str(), "   ") << p;
    EXPECT_EQ(d.ITTH(p), 3) << p;
    EXPECT_EQ(d.XTHMNT(1, p, 1), 7.0f) << p;
  }
  // The parks' fuel.
  EXPECT_EQ(d.ITCB(3), 0);
  EXPECT_EQ(d.ACB(3).str(), "UEO");
  EXPECT_EQ(d.ACBTYP(3).str(), "   ");
  EXPECT_EQ(d.UCB(3).str(), "VNT   ");
  EXPECT_EQ(d.WPCI(3), 1.0f);
  EXPECT_EQ(d.REASIG(3).str(), "OLD");
  EXPECT_EQ(d.ICBGA(3), 9);
  EXPECT_EQ(DigitoCombustiblePalier(3, 4), 1);
  EXPECT_EQ(DigitoCombustiblePalier(3, 5), 1);
  EXPECT_EQ(DigitoCombustiblePalier(3, 3), 0);
  EXPECT_EQ(DigitoCombustiblePalier(3, 6), 0);
  // Machines 6 and 7.
  for (int32_t i : {1, 2}) {
    const int32_t m = 5 + i;
    EXPECT_EQ(d.IPCUP(m), 3 + i);
    EXPECT_EQ(d.ICBCUP(m), 3);
    const float k = 0.1f * static_cast<float>(i);
    for (int32_t w = 1; w <= 52; ++w) {
      EXPECT_EQ(d.XCUP1(m, w), 1.0f + k);
      EXPECT_EQ(d.XCUP2(m, w), 2.0f + k);
      EXPECT_EQ(d.XCUP1M(m, w), 3.0f + k);
      EXPECT_EQ(d.XCUP2M(m, w), 4.0f + k);
    }
    EXPECT_EQ(d.XCUP3(m, 1), 7.0f);
  }
  EXPECT_EQ(d.IPCUP(8), 0);
}

struct Caso {
  const char* nombre;
  std::function<void()> preparar;
  int32_t estado;
  std::string mensaje;  // the log line of a refusal
  std::function<void()> comprobar;
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class Agregar : public prueba::CasoInterfaz, public ::testing::WithParamInterface<Caso> {};

TEST_P(Agregar, Parques) {
  const Caso& c = GetParam();
  c.preparar();
  EXPECT_EQ(AgregarParquesComoMaquinas(), c.estado);
  const auto log = Log();
  if (c.mensaje.empty()) {
    EXPECT_TRUE(log.empty()) << log.front();
  } else {
    EXPECT_EQ(log, (std::vector<std::string>{c.mensaje, prueba::kNota}));
  }
  c.comprobar();
}

// A refusal appends nothing: the counts and the slots stay as they were.
void NadaAgregado() {
  EXPECT_EQ(dimensiones.NPARKMAQ, -1);
  EXPECT_EQ(datosTermicos.KEOTH(4), 9);
  EXPECT_EQ(datosTermicos.ACB(3).str(), "   ");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Agregar,
    ::testing::Values(
        Caso{"DosParques",
             [] {
               Termicos();
               Parques();
             },
             0, "",
             [] {
               ComprobarParques();
               // TV, TG and CC: the park paliers take the position of "TG".
               EXPECT_EQ(datosTermicos.ITTH(4), 2);
               EXPECT_EQ(datosTermicos.ITTH(5), 2);
             }},
        // The park fuel is added also without parks.
        Caso{"SinParques",
             [] {
               Termicos();
               Parques(0);
             },
             0, "",
             [] {
               const DatosTermicos& d = datosTermicos;
               EXPECT_EQ(dimensiones.NCB, 3);
               EXPECT_EQ(d.ACB(3).str(), "UEO");
               EXPECT_EQ(dimensiones.NPARKMAQ, 0);
               for (int32_t p = 1; p <= 6; ++p) EXPECT_EQ(d.KEOTH(p), 0) << p;
               EXPECT_EQ(d.ITTH(4), 3);
               EXPECT_EQ(d.IPCUP(6), 0);
             }},
        // Without a type "TG" the park paliers have no type.
        Caso{"SinTipoTG",
             [] {
               Termicos();
               Parques();
               datosTermicos.ATT(2) = "TV";
             },
             0, "",
             [] {
               EXPECT_EQ(datosTermicos.ITTH(4), 0);
               EXPECT_EQ(datosTermicos.ITTH(5), 0);
             }},
        Caso{"PaliersDeMas",
             [] {
               Termicos(199, 5, 2);
               Parques();
             },
             1, "AgregarParquesComoMaquinas: NTH + NEO = 201 fuera de 0 a 200; no se agregan los parques.",
             [] {
               NadaAgregado();
               EXPECT_EQ(dimensiones.NCB, 2);
             }},
        Caso{"CuplasDeMas",
             [] {
               Termicos(3, 599, 2);
               Parques();
             },
             1, "AgregarParquesComoMaquinas: NTC + NEO = 601 fuera de 0 a 600; no se agregan los parques.",
             NadaAgregado},
        Caso{"CombustiblesDeMas",
             [] {
               Termicos(3, 5, 70);
               Parques();
             },
             1, "AgregarParquesComoMaquinas: NCB + 1 = 71 fuera de 0 a 70; no se agregan los parques.",
             [] {
               EXPECT_EQ(dimensiones.NCB, 70);
               EXPECT_EQ(dimensiones.NPARKMAQ, -1);
             }}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace vorda
