// The weekly gas, fuel and replacement tables and the fictitious plants' inflows, on hand-made
// files and records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/cronicas.h"
#include "modeldata/prueba_carga.h"
#include "modeldata/yearly/lectura_anual.h"
#include "modeldata/yearly/tablas_semanales.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/gas.h"
#include "records/hidro.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_internos.h"

namespace vorda::prueba {
namespace {

class TablasSemanales : public PruebaCarga {
 protected:
  void SetUp() override {
    PruebaCarga::SetUp();
    dimensiones.NTE = 52;
    dimensiones.NZZ = 2;
    dimensiones.JZZGA.Llenar(1);
    dimensiones.JZZCN.Llenar(1);
    IniciarFallasCarga();
  }
  // The fuels of the thermal data: the "GAS" ones by position, then the stocked ones.
  static void Combustibles(const std::vector<std::string>& gas, const std::vector<std::string>& stock) {
    DatosTermicos& t = datosTermicos;
    int32_t k = 0;
    for (const auto& c : gas) {
      t.ACB(++k) = c;
      t.KCBGA(k) = k;
    }
    for (std::size_t i = 0; i < stock.size(); ++i) {
      t.ACB(++k) = stock[i];
      t.KCBCN(static_cast<int32_t>(i) + 1) = k;
    }
    dimensiones.NCB = k;
    dimensiones.NGA = static_cast<int32_t>(gas.size());
    dimensiones.NCN = static_cast<int32_t>(stock.size());
  }
  // "internos\gengas" as GENGAS writes it: year, chronicle and code, then 52 values, tab-separated.
  static void Gengas(const std::vector<std::string>& registros) {
    std::string s;
    for (const auto& r : registros) s += r + "\n";
    Entrada(1001, "internos/gengas", s);
    unidadesInternos.gengas = 1001;
  }
  static std::string RegistroGas(int anio, int cronica, const std::string& codigo, double base) {
    return std::to_string(anio) + "\t" + std::to_string(cronica) + "\t" + codigo +
           Valores(52, [&](int w) { return base + cronica + w; }, "\t") + "\t";
  }
};

std::vector<std::string> BloqueCronica(int unidad, int serie, int eleccion, int leidas) {
  return {" ERREUR EN LECTURE - CHRONIQUE MANQUANTE ", " NO D UNITE LOGIQUE             : " + I4(unidad),
          " ANNEE LUE                      : 2027",   " NO DE SIMULATION               : " + I4(serie),
          " NO DE CHRONIQUE DEMANDE        : " + I4(eleccion), " NOMBRE DE CHRONIQUES LUES      : " + I4(leidas),
          kNota};
}

TEST_F(TablasSemanales, GasRecordsOfOtherYearsOnlyLeaveTheTableEmptyAndTheCountAsItWas) {
  Combustibles({"GNA"}, {});
  datosGas.NZG = 7;
  dimensiones.JZZGA(2) = 8;
  Gengas({RegistroGas(2026, 1, "GNA", 10.0), RegistroGas(2028, 9, "GNA", 10.0)});
  LeerTablaGas(2027);
  EXPECT_EQ(datosGas.NZG, 7);
  for (float v : tablaGas.XGAS) ASSERT_EQ(v, -1.0f);
  EXPECT_EQ(tablaGas.AGASLU(1), "---");
  const auto log = Log();
  EXPECT_EQ(CuentaBloque(log, BloqueCronica(1001, 2, 8, 7)), 1) << Unir(log);
  EXPECT_EQ(Cuenta(log, "Cambio"), 0);
  EXPECT_FALSE(HuboFallasCarga());
}

TEST_F(TablasSemanales, GasSlotsFollowTheGasFuelsOfTheThermalData) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> termicos;  // the "GAS" fuels in their order
    std::vector<std::string> archivo;   // the codes in the order of the file's records
    std::vector<std::string> cambios;
    std::vector<std::string> ranuras;   // AGASLU(1..) afterwards
  };
  const Caso casos[] = {
      {"in order", {"GNA", "GNB"}, {"GNA", "GNB"}, {}, {"GNA", "GNB", "---"}},
      {"met B then A", {"GNA", "GNB"}, {"GNB", "GNA"}, {" Cambio GNB por GNA"}, {"GNA", "GNB", "---"}},
      {"a code without a slot keeps its own",
       {"GNA", "GNC"},
       {"GNB", "GNA"},
       {" Cambio GNB por GNA", " Cambio GNB por GNC"},
       {"GNA", "GNB", "---"}},
      {"a region the file does not give", {"GNA", "GNB"}, {"GNB"}, {" Cambio GNB por GNA", " Cambio --- por GNB"},
       {"GNB", "---"}},
  };
  const auto base = [](const std::string& c) { return c == "GNA" ? 100.0 : c == "GNB" ? 200.0 : 300.0; };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Combustibles(k.termicos, {});
    std::vector<std::string> registros;
    for (int c = 1; c <= 2; ++c)
      for (const auto& codigo : k.archivo) registros.push_back(RegistroGas(2027, c, codigo, base(codigo)));
    Gengas(registros);
    NuevoLog();
    LeerTablaGas(2027);
    EXPECT_EQ(datosGas.NZG, 2);
    for (std::size_t i = 0; i < k.ranuras.size(); ++i) {
      const int32_t e = static_cast<int32_t>(i) + 1;
      EXPECT_EQ(tablaGas.AGASLU(e), k.ranuras[i]) << e;
      if (k.ranuras[i] == "---") continue;
      // Each slot carries the values of its code, for every week and chronicle.
      for (int c = 1; c <= 2; ++c)
        for (int w : {1, 52}) EXPECT_EQ(tablaGas.XGAS(w, e, c), base(k.ranuras[i]) + c + w) << e << " " << c << " " << w;
    }
    const auto log = Log();
    std::vector<std::string> cambios;
    for (const auto& l : log)
      if (l.find("Cambio") != std::string::npos) cambios.push_back(l);
    EXPECT_EQ(cambios, k.cambios);
  }
}

