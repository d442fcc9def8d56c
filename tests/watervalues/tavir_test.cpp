// The water-value model's run on the example case after its generators: the files it opens and
// closes, the console, the order of a year's steps, the checks of the start-up and the ends of
// the run. The weekly dispatch of the preparatory pass is a stand-in here (it leaves every cost
// 0) and the value iterations are off unless a test asks for them, so that a run takes little
// time; the whole model runs through the host in the example's end-to-end test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "dispatch/driver/despachar_semana.h"
#include "modeldata/hydrorules/reglas_hidro.h"
#include "modeldata/prueba_carga.h"
#include "modeldata/stategrid/lectura_cvb.h"
#include "modeldata/yearly/costos_anio.h"
#include "records/corrida.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"
#include "records/unidades_internos.h"
#include "support/casos.h"
#include "support/consola_captura.h"
#include "watervalues/corrida_previa.h"
#include "watervalues/reportes_agua.h"
#include "watervalues/tavir.h"

namespace vorda::prueba {
namespace {

int32_t despachos = 0;
int32_t fallarEn = 0;
void SinDespacho(int32_t, int32_t& estado, char) {
  ++despachos;
  estado = despachos == fallarEn ? kDespachoSinSolucion : 0;
}

// The blocks of "cvb": the year of each, from its first record.
std::vector<int32_t> AniosCvb(const std::string& texto) {
  std::vector<int32_t> anios;
  std::istringstream in(texto);
  std::string linea;
  while (std::getline(in, linea)) {
    std::istringstream l(linea);
    int32_t a = 0, d = 0, f = 0, t1 = 0, t2 = 0;
    std::string resto;
    if ((l >> a >> d >> f >> t1 >> t2) && !(l >> resto) && d <= a && a <= f && t1 == 1 && t2 == 52) anios.push_back(a);
  }
  return anios;
}

class TavirEjemplo : public CasoEjemplo {
 protected:
  void SetUp() override {
    CasoEjemplo::SetUp();
    despachoCorridaPrevia = &SinDespacho;
    Cambiar("pvorda", "NK = 2", "NK = 0");
  }
  // Replaces the first `de` of a file of the case.
  static void Cambiar(const std::string& archivo, const std::string& de, const std::string& a) {
    std::string t = LeerArchivo(archivo);
    const std::size_t i = t.find(de);
    ASSERT_NE(i, std::string::npos) << de;
    t.replace(i, de.size(), a);
    EscribirArchivo(archivo, t);
  }
  int32_t Correr(bool generadores = true) {
    if (generadores) CorrerGeneradores();
    if (HasFatalFailure()) return -1;
    CapturarConsola();
    OlvidarConsola();
    int32_t n = 6;
    return ::TAVIR(&n);
  }
  static std::string SalidaDe(const std::function<void()>& f) {
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(TavirEjemplo, LosAniosDelUltimoAlPrimero) {
  ASSERT_EQ(Correr(), 0);
  // "TAVIR: " and each year in the whole message buffer, the first year with the line end.
  const std::vector<std::string>& c = LlamadasConsola();
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0], "TAVIR: ");
  EXPECT_EQ(c[1], " 2028" + std::string(251, ' '));
  EXPECT_EQ(c[2], " 2027" + std::string(251, ' ') + "\r");
  EXPECT_EQ(AniosCvb(LeerArchivo("cvb")), std::vector<int32_t>({2028, 2027}));
  // The main model's reader finds both years, with the group of ALT and MED.
  ASSERT_EQ(textio::Abrir(kUnidadCvb, "cvb", "old"), 0);
  for (const int32_t anio : {2027, 2028}) {
    int32_t grupos = 0;
    EXPECT_EQ(LeerBloqueCvb(kUnidadCvb, anio, 98, grupos), 0) << anio;
    EXPECT_EQ(grupos, 1);
    EXPECT_EQ(grillaEstados.EstadosGrupo(1), 121);
    EXPECT_EQ(grillaEstados.CodigoEmbalseGrupo(2, 1), Texto<3>("MED"));
  }
  textio::Cerrar(kUnidadCvb);
  // A year of 52 weeks: 21 dispatches a week.
  EXPECT_EQ(despachos, 2 * 52 * 21);
  EXPECT_EQ(NumeroPrograma, 6);
  EXPECT_EQ(parametrosCorrida.ModoPrograma, 0);
  // Every file the run opened or wrote is closed.
  const UnidadesInternos& u = unidadesInternos;
  for (int32_t unidad : {u.gendm, u.genth, u.genhy, u.geneo, u.gengas, 90, 99, 67, 75, 81, 82, 84, kUnidadCvb,
                         kUnidadKvbvo, kUnidadKvboMWh, 87, 97, 49, 83, 85, kUnidadCcrestri, 91, 109,
                         kUnidadDiagnosticoKvbo})
    EXPECT_FALSE(textio::EstaConectada(unidad)) << unidad;
}

// A second run in the same process starts clean: the same files again.
TEST_F(TavirEjemplo, UnaSegundaLlamadaEscribeLoMismo) {
  ASSERT_EQ(Correr(), 0);
  const char* archivos[] = {"cvb", "kvbvo", "report/KVBOMWh.CSV", "fort.137"};
  std::vector<std::string> primero;
  for (const char* f : archivos) primero.push_back(LeerArchivo(f));
  for (const auto& t : primero) EXPECT_FALSE(t.empty());
  ASSERT_EQ(Correr(false), 0);
  for (std::size_t i = 0; i < primero.size(); ++i) EXPECT_EQ(LeerArchivo(archivos[i]), primero[i]) << archivos[i];
}

// The hydro rules of a year are read after its load, onto that year's plants: here the small
// plants' FIC plant is the first plant of 2027 and gone in 2028, so HAL is plant 2 in 2027 and
// plant 1 in 2028, and its volume curves of 2027 belong at position 2.
TEST_F(TavirEjemplo, LasReglasCaenEnLasCentralesDelAnio) {
  std::string t = LeerArchivo("pgenhy");
  const std::size_t hpq = t.find(" &USINA\n  JANDEB = 2027, JANFIN = 2040, AHY = 'HPQ'");
  ASSERT_NE(hpq, std::string::npos);
  std::string grupo = t.substr(hpq, t.find(" /\n", hpq) + 3 - hpq);
  t.erase(hpq, grupo.size());
  grupo.replace(grupo.find("JANFIN = 2040"), 13, "JANFIN = 2027");
  t.insert(t.find(" &USINA\n"), grupo);
  EscribirArchivo("pgenhy", t);
  ASSERT_EQ(Correr(), 0);
  // The last year run is 2027.
  EXPECT_EQ(datosHidro.AHY(1), Texto<3>("HPQ"));
  EXPECT_EQ(datosHidro.AHY(2), Texto<3>("HAL"));
  EXPECT_GT(familiasRendimiento.NumPuntosVolumen(2), 0);
  EXPECT_EQ(familiasRendimiento.NumPuntosVolumen(1), 0);
}

// Without a group to optimise the run writes no water value: the files of an earlier run do not
// survive it.
TEST_F(TavirEjemplo, SinGruposNoQuedanValoresViejos) {
  Cambiar("pgenhy", "NSLOPT = 1, ASLOPT = 'ALT', 9*'   '", "NSLOPT = 0, ASLOPT = 10*'   '");
  for (const char* f : {"kvbvo", "report/KVBOMWh.CSV"}) EscribirArchivo(f, "de una corrida anterior\n");
  ASSERT_EQ(Correr(), 0);
  EXPECT_EQ(datosHidro.NVO, 0);
  EXPECT_EQ(LeerArchivo("kvbvo"), "");
  EXPECT_EQ(LeerArchivo("report/KVBOMWh.CSV"), "");
  // The blocks hold no group.
  const std::string cvb = LeerArchivo("cvb");
  EXPECT_EQ(AniosCvb(cvb), std::vector<int32_t>({2028, 2027}));
  EXPECT_NE(cvb.find("\n            0\n \n\n"), std::string::npos);
}

struct CasoApertura {
  const char* nombre;
  const char* archivo;  // removed from the case
  int32_t estado;
  const char* mensaje;  // the console line, "" for none
};

class Aperturas : public TavirEjemplo, public testing::WithParamInterface<CasoApertura> {};

TEST_P(Aperturas, UnArchivoQueLeeDebeAbrir) {
  const CasoApertura& c = GetParam();
  CorrerGeneradores();
  std::filesystem::remove(c.archivo);
  int32_t st = -1;
  const std::string salida = SalidaDe([&] { st = Correr(false); });
  EXPECT_EQ(st, c.estado);
  EXPECT_EQ(salida, c.mensaje);
  if (c.estado != 0) {
    EXPECT_EQ(despachos, 0);  // before the first year
    EXPECT_TRUE(AniosCvb(LeerArchivo("cvb")).empty());
    const std::vector<std::string> log = Log();
    EXPECT_TRUE(Contiene(log, std::string(c.mensaje).substr(0, std::string(c.mensaje).size() - 1))) << c.mensaje;
    EXPECT_TRUE(Contiene(log, " ERROR EN TAVIR"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Aperturas,
    testing::Values(
        CasoApertura{"Inter", "inter", 1, " Error abriendo archivo: inter con error:            2\n"},
        CasoApertura{"Ccrestri", "ccrestri", 1, " Error abriendo archivo: ccrestri con error:            2\n"},
        // The interface files' opens name them in 30 characters.
        CasoApertura{"Interfaz", "internos/genth", 1,
                     " Error abriendo archivo: internos\\genth                 con error:             2\n"},
        // Files the model never reads are opened only when they exist.
        CasoApertura{"Vagua", "vagua", 0, ""}),
    NombreDeCaso());

// The readers of the hydro rules and of the run parameters report in the run log only, which a
// run of the water-value driver does not have: the console names the step.
TEST_F(TavirEjemplo, ReglasOParametrosIlegibles) {
  CorrerGeneradores();
  // A curve of 2028 whose related reservoir does not exist: the year's rules fail, not the
  // start-up's (of 2027, the file's first year).
  std::string calqhy = LeerArchivo("calqhy");
  calqhy += "REN ALT XXX 2028 2028 5 450.0 0.200 0.222 0.236 0.246 0.252\n";
  EscribirArchivo("calqhy", calqhy);
  int32_t st = -1;
  std::string salida = SalidaDe([&] { st = Correr(false); });
  EXPECT_EQ(st, 1);
  EXPECT_EQ(salida, "TAVIR: error al leer las reglas hidraulicas de 'calqhy' y 'atechopba' para 2028\n");
  EXPECT_TRUE(AniosCvb(LeerArchivo("cvb")).empty());
  EXPECT_FALSE(textio::EstaConectada(kUnidadCalqhy));

  Cambiar("calqhy", "REN ALT XXX 2028 2028", "REN ALT XXX 2027 2028");
  salida = SalidaDe([&] { st = Correr(false); });
  EXPECT_EQ(st, 1);
  EXPECT_EQ(salida, "TAVIR: error al leer las reglas hidraulicas de 'calqhy' y 'atechopba'\n");

  Cambiar("calqhy", "REN ALT XXX 2027 2028", "REN ALT MED 2027 2028");
  Cambiar("pvorda", "&PVORDA", "&PVORDX");
  salida = SalidaDe([&] { st = Correr(false); });
  EXPECT_EQ(st, 1);
  EXPECT_NE(salida.find("TAVIR: error al leer los parametros de corrida de 'pvorda'\n"), std::string::npos) << salida;
  EXPECT_EQ(despachos, 0);
}

TEST_F(TavirEjemplo, SinDondeEscribirLasFilasEnMWh) {
  CorrerGeneradores();
  std::filesystem::remove_all("report");
  EscribirArchivo("report", "no es una carpeta\n");
  int32_t st = -1;
  const std::string salida = SalidaDe([&] { st = Correr(false); });
  EXPECT_EQ(st, 1);
  EXPECT_EQ(salida.rfind(" Error abriendo archivo: REPORT/KVBOMWh.CSV con error:", 0), 0u) << salida;
  EXPECT_EQ(despachos, 0);
}

// The record of 2028 (from line 7) cannot be read: the first year ends there, before its pass.
TEST_F(TavirEjemplo, UnCcrestriIlegibleTerminaLaCorrida) {
  Cambiar("ccrestri", "'CC_NORTE' 2028 'P' 0.5", "'CC_NORTE' 2028 'P' x.5");
  int32_t st = -1;
  const std::string salida = SalidaDe([&] { st = Correr(); });
  EXPECT_EQ(st, 1);
  EXPECT_NE(salida.find("ERROR EN TAVIR. Mensaje: error al leer ccrestri\nError en ccrestri, linea 7: "),
            std::string::npos)
      << salida;
  EXPECT_EQ(despachos, 0);
  EXPECT_TRUE(AniosCvb(LeerArchivo("cvb")).empty());
  EXPECT_FALSE(textio::EstaConectada(kUnidadCvb));
}

TEST_F(TavirEjemplo, UnDespachoSinSolucionTerminaLaCorrida) {
  fallarEn = 5;
  EXPECT_EQ(Correr(), 1);
  EXPECT_EQ(despachos, fallarEn);
  EXPECT_TRUE(AniosCvb(LeerArchivo("cvb")).empty());
  // The console line of the years is left unended.
  EXPECT_EQ(LlamadasConsola().back(), " 2028" + std::string(251, ' '));
  EXPECT_FALSE(textio::EstaConectada(kUnidadKvboMWh));
}

struct CasoHorizonte {
  const char* nombre;
  const char* cambios[3][2];
  bool aviso;
  int32_t nit;
};

class Horizonte : public TavirEjemplo, public testing::WithParamInterface<CasoHorizonte> {};

TEST_P(Horizonte, UnSoloAnioPideOtro) {
  const CasoHorizonte& c = GetParam();
  CorrerGeneradores();
  for (const auto& cambio : c.cambios)
    if (cambio[0]) Cambiar("pvorda", cambio[0], cambio[1]);
  int32_t st = -1;
  const std::string salida = SalidaDe([&] { st = Correr(false); });
  EXPECT_EQ(st, 0);
  const std::string aviso = "  AGREGAR UN AnO AL HORIZONTE DE OPTIMIZACION \n";
  EXPECT_EQ(salida, c.aviso ? aviso : "");
  EXPECT_EQ(dimensiones.NIT, c.nit);
  const std::vector<std::string> log = Log();
  EXPECT_EQ(Contiene(log, "  AGREGAR UN AnO AL HORIZONTE DE OPTIMIZACION"), c.aviso);
  EXPECT_EQ(Contiene(log, " ERROR EN TAVIR"), c.aviso);
  // The single year is still computed.
  EXPECT_EQ(AniosCvb(LeerArchivo("cvb")).size(), c.cambios[0][0] ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Horizonte,
    testing::Values(
        CasoHorizonte{"DosAnios", {{nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}}, false, 1},
        CasoHorizonte{"UnAnio", {{"JANDEB = 2027", "JANDEB = 2028"}, {nullptr, nullptr}, {nullptr, nullptr}}, true, 1},
        CasoHorizonte{"UnAnioEnteroYCortado",
                      {{"JANDEB = 2027", "JANDEB = 2028"}, {"BCORTE = 0", "BCORTE = 1"}, {nullptr, nullptr}},
                      false, 2}),
    NombreDeCaso());

TEST_F(TavirEjemplo, KmesSoloDejaLaNota) {
  Cambiar("pvorda", "KMES = 0", "KMES = 1");
  EXPECT_EQ(Correr(), 0);
  EXPECT_TRUE(Contiene(Log(), " ERROR EN TAVIR"));
  EXPECT_EQ(AniosCvb(LeerArchivo("cvb")).size(), 2u);
}

}  // namespace
}  // namespace vorda::prueba
