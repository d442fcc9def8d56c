// The over-cost hand-over module: the year list, the machine shares, its file written and read
// back, and "gvorda".
#include "generators/handover/modulo_vorda.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/consola.h"
#include "common/textio/unidades.h"
#include "support/corrida.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;
using prueba::EscribirArchivo;
using prueba::LeerArchivo;
using prueba::LineasArchivo;

// Slots count from 1, so 2010 to 2014 fill slots 1 to 5 and slot i holds 2009 + i. A lookup that
// finds nothing answers -1 in both directions, from year to slot and from slot to year.
TEST(TraspasoListaAnios, SlotsLookupsAndCalendars) {
  ASSERT_EQ(CrearListaAnios(2010, 2014), 0);
  EXPECT_EQ(listaAnios.Cantidad, 5);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(ObtenerAnioIndice(i), 2009 + i);
  EXPECT_EQ(BuscarIndiceAnio(2012), 3);
  EXPECT_EQ(BuscarIndiceAnio(2009), -1);
  EXPECT_EQ(ObtenerAnioIndice(6), -1);
  EXPECT_EQ(ObtenerAnioIndice(0), -1);
  EXPECT_EQ(AgregarAnio(2013), 4);  // present
  EXPECT_EQ(AgregarAnio(2020), 6);  // the list is full: count + 1, nothing stored
  EXPECT_EQ(BuscarIndiceAnio(2020), -1);
  // Type 2 is the calendar of a leap year. A slot without a year answers type 1 instead of an
  // error, so a caller cannot tell a bad slot from an ordinary year by this result.
  EXPECT_EQ(CalcularTipoAnioIndice(3), 2);   // 2012
  EXPECT_EQ(CalcularTipoAnioIndice(99), 1);  // no year in that slot
  // A second list replaces the first.
  ASSERT_EQ(CrearListaAnios(2030, 2031), 0);
  EXPECT_EQ(BuscarIndiceAnio(2012), -1);
  EXPECT_EQ(BuscarIndiceAnio(2031), 2);
  // Lookups must still be callable after the release and must no longer find the old years.
  LiberarListaAnios();
  EXPECT_EQ(BuscarIndiceAnio(2031), -1);
}

TEST(TraspasoListaAnios, AnEmptyList) {
  // A last year before the first one is accepted: creation returns 0 and leaves a list without
  // slots.
  ASSERT_EQ(CrearListaAnios(2014, 2010), 0);
  EXPECT_EQ(listaAnios.Cantidad, 0);
  EXPECT_EQ(BuscarIndiceAnio(2012), -1);
  EXPECT_EQ(ObtenerAnioIndice(1), -1);
  // With no slots the answer is 0 + 1 = 1, which looks like a valid slot. Only a comparison with
  // Cantidad shows that nothing was stored, as the next lookup confirms.
  EXPECT_EQ(AgregarAnio(2012), 1);
  EXPECT_EQ(BuscarIndiceAnio(2012), -1);
}

TEST(TraspasoListaAnios, CalendarOfAYear) {
  // Type 2 goes to 2012, 2016 and 2028, type 1 to 2013 and to both century years, 2000 included. A
  // bare test for divisibility by 4 would therefore not pass.
  const std::pair<int32_t, int32_t> casos[] = {{2012, 2}, {2016, 2}, {2013, 1}, {2100, 1}, {2000, 1}, {2028, 2}};
  for (const auto& [anio, tipo] : casos) EXPECT_EQ(CalcularTipoAnio(anio), tipo) << anio;
}

// Only the log's folder: the hand-over makes the over-cost folders itself.
class TraspasoModulo : public prueba::EnCorrida {
 protected:
  TraspasoModulo() : EnCorrida({"logs"}) {}
  // The caller's array must hold 52 floats. It counts from 0 while the module's weeks count from
  // 1, so v[9] is week 10.
  static void Llenar(float* v, float x) {
    for (int w = 0; w < 52; ++w) v[w] = x;
  }
};

