// The series report on the example case, run by the main model with its own weekly steps: every
// totals row has its header's fields, no number overflowed or failed, every mean row of a year is
// the weighted sum of that year's series rows, and the total demand energy is the regions' block
// powers times the block hours.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "records/caso.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "run/caso_vorda.h"
#include "run/reporte_filas.h"
#include "run/serie_semanas.h"
#include "support/fixture.h"

namespace vorda::prueba {
namespace {

class ReporteCorrida : public CasoVorda {
 protected:
  void SetUp() override {
    CasoVorda::SetUp();
    FijarPasosParaPruebas(nullptr);
  }
};

constexpr std::size_t kCamposTot = 63;

TEST_F(ReporteCorrida, TotalsRowsOfTheExampleCase) {
  ASSERT_EQ(Correr(), 0);
  // Without the report flag the QV files are not open, and no QV row goes anywhere else.
  for (int u = 183; u <= 200; ++u) EXPECT_FALSE(ExisteArchivo("fort." + std::to_string(u))) << u;
  const int32_t nzz = dimensiones.NZZ;
  ASSERT_EQ(nzz, 5);
  for (const char* archivo : {"report/C007_2027rTOT.csv", "report/C007_2028rTOT.csv"}) {
    SCOPED_TRACE(archivo);
    const auto lineas = LineasArchivo(archivo);
    ASSERT_GT(lineas.size(), 1u);
    EXPECT_EQ(Separar(lineas[0]).size(), kCamposTot);
    // key without the series -> series -> rows
    std::map<std::string, std::map<std::string, std::vector<Campos>>> filas;
    for (std::size_t i = 1; i < lineas.size(); ++i) {
      const std::string& l = lineas[i];
      const Campos c = Separar(l);
      EXPECT_EQ(c.size(), kCamposTot) << l.substr(0, 80);
      if (c.size() != kCamposTot) continue;
      // Number fields: no overflow asterisks, no NaN or Inf (labels may hold any text).
      for (std::size_t w = kPrimeraSemanaTot; w < kCamposTot; ++w) {
        char* fin = nullptr;
        const double x = std::strtod(c[w].c_str(), &fin);
        EXPECT_TRUE(!c[w].empty() && *fin == '\0' && std::isfinite(x)) << l.substr(0, 80) << " field " << w;
      }
      filas[Clave(c, 3, 10)][c[2]].push_back(c);
    }
    // Every weekly row with a mean: the mean is the FZZ-weighted sum of the series rows.
    int medias = 0;
    for (const auto& [clave, series] : filas) {
      const auto cero = series.find("0");
      if (cero == series.end() || cero->second.size() != 1) continue;
      const Campos& m = cero->second[0];
      // The price report's means ("PR3") weigh each series by its served energy, not by FZZ.
      if (m[3] == "TCV" || m[3] == "PR3" || m[8] == "msnm" || m[10] != "0") continue;
      bool completa = true;
      for (int32_t s = 1; s <= nzz; ++s) {
        const auto it = series.find(std::to_string(s));
        completa = completa && it != series.end() && it->second.size() == 1;
      }
      if (!completa) continue;
      ++medias;
      for (std::size_t w = kPrimeraSemanaTot; w < kCamposTot; ++w) {
        double suma = 0.0;
        for (int32_t s = 1; s <= nzz; ++s)
          suma += dimensiones.FZZ(s) * std::stod(series.at(std::to_string(s))[0][w]);
        const double media = std::stod(m[w]);
        EXPECT_NEAR(media, suma, 0.002 + 1e-5 * std::fabs(media)) << clave << " week " << w - kPrimeraSemanaTot + 1;
      }
    }
    EXPECT_GT(medias, 10);
    // The total demand energy of each series and week from the regions' block powers.
    const DatosDemanda& dm = datosDemanda;
    for (int32_t s = 1; s <= nzz; ++s) {
      const std::string serie = std::to_string(s);
      const auto total = filas.find("DEM|TOT|--|--|ENERGIA|GWh|---|0");
      ASSERT_NE(total, filas.end());
      const Campos& e = total->second.at(serie).at(0);
      for (std::size_t w = kPrimeraSemanaTot; w < kCamposTot; ++w) {
        double energia = 0.0;
        int regiones = 0;
        for (const auto& [clave, series] : filas) {
          const Campos& c = series.begin()->second[0];
          if (c[3] != "DEM" || c[4] == "TOT" || c[7] != "POT") continue;
          const int32_t b = std::stoi(c[10]);
          if (b == 1) ++regiones;
          energia += std::stod(series.at(serie).at(0)[w]) * dm.NHE(b) * 0.001;
        }
        EXPECT_GT(regiones, 0);
        EXPECT_NEAR(std::stod(e[w]), energia, 0.01) << "series " << s << " week " << w - kPrimeraSemanaTot + 1;
      }
    }
  }
}

}  // namespace
}  // namespace vorda::prueba