TEST_F(TablasSemanales, TheGasChronicleCountIsTheYearsHighest) {
  Combustibles({"GNA"}, {});
  dimensiones.JZZGA(1) = 3;
  dimensiones.JZZGA(2) = 4;
  Gengas({RegistroGas(2027, 3, "GNA", 1.0), RegistroGas(2027, 1, "GNA", 1.0), RegistroGas(2028, 9, "GNA", 1.0)});
  LeerTablaGas(2027);
  EXPECT_EQ(datosGas.NZG, 3);
  EXPECT_EQ(tablaGas.XGAS(1, 1, 2), -1.0f);  // chronicle 2 is not given
  const auto log = Log();
  EXPECT_EQ(CuentaBloque(log, BloqueCronica(1001, 2, 4, 3)), 1) << Unir(log);
  EXPECT_EQ(Cuenta(log, "CHRONIQUE MANQUANTE"), 1);
}

// Records beyond the tables are reported by file and line and passed over, without the error note.
TEST_F(TablasSemanales, RecordsBeyondTheTablesArePassedOver) {
  std::vector<std::string> gas;
  std::vector<std::string> registros;
  for (int i = 1; i <= 26; ++i) {
    const std::string c = "G" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    gas.push_back(c);
    registros.push_back(RegistroGas(2027, 1, c, 0.0));
  }
  registros.insert(registros.begin(), RegistroGas(2027, 101, "G01", 0.0));
  Combustibles(std::vector<std::string>(gas.begin(), gas.begin() + 25), {});
  Gengas(registros);
  LeerTablaGas(2027);
  EXPECT_EQ(tablaGas.AGASLU(25), "G25");
  EXPECT_EQ(tablaGas.AGASLU(26), "---");
  EXPECT_EQ(datosGas.NZG, 1);

  parametrosCorrida.BAPPRV = 1;
  std::string qapprv = "SITIO ANIO SERIE\n";
  for (int i = 1; i <= 37; ++i) qapprv += "S" + std::string(i < 10 ? "0" : "") + std::to_string(i) + " 2027 1" + Valores(52, [](int) { return 1.0; }) + "\n";
  qapprv += "S01 2027 0" + Valores(52, [](int) { return 1.0; }) + "\n";
  Entrada(67, "qapprv", qapprv);
  LeerTablaQapprv(2027);
  EXPECT_EQ(tablaQapprv.AQAPPRV(36), "S36");

  const auto log = Log();
  EXPECT_TRUE(Contiene(log, "'internos/gengas', l\xEDnea 1: cr\xF3nica 101 fuera de 1..100; se ignora el registro"))
      << Unir(log);
  EXPECT_TRUE(Contiene(log, "'internos/gengas', l\xEDnea 27: el c\xF3" "digo G26 pasa de los 25 c\xF3" "digos de la tabla; se ignora el registro"));
  EXPECT_TRUE(Contiene(log, "'qapprv', l\xEDnea 38: el c\xF3" "digo S37 pasa de los 36 c\xF3" "digos de la tabla; se ignora el registro"));
  EXPECT_TRUE(Contiene(log, "'qapprv', l\xEDnea 39: cr\xF3nica 0 fuera de 1..100; se ignora el registro"));
  EXPECT_EQ(Cuenta(log, "ERROR EN"), 0);
  EXPECT_FALSE(HuboFallasCarga());
}

