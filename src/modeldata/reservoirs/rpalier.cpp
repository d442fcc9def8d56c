// "rpalier": the energies of thermal paliers per load block and range of weeks.
#include <string>

#include "common/textio/formato.h"
#include "common/textio/unidades.h"
#include "modeldata/reservoirs/entradas_anuales.h"
#include "modeldata/reservoirs/mensajes.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/energias_palier.h"
#include "records/termicos.h"

namespace vorda {

namespace {

constexpr std::size_t kAnchoLineaRpalier = 120;

std::string NombreArchivo(int32_t unidad) {
  const std::string n = textio::NombreConectado(unidad);
  return n.empty() ? std::string("rpalier") : n;
}

void ReportarIlegible(int32_t unidad, int32_t estado) {
  EscribirBloqueMensajes({Linea("Error al querer leer datos de " + NombreArchivo(unidad) + " en la linea " +
                                std::to_string(textio::NumeroRegistro(unidad)) + ", con error: " +
                                std::to_string(estado))},
                         false);
}

const std::string kEncabezado = "ERROR EL EL ARCHIVO RPALIER ";

}  // namespace

void LeerRpalier(int32_t& error, int32_t unidad, int32_t anio) {
  // The whole table, not only this year's blocks, paliers and weeks: a palier or block that the
  // year does not have must not keep a value of an earlier year.
  energiasPalierBloque.EnergiaPalier.Llenar(0.0f);

  static const textio::Formato kAnio("(1X,I5)");
  static const textio::Formato kLinea("(1X,I5,2X,I5,2X,I5,2X,I1,2X,F8.2,1X,A4)");
  const int32_t npo = datosDemanda.NPO < kMaxBloquesRpalier ? datosDemanda.NPO : kMaxBloquesRpalier;
  const int32_t nth = dimensiones.NTH < kMaxPaliersRpalier ? dimensiones.NTH : kMaxPaliersRpalier;

  std::string registro;
  for (;;) {
    const int st = textio::LeerRegistro(unidad, registro);
    if (st == -1) return;
    if (st != 0) {
      ReportarIlegible(unidad, st);
      error = 1;
      return;
    }
    registro.resize(kAnchoLineaRpalier, ' ');
    if (registro[0] != '/') continue;

    // Lines of other years are passed over unchecked, so their year is read first.
    int32_t anioLinea = 0;
    if (const int sa = textio::LeerFormatoTexto(registro, kAnio, anioLinea); sa != 0) {
      ReportarIlegible(unidad, sa);
      error = 1;
      return;
    }
    if (anioLinea != anio) continue;

    int32_t desde = 0, hasta = 0, bloque = 0;
    float energia = 0.0f;
    Texto<4> codigo;
    if (const int sl = textio::LeerFormatoTexto(registro, kLinea, anioLinea, desde, hasta, bloque, energia, codigo);
        sl != 0) {
      ReportarIlegible(unidad, sl);
      error = 1;
      return;
    }

    // A first week below 0 has no place in the table either.
    if (desde <= 0 || hasta == 0) {
      EscribirBloqueMensajes({Linea(kEncabezado),
                              [&](textio::EscritorLibre& e) { e << "SEMANA DESDE = " << desde; },
                              [&](textio::EscritorLibre& e) { e << "SEMANA HASTA = " << hasta; }},
                             false);
      error = 1;
      return;
    }
    if (bloque < 1 || bloque > npo) {
      EscribirBloqueMensajes({Linea(kEncabezado), [&](textio::EscritorLibre& e) { e << "Bloque       = " << bloque; }},
                             false);
      error = 1;
      return;
    }
    if (energia == 0.0f) {
      EscribirBloqueMensajes({Linea("ERROR EL EL ARCHIVO RPALIER - ENERGIA = 0"),
                              [&](textio::EscritorLibre& e) { e << "Energia      = " << energia; }},
                             false);
      error = 1;
      return;
    }
    int32_t palier = 0;
    for (int32_t p = 1; p <= nth && palier == 0; ++p)
      if (datosTermicos.ATH(p) == codigo) palier = p;
    if (palier == 0) {
      const std::string estrellas(46, '*');
      EscribirBloqueMensajes({Linea(estrellas), Linea("*                 ERROR                      *"),
                              Linea("*   NOMBRE DE CENTRAL INEXISTENTE - ERRONEO  *"), Linea(estrellas),
                              [&](textio::EscritorLibre& e) { e << "Central Leida " << codigo; }},
                             false);
      error = 1;
      return;
    }

    // A range reversed stores nothing, without a message; one that ends after the table is cut.
    if (desde <= hasta && hasta > kSemanasRpalier) {
      EscribirBloqueMensajes({Linea("Archivo " + NombreArchivo(unidad) + ", linea " +
                                    std::to_string(textio::NumeroRegistro(unidad)) + ": semana hasta " +
                                    std::to_string(hasta) + " mayor que 52; se guardan las semanas hasta la 52")},
                             false);
      hasta = kSemanasRpalier;
    }
    // A later line for the same palier, block and weeks replaces the value.
    for (int32_t w = desde; w <= hasta; ++w) energiasPalierBloque.EnergiaPalier(bloque, palier, w) = energia * 0.001f;
  }
}

}  // namespace vorda