TEST_F(TraspasoModulo, AllocationStartsEveryTableAsTheOverCostProgramExpects) {
  ASSERT_EQ(ReservarMemoriaModuloVorda(2030, 2031, 3, 2), 0);
  ModuloVorda& m = moduloVorda;
  EXPECT_EQ(m.NMAQ, 3);
  EXPECT_EQ(m.NPAL, 2);
  // Years by weeks by paliers: 2 * 52 * 2 elements. The tables below follow the same pattern, with
  // 3 machines or 12 months where they apply.
  EXPECT_EQ(m.SumaSemanalPalier.size(), 2u * 52u * 2u);
  EXPECT_EQ(m.ParticipacionMaquina.size(), 2u * 52u * 3u);
  EXPECT_EQ(m.HRP.size(), 2u * 12u);
  EXPECT_EQ(m.FijosMesTer.size(), 2u * 12u * 3u);
  // "No classification" everywhere: all bits set.
  int32_t menosUno = -1;
  // The bytes are compared, not the values: read as a float, all bits set is a NaN, and a NaN is
  // unequal even to itself.
  for (std::size_t i = 0; i < m.ClasifMaqTer.size(); ++i) ASSERT_EQ(std::memcmp(&m.ClasifMaqTer.data()[i], &menosUno, 4), 0);
  EXPECT_TRUE(m.NombresMaquinas(3).EnBlanco());
  // HRP is missing until "sctdHRP" gives it.
  for (std::size_t i = 0; i < m.HRP.size(); ++i) EXPECT_TRUE(std::isnan(m.HRP.data()[i])) << i;
  // Allocating again frees the earlier tables first and takes the new sizes.
  ASSERT_EQ(ReservarMemoriaModuloVorda(2030, 2030, 1, 1), 0);
  // One year, 52 weeks and one machine give 52 elements; the 312 of the first allocation must not
  // survive.
  EXPECT_EQ(moduloVorda.ParticipacionMaquina.size(), 52u);
  // The allocation also rebuilds the year list, here from two years to one.
  EXPECT_EQ(listaAnios.Cantidad, 1);
  LiberarMemoriaModuloVorda();
  EXPECT_EQ(moduloVorda.ParticipacionMaquina.size(), 0u);
}

// The share step takes no arguments: it works from the paliers, sums and machine values that the
// earlier calls left in moduloVorda. Names and weekly values must therefore be in place before it
// runs.
TEST_F(TraspasoModulo, SharesOfTheMachinesOfAPalier) {
  ASSERT_EQ(ReservarMemoriaModuloVorda(2030, 2030, 3, 2), 0);
  Arreglo<int32_t, 1, kMaxGruposTermicos> palier;
  Arreglo<Texto<12>, 1, kMaxGruposTermicos> maquinas;
  Arreglo<Texto<12>, 1, kMaxPaliers> paliers;
  // Machines 1 and 2 share palier 1 and machine 3 is alone on palier 2, so both a split and a
  // single share are covered.
  palier(1) = 1;
  palier(2) = 1;
  palier(3) = 2;
  CargarNombresModuloVorda(palier, maquinas, paliers);
  float v[52];
  Llenar(v, 30.0f);
  // Week 10 is zero for both machines of palier 1, which makes its sum 0 and would turn the
  // division into 0 / 0.
  v[9] = 0.0f;
  EXPECT_EQ(AcumularSemanasMaquina(1, v, 1, 1), 1);
  Llenar(v, 10.0f);
  v[9] = 0.0f;
  AcumularSemanasMaquina(1, v, 2, 1);
  // Called twice for one machine: the palier sum takes both, the machine keeps the last.
  Llenar(v, 5.0f);
  AcumularSemanasMaquina(1, v, 3, 2);
  Llenar(v, 20.0f);
  AcumularSemanasMaquina(1, v, 3, 2);
  // Week 1 of palier 1 is 30 + 10, and that of palier 2 is 5 + 20 from the two calls for machine
  // 3.
  EXPECT_EQ(moduloVorda.SumaSemanalPalier(1, 1, 1), 40.0f);
  EXPECT_EQ(moduloVorda.SumaSemanalPalier(1, 1, 2), 25.0f);
  CalcularParticipacionMaquinas();
  ModuloVorda& m = moduloVorda;
  EXPECT_EQ(m.ParticipacionMaquina(1, 1, 1), 0.75f);
  EXPECT_EQ(m.ParticipacionMaquina(1, 1, 2), 0.25f);
  // Machine 3 kept only its last value, so its share is 20 / 25 = 0.8 although it is alone on the
  // palier.
  EXPECT_EQ(m.ParticipacionMaquina(1, 1, 3), 0.8f);
  // A week whose palier sum is 0 gives its machines a share of 0.
  EXPECT_EQ(m.ParticipacionMaquina(1, 10, 1), 0.0f);
  EXPECT_EQ(m.ParticipacionMaquina(1, 10, 2), 0.0f);
}

