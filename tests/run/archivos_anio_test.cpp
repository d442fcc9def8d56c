// The files of a study year of the main model on hand-set records: their names and units by case,
// sub-case, report flag and QV option, the header lines, the conversion rows and the closes of
// the year end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/consola.h"
#include "common/textio/unidades.h"
#include "records/caso.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/modelo_principal.h"
#include "records/termicos.h"
#include "run/archivos_anio.h"
#include "support/casos.h"
#include "support/corrida.h"
#include "support/fixture.h"

namespace vorda::prueba {
namespace {

// The sixteen QV reports, by the last part of their names.
const std::vector<std::string> kQV = {"CBT", "HID", "TER", "EOL", "SYS",  "SY1",  "SY2",  "FAL",
                                      "GWH", "PRE", "BHHI", "BHLI", "BHSY", "BHFA", "BHRE", "BHTE"};

std::string DosDigitos(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

// The files under a folder, the run log aside.
std::set<std::string> Archivos(const std::string& carpeta) {
  std::set<std::string> s;
  for (const auto& e : std::filesystem::directory_iterator(carpeta)) {
    const std::string n = carpeta + "/" + e.path().filename().string();
    if (n != "logs/log.log") s.insert(n);
  }
  return s;
}

int Campos(const std::string& linea) { return static_cast<int>(std::count(linea.begin(), linea.end(), ';')); }

class ArchivosAnio : public EnCorrida {
 protected:
  void SetUp() override {
    EnCorrida::SetUp();
    NumeroPrograma = 5;
    datosCaso.caso = 7;
    datosCaso.subcaso = 0;
    AnioActual = 2027;
    ReportesActivos = true;
    parametrosCorrida.KQVREPORT = 1;
    unidadesReporte = UnidadesReporte{};
    ArchivosQVAbiertos = false;
    datosDemanda.NPO = 3;
    datosDemanda.NHE(1) = 5;
    datosDemanda.NHE(2) = 40;
    datosDemanda.NHE(3) = 123;
    // January holds weeks 1 to 4 of the common calendar whole; no other month has weight.
    pesosSemanaMes.W.Llenar(0.0f);
    for (int w = 1; w <= 4; ++w) pesosSemanaMes.W(w, 1, 1) = 1.0f;
  }
  // The year end and the closes of a return: the files can be read afterwards.
  void CerrarAnio() {
    EXPECT_EQ(CerrarCronicasAnio(), 0);
    EXPECT_EQ(CerrarArchivosAnio(), 0);
    EXPECT_EQ(abiertas_.CerrarTodas(0), 0);
  }
  UnidadesAbiertas abiertas_;
};

struct CasoNombres {
  const char* nombre;
  int32_t caso;
  int32_t subcaso;
  bool reportes;
  int32_t kqvreport;
  const char* id;     // the characters of the names
  const char* tot;    // the totals file
  const char* texto;  // IdentificadorCaso
  bool qv;            // the QV files exist
  bool catalogos;     // ArchivosQVAbiertos
};

class NombresAnio : public ArchivosAnio, public ::testing::WithParamInterface<CasoNombres> {};

// The year log always, rTOT always and without the sub-case, the seven report files with the
// flag, the sixteen QV files with the flag and KQVREPORT above 0; nothing else.
TEST_P(NombresAnio, ArchivosDelAnio) {
  const CasoNombres& c = GetParam();
  datosCaso.caso = c.caso;
  datosCaso.subcaso = c.subcaso;
  ReportesActivos = c.reportes;
  parametrosCorrida.KQVREPORT = c.kqvreport;
  ASSERT_EQ(AbrirArchivosAnio(abiertas_), 0);
  EXPECT_EQ(IdentificadorCaso.str(), c.texto);
  EXPECT_EQ(ArchivosQVAbiertos, c.catalogos);
  EXPECT_EQ(datosCaso.caso, 7);  // a case of 1000 or more is reduced to its three digits
  const std::string id = c.id;
  EXPECT_EQ(textio::NombreConectado(UnidadLogAnual), "logs/VO_C" + id + ".log");
  EXPECT_EQ(textio::NombreConectado(unidadesReporte.rTOT), c.tot);
  CerrarAnio();

  std::set<std::string> esperados = {c.tot};
  if (c.reportes) {
    for (const char* x : {"rBH", "rIDBH", "rSE", "rCBT", "rPRE", "rGWH", "rNZZ"})
      esperados.insert("report/C" + id + x + ".csv");
    if (c.qv)
      for (const auto& x : kQV) esperados.insert("report/QV_C" + id + "QVr" + x + ".csv");
  }
  EXPECT_EQ(Archivos("report"), esperados);
  EXPECT_EQ(Archivos("logs"), std::set<std::string>{"logs/VO_C" + id + ".log"});
  EXPECT_FALSE(Contiene(Log(), "ERROR EN"));
}

INSTANTIATE_TEST_SUITE_P(
    Vorda, NombresAnio,
    ::testing::Values(
        CasoNombres{"sin_subcaso", 7, 0, true, 1, "007_2027", "report/C007_2027rTOT.csv", "007_2027____", true, true},
        CasoNombres{"subcaso_3", 7, 3, true, 1, "007_003_2027", "report/C007_2027rTOT.csv", "007_003_2027", true,
                    false},
        CasoNombres{"caso_1007", 1007, 0, true, 1, "007_2027", "report/C007_2027rTOT.csv", "007_2027____", true,
                    true},
        CasoNombres{"sin_informes", 7, 0, false, 1, "007_2027", "report/C007_2027rTOT.csv", "007_2027____", false,
                    false},
        CasoNombres{"sin_informes_subcaso", 7, 3, false, 1, "007_003_2027", "report/C007_2027rTOT.csv", "007_003_2027",
                    false, false},
        CasoNombres{"kqvreport_0", 7, 0, true, 0, "007_2027", "report/C007_2027rTOT.csv", "007_2027____", false,
                    false}),
    NombreDeCaso());

// Each header is one line whose fields all end in ";".
TEST_F(ArchivosAnio, Cabeceras) {
  ASSERT_EQ(AbrirArchivosAnio(abiertas_), 0);
  EXPECT_EQ(SemanaActual, 53);
  CerrarAnio();
  const std::string id = "report/C007_2027";

  std::string tot = "Caso;Anio;Izz;Tipo;Id1;Id2;Id3;VAR;UNI;RCAL;Banda;";
  for (int w = 1; w <= 52; ++w) tot += DosDigitos(w) + ";";
  const auto lt = LineasArchivo(id + "rTOT.csv");
  ASSERT_FALSE(lt.empty());
  EXPECT_EQ(lt[0], tot);
  EXPECT_EQ(Campos(lt[0]), 63);
  EXPECT_EQ(lt[0].substr(lt[0].size() - 7), ";51;52;");

  const std::string nueve = "Caso;Anio;Izz;Tipo;Id1;Id2;Id3;Id4;RCAL;";
  std::string bh = nueve;
  for (int w = 1; w <= 52; ++w)
    for (int b = 1; b <= 4; ++b) bh += "SE" + DosDigitos(w) + "_" + std::to_string(b) + ";";
  const auto lb = LineasArchivo(id + "rBH.csv");
  ASSERT_FALSE(lb.empty());
  EXPECT_EQ(lb[0], bh);
  EXPECT_EQ(Campos(lb[0]), 217);
  EXPECT_EQ(lb[0].substr(0, 54), "Caso;Anio;Izz;Tipo;Id1;Id2;Id3;Id4;RCAL;SE01_1;SE01_2;");

  std::string semanas = nueve;
  for (int w = 1; w <= 52; ++w) semanas += "SE" + DosDigitos(w) + ";";
  const auto li = LineasArchivo(id + "rIDBH.csv");
  ASSERT_FALSE(li.empty());
  EXPECT_EQ(li[0], semanas);
  EXPECT_EQ(Campos(li[0]), 61);

  const std::string meses = semanas + "ENE;FEB;MAR;ABR;MAY;JUN;JUL;AGO;SET;OCT;NOV;DIC;TOT;";
  for (const char* x : {"rSE", "rGWH", "rCBT"}) {
    const auto l = LineasArchivo(id + x + ".csv");
    ASSERT_FALSE(l.empty()) << x;
    EXPECT_EQ(l[0], meses) << x;
    EXPECT_EQ(Campos(l[0]), 74) << x;
  }

  std::string pre = "Caso;Anio;Izz;Tipo;Id1;Id2;Id3;";
  for (int w = 1; w <= 52; ++w) pre += "SE" + DosDigitos(w) + ";";
  pre += "ENE;FEB;MAR;ABR;MAY;JUN;JUL;AGO;SET;OCT;NOV;DIC;TR1;TR2;TR3;TR4;TR5;sem22;sem11;sem21;";
  const auto lp = LineasArchivo(id + "rPRE.csv");
  ASSERT_FALSE(lp.empty());  // the price rows that follow come from the price report
  EXPECT_EQ(lp[0], pre);
  EXPECT_EQ(lp[0].substr(0, 31), "Caso;Anio;Izz;Tipo;Id1;Id2;Id3;");
  EXPECT_EQ(Campos(lp[0]), 79);

  // rNZZ has no header.
  EXPECT_EQ(LeerArchivo(id + "rNZZ.csv"), "");

  const std::vector<std::pair<std::string, std::string>> qv = {
      {"CBT", "Caso;Anio;Izz;Tipo;NombTer;Combust;Sem;GWhCup;CosCupG$;CosCup$;VolCoCup;$/MWhCup;"},
      {"TER", "Caso;Anio;Izz;Merc;NombTer;Sem;EXCEDENT;SCTD;GWhSCTD;SCFZ;GWhSCFZ;ENERGIAT;"},
      {"EOL", "Caso;Anio;Izz;Tipo;NombEol;Sem;EXCEDENT;SCTD;GWhSCTD;SCFZ;GWhSCFZ;ENERGIAE;"},
      {"HID", "Caso;Anio;Izz;Merc;NombHid;Sem;APORTE;COTA;TURBINADO;VAGUA;VERTIDO;ENERGIAH;NivMin;NivAte;"},
      {"SYS", "Caso;Anio;Izz;Tipo;NombSys;Sem;CostTER;CostDEM;PrecMED;DemMED;CostHID;CostSOB;"},
      {"SY1", "Caso;Anio;Izz;Tipo;NombSys;Sem;SCTD$ex;SCTDeex;SCTDexc;SCTD$b;SCTDeba;SCTDbas;"},
      {"SY2", "Caso;Anio;Izz;Tipo;NombSys;Sem;CDEM_G;PMED_G;CSOB_G;"},
      {"FAL", "Caso;Anio;Izz;Tipo;Nombre;Reg;Sem;ENERGIA;"},
      {"GWH", "Caso;Anio;Izz;Tipo;Nombre;Sem;ENERGIA;"},
      {"PRE", "Caso;Anio;Izz;Reg;TipoPre;BH;Sem;Precio;"},
      {"BHSY", "Caso;Anio;Izz;Tipo;Reg;NombSys;Sem;BH;Precio;"},
      {"BHLI", "Caso;Anio;Izz;Tipo;NombLin;Sem;BH;POT;PER;SCPL$;"},
      {"BHFA", "Caso;Anio;Izz;Tipo;Nombre;Reg;Sem;BH;POT;"},
      {"BHRE", "Caso;Anio;Izz;Tipo;Nombre;Sem;BH;POT;"},
      {"BHTE", "Caso;Anio;Izz;Merc;Nombre;Sem;BH;POT;"},
      {"BHHI", "Caso;Anio;Izz;Merc;NombHid;Sem;BH;APORTE;TURBINADO;VERTIDO;POT;"},
  };
  for (const auto& [x, cabecera] : qv)
    EXPECT_EQ(LeerArchivo("report/QV_C007_2027QVr" + x + ".csv"), cabecera + "\n") << x;
}

// Without the report flag rTOT is the only report: its header and its two conversion rows.
TEST_F(ArchivosAnio, FilasDeConversionDeTotales) {
  ReportesActivos = false;
  ASSERT_EQ(AbrirArchivosAnio(abiertas_), 0);
  CerrarAnio();
  std::string gwh = "007;        2027;           0;TCV;GWh;MW;--;--;--;--;           0;";
  std::string hm3 = "007;        2027;           0;TCV;Hm3;m3/seg;--;--;--;--;           0;";
  for (int w = 1; w <= 52; ++w) {
    gwh += "          0.168;";
    hm3 += "          1.653;";
  }
  const auto l = LineasArchivo("report/C007_2027rTOT.csv");
  ASSERT_GE(l.size(), 3u);  // the price report's rows follow
  EXPECT_EQ(l[1], gwh);
  EXPECT_EQ(l[2], hm3);
}

// The weekly reports get both factors with their monthly sums: January holds weeks 1 to 4,
// 4 x 0.168 = 0.672 and 4 x 1.6534392 = 6.614; the year 52 x 0.168 = 8.736 and 85.979.
TEST_F(ArchivosAnio, FilasDeConversionSemanales) {
  ASSERT_EQ(AbrirArchivosAnio(abiertas_), 0);
  CerrarAnio();
  auto fila = [](const std::string& r1, const std::string& r2, const std::string& semana, const std::string& enero,
                 const std::string& anio) {
    std::string f = "007;2027;   0;TCV;" + r1 + ";" + r2 + ";---     ;---     ;---     ;";
    for (int w = 1; w <= 52; ++w) f += semana + ";";
    f += enero + ";";
    for (int m = 2; m <= 12; ++m) f += "           0.000;";
    return f + anio + ";";
  };
  const std::string gwh = fila("GWh     ", "MW      ", "          0.168", "           0.672", "           8.736");
  const std::string hm3 = fila("Hm3     ", "m3/seg  ", "          1.653", "           6.614", "          85.979");
  for (const char* x : {"rSE", "rGWH", "rCBT"}) {
    const auto l = LineasArchivo(std::string("report/C007_2027") + x + ".csv");
    ASSERT_EQ(l.size(), 3u) << x;
    EXPECT_EQ(l[1], gwh) << x;
    EXPECT_EQ(l[2], hm3) << x;
  }
  // rIDBH and rPRE get no conversion row.
  EXPECT_EQ(LineasArchivo("report/C007_2027rIDBH.csv").size(), 1u);
}

struct CasoHoras {
  const char* nombre;
  int32_t npo;
  std::vector<int32_t> horas;      // NHE(1..npo)
  const char* semana;              // the four block columns of every week
};

class HorasDeBloques : public ArchivosAnio, public ::testing::WithParamInterface<CasoHoras> {};

// The hours of the load blocks in the four columns of every week; a block past NPO shows 0, and a
// fifth block has no column.
TEST_P(HorasDeBloques, FilaNHE) {
  const CasoHoras& c = GetParam();
  datosDemanda.NPO = c.npo;
  for (int32_t b = 1; b <= c.npo; ++b) datosDemanda.NHE(b) = c.horas[b - 1];
  ASSERT_EQ(AbrirArchivosAnio(abiertas_), 0);
  EXPECT_EQ(SemanaActual, 53);
  CerrarAnio();
  std::string nhe = "007;2027;   0;TCV;NHE     ;hs      ;---     ;---     ;---     ;";
  for (int w = 1; w <= 52; ++w) nhe += c.semana;
  const auto l = LineasArchivo("report/C007_2027rBH.csv");
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1], nhe);
  EXPECT_EQ(Campos(l[1]), 9 + 208);
}

INSTANTIATE_TEST_SUITE_P(
    Vorda, HorasDeBloques,
    ::testing::Values(
        CasoHoras{"npo_3", 3, {5, 40, 123}, "         5.000;        40.000;       123.000;         0.000;"},
        CasoHoras{"npo_5", 5, {10, 20, 30, 40, 68}, "        10.000;        20.000;        30.000;        40.000;"}),
    NombreDeCaso());

// The year end closes the year's files, each checked: a file whose writes failed is named in the
// run log with the error note and counted; the year log stays open.
TEST_F(ArchivosAnio, CierresDelFinDeAnio) {
  ASSERT_EQ(AbrirArchivosAnio(abiertas_), 0);
  const UnidadesReporte& r = unidadesReporte;
  textio::MarcarFalla(r.rBH, textio::EstadoDeErrno(28));
  EXPECT_EQ(CerrarCronicasAnio(), 0);
  EXPECT_FALSE(textio::EstaConectada(kUnidadCronicasAnio));
  EXPECT_TRUE(textio::EstaConectada(r.rSE));
  EXPECT_EQ(CerrarArchivosAnio(), 1);
  for (int32_t u : {r.rBH, r.rIDBH, r.rSE, r.rCBT, r.rPRE, r.rGWH, r.rTOT, r.QVrCBT, r.QVrBHTE, r.QVrEOL})
    EXPECT_FALSE(textio::EstaConectada(u)) << u;
  EXPECT_TRUE(textio::EstaConectada(UnidadLogAnual));
  EXPECT_EQ(abiertas_.CerrarTodas(0), 0);
  EXPECT_FALSE(textio::EstaConectada(UnidadLogAnual));
  const auto log = Log();
  EXPECT_EQ(Cuenta(log, "Error escribiendo archivo: report/C007_2027rBH.csv en el registro 2"), 1);
  EXPECT_EQ(Cuenta(log, "ERROR EN VORDA"), 1);
}

struct CasoApertura {
  const char* nombre;
  bool reportes;
  const char* linea;  // the log line of the failed open
};

class AperturaFallida : public ArchivosAnio, public ::testing::WithParamInterface<CasoApertura> {};

// A year file that cannot be created: its open's line and the error note, status 1, and what the
// year head opened before it is among the units the return closes.
TEST_P(AperturaFallida, SinCarpetaReport) {
  const CasoApertura& c = GetParam();
  ReportesActivos = c.reportes;
  std::filesystem::remove_all("report");
  EXPECT_EQ(AbrirArchivosAnio(abiertas_), 1);
  EXPECT_TRUE(std::find(abiertas_.unidades.begin(), abiertas_.unidades.end(), UnidadLogAnual) !=
              abiertas_.unidades.end());
  EXPECT_EQ(abiertas_.CerrarTodas(0), 0);
  EXPECT_FALSE(textio::EstaConectada(UnidadLogAnual));
  EXPECT_TRUE(ExisteArchivo("logs/VO_C007_2027.log"));
  const auto log = Log();
  EXPECT_EQ(Cuenta(log, "Error abriendo archivo: "), 1);
  EXPECT_EQ(Cuenta(log, c.linea), 1);
  EXPECT_EQ(Cuenta(log, "ERROR EN VORDA"), 1);
}

INSTANTIATE_TEST_SUITE_P(Vorda, AperturaFallida,
                         ::testing::Values(CasoApertura{"informe", true, "Error abriendo archivo: report/C007_2027rBH.csv"},
                                           CasoApertura{"totales", false,
                                                        "Error abriendo archivo: report/C007_2027rTOT.csv"}),
                         NombreDeCaso());

}  // namespace
}  // namespace vorda::prueba
