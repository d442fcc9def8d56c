#include "run/vorda.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/archivos.h"
#include "common/ayudas.h"
#include "common/consola.h"
#include "common/parametros.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "dispatch/prepare/serie_ter.h"
#include "generators/genth/pesos_semana_mes.h"
#include "dispatch/results/resultados_semana.h"
#include "modeldata/carga_anual.h"
#include "modeldata/hydrorules/reglas_hidro.h"
#include "modeldata/reservoirs/entradas_anuales.h"
#include "modeldata/stategrid/lectura_cvb.h"
#include "modeldata/yearly/costos_anio.h"
#include "records/caso.h"
#include "records/corrida.h"
#include "records/costos_marginales.h"
#include "records/resultados_cronica.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/modelo_principal.h"
#include "records/renovables.h"
#include "records/termicos.h"
#include "records/unidades_internos.h"
#include "run/archivos_anio.h"
#include "run/archivos_corrida.h"
#include "run/entradas_vorda.h"
#include "run/listados.h"
#include "run/reporte_marco.h"
#include "run/serie_semanas.h"

namespace vorda {

TablaUnidades tablaUnidades;

namespace {

struct EntradaTabla {
  std::string_view nombre;
  int32_t unidad;
};
// The short names and units of the labels, in the order of the failure lines.
constexpr EntradaTabla kEntradas[kEntradasVorda] = {
    {"sem_mes", 38},     {"cvb", 39},       {"pvorda", 90},    {"vagua", 99},      {"qapprv", 67},
    {"sgaap", 74},       {"scnap", 75},     {"pexmax", 81},    {"pimmax", 82},     {"xtrmax", 84},
    {"gendm", 59},       {"genhy", 69},     {"genth", 79},     {"rpalier", 77},    {"control", 18},
    {"aporte", 89},      {"calqhy", 87},    {"atechopba", 97}, {"xlin", 95},       {"ccrestri", 94},
    {"explim", 93},      {"fact", 49},      {"pcxmaxipo", 83}, {"trcont", 85},     {"energiaplus", 43},
    {"inter", 109},      {"geneo", 91},     {"ftriesgo", 110},
};

// The fixed-unit inputs opened after the interface files, in their order of opening; "aporte"
// is created when missing and never read.
struct AperturaFija {
  int32_t entrada;
  int32_t unidad;
  std::string_view nombre;
  std::string_view estado;
};
constexpr AperturaFija kAperturasFijas[] = {
    {2, 39, "cvb", "old"},        {4, 99, "vagua", "old"},       {5, 67, "qapprv", "old"},
    {7, 75, "scnap", "old"},      {8, 81, "pexmax", "old"},      {9, 82, "pimmax", "old"},
    {23, 83, "pcxmaxipo", "old"}, {10, 84, "xtrmax", "old"},     {14, 77, "rpalier", "old"},
    {15, 18, "control", "old"},   {kEntradaAporte, 89, "aporte", "unknown"},
    {19, 95, "xlin", "old"},      {20, 94, "ccrestri", "old"},   {21, 93, "explim", "old"},
    {22, 49, "FACT", "old"},      {24, 85, "trcont", "old"},     {26, 109, "inter", "old"},
    {28, 110, "ftriesgo", "old"},
};

constexpr int32_t kUnidadPvorda = 90;
constexpr int32_t kUnidadSemMes = 38;
constexpr int32_t kUnidadDesHid = 158;

// A fixed-unit input, opened by name with its status word; its status goes to the entry.
void AbrirEntrada(UnidadesAbiertas& abiertas, int32_t entrada, int32_t unidad, std::string_view nombre,
                  std::string_view estado = "old") {
  Texto<80> archivo;  // names pass through one 80-character variable, blank-padded
  CopiarTexto(nombre, archivo.data(), 80);
  tablaUnidades.EstadoApertura(entrada) = textio::Abrir(unidad, archivo.trim(), estado);
  if (tablaUnidades.EstadoApertura(entrada) == 0) abiertas.Agregar(unidad);
}

// An interface file through the counted opens: its unit, and -1 in its entry when it failed.
int32_t AbrirInterfaz(UnidadesAbiertas& abiertas, int32_t entrada, std::string_view nombre) {
  const int32_t u = AbrirArchivoLectura(nombre);
  if (u == -1) {
    tablaUnidades.EstadoApertura(entrada) = -1;
  } else {
    abiertas.Agregar(u);
  }
  return u;
}

// A message of the model composed as one free-form record: run log and console.
template <class... V>
void InformarVorda(const V&... v) {
  textio::ComponerLibre(BufferMensaje, v...);
  EscribirLineaLog(BufferMensaje.vista());
  EscribirLineaConsola(BufferMensaje.vista());
}

// The week-to-month weights of the reports. Weights that could not all be read leave months
// without their weeks: the reader has named the line, and the run counts it as an error.
int32_t LeerPesosVorda(UnidadesAbiertas& abiertas) {
  pesosSemanaMes.W.Llenar(0.0f);
  AbrirEntrada(abiertas, 1, kUnidadSemMes, "sem_mes");
  if (tablaUnidades.EstadoApertura(1) != 0) return 0;
  int32_t errores = 0;
  if (const int32_t st = LeerPesosSemanaMes(kUnidadSemMes); st != 0) {
    if (st < 0) InformarArchivoVacio("sem_mes");
    LoguearErrorPrograma();
    errores = 1;
  }
  textio::Cerrar(kUnidadSemMes);
  return errores;
}

}  // namespace

void IniciarTablaUnidades() {
  for (int32_t i = 1; i <= kEntradasVorda; ++i) {
    const EntradaTabla& e = kEntradas[i - 1];
    std::string rotulo(e.nombre);
    rotulo.resize(12, ' ');
    const std::string u = std::to_string(e.unidad);
    rotulo += '-';
    rotulo += std::string(3 - u.size(), ' ') + u;
    tablaUnidades.RotuloArchivo(i) = rotulo;
    tablaUnidades.EstadoApertura(i) = 0;
  }
}

bool VerificarAperturasVorda() {
  int32_t fallas = 0;
  for (int32_t i = 1; i <= kEntradasVorda; ++i) {
    const int32_t st = tablaUnidades.EstadoApertura(i);
    if (st == 0) continue;
    InformarVorda("Error al abrir arch. - unit: " + tablaUnidades.RotuloArchivo(i).str() + " iostat", st);
    if (i != kEntradaAporte) ++fallas;
  }
  if (fallas == 0) return false;
  InformarVorda("Fin por error al abrir arch en Vorda");
  LoguearErrorPrograma();
  return true;
}

namespace {

constexpr int32_t kUnidadCvb = 39;
constexpr int32_t kUnidadVagua = 99;
constexpr int32_t kUnidadRpalier = 77;

// One study year up to its series. Returns false when the year ends the run; `estado` then holds
// the run's status.
bool PrepararAnio(UnidadesAbiertas& abiertas, int32_t& estado, int32_t& gruposCvb) {
  ParametrosCorrida& p = parametrosCorrida;
  const bool primero = AnioActual == p.JANDEB;

  // 1. The series of a sub-case run alone: the others' demand and deficit rows read as zeros.
  LimpiarResultadosAnio();
  {
    CostosMarginales& c = costosMarginales;
    c.CostoMarginalOperacion.Llenar(0.0f);
    c.PrecioPG.Llenar(0.0f);
    c.PrecioPGLIM.Llenar(0.0f);
    c.PrecioPB.Llenar(0.0f);
    ResultadosCronica& r = resultadosCronica;
    r.DemandaBloqueSerie.Llenar(0.0f);
    r.DemandaZonaBloqueSerie.Llenar(0.0f);
    r.EnergiaDeficitZonaBloque.Llenar(0.0f);
  }

  // 2.
  if (AbrirArchivosAnio(abiertas) != 0) {
    estado += 1;
    return false;
  }

  // 3.
  if (primero) {
    SemanaInicial = p.JTEDEB;
    if (datosCaso.subcaso > 0) {
      CronicaInicial = CronicaFinal = datosCaso.subcaso;
    } else {
      CronicaInicial = 1;
      CronicaFinal = dimensiones.NZZ;
    }
  } else {
    SemanaInicial = 1;
  }

  // 4. The loader reports its own failures.
  if (CargarDatosAnuales(AnioActual) != 0) {
    estado += 1;
    return false;
  }
  // The last year's weeks end at JTEFIN: beyond the year's weeks there is nothing to simulate.
  if (AnioActual == p.JANFIN && p.JTEFIN > dimensiones.NTE) {
    InformarVorda("JTEFIN fuera de rango en Vorda", p.JTEFIN, dimensiones.NTE);
    LoguearErrorPrograma();
    estado += 1;
    return false;
  }

  // 5, 6.
  LeerXlin(AnioActual);
  if (LeerRestriccionesHidro(AnioActual) != 0) {
    estado = 1;
    return false;
  }

  // 7.
  if (primero) {
    abiertas.Agregar(167);
    if (EscribirSini() != 0) {
      estado += 1;
      return false;
    }
  }

  // 8. The yearly inputs.
  EscalarCostosAnio();
  if (int32_t linea = 0, st = LeerCcrestri(AnioActual, dimensiones.NTH, linea); st != 0) {
    InformarErrorLectura("ccrestri", linea, st, false);
    estado += 1;
    return false;
  }
  {
    int32_t error = 0;
    textio::Rebobinar(kUnidadRpalier);
    LeerRpalier(error, kUnidadRpalier, AnioActual);
    if (error != 0) {
      LoguearErrorPrograma();
      estado += 1;
    }
  }
  for (int32_t u = 1; u <= dimensiones.NTH && u <= kRanurasCopiaAnual; ++u) CopiaAnualPTHIMP(u) = datosTermicos.PTHIMP(u);
  estado += VerificarBcorte(dimensiones.NTE, UnidadLogAnual);
  SemanaFinal = AnioActual == p.JANFIN ? p.JTEFIN : dimensiones.NTE;
  LeerFdmimp(AnioActual);
  textio::Rebobinar(kUnidadVagua);
  LeerVagua();
  if (datosHidro.NVO > 0) estado += LeerBloqueCvb(kUnidadCvb, AnioActual, UnidadLogAnual, gruposCvb);
  LimpiarMediasReporte();
  if (LeerRiesgoTermico(kUnidadFtriesgo, AnioActual) != 0) {
    estado += 1;
    return false;
  }

  // 9.
  for (int32_t u = 1; u <= dimensiones.NTH + datosRenovables.NEO && u <= kRanurasCopiaAnual; ++u)
    CopiaAnualXHEUSO(u) = datosTermicos.XHEUSO(u);

  // 10.
  if (!primero && p.BSKINI == 0 && p.BCORTE == 0) RotarSeries();
  return true;
}

int32_t CorrerVorda(int32_t numero, UnidadesAbiertas& abiertas, bool& serieIniciada) {
  ParametrosCorrida& p = parametrosCorrida;

  // 1.
  NumeroPrograma = numero;
  unidadesReporte = UnidadesReporte{};
  ArchivosQVAbiertos = false;
  IniciarTablaUnidades();

  // 2.
  AbrirEntrada(abiertas, 3, kUnidadPvorda, "pvorda");
  p.ModoPrograma = 1;

  // 3. The hydro generator's description keeps its contents: nothing is written to it here.
  if (textio::Abrir(kUnidadDesHid, "REPORT/DES_HID.CSV", "unknown") == 0) abiertas.Agregar(kUnidadDesHid);
  abiertas.Agregar(unidadesReporte.EnergiasSctd);
  if (AbrirEnergiasSctd() != 0) return 1;

  // 4.
  AbrirEntrada(abiertas, 17, kUnidadCalqhy, "calqhy");
  AbrirEntrada(abiertas, 18, kUnidadAtechopba, "atechopba");

  // 5.
  if (VerificarAperturasVorda()) return 1;

  // 6. The reader reports its own failures.
  if (LeerRestriccionesHidro(0) != 0) return 1;

  // 7. The reader has logged its message and the error note.
  if (LeerParametrosCorrida() != 0) return 1;

  // 8.
  if (p.KMES > 0) {
    LoguearErrorPrograma();
    return 1;
  }

  // 9.
  IdentificadorCaso = ConvertirTresDigitos(datosCaso.caso).str();
  if (IniciarSerieTER(ConvertirTresDigitos(datosCaso.caso).str(), dimensiones.NTH) != 0) {
    EscribirLineaLog("Error al reservar la serie TER en Vorda");
    LoguearErrorPrograma();
    return 1;
  }
  serieIniciada = true;

  // 10.
  if (datosCaso.subcaso == 9999) {
    abiertas.Agregar(unidadesReporte.PesosSeries);
    return EscribirPesosSeries() != 0 ? 1 : 0;
  }
  // The series tables hold 100 series: a larger sub-case has no place in them.
  if (datosCaso.subcaso > kMaxSeries) {
    InformarVorda("Subcaso fuera de rango en Vorda", datosCaso.subcaso, kMaxSeries);
    LoguearErrorPrograma();
    return 1;
  }

  int32_t estado = 0;

  // 11.
  estado += LeerPesosVorda(abiertas);

  // 12.
  unidadesInternos.gendm = AbrirInterfaz(abiertas, 11, "internos\\gendm");
  unidadesInternos.genhy = AbrirInterfaz(abiertas, 12, "internos\\genhy");
  unidadesInternos.genth = AbrirInterfaz(abiertas, 13, "internos\\genth");
  unidadesInternos.geneo = AbrirInterfaz(abiertas, 27, "internos\\geneo");
  unidadesInternos.gengas = AbrirInterfaz(abiertas, 6, "internos\\gengas");

  // 13.
  for (const AperturaFija& a : kAperturasFijas) AbrirEntrada(abiertas, a.entrada, a.unidad, a.nombre, a.estado);

  // 14.
  if (VerificarAperturasVorda()) return 1;

  // 15.
  if (p.KHIMPVAG == 1) {
    abiertas.Agregar(unidadesReporte.PorCaso);
    abiertas.Agregar(unidadesReporte.Aportes);
    if (AbrirArchivosPorCaso() != 0) return estado + 1;
  }

  // 16.
  abiertas.Agregar(unidadesReporte.Gvorda);
  if (EscribirGvorda() != 0) return estado + 1;

  // 17.
  int32_t gruposCvb = 0;
  for (AnioActual = p.JANDEB; AnioActual <= p.JANFIN; ++AnioActual) {
    if (!PrepararAnio(abiertas, estado, gruposCvb)) return estado;
    // 11.
    if (!CorrerSeries(BuscarIndiceMercado(), gruposCvb, estado)) return estado;
    // 12. rNZZ closes before the year's listings, the other files of the year after them; the
    // year log stays open until the run ends.
    if (const int32_t fallas = CerrarCronicasAnio(); fallas != 0) return estado + fallas;
    if (!EscribirListadosAnio(estado)) return estado;
    if (const int32_t fallas = CerrarArchivosAnio(); fallas != 0) return estado + fallas;
  }

  // 18. The run end.
  if (ArchivosQVAbiertos) estado += EscribirCatalogosFinCorrida();
  if (p.KHIMPVAG == 1) estado += CerrarArchivosPorCaso();
  textio::Cerrar(kUnidadCcrestri);
  if (CerrarSalida(UnidadLogAnual) != 0) estado += 1;
  return estado;
}

}  // namespace

}  // namespace vorda

extern "C" int32_t VORDA(int32_t* numero) {
  using namespace vorda;
  UnidadesAbiertas abiertas;
  bool serieIniciada = false;
  int32_t estado = 1;
  try {
    estado = CorrerVorda(numero ? *numero : 5, abiertas, serieIniciada);
  } catch (...) {
    EscribirLineaLog("Error interno en Vorda");
    LoguearErrorPrograma();
    estado += 1;
  }
  estado = abiertas.CerrarTodas(estado);
  if (serieIniciada) LiberarSerieTER();
  return estado;
}