// A record that cannot be read, or that the end of the file cuts short, is reported with its
// file and line and the error note; the reading goes on with the next line, and the load cannot
// end with status 0.
TEST_F(TablasSemanales, UnreadableAndCutRecordsAreReportedAndCounted) {
  Combustibles({"GNA"}, {});
  Gengas({"2027\t1\tGNA\tuno" + Valores(52, [](int) { return 1.0; }, "\t"), RegistroGas(2027, 2, "GNA", 0.0),
          "2027\t3\tGNA\t1.0\t2.0"});
  LeerTablaGas(2027);
  EXPECT_EQ(tablaGas.XGAS(1, 1, 2), 3.0f);
  EXPECT_EQ(tablaGas.XGAS(1, 1, 3), -1.0f);
  EXPECT_TRUE(HuboFallasCarga());
  const auto log = Log();
  EXPECT_EQ(CuentaBloque(log, {"Error al leer 'internos/gengas', l\xEDnea 1: registro ilegible (error 5010)", kNota}), 1)
      << Unir(log);
  EXPECT_EQ(CuentaBloque(log, {"Error al leer 'internos/gengas', l\xEDnea 3: registro incompleto al final del archivo", kNota}), 1);
}

TEST_F(TablasSemanales, FuelSuppliesAccumulateOverYearsAndCalls) {
  Combustibles({}, {"FOL", "CAR"});
  dimensiones.NZCN = 0;
  dimensiones.JZZCN(1) = 4;
  dimensiones.JZZCN(2) = 2;
  tablaScnap.XSCNAP(5, 1, 2) = 77.0f;  // from an earlier year
  Entrada(75, "scnap",
          "COMB ANIO SERIE\n"
          "FOL 2027 1" + Valores(52, [](int w) { return 1000.0 + w; }) + "\n"
          "CAR 2028 4" + Valores(52, [](int) { return 5.0; }) + "\n"
          "XXX 2027 9" + Valores(52, [](int) { return 5.0; }) + "\n"
          "CAR 2027 2\n" + Valores(52, [](int w) { return 2000.0 + w; }) + "\n"
          "FOL 2027 101" + Valores(52, [](int) { return 5.0; }) + "\n");
  LeerTablaScnap(2027);
  // A record of another year still raises the chronicle count.
  EXPECT_EQ(dimensiones.NZCN, 4);
  EXPECT_EQ(tablaScnap.XSCNAP(52, 1, 1), 1052.0f);
  EXPECT_EQ(tablaScnap.XSCNAP(3, 2, 2), 2003.0f);
  EXPECT_EQ(tablaScnap.XSCNAP(5, 1, 2), 77.0f);
  EXPECT_EQ(tablaScnap.XSCNAP(1, 2, 4), 0.0f);
  EXPECT_EQ(EstadoLecturaCronica, 2);
  const auto log = Log();
  EXPECT_EQ(CuentaBloque(log, {"NO encontre combustible                            XXX;", kNota}), 1) << Unir(log);
  EXPECT_TRUE(Contiene(log, "'scnap', l\xEDnea 7: cr\xF3nica 101 fuera de 1..100; se ignora el registro"));
  EXPECT_EQ(Cuenta(log, "CHRONIQUE MANQUANTE"), 0);
}

TEST_F(TablasSemanales, FuelChronicleCheckShowsUnit75AndAnEmptyFileChecksNothing) {
  Combustibles({}, {"FOL"});
  dimensiones.NZCN = 0;
  dimensiones.JZZCN(2) = 3;
  Entrada(75, "scnap", "COMB ANIO SERIE\nFOL 2027 2" + Valores(52, [](int) { return 1.0; }) + "\n");
  LeerTablaScnap(2027);
  Entrada(75, "scnap2", "");  // it ends where its header should be
  LeerTablaScnap(2027);
  const auto log = Log();
  EXPECT_EQ(CuentaBloque(log, BloqueCronica(75, 2, 3, 2)), 1) << Unir(log);
  EXPECT_EQ(Cuenta(log, "CHRONIQUE MANQUANTE"), 1);
}

