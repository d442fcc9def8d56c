#include "common/parametros.h"

#include <algorithm>
#include <string>

#include "common/ayudas.h"
#include "common/consola.h"
#include "common/numericos.h"
#include "common/textio/grupos.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "records/despacho_semana.h"
#include "records/sistema.h"
#include "records/estado_corrida.h"
#include "records/orimal.h"

namespace vorda {

namespace {

inline constexpr int kUnidadPvorda = 90;

// Items that live only inside the reader. JANFOP starts again at 0 on every call; the initial
// levels and the listing titles keep what an earlier read in the process gave them.
struct ItemsPropiosPvorda {
  int32_t JANFOP = 0;
  Arreglo<float, 1, 10> VSLDEBM;
  Arreglo<Texto<60>, 1, 5> AVORDL = TablaDeTextosNulos<60, 1, 5>();
};
constinit ItemsPropiosPvorda itemsPropios;

// A count as a loop bound over its table: the checks have reported a count past the table, and
// nothing is read or written beyond it.
int32_t HastaTabla(int32_t cuenta, int32_t capacidad) { return std::min(cuenta, capacidad); }

void FijarValoresIniciales() {
  ParametrosCorrida& p = parametrosCorrida;
  Dimensiones& d = dimensiones;

  p.AVORDA = "";
  p.BCORTE = 0;
  p.BZZECR = 1;
  p.BSKINI = 0;
  p.BAPPRV = 0;
  p.JANDEB = 0;
  p.JANFIN = 0;
  p.JTEDEB = 0;
  p.JTEFIN = 0;
  itemsPropios.JANFOP = 0;
  p.TVOBLI = 0.0f;
  d.NCN = 0;
  p.ACN.Llenar("???");
  p.SCNDEB.Llenar(0.0f);
  d.NSL = 0;
  p.ASL.Llenar("???");
  p.VSLDEB.Llenar(0.0f);
  p.JZKCB = 1;
  p.JZKENT = 1;
  p.JTRMAX = 0;
  d.NZZ = 0;
  d.FZZ.Llenar(1.0);
  d.JZZDM.Llenar(0);
  d.JZZTH.Llenar(0);
  d.JZZHY.Llenar(0);
  d.JZZCN.Llenar(1);
  d.JZZGA.Llenar(1);
  d.JZZCX.Llenar(1);
  for (int32_t k = 1; k <= kMaxSeries; ++k) d.JZZAP(k) = k;
  d.JZZVI.Llenar(1);
  d.NCL = 1;
  d.FCL.Llenar(1.0);
  d.NIT = 1;
  d.NK = 1;
  p.ITEVER = 0;
  p.IXXVER = 0;
  p.IZHOPT = 0;
  p.IZZVER = 0;
  d.NEM = 0;
  p.NCBCB = 0;
  p.ACBEXC = "DO ";
  p.KHIMP = 0;
  p.K8IMP = 0;
  p.K126IMP = 0;
  p.KDECIMP = 0;
  p.KR8IMP = 0;
  p.K240IMP = 0;
  p.KHIMP_GASFIRME = 0;
  p.KHIMP_ALL = 1;
  p.KHIMP_ZLK = 0;
  p.KHIMPVAG = 0;
  p.KHIMPKVBO = 0;
  p.KHRES = 0;
  p.KHRESE = 0;
  p.KMES = 0;
  p.KHSCLD = 0;
  p.KHIMPTOT = 1;
  p.KFRIESGO = 0;

  d.NDM = kTramosTermicos;
  IdentificadorCaso = "001_0000    ";

  // Starting values of the SYSTEM group, and year ranges that match no year, so that the yearly
  // loader reads each of its groups afresh in this run.
  datosSistema.MERCADO = "MER";
  datosSistema.FCMCMT = 1.08f;
  datosSistema.FHRVP = 3.8f;
  datosSistema.PMINPIASS.Llenar(1);
  datosSistema.JANSSD = -1;
  datosSistema.JANSSF = -1;
  datosPardef.JANDED = -1;
  datosPardef.JANDEF = -1;
  datosInterconexion.JANCXD = -1;
  datosInterconexion.JANCXF = -1;

  FijarLimitesOrimal();

  // The weekly loading warns of a row out of merit order once in each run.
  OrdenMeritoAvisado = false;
}

// The items of PVORDA in the group's order, bound to where each lives.
textio::GrupoClave GrupoPvorda() {
  textio::GrupoClave g("PVORDA");
  VincularItemsPvorda(g, parametrosCorrida, itemsPropios, dimensiones);
  return g;
}

// A missing or unreadable group is reported with the file and the line, and the caller ends
// the model on the status.
int32_t LeerGrupo() {
  textio::GrupoClave g = GrupoPvorda();
  const int st = g.Leer(kUnidadPvorda);
  if (st == 0) return 0;
  std::string archivo = textio::NombreConectado(kUnidadPvorda);
  if (archivo.empty()) archivo = "fort." + std::to_string(kUnidadPvorda);
  std::string mensaje;
  if (st < 0) {
    mensaje = "Error en " + archivo + ": no hay grupo &PVORDA (fin de archivo tras " +
              std::to_string(textio::NumeroRegistro(kUnidadPvorda)) + " l\xEDneas)";
  } else {
    mensaje = "Error en " + archivo + ": " + g.Error();
  }
  BufferMensaje = mensaje;
  EscribirConsolaYLog(BufferMensaje.vista());
  LoguearErrorPrograma();
  return 1;
}

}  // namespace

// Member by member: the record is too large for a temporary on the stack.
void BorrarAcumuladosAnuales() {
  AcumuladosAnuales& a = acumuladosAnuales;
  a.PotenciaMaquinaBloque.Llenar(0.0f);
  a.ExportacionBloque.Llenar(0.0f);
  a.ImportacionBloque.Llenar(0.0f);
  a.PotenciaHidroBloque.Llenar(0.0f);
  a.DeficitTSBloque.Llenar(0.0f);
  a.DeficitBloque.Llenar(0.0f);
  a.FlujoLineaBloque.Llenar(0.0f);
  a.PerdidaLineaBloque.Llenar(0.0f);
  a.Area09.Llenar(0.0f);
  a.DemandaRegionBloque.Llenar(0.0f);
  a.PerdidaTotalBloque.Llenar(0.0f);
  a.Area12.Llenar(0.0f);
  a.Area13.Llenar(0.0f);
  a.Area14.Llenar(0.0f);
}

namespace {

// The class error block goes to standard output and straight to the run log, uncounted.
void EscribirErrorFraccionesClase() {
  for (const char* registro : {" ERREUR : NAMELIST PVORDA", " FCL INCORRECT "}) {
    const std::string linea = textio::TextoLibre(registro);
    textio::EscribirRegistro(6, linea);
    EscribirDirectoLog(linea);
  }
  LoguearErrorPrograma();
}

}  // namespace

int32_t LeerParametrosCorrida() {
  ParametrosCorrida& p = parametrosCorrida;
  Dimensiones& d = dimensiones;

  FijarValoresIniciales();
  int32_t estado = LeerGrupo();

  // The checks report and let the reader go on; a count past its table is used only up to the
  // table's end below, and the model ends on the status.
  const auto verificar = [&estado](int32_t valor, int32_t limite, std::string_view nombre) {
    VerificarDimension(valor, limite, nombre);
    if (valor > limite) estado = 1;
  };
  verificar(d.NDM, kTramosTermicos, "NDM ");
  verificar(d.NCN, kMaxCombustiblesStock, "NCN ");
  p.NCN = d.NCN;
  verificar(d.NSL, kMaxEmbalsesIniciales, "NSL ");
  p.NSL = d.NSL;
  d.NSL = 0;  // the yearly loader counts the storage reservoirs from the hydro interface file
  verificar(d.NZZ, kMaxSeries, "NZZ ");
  verificar(d.NCL, kMaxClasesAporte, "NCLD");
  verificar(d.NEM, kMaxRegionesTermicas, "NEM ");
  verificar(p.NCBCB, kMaxRecargos, "NCBCB");

  if (d.NK > 1) d.NK = 2;

  p.JANFIN = std::max(p.JANDEB, p.JANFIN);
  if (p.ModoPrograma == 0) {
    p.JANFIN = std::max(p.JANFIN, itemsPropios.JANFOP);
    p.BSKINI = 0;
  }

  // Initial levels become volumes on the level/volume tables already in memory.
  for (int32_t i = 1; i <= HastaTabla(p.NSL, kMaxEmbalsesIniciales); ++i) {
    if (itemsPropios.VSLDEBM(i) > 0.0f) {
      ConvertirVolumenCota(itemsPropios.VSLDEBM(i), p.VSLDEB(i), p.ASL(i).vista(), "COV");
    }
  }

  const int32_t nzz = HastaTabla(d.NZZ, kMaxSeries);
  double sumaSeries = 0.0;
  for (int32_t k = 1; k <= nzz; ++k) {
    if (d.JZZGA(k) == 0) d.JZZGA(k) = 1;
    if (d.JZZAP(k) == 0) d.JZZAP(k) = k;
    if (d.JZZCN(k) == 0) d.JZZCN(k) = 1;
    sumaSeries += d.FZZ(k);
  }
  // The threshold is the single-precision 0.0001; equal weights are the single-precision 1/NZZ.
  if (sumaSeries > static_cast<double>(0.0001f)) {
    for (int32_t k = 1; k <= nzz; ++k) d.FZZ(k) = d.FZZ(k) / sumaSeries;
  } else if (d.NZZ > 0) {
    const double igual = static_cast<double>(1.0f / static_cast<float>(d.NZZ));
    for (int32_t k = 1; k <= nzz; ++k) d.FZZ(k) = igual;
  }

  // The class sum is kept in single precision, each addition made in double.
  const int32_t ncl = HastaTabla(d.NCL, kMaxClasesAporte);
  float sumaClases = 0.0f;
  for (int32_t i = 1; i <= ncl; ++i) sumaClases = static_cast<float>(static_cast<double>(sumaClases) + d.FCL(i));
  if (sumaClases < 0.0001f) EscribirErrorFraccionesClase();
  // Fractions that sum to exactly 0 stay as given rather than turning into non-numbers.
  if (sumaClases != 0.0f) {
    for (int32_t i = 1; i <= ncl; ++i) d.FCL(i) = d.FCL(i) / static_cast<double>(sumaClases);
  }

  BorrarAcumuladosAnuales();
  return estado;
}

void FijarLimitesOrimal() {
  ControlOrimal& c = controlOrimal;
  c.NTDIM = 285;
  c.NBGTDIM = 1475;
  c.NBGHDIM = 3570;
  c.NDARC = 3570;
  c.NBLIQPDIM = 507;
  c.NSBLOCDIM = 1;
  c.NBLOCDIM = 38;
  c.NBSUPDIM = 5205;
  c.NDIM = 32760;
  c.IECPEN = 0;
  c.IPREP = 0;
  c.IMP = 0;
  c.TrabajoCambio = 0;
  c.NUIMP = 6;
  c.NUERR = 6;
}

}  // namespace vorda