TEST_F(TraspasoModulo, AMachineWithoutPalierKeepsItsValuesAndGetsNoShare) {
  ASSERT_EQ(ReservarMemoriaModuloVorda(2030, 2030, 2, 1), 0);
  Arreglo<int32_t, 1, kMaxGruposTermicos> palier;
  Arreglo<Texto<12>, 1, kMaxGruposTermicos> maquinas;
  Arreglo<Texto<12>, 1, kMaxPaliers> paliers;
  palier(1) = 1;  // machine 2 has none
  CargarNombresModuloVorda(palier, maquinas, paliers);
  float v[52];
  Llenar(v, 10.0f);
  AcumularSemanasMaquina(1, v, 1, 1);
  // Paliers count from 1, so palier 0 has no sum to add to. The sum of palier 1 stays at 10 and
  // machine 1 gets the whole share, 10 / 10.
  AcumularSemanasMaquina(1, v, 2, 0);
  EXPECT_EQ(moduloVorda.SumaSemanalPalier(1, 1, 1), 10.0f);
  CalcularParticipacionMaquinas();
  EXPECT_EQ(moduloVorda.ParticipacionMaquina(1, 1, 1), 1.0f);
  EXPECT_EQ(moduloVorda.ParticipacionMaquina(1, 1, 2), 0.0f);
}