TEST_F(TablasSemanales, ReplacementCodesOfEveryYearTakeASlotAndMapTheSites) {
  parametrosCorrida.BAPPRV = 1;
  DatosHidro& h = datosHidro;
  h.NSH = 3;
  h.ASH(1) = "ALT";
  h.ASH(2) = "PEQ";
  h.ASH(3) = "BAJ";
  Entrada(67, "qapprv",
          "SITIO ANIO SERIE\n"
          "PEQ 2026 1" + Valores(52, [](int) { return 9.0; }) + "\n"
          "ALT 2027 2" + Valores(52, [](int w) { return 1000.0 * w; }) + "\n");
  LeerTablaQapprv(2027);
  const TablaQapprv& t = tablaQapprv;
  EXPECT_EQ(t.AQAPPRV(1), "PEQ");
  EXPECT_EQ(t.AQAPPRV(2), "ALT");
  EXPECT_EQ(t.AQAPPRV(3), "---");
  EXPECT_EQ(t.IQAPSH(1), 2);
  EXPECT_EQ(t.IQAPSH(2), 1);
  EXPECT_EQ(t.IQAPSH(3), 0);
  EXPECT_FLOAT_EQ(t.XQAPPRV(10, 2, 2), 36.0f);
  EXPECT_EQ(t.XQAPPRV(10, 1, 1), -1.0f);
  EXPECT_EQ(EstadoLecturaCronica, 0);

  // Without BAPPRV the sites lose their slots and the table is left as it is.
  parametrosCorrida.BAPPRV = 0;
  LeerTablaQapprv(2028);
  for (int s = 1; s <= 36; ++s) EXPECT_EQ(t.IQAPSH(s), 0);
  EXPECT_FLOAT_EQ(t.XQAPPRV(10, 2, 2), 36.0f);
}

TEST_F(TablasSemanales, FictitiousPlantsTurnVolumesPerStepIntoFlows) {
  DatosHidro& h = datosHidro;
  datosDemanda.HorasPaso = 168;
  h.NSY = 3;
  h.NZH = 2;
  // System 1: a turbine plant on site 1; 2: a fictitious plant on site 2, with a replacement
  // slot; 3: a fictitious plant on site 3, without one.
  const char* tipos[] = {"TUR", "FIC", "FIC"};
  for (int32_t i = 1; i <= 3; ++i) {
    h.ISHSY(i) = i;
    h.IHYSY(1, i) = i;
    h.AHYTYP(i) = tipos[i - 1];
    h.ISHAP(i) = i;
  }
  tablaQapprv.IQAPSH(2) = 1;
  // 6.048 hm3 in a step of 168 hours is 10 m3/s.
  for (int32_t c = 1; c <= 2; ++c)
    for (int32_t w = 1; w <= 52; ++w) {
      for (int32_t s = 1; s <= 3; ++s) h.QAP(w, s, c) = 6.048f;
      tablaQapprv.XQAPPRV(w, 1, c) = 1.2096f;
    }
  ConvertirAportesFicticios();
  for (int32_t c = 1; c <= 2; ++c)
    for (int32_t w : {1, 52}) {
      EXPECT_EQ(h.QAP(w, 1, c), 6.048f);
      EXPECT_FLOAT_EQ(h.QAP(w, 2, c), 10.0f);
      EXPECT_FLOAT_EQ(h.QAP(w, 3, c), 10.0f);
      EXPECT_FLOAT_EQ(tablaQapprv.XQAPPRV(w, 1, c), 2.0f);
    }
  EXPECT_EQ(h.QAP(1, 2, 3), 0.0f);  // chronicles above NZH are not touched

  // Without hours per step nothing can be a flow: 0 rather than an infinite value.
  datosDemanda.HorasPaso = 0;
  ConvertirAportesFicticios();
  EXPECT_EQ(h.QAP(1, 2, 1), 0.0f);
  EXPECT_EQ(tablaQapprv.XQAPPRV(1, 1, 1), 0.0f);
  EXPECT_EQ(h.QAP(1, 1, 1), 6.048f);
}

}  // namespace
}  // namespace vorda::prueba
