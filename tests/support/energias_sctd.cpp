/*
 * Writes a weekly energy file as a header and one row per entry. The report flag is shared with
 * the library, so it is raised only around the rows and then put back to its earlier value.
 */
#include "support/energias_sctd.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "common/filas.h"
#include "common/textio/unidades.h"
#include "records/caso.h"

namespace vorda::prueba {

std::string CabeceraGenMWh() {
  std::string s = "Caso;Anio;Izz;Tipo;Id1;Id2;Id3;Id4;RCAL;";
  char b[8];
  // The 9 titles above, 52 weeks, 12 months and a total make the 74.
  for (int w = 1; w <= 52; ++w) {
    std::snprintf(b, sizeof b, "SE%02d;", w);
    s += b;
  }
  for (const char* m : {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN", "JUL", "AGO", "SET", "OCT", "NOV", "DIC", "TOT"})
    s += std::string(m) + ";";
  return s;
}

void EscribirGenMWh(const std::vector<FilaEnergia>& filas, const std::string& ruta) {
  // The main model's unit for the file.
  constexpr int kUnidad = 173;
  ASSERT_EQ(textio::Abrir(kUnidad, ruta, "replace"), 0) << ruta;
  textio::EscribirRegistro(kUnidad, CabeceraGenMWh());
  const bool antes = ReportesActivos;
  ReportesActivos = true;
  for (const FilaEnergia& f : filas) {
    // The row writer is handed a mutable pointer, so it gets a copy and the entry stays as given.
    std::array<float, 52> v = f.semanas;
    EscribirFilaSemanal(0, kUnidad, Texto<3>(f.caso), f.anio, f.serie, Texto<3>(f.tipo), f.id1, f.id2, f.id3, "--", "MER", v.data(),
                        Texto<1>(f.id3 == "MWhCup" ? "S" : "s"));
  }
  ReportesActivos = antes;
  ASSERT_EQ(textio::Cerrar(kUnidad), 0) << ruta;
}

}  // namespace vorda::prueba