// The round trip fills the tables, lets FinalizarModuloVorda write and free them, and has
// LeerDatosLibres rebuild them from the file alone. Whatever is compared afterwards must be copied
// before the tables are freed.
TEST_F(TraspasoModulo, TheFileReadsBackWholeNamesAndValues) {
  ASSERT_EQ(ReservarMemoriaModuloVorda(2027, 2028, 4, 2), 0);
  Arreglo<int32_t, 1, kMaxGruposTermicos> palier;
  Arreglo<Texto<12>, 1, kMaxGruposTermicos> maquinas;
  Arreglo<Texto<12>, 1, kMaxPaliers> paliers;
  // Names of exactly 12 characters, with blanks, a comma, a slash and an apostrophe.
  const char* nm[] = {"MAQUINA12CAR", "CC NORTE 1", "A,B/C", "O'HIGGINS"};
  const char* np[] = {"PALIER 12 CH", "TG/SUR"};
  for (int i = 1; i <= 4; ++i) {
    maquinas(i) = nm[i - 1];
    palier(i) = i <= 2 ? 1 : 2;
  }
  paliers(1) = np[0];
  paliers(2) = np[1];
  CargarNombresModuloVorda(palier, maquinas, paliers);
  float v[52];
  for (int i = 1; i <= 4; ++i) {
    // Machine 1 has 100.25 in week 1 and machine 2 has 200.25, so their palier sum is 300.5. Such
    // values are exact in binary and short in decimal, which is what allows the comparison by
    // equality after reading.
    for (int w = 0; w < 52; ++w) v[w] = static_cast<float>(i * 100 + w) + 0.25f;
    AcumularSemanasMaquina(1, v, i, palier(i));
    AcumularSemanasMaquina(2, v, i, palier(i));
  }
  CalcularParticipacionMaquinas();
  // This table has the maximum dimensions while the module's own is sized for the run, so the copy
  // has to go by index and not as one block of memory.
  Arreglo<float, 1, kMaxAniosTermicos, 1, 52, 1, kMaxGruposTermicos> potencia;
  for (int i = 1; i <= 4; ++i)
    for (int w = 1; w <= 52; ++w) potencia(2, w, i) = 0.001f * static_cast<float>(i + w);
  CopiarPotenciaDisponible(potencia);
  Arreglo<float, 1, 52, 1, 12, 1, 2> pesos;
  pesos(1, 1, 1) = 1.0f;
  pesos(9, 2, 2) = 0.5714286f;
  CopiarPesosSemanaMes(pesos);

  // What is written, kept to compare after reading back.
  const std::vector<float> suma(moduloVorda.SumaSemanalPalier.data(),
                                moduloVorda.SumaSemanalPalier.data() + moduloVorda.SumaSemanalPalier.size());
  const std::vector<float> parte(moduloVorda.ParticipacionMaquina.data(),
                                 moduloVorda.ParticipacionMaquina.data() + moduloVorda.ParticipacionMaquina.size());
  ASSERT_EQ(FinalizarModuloVorda(), 0);
  // Emptied here so that the years found after the reading can only come from the file.
  LiberarListaAnios();
  EXPECT_EQ(moduloVorda.SumaSemanalPalier.size(), 0u);  // freed
  for (const char* d : {"sctd/input", "sctd/output", "sctd/internos", "sctd/logs"}) EXPECT_TRUE(fs::is_directory(d)) << d;
  const auto lineas = LineasArchivo("sctd/internos/sctdGenDatosLibres");
  // Fatal on purpose: the checks below index up to lineas[6].
  ASSERT_GE(lineas.size(), 7u);
  // Each integer takes 12 columns after one leading blank. The first four lines hold the first
  // year, the last year, the machines and the paliers, and the palier of each machine comes next.
  EXPECT_EQ(lineas[0], "         2027");
  EXPECT_EQ(lineas[3], "            2");
  EXPECT_EQ(lineas[4], "            1           1           2           2");
  // Names are padded to 12 characters before quoting, and the doubled apostrophe does not count:
  // O'HIGGINS has 9 characters and gets 3 blanks.
  EXPECT_EQ(lineas[5], "  'MAQUINA12CAR' 'CC NORTE 1  ' 'A,B/C       ' 'O''HIGGINS   '");
  EXPECT_EQ(lineas[6], "  'PALIER 12 CH' 'TG/SUR      '");

  // Cleared so that the weights checked below cannot be left over from CopiarPesosSemanaMes.
  moduloVorda.PesosSemanaMesCopia.Llenar(0.0f);
  ASSERT_EQ(LeerDatosLibres(), 0);
  ModuloVorda& m = moduloVorda;
  EXPECT_EQ(listaAnios.Cantidad, 2);
  EXPECT_EQ(BuscarIndiceAnio(2028), 2);
  EXPECT_EQ(m.NMAQ, 4);
  EXPECT_EQ(m.NPAL, 2);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(m.NombresMaquinas(i), nm[i - 1]) << i;
    EXPECT_EQ(m.PalierDeMaquina(i), i <= 2 ? 1 : 2);
  }
  EXPECT_EQ(m.NombresPaliers(1), np[0]);
  EXPECT_EQ(m.NombresPaliers(2), np[1]);
  EXPECT_EQ(BuscarMaquinaTermica("A,B/C"), 3);
  // The start of a stored name is not a match: "CC NORTE" must not find "CC NORTE 1".
  EXPECT_EQ(BuscarMaquinaTermica("CC NORTE"), -1);
  // Values with at most seven significant digits come back as they were.
  ASSERT_EQ(m.SumaSemanalPalier.size(), suma.size());
  for (std::size_t i = 0; i < suma.size(); ++i) EXPECT_EQ(m.SumaSemanalPalier.data()[i], suma[i]) << i;
  ASSERT_EQ(m.ParticipacionMaquina.size(), parte.size());
  // Shares are quotients such as 100.25 / 300.5 with no short decimal form, so they are compared
  // within a relative tolerance.
  for (std::size_t i = 0; i < parte.size(); ++i)
    EXPECT_NEAR(m.ParticipacionMaquina.data()[i], parte[i], 1e-6f * std::fabs(parte[i])) << i;
  // Year 2, week 52, machine 4 was set to 0.001 * (4 + 52). Year 1 was never assigned, so it must
  // read back as 0.
  EXPECT_NEAR(m.PotenciaDisponibleMaquina(2, 52, 4), 0.056f, 1e-9f);
  EXPECT_EQ(m.PotenciaDisponibleMaquina(1, 1, 1), 0.0f);
  EXPECT_EQ(m.PesosSemanaMesCopia(1, 1, 1), 1.0f);
  EXPECT_EQ(m.PesosSemanaMesCopia(9, 2, 2), 0.5714286f);
  LiberarMemoriaModuloVorda();
}

