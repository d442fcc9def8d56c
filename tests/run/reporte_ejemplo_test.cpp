// The series report of the example case with every report file open, run by the main model with
// its own weekly steps: each row of every yearly report and QV file has its header's fields, no
// number overflowed or failed, the mean rows of the weekly files are the weighted sums of their
// series rows, the total demand energy comes from the regions' block powers, the reservoir levels
// are levels of their level/volume table, and the lake listing's first block is the series mean.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/numericos.h"
#include "records/caso.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/hidro.h"
#include "run/caso_vorda.h"
#include "run/reporte_filas.h"
#include "run/serie_semanas.h"
#include "support/fixture.h"

namespace vorda::prueba {
namespace {

namespace fs = std::filesystem;

class ReporteEjemplo : public CasoVorda {
 protected:
  void SetUp() override {
    CasoVorda::SetUp();
    FijarPasosParaPruebas(nullptr);
    ReportesActivos = true;
  }
};

// The rows of a weekly file (rSE, rGWH, rCBT, rIDBH) by their labels and series, in file order.
using FilasPorClave = std::map<std::string, std::map<std::string, std::vector<Campos>>>;
FilasPorClave FilasSemanales(const std::vector<std::string>& lineas) {
  FilasPorClave f;
  for (std::size_t i = 1; i < lineas.size(); ++i) {
    const Campos c = Separar(lineas[i]);
    if (c.size() > kPrimeraSemana) f[Clave(c, 3, 8)][c[2]].push_back(c);
  }
  return f;
}

double Numero(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// A lake listing: per chronicle block (1 = the series mean, i + 1 = series i) and lake code, the
// values of its steps 0..NTE.
std::map<int, std::map<std::string, std::vector<double>>> BloquesListado(const std::string& archivo) {
  std::map<int, std::map<std::string, std::vector<double>>> b;
  int alea = 0;
  std::vector<double>* valores = nullptr;
  for (const std::string& l : LineasArchivo(archivo)) {
    if (l.find("<=== ALEA") != std::string::npos) {
      alea = std::stoi(l);
      valores = nullptr;
    } else if (l.find("<=== LAC") != std::string::npos) {
      valores = &b[alea][l.substr(0, l.find(' '))];
    } else if (valores) {
      std::istringstream in(l);
      for (double x; in >> x;) valores->push_back(x);
    }
  }
  return b;
}

TEST_F(ReporteEjemplo, EveryReportFileOfBothYears) {
  ASSERT_EQ(Correr(), 0);
  const int32_t nzz = dimensiones.NZZ;
  ASSERT_EQ(nzz, 5);

  // Every file under report: each row has its header's fields, each number field is a number.
  int archivos = 0;
  for (const auto& e : fs::directory_iterator("report")) {
    const std::string nombre = e.path().filename().string();
    // The year files: report/C007_<year>... and report/QV_C007_<year>...
    if (nombre.rfind("C007_20", 0) != 0 && nombre.rfind("QV_C007_20", 0) != 0) continue;
    if (e.path().extension() != ".csv" || nombre.find("rNZZ") != std::string::npos) continue;
    SCOPED_TRACE(nombre);
    ++archivos;
    const auto lineas = LineasArchivo(e.path().string());
    ASSERT_FALSE(lineas.empty());
    const std::size_t campos = Separar(lineas[0]).size();
    // The price file's weekly rows stop after the weeks and its demand rows after the periods;
    // only its summary rows fill every column of its header.
    const bool precios = nombre.find("rPRE") != std::string::npos;
    for (std::size_t i = 1; i < lineas.size(); ++i) {
      const std::string& l = lineas[i];
      const std::size_t n = Separar(l).size();
      if (precios) {
        EXPECT_TRUE(n == 7 + 52 || n == 7 + 52 + 12 + 5 || n == campos) << n << ": " << l.substr(0, 80);
      } else {
        EXPECT_EQ(n, campos) << l.substr(0, 80);
      }
      EXPECT_EQ(l.find("**"), std::string::npos) << l.substr(0, 80);
      EXPECT_EQ(l.find("NaN"), std::string::npos) << l.substr(0, 80);
      EXPECT_EQ(l.find("Inf"), std::string::npos) << l.substr(0, 80);
    }
  }
  // Per year rBH, rIDBH, rSE, rCBT, rPRE, rGWH, rTOT and the sixteen QV files.
  EXPECT_EQ(archivos, 2 * (7 + 16));

  for (const char* anio : {"2027", "2028"}) {
    SCOPED_TRACE(anio);
    const std::string id = std::string("report/C007_") + anio;

    // The mean rows of the weekly files: the FZZ-weighted sums of their series rows (the
    // conversion factors and the levels aside: a level of the mean volume is no mean of levels).
    int medias = 0;
    for (const char* archivo : {"rGWH.csv", "rCBT.csv", "rSE.csv"}) {
      SCOPED_TRACE(archivo);
      for (const auto& [clave, series] : FilasSemanales(LineasArchivo(id + archivo))) {
        const auto cero = series.find("0");
        if (cero == series.end()) continue;
        const Campos& m0 = cero->second[0];
        if (m0[3] == "TCV" || m0[6] == "msnm") continue;
        for (std::size_t k = 0; k < cero->second.size(); ++k) {
          const Campos& m = cero->second[k];
          ++medias;
          for (std::size_t w = kPrimeraSemana; w < kPrimeraSemana + 52; ++w) {
            double suma = 0.0;
            for (int32_t s = 1; s <= nzz; ++s) {
              const auto it = series.find(std::to_string(s));
              ASSERT_NE(it, series.end()) << clave << " series " << s;
              ASSERT_GT(it->second.size(), k) << clave;
              suma += dimensiones.FZZ(s) * Numero(it->second[k][w]);
            }
            const double media = Numero(m[w]);
            EXPECT_NEAR(media, suma, 0.002 + 1e-5 * std::fabs(media)) << clave << " week " << w - kPrimeraSemana + 1;
          }
        }
      }
    }
    EXPECT_GT(medias, 20);

    // The total demand energy of each series and week in rGWH: the regions' block powers of
    // rIDBH times the block hours times 0.001.
    const FilasPorClave gwh = FilasSemanales(LineasArchivo(id + "rGWH.csv"));
    const FilasPorClave idbh = FilasSemanales(LineasArchivo(id + "rIDBH.csv"));
    const DatosDemanda& dm = datosDemanda;
    const auto total = gwh.find("DEM|TOT|ENERGIA|GWh|---|---");
    ASSERT_NE(total, gwh.end());
    for (int32_t s = 1; s <= nzz; ++s) {
      const std::string serie = std::to_string(s);
      const Campos& e = total->second.at(serie).at(0);
      for (std::size_t w = kPrimeraSemana; w < kPrimeraSemana + 52; ++w) {
        double energia = 0.0;
        int bloques = 0;
        for (const auto& [clave, series] : idbh) {
          const Campos& c = series.begin()->second[0];
          if (c[3] != "DEM" || c[4] == "TOT" || c[5] != "POT") continue;
          const int32_t b = std::stoi(c[6]);
          ++bloques;
          energia += Numero(series.at(serie).at(0)[w]) * dm.NHE(b) * 0.001;
        }
        EXPECT_GT(bloques, 0);
        EXPECT_NEAR(Numero(e[w]), energia, 0.01) << "series " << s << " week " << w - kPrimeraSemana + 1;
      }
    }
  }

  // The reservoir levels of the last year, whose level/volume tables are still in memory: each
  // "msnm" row is its "Hm3" row converted through the table of the reservoir's site.
  const DatosHidro& h = datosHidro;
  std::map<std::string, std::string> sitioDeCentral;
  for (int32_t s = 1; s <= h.NSY; ++s) {
    const int32_t n = h.ISLSY(s);
    if (n < 1) continue;
    sitioDeCentral[std::string(h.AHY(h.IHYSY(1, s)).trim())] = std::string(h.ASH(h.ISHSL(n)).trim());
  }
  ASSERT_FALSE(sitioDeCentral.empty());
  int niveles = 0;
  const FilasPorClave se = FilasSemanales(LineasArchivo("report/C007_2028rSE.csv"));
  for (const auto& [clave, series] : se) {
    const Campos& c = series.begin()->second[0];
    if (c[5] != "COTA" || c[6] != "Hm3") continue;
    const auto sitio = sitioDeCentral.find(c[4]);
    ASSERT_NE(sitio, sitioDeCentral.end()) << c[4];
    const auto nivel = se.find(c[3] + "|" + c[4] + "|COTA|msnm|---|" + c[8]);
    ASSERT_NE(nivel, se.end()) << clave;
    for (const auto& [serie, filas] : series) {
      const Campos& volumen = filas.at(0);
      const Campos& cota = nivel->second.at(serie).at(0);
      bool distinto = false;
      for (std::size_t w = kPrimeraSemana; w < kPrimeraSemana + 52; ++w) {
        float v = static_cast<float>(Numero(volumen[w]));
        float z = v;
        ConvertirVolumenCota(z, z, sitio->second, "VOC");
        EXPECT_NEAR(Numero(cota[w]), z, 0.01 + 1e-5 * std::fabs(z)) << c[4] << " series " << serie << " week "
                                                                     << w - kPrimeraSemana + 1;
        distinto = distinto || std::fabs(Numero(cota[w]) - v) > 0.01;
      }
      EXPECT_TRUE(distinto) << c[4] << " series " << serie << ": the levels are the volumes";
      ++niveles;
    }
  }
  EXPECT_GT(niveles, 0);

  // Block 1 of each year's lake listing is the weighted mean of the series' volumes, which the
  // hydro tables left in series 0 (step 0 stays 0); the listing rounds each value to a unit.
  for (const char* anio : {"2027", "2028"}) {
    const auto b = BloquesListado(std::string("report/C007_") + anio + "_LAGOS.txt");
    ASSERT_EQ(b.size(), static_cast<std::size_t>(nzz + 1)) << anio;
    ASSERT_FALSE(b.at(1).empty()) << anio;
    for (const auto& [lago, media] : b.at(1)) {
      ASSERT_EQ(media.size(), 53u) << anio << " " << lago;
      EXPECT_EQ(media[0], 0.0) << anio << " " << lago;
      for (std::size_t w = 1; w <= 52; ++w) {
        double suma = 0.0;
        for (int32_t s = 1; s <= nzz; ++s) suma += dimensiones.FZZ(s) * b.at(s + 1).at(lago).at(w);
        EXPECT_NEAR(media[w], suma, 1.0) << anio << " " << lago << " step " << w;
      }
    }
  }
}

}  // namespace
}  // namespace vorda::prueba
