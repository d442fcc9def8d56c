#include "run/archivos_anio.h"

#include <string>
#include <string_view>

#include "base/arreglo.h"
#include "base/texto.h"
#include "common/archivos.h"
#include "common/ayudas.h"
#include "common/consola.h"
#include "common/filas.h"
#include "common/textio/unidades.h"
#include "dispatch/prepare/serie_ter.h"
#include "records/caso.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/modelo_principal.h"
#include "run/precios.h"

namespace vorda {

bool ArchivosQVAbiertos = false;

namespace {

// The sixteen QV files: the member of UnidadesReporte, the name's suffix and the header fields.
struct ArchivoQV {
  int32_t UnidadesReporte::*unidad;
  std::string_view sufijo;
  std::string_view cabecera;
};
// In their order of opening.
constexpr ArchivoQV kArchivosQV[] = {
    {&UnidadesReporte::QVrCBT, "CBT", "Caso;Anio;Izz;Tipo;NombTer;Combust;Sem;GWhCup;CosCupG$;CosCup$;VolCoCup;$/MWhCup;"},
    {&UnidadesReporte::QVrHID, "HID",
     "Caso;Anio;Izz;Merc;NombHid;Sem;APORTE;COTA;TURBINADO;VAGUA;VERTIDO;ENERGIAH;NivMin;NivAte;"},
    {&UnidadesReporte::QVrTER, "TER", "Caso;Anio;Izz;Merc;NombTer;Sem;EXCEDENT;SCTD;GWhSCTD;SCFZ;GWhSCFZ;ENERGIAT;"},
    {&UnidadesReporte::QVrEOL, "EOL", "Caso;Anio;Izz;Tipo;NombEol;Sem;EXCEDENT;SCTD;GWhSCTD;SCFZ;GWhSCFZ;ENERGIAE;"},
    {&UnidadesReporte::QVrSYS, "SYS", "Caso;Anio;Izz;Tipo;NombSys;Sem;CostTER;CostDEM;PrecMED;DemMED;CostHID;CostSOB;"},
    {&UnidadesReporte::QVrSY1, "SY1", "Caso;Anio;Izz;Tipo;NombSys;Sem;SCTD$ex;SCTDeex;SCTDexc;SCTD$b;SCTDeba;SCTDbas;"},
    {&UnidadesReporte::QVrSY2, "SY2", "Caso;Anio;Izz;Tipo;NombSys;Sem;CDEM_G;PMED_G;CSOB_G;"},
    {&UnidadesReporte::QVrFAL, "FAL", "Caso;Anio;Izz;Tipo;Nombre;Reg;Sem;ENERGIA;"},
    {&UnidadesReporte::QVrGWH, "GWH", "Caso;Anio;Izz;Tipo;Nombre;Sem;ENERGIA;"},
    {&UnidadesReporte::QVrPRE, "PRE", "Caso;Anio;Izz;Reg;TipoPre;BH;Sem;Precio;"},
    {&UnidadesReporte::QVrBHHI, "BHHI", "Caso;Anio;Izz;Merc;NombHid;Sem;BH;APORTE;TURBINADO;VERTIDO;POT;"},
    {&UnidadesReporte::QVrBHLI, "BHLI", "Caso;Anio;Izz;Tipo;NombLin;Sem;BH;POT;PER;SCPL$;"},
    {&UnidadesReporte::QVrBHSY, "BHSY", "Caso;Anio;Izz;Tipo;Reg;NombSys;Sem;BH;Precio;"},
    {&UnidadesReporte::QVrBHFA, "BHFA", "Caso;Anio;Izz;Tipo;Nombre;Reg;Sem;BH;POT;"},
    {&UnidadesReporte::QVrBHRE, "BHRE", "Caso;Anio;Izz;Tipo;Nombre;Sem;BH;POT;"},
    {&UnidadesReporte::QVrBHTE, "BHTE", "Caso;Anio;Izz;Merc;Nombre;Sem;BH;POT;"},
};
// Their headers are written in this order (positions in kArchivosQV).
constexpr int kOrdenCabecerasQV[] = {0, 2, 3, 1, 4, 5, 6, 7, 8, 9, 12, 11, 13, 14, 15, 10};

// The year's identifier: case and year, with the sub-case when one is run. The case is reduced
// to its three digits in DatosCaso itself, as every later use of it sees it.
void ConstruirIdentificador() {
  if (datosCaso.caso < 0) return;
  int32_t anio = AnioActual;
  std::string id = ConvertirTresDigitos(datosCaso.caso).str() + "_";
  if (datosCaso.subcaso > 0) {
    int32_t subcaso = datosCaso.subcaso;
    id += ConvertirTresDigitos(subcaso).str() + "_" + ConvertirCuatroDigitos(anio).str();
  } else {
    id += ConvertirCuatroDigitos(anio).str() + "____";
  }
  IdentificadorCaso = id;
}

}  // namespace

std::string IdentificadorArchivos() {
  return std::string(datosCaso.subcaso > 0 ? IdentificadorCaso.vista() : IdentificadorCaso.vista().substr(0, 8));
}

namespace {

// The totals file never carries the sub-case: runs of several sub-cases of a case share it.
std::string NombreTotales() {
  int32_t anio = AnioActual;
  return "report/C" + std::string(IdentificadorCaso.vista().substr(0, 3)) + "_" + ConvertirCuatroDigitos(anio).str() + "rTOT.csv";
}

// The fields up to "RCAL" of the weekly and block reports.
constexpr std::string_view kCamposIniciales = "Caso;Anio;Izz;Tipo;Id1;Id2;Id3;Id4;RCAL;";

std::string CabeceraTotales() {
  std::string linea = "Caso;Anio;Izz;Tipo;Id1;Id2;Id3;VAR;UNI;RCAL;Banda;";
  AgregarSemanas(linea, "");
  return linea;
}

std::string CabeceraBloques() {
  std::string linea(kCamposIniciales);
  for (SemanaActual = 1; SemanaActual <= 52; ++SemanaActual) {
    int32_t w = SemanaActual;
    const std::string semana = "SE" + ConvertirDosDigitos(w).str() + "_";
    for (int32_t b = 1; b <= 4; ++b) linea += semana + std::to_string(b) + ";";
  }
  return linea;
}

std::string CabeceraSemanas() {
  std::string linea(kCamposIniciales);
  AgregarSemanas(linea, "SE");
  return linea;
}

std::string CabeceraPrecios() {
  std::string linea = "Caso;Anio;Izz;Tipo;Id1;Id2;Id3;";
  AgregarSemanas(linea, "SE");
  for (int32_t m = 1; m <= 12; ++m) linea += ObtenerNombreMes(m).str() + ";";
  for (int32_t b = 1; b <= 5; ++b) linea += "TR" + std::to_string(b) + ";";
  linea += "sem22;sem11;sem21;";
  return linea;
}

// The rows that give the factors from the reports' units to others: MW to GWh, m3/s to hm3 and
// the hours of each load block.
void EscribirFilasConversion() {
  const UnidadesReporte& r = unidadesReporte;
  const Texto<3> caso(IdentificadorCaso.vista().substr(0, 3));
  const int32_t anio = AnioActual;
  const Texto<3> tipo("TCV");
  const Texto<1> suma("S");
  Arreglo<float, 1, 52> semanas;

  // A week of 168 hours at 1 MW gives 0.168 GWh.
  semanas.Llenar(0.168f);
  for (int32_t u : {r.rCBT, r.rSE, r.rGWH})
    EscribirFilaSemanal(0, u, caso, anio, 0, tipo, "GWh", "MW", "---", "---", "---", semanas.data(), suma);
  EscribirFila(r.rTOT, caso.vista(), anio, 0, tipo.vista(), "GWh", "MW", "--", "--", "--", "--", 0, semanas.data());

  // The flow in m3/s that carries 1 hm3 in one week.
  semanas.Llenar(1.0f / 0.6048f);
  for (int32_t u : {r.rCBT, r.rSE, r.rGWH})
    EscribirFilaSemanal(0, u, caso, anio, 0, tipo, "Hm3", "m3/seg", "---", "---", "---", semanas.data(), suma);
  EscribirFila(r.rTOT, caso.vista(), anio, 0, tipo.vista(), "Hm3", "m3/seg", "--", "--", "--", "--", 0,
               semanas.data());

  // The hours of the load blocks as they are in memory now, before the year's data are loaded;
  // the columns past the year's blocks hold 0.
  Arreglo<float, 1, 52, 1, 4> horas;
  for (SemanaActual = 1; SemanaActual <= 52; ++SemanaActual)
    for (int32_t b = 1; b <= 4; ++b)
      horas(SemanaActual, b) = b <= datosDemanda.NPO ? static_cast<float>(datosDemanda.NHE(b)) : 0.0f;
  EscribirFilaBloques(r.rBH, caso, anio, 0, tipo, "NHE", "hs", "---", "---", "---", horas.data());
}

}  // namespace

int32_t AbrirArchivosAnio(UnidadesAbiertas& abiertas) {
  UnidadesReporte& r = unidadesReporte;

  // 1, 2.
  ConstruirIdentificador();
  const std::string id = IdentificadorArchivos();
  UnidadLogAnual = AbrirArchivoEscritura("logs/VO_C" + id + ".log");
  if (UnidadLogAnual < 0) {
    LoguearErrorPrograma();
    return 1;
  }
  abiertas.Agregar(UnidadLogAnual);

  // 3.
  const struct {
    int32_t unidad;
    std::string_view sufijo;
  } informes[] = {{r.rBH, "rBH"},   {r.rIDBH, "rIDBH"}, {r.rSE, "rSE"},  {r.rCBT, "rCBT"},
                  {r.rPRE, "rPRE"}, {r.rGWH, "rGWH"},   {kUnidadCronicasAnio, "rNZZ"}};
  if (ReportesActivos) {
    for (const auto& a : informes) {
      abiertas.Agregar(a.unidad);
      if (AbrirSalida(a.unidad, "report/C" + id + std::string(a.sufijo) + ".csv") != 0) return 1;
    }
  }

  // 4. The TER series rows of the year go to the totals file, with or without sub-case.
  r.rTOT = AbrirArchivoEscritura(NombreTotales());
  if (r.rTOT < 0) {
    LoguearErrorPrograma();
    return 1;
  }
  abiertas.Agregar(r.rTOT);
  FijarUnidadSerieTER(r.rTOT);

  // 5.
  const bool conQV = parametrosCorrida.KQVREPORT > 0 && ReportesActivos;
  if (conQV) {
    for (const ArchivoQV& q : kArchivosQV) {
      abiertas.Agregar(r.*q.unidad);
      if (AbrirSalida(r.*q.unidad, "report/QV_C" + id + "QVr" + std::string(q.sufijo) + ".csv") != 0) return 1;
    }
    ArchivosQVAbiertos = datosCaso.subcaso <= 0;
  }

  // 6.
  textio::EscribirRegistro(r.rTOT, CabeceraTotales());
  if (ReportesActivos) {
    textio::EscribirRegistro(r.rBH, CabeceraBloques());
    textio::EscribirRegistro(r.rIDBH, CabeceraSemanas());
    const std::string meses = CabeceraSemanasMeses();
    for (int32_t u : {r.rSE, r.rGWH, r.rCBT}) textio::EscribirRegistro(u, meses);
    textio::EscribirRegistro(r.rPRE, CabeceraPrecios());
  }
  if (conQV)
    for (int i : kOrdenCabecerasQV) textio::EscribirRegistro(r.*kArchivosQV[i].unidad, kArchivosQV[i].cabecera);

  // 7.
  EscribirFilasConversion();
  return 0;
}

int32_t CerrarCronicasAnio() { return CerrarSalida(kUnidadCronicasAnio) != 0 ? 1 : 0; }

int32_t CerrarArchivosAnio() {
  const UnidadesReporte& r = unidadesReporte;
  int32_t fallas = 0;
  for (int32_t u : {r.rSE, r.rBH, r.rCBT, r.rGWH, r.rIDBH})
    if (CerrarSalida(u) != 0) ++fallas;
  // The price rows go to rPRE and rTOT, with or without the report flag.
  EscribirPrecios(3);
  for (int32_t u : {r.rTOT, r.rPRE})
    if (CerrarSalida(u) != 0) ++fallas;
  if (parametrosCorrida.KQVREPORT > 0)
    for (const ArchivoQV& q : kArchivosQV)
      if (CerrarSalida(r.*q.unidad) != 0) ++fallas;
  return fallas;
}

}  // namespace vorda