TEST_F(TraspasoModulo, AHandOverFileThatCannotBeOpenedOrDoesNotFit) {
  EXPECT_EQ(LeerDatosLibres(), 1);
  fs::create_directories("sctd/internos");
  // More machines than the thermal tables hold.
  EscribirArchivo("sctd/internos/sctdGenDatosLibres", " 2027\n 2028\n 431\n 2\n");
  EXPECT_EQ(LeerDatosLibres(), 1);
  EscribirArchivo("sctd/internos/sctdGenDatosLibres", " 2027\n 2028\n 1\n 1\n 1\n 'M1'\n");  // ends early
  // Header, palier and machine name are all readable here; the palier name and the tables after it
  // are not there, and that alone must fail the call.
  EXPECT_EQ(LeerDatosLibres(), 1);
  // Writing: no folder, nothing written, a log line.
  fs::remove_all("sctd");
  ASSERT_EQ(ReservarMemoriaModuloVorda(2027, 2027, 1, 1), 0);
  // EscribirDatosLibres does not create the folders, unlike FinalizarModuloVorda in the round
  // trip, so calling it alone fails at the open.
  EXPECT_EQ(EscribirDatosLibres(), 1);
  const auto log = Log();
  // One line for each failed call, in order: the absent file, the 431 machines, the file that ends
  // early and the write without a folder. A failed open reads the same for reading and for
  // writing.
  EXPECT_EQ(log, (std::vector<std::string>{"Error abriendo archivo: sctd/internos/sctdGenDatosLibres",
                                           "Error al querer leer datos de sctd/internos/sctdGenDatosLibres",
                                           "Error al querer leer datos de sctd/internos/sctdGenDatosLibres",
                                           "Error abriendo archivo: sctd/internos/sctdGenDatosLibres"}));
}

TEST_F(TraspasoModulo, Gvorda) {
  // Each value is the first of its own line; the rest of the line is passed over.
  EscribirArchivo("gvorda", " 2027 x\n 2028\n 12 caso\n 5\n T\n");
  ASSERT_EQ(LeerGvorda(), 0);
  EXPECT_EQ(datosGvorda.AnioInicial, 2027);
  EXPECT_EQ(datosGvorda.AnioFinal, 2028);
  EXPECT_EQ(datosGvorda.Caso, 12);
  EXPECT_EQ(datosGvorda.NZZ, 5);
  EXPECT_TRUE(datosGvorda.RotarSeries);
  fs::remove("gvorda");
  EXPECT_EQ(LeerGvorda(), 1);
  EXPECT_EQ(BufferMensaje.trim(), "Error abriendo archivo: gvorda");  // for a caller without the run log
}

}  // namespace
}  // namespace vorda
