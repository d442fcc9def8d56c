// The series and week loop through its seam: the order of the weekly calls, the unit values the
// solves see (FACT factors, the restore between the solves, the reset of the reserve passes), a
// week without solution, and the progress lines with a clock that the test drives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "records/renovables.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "run/serie_semanas.h"
#include "support/consola_captura.h"
#include "support/corrida.h"
#include "support/fixture.h"

namespace vorda {
namespace {

std::vector<std::string> llamadas;
std::vector<float> vistos;  // unit 1 then unit 2 at each solve
int32_t estadoModo3 = 0;
double reloj = 0.0;

void Preparar() {
  llamadas.push_back("Preparar");
  estadoUnidadesSemana.PotenciaDisponible(1) = 1.0f;
  estadoUnidadesSemana.PotenciaDisponible(2) = 1.0f;
}
void Despachar(int32_t modo, int32_t& estado, char etiqueta) {
  llamadas.push_back("D" + std::to_string(modo) + etiqueta);
  vistos.push_back(estadoUnidadesSemana.PotenciaDisponible(1));
  vistos.push_back(estadoUnidadesSemana.PotenciaDisponible(2));
  estado = modo == 3 ? estadoModo3 : 0;
  // Each solve changes the values: the loop must restore what the Part says.
  estadoUnidadesSemana.PotenciaDisponible(1) = modo == 1 && etiqueta == '-' ? 0.5f : 9.0f;
  estadoUnidadesSemana.PotenciaDisponible(2) = modo == 1 && etiqueta == '-' ? 0.7f : 9.0f;
}
void PrepararBloques(char etiqueta) { llamadas.push_back(std::string("B") + etiqueta); }
void Extraer() { llamadas.push_back("Extraer"); }
void Precios() { llamadas.push_back("Precios"); }
void ExtraerReserva(char etiqueta, int32_t) { llamadas.push_back(std::string("R") + etiqueta); }
double Reloj() { return reloj += 1.5; }

class SerieSemanas : public prueba::EnCorrida {
 protected:
  void SetUp() override {
    EnCorrida::SetUp();
    const PasosSemana p{&Preparar, &Despachar, &PrepararBloques, &Extraer, &Precios, &ExtraerReserva, &Reloj};
    FijarPasosParaPruebas(&p);
    dimensiones.NTH = 2;
    datosRenovables.NEO = 0;
    datosTermicos.ATT(1) = "CC";
    datosTermicos.ATT(2) = "TG";
    datosTermicos.ITTH(1) = 1;
    datosTermicos.ITTH(2) = 2;
    AnioActual = 2027;
    CronicaInicial = CronicaFinal = 1;
    SemanaInicial = 1;
    SemanaFinal = 2;
    parametrosCorrida.ANOAYU = 9999;  // the site codes stay the year's
  }
};

// Both reserve passes asked for and no market deficit: every week the two solves, the results,
// the prices, then each pass.
TEST_F(SerieSemanas, OrdenDeLasLlamadas) {
  parametrosCorrida.KHRES = 1;
  parametrosCorrida.KHRESE = 1;
  int32_t estado = 0;
  EXPECT_TRUE(CorrerSeries(1, 0, estado));
  EXPECT_EQ(estado, 0);
  const std::vector<std::string> semana = {"Preparar", "D3-", "D1-", "Extraer", "Precios", "BP",
                                           "D2P",      "RP",  "BE",  "D1E",     "RE"};
  std::vector<std::string> esperadas = semana;
  esperadas.insert(esperadas.end(), semana.begin(), semana.end());
  EXPECT_EQ(llamadas, esperadas);
}

// The power factor of the CC type (entry 0: every week) scales its unit only; the second solve
// sees the values before the first; the peak pass keeps the CC unit that the second solve left
// available and resets the other; the energy pass starts from the second solve's state.
TEST_F(SerieSemanas, ValoresDeLasUnidades) {
  factoresFact.FACT(0, kFactTerPcc) = 0.05f;
  parametrosCorrida.KHRES = 1;
  parametrosCorrida.KHRESE = 1;
  SemanaFinal = 1;
  int32_t estado = 0;
  EXPECT_TRUE(CorrerSeries(1, 0, estado));
  const float cc = 1.0f * (1.0f + 0.05f);
  EXPECT_EQ(vistos, (std::vector<float>{cc, 1.0f, cc, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f}));
}

// A normal solve without solution ends the run at once, naming the year, series and week.
TEST_F(SerieSemanas, SemanaSinSolucion) {
  estadoModo3 = -2;
  int32_t estado = 3;
  EXPECT_FALSE(CorrerSeries(1, 0, estado));
  EXPECT_EQ(estado, 4);
  EXPECT_EQ(llamadas, (std::vector<std::string>{"Preparar", "D3-"}));
  const auto log = Log();
  EXPECT_EQ(prueba::Cuenta(log, " Fin por semana sin solucion en Vorda        2027           1           1"), 1);
}

// The progress: the series text, each week in 3 characters, and after the last week's number
// the seconds since the series began (the clock read at the last week's start).
TEST_F(SerieSemanas, ProgresoEnConsola) {
  parametrosCorrida.KHIMP = 0;
  int32_t estado = 0;
  EXPECT_TRUE(CorrerSeries(1, 0, estado));
  std::string todo;
  for (const auto& c : prueba::LlamadasConsola()) todo += c;
  EXPECT_EQ(todo.substr(0, 16), "VORDA:   1  2027");
  EXPECT_NE(todo.find("  1  2   1.5"), std::string::npos) << todo;
}

}  // namespace
}  // namespace vorda
