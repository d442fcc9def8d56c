// The classification table and the machine classifications: missing values, the lookup by its
// four keys, the lines of each machine file and their messages.
#include "overcost/clasificaciones.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "generators/handover/modulo_vorda.h"
#include "overcost/archivos_sctd.h"
#include "overcost/log_sctd.h"
#include "overcost/maquinas_hid.h"
#include "overcost/maquinas_ren.h"
#include "sctd_prueba.h"

namespace vorda {
namespace {

class Clasificaciones : public prueba::CasoSctd {
 protected:
  void SetUp() override {
    CasoSctd::SetUp();
    Modulo(2027, 2029, {"M1", "M2", "M3"});
    Gvorda(2027, 2029, 12, 2);
  }
  // The classification index of machine m in each week of study year p.
  static std::vector<int32_t> Semanas(const ArregloDinamico<int32_t, 3>& c, int32_t p, int32_t m) {
    std::vector<int32_t> v;
    for (int32_t w = 1; w <= 52; ++w) v.push_back(c(p, w, m));
    return v;
  }
  // The 52 expected weeks of one year: antes before week semana, despues from it on. Desde(20, -1,
  // 1) is -1 in weeks 1 to 19 and 1 in weeks 20 to 52. With semana 1 no week comes before, so
  // antes plays no part and the whole year holds despues.
  static std::vector<int32_t> Desde(int32_t semana, int32_t antes, int32_t despues) {
    std::vector<int32_t> v;
    for (int32_t w = 1; w <= 52; ++w) v.push_back(w < semana ? antes : despues);
    return v;
  }
  // Compares the stored float bit by bit, so only the exact missing value passes and not a number
  // that is merely close to it.
  static uint32_t Bits(float x) {
    uint32_t b;
    std::memcpy(&b, &x, 4);
    return b;
  }
};

TEST_F(Clasificaciones, TheTableKeepsMissingValuesAndSkipsBlankLines) {
  Entrada("sctdClasif",
          "NOMBRE NUM TIPO CONC CFIJO\n"  // fewer titles than columns: still one line
          "TER_BASE 1 TER BASE 12.0 2.5 1.5 6 8 0 52 128 158 46 11.5 0 0 0 0 0 0\n"
          "CORTA 2 TERX BASE 1 2 3 4 5 6 7 8 9 10 /\n"
          "NULOS 3 HID BASE 1,,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\n"
          "\n"
          "LARGO 4 EOL BASE5 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17\n"
          "TER_BASE 1 TER BASE 99 2.5 1.5 6 8 0 52 128 158 46 11.5 0 0 0 0 0 0\n");
  ASSERT_EQ(LeerSctdClasif(), 0);
  const TablaClasificaciones& t = tablaClasificaciones;
  // Six lines follow the title, one of them blank, which leaves five entries. The repeated
  // TER_BASE line is kept as an entry of its own, not merged with the first.
  ASSERT_EQ(t.Cantidad, 5);
  const Clasificacion& base = t.Clasificaciones(1);
  EXPECT_EQ(base.NumeroLinea, 1);
  EXPECT_EQ(base.Nombre, "TER_BASE");
  EXPECT_EQ(base.Valores(1), 12.0f);
  EXPECT_EQ(base.Valores(17), 0.0f);
  const Clasificacion& corta = t.Clasificaciones(2);
  EXPECT_EQ(corta.Tipo, "TER");  // read in 4 characters, the first 3 kept
  EXPECT_EQ(corta.Valores(10), 10.0f);
  // The slash ends the record after ten values, and the places it did not reach hold the missing
  // value.
  for (int k = 11; k <= 20; ++k) EXPECT_EQ(Bits(corta.Valores(k)), 0xC479F99Au) << k;
  const Clasificacion& nulos = t.Clasificaciones(3);
  // Two commas with nothing between them leave column 2 missing but still use up its place, so the
  // 3 that follows lands in column 3. A record has 17 values, so columns 18 to 20 stay missing
  // even when it is full.
  EXPECT_EQ(Bits(nulos.Valores(2)), 0xC479F99Au);
  EXPECT_EQ(nulos.Valores(3), 3.0f);
  EXPECT_EQ(nulos.Valores(17), 17.0f);
  EXPECT_EQ(Bits(nulos.Valores(18)), 0xC479F99Au);
  EXPECT_EQ(t.Clasificaciones(4).Nombre, "LARGO");  // the blank line made no entry
  // NumeroLinea counts entries and not lines of the file: the last record is the sixth line after
  // the title, but its number is 5.
  EXPECT_EQ(t.Clasificaciones(5).NumeroLinea, 5);
}

TEST_F(Clasificaciones, TheLookupTakesTheFirstOfFourKeysAndLogsAMiss) {
  Entrada("sctdClasif",
          "T\n"
          "TER_BASE 1 TER BASE 12 /\n"
          "LARGO 4 EOL BASE5 1 /\n"
          "TER_BASE 1 TER BASE 99 /\n");
  ASSERT_EQ(LeerSctdClasif(), 0);
  AbrirLogSctd(12);
  // Entries 1 and 3 have the same four keys and differ only in their value, 12 against 99. The
  // search stops at the first, so a later duplicate is never the answer.
  EXPECT_EQ(BuscarClasificacion("TER_BASE", 1, "TER", "BASE"), 1);
  EXPECT_EQ(BuscarClasificacion("TER_BASE", 2, "TER", "BASE"), -1);
  EXPECT_EQ(BuscarClasificacion("LARGO", 4, "EOL", "BASE"), -1);  // a 5-character concept never matches
  // Only the two misses write to the log; the hit leaves no line. The name is followed by blanks
  // up to 24 characters, and then come the number, type and concept that were asked for.
  EXPECT_EQ(LogSctd(), (std::vector<std::string>{
                           "  No encuentra la clasificacion:TER_BASE" + std::string(16, ' ') + "2 TER BASE.",
                           "  No encuentra la clasificacion:LARGO" + std::string(19, ' ') + "4 EOL BASE."}));
  // Titles only: an empty table; no file at all: a header-less file has no records either.
  CerrarEntradasSctd();  // a file is written again only once closed
  Entrada("sctdClasif", "NOMBRE NUM TIPO CONCEPTO\n");
  ASSERT_EQ(LeerSctdClasif(), 0);
  EXPECT_EQ(tablaClasificaciones.Cantidad, 0);
  CerrarEntradasSctd();
  Entrada("sctdClasif", "");
  ASSERT_EQ(LeerSctdClasif(), 0);
  EXPECT_EQ(tablaClasificaciones.Cantidad, 0);
}

TEST_F(Clasificaciones, ARecordThatCannotBeReadEndsTheReadingWithItsLine) {
  const std::pair<const char*, const char*> casos[] = {
      {"T\nA 1 TER BASE 1 /\nB x TER BASE 1 /\n",
       " Error al querer leer datos de sctd/input/sctdClasif en la linea 3"},
      {"T\nA 1 TER BASE 1 /\nB 2 TER BASE 1 2\n 3 4\n",
       " Error. 'Fin de archivo' al querer leer datos de sctd/input/sctdClasif en la linea 3"},
      {"T\nA 1 TER BASE 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17\nB 2 TER BASE 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 1e99\n",
       " Error al querer leer datos de sctd/input/sctdClasif en la linea 3"},
  };
  for (const auto& [contenido, mensaje] : casos) {
    CerrarEntradasSctd();
    Entrada("sctdClasif", contenido);
    AbrirLogSctd(12);
    EXPECT_EQ(LeerSctdClasif(), 1) << contenido;
    EXPECT_EQ(LogSctd(), std::vector<std::string>{mensaje}) << contenido;
  }
  AbrirLogSctd(12);
  CerrarEntradasSctd();
  // A file that is absent is an error with its own message, whereas the empty file of the test
  // above reads as a table without entries and returns 0.
  std::filesystem::remove("sctd/input/sctdClasif");
  EXPECT_EQ(LeerSctdClasif(), 1);
  EXPECT_EQ(LogSctd(), std::vector<std::string>{" Error abriendo archivo: sctd/input/sctdClasif"});
}

TEST_F(Clasificaciones, ThermalLinesSetTheirWeekAndEveryLaterYear) {
  Entrada("sctdClasif", "T\nA 1 TER BASE 10 /\nB 2 TER BASE 20 /\n");
  Entrada("sctdClasifMaqTer",
          "MAQUINA ANIO SEMANA NOMBRE NUMERO TIPO CONCEPTO\n"
          "M1 2027 20 A 1 TER BASE\n"
          "M1 2028 1 B 2 TER BASE\n"
          "M2 2020 30 A 1 TER BASE\n"   // a year before the study: from week 30 of the first
          "M3 2027 0 A 1 TER BASE\n"    // week 0: skipped, with its line
          "M3 2027 53 B 2 TER BASE\n"   // week 53: nothing in its year, every later year
          "M3 2031 1 A 1 TER BASE\n"    // after the study: skipped
          "XX 2027 1 A 1 TER BASE\n"    // no such machine
          "M2 2029 10 Z 9 TER BASE\n");  // no such classification: none from then on
  // The table has to be loaded before the machine file, because the four keys of each machine line
  // are looked up in it as the line is read. The arrays then hold the place of the entry: 1 for A,
  // 2 for B, -1 for none.
  ASSERT_EQ(LeerSctdClasif(), 0);
  AbrirLogSctd(12);
  ASSERT_EQ(LeerClasifMaqTer(), 0);
  const auto& c = moduloVorda.ClasifMaqTer;
  EXPECT_EQ(Semanas(c, 1, 1), Desde(20, -1, 1));
  // The 2027 line had already put 1 in this year and the next. Lines apply in file order, so the
  // 2028 line writes 2 over both.
  EXPECT_EQ(Semanas(c, 2, 1), Desde(1, 0, 2));
  EXPECT_EQ(Semanas(c, 3, 1), Desde(1, 0, 2));
  EXPECT_EQ(Semanas(c, 1, 2), Desde(30, -1, 1));
  EXPECT_EQ(Semanas(c, 2, 2), Desde(1, 0, 1));
  // A failed lookup is written like any other result: the -1 replaces the 1 carried over from the
  // earlier years, but only from week 10 on.
  EXPECT_EQ(Semanas(c, 3, 2), Desde(10, 1, -1));
  EXPECT_EQ(Semanas(c, 1, 3), Desde(1, 0, -1));
  EXPECT_EQ(Semanas(c, 2, 3), Desde(1, 0, 2));
  EXPECT_EQ(Semanas(c, 3, 3), Desde(1, 0, 2));
  EXPECT_TRUE(TieneClasifTer(1, 20, 1));
  EXPECT_FALSE(TieneClasifTer(1, 19, 1));
  // A year outside the study gives false; the caller need not check the range first.
  EXPECT_FALSE(TieneClasifTer(4, 1, 1));  // no such study year
  EXPECT_EQ(LogSctd(), (std::vector<std::string>{
                           " En sctd/input/sctdClasifMaqTer: Salteo la linea 5. La semana 0 no esta en 1..52.",
                           " En sctd/input/sctdClasifMaqTer: Salteo XX. No esta en TERPAL/TDISPAM.",
                           "  No encuentra la clasificacion:Z" + std::string(23, ' ') + "9 TER BASE."}));
}

TEST_F(Clasificaciones, HydroLinesSkipInSilenceRenewableLinesKeepTheirClassification) {
  Entrada("sctdClasif", "T\nH 1 HID BASE 5 /\nR 1 EOL BASE 7 /\n");
  Entrada("sctd/internos/sctdGenDefMaqHid", " HAL ALTO  \n HPQ ###HPQ\n");
  Entrada("sctd/internos/sctdGenDefMaqRen", " EOL PARQUE1\n SOL PARQUE2\n");
  Entrada("sctdClasifMaqHid",
          "COD NEMO ANIO SEMANA NOMBRE NUMERO TIPO CONCEPTO\n"
          "HAL ALTO 2027 1 H 1 HID BASE\n"
          "HAL OTRO 2027 1 H 1 HID BASE\n"   // not a machine: skipped in silence
          "HAL ALTO 2026 5 H 1 HID BASE\n"   // before the study: skipped in silence
          "HAL ALTO 2029 5 Z 9 HID BASE\n"     // no such classification: none from then on
          "HPQ ###HPQ 2027 53 H 1 HID BASE\n"  // week 53: the later years
          "HAL ALTO 2027 0 H 1 HID BASE\n");   // week 0: skipped, with its line
  Entrada("sctdClasifMaqRen",
          "PARQUE ANIO SEMANA NOMBRE NUMERO TIPO CONCEPTO\n"
          "PARQUE1 2027 1 R 1 EOL BASE\n"
          "PARQUE1 2028 1 Z 9 EOL BASE\n"  // the park keeps R
          "NOESTA 2027 1 R 1 EOL BASE\n"
          "PARQUE2 2030 1 R 1 EOL BASE\n"
          "PARQUE2 2027 0 R 1 EOL BASE\n");
  ASSERT_EQ(LeerSctdClasif(), 0);
  AbrirLogSctd(12);
  // Each definitions file is read before its classification file, since it gives the machines
  // their places: ALTO is hydro machine 1, ###HPQ is 2, and the parks are 1 and 2 in the order of
  // their lines.
  ASSERT_EQ(LeerGenDefMaqHid(), 0);
  ASSERT_EQ(LeerClasifMaqHid(), 0);
  ASSERT_EQ(LeerGenDefMaqRen(), 0);
  ASSERT_EQ(LeerClasifMaqRen(), 0);
  const auto& h = datosHidSctd.ClasifMaqHid;
  EXPECT_EQ(Semanas(h, 1, 1), Desde(1, 0, 1));
  // For a hydro machine an unknown classification takes the old one away: 1 is carried over from
  // 2027 and becomes -1 from week 5 of 2029.
  EXPECT_EQ(Semanas(h, 3, 1), Desde(5, 1, -1));
  EXPECT_EQ(Semanas(h, 1, 2), Desde(1, 0, -1));
  EXPECT_EQ(Semanas(h, 2, 2), Desde(1, 0, 1));
  EXPECT_EQ(Semanas(h, 3, 2), Desde(1, 0, 1));
  EXPECT_TRUE(TieneClasifHid(2, 52, 1));
  EXPECT_FALSE(TieneClasifHid(3, 5, 1));
  const auto& r = datosRenSctd.ClasifMaqRen;
  // Here the two kinds of machine differ. The unknown Z leaves the park with R, entry 2 of the
  // table, up to the last year, where a hydro machine would drop to -1.
  EXPECT_EQ(Semanas(r, 3, 1), Desde(1, 0, 2));
  EXPECT_EQ(Semanas(r, 1, 2), Desde(1, 0, -1));
  // The renewable reader reports an unknown classification twice, once from the lookup and once
  // with the name of the park that is skipped. It also names a park it does not know, which the
  // hydro reader passes over without a word.
  EXPECT_EQ(LogSctd(), (std::vector<std::string>{
                           "  No encuentra la clasificacion:Z" + std::string(23, ' ') + "9 HID BASE.",
                           " En sctd/input/sctdClasifMaqHid: Salteo la linea 7. La semana 0 no esta en 1..52.",
                           "  No encuentra la clasificacion:Z" + std::string(23, ' ') + "9 EOL BASE.",
                           " En sctd/input/sctdClasifMaqRen: Salteo, no tengo clasificacion para: PARQUE1",
                           " En sctd/input/sctdClasifMaqRen: Salteo, no tengo la maquina renovable: NOESTA",
                           " En sctd/input/sctdClasifMaqRen: Salteo la linea 6. La semana 0 no esta en 1..52."}));
}

}  // namespace
}  // namespace vorda
