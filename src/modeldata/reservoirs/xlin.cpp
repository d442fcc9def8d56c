// "xlin": weekly changes to the limits of the transmission lines, and the flags that make the
// two ends of a line share their marginal costs. A record holds from its week to the end of its
// year and in every week of the later years, until a later record for the same line replaces it.
#include <string>

#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "modeldata/reservoirs/entradas_anuales.h"
#include "modeldata/reservoirs/mensajes.h"
#include "records/corrida.h"
#include "records/sistema.h"
#include "records/factores_lineas.h"

namespace vorda {

namespace {

void AvisarRegistro(int32_t linea, const std::string& texto) {
  EscribirBloqueMensajes({Linea("Archivo xlin, linea " + std::to_string(linea) + ": " + texto)}, false);
}

struct RegistroXlin {
  Texto<6> codigo;
  int32_t anio = 0;
  int32_t semana = 0;
  float directo = 0.0f;  // percentages
  float inverso = 0.0f;
  int32_t acopleDirecto = 0;
  int32_t acopleInverso = 0;
};

// Writes the four values into slot s from week `desde` to the year's last week, and into every
// week of the later slots.
void Guardar(int32_t s, int32_t desde, int32_t nte, int32_t l, float fDirecto, float fInverso, int32_t aDirecto,
             int32_t aInverso) {
  auto& f = factoresLineas;
  auto poner = [&](int32_t ranura, int32_t w) {
    f.FactorDirectoAnual(ranura, w, l) = fDirecto;
    f.FactorInversoAnual(ranura, w, l) = fInverso;
    f.AcopleDirectoAnual(ranura, w, l) = aDirecto;
    f.AcopleInversoAnual(ranura, w, l) = aInverso;
  };
  for (int32_t w = desde; w <= nte; ++w) poner(s, w);
  for (int32_t ranura = s + 1; ranura <= kUltimaRanuraXlin; ++ranura)
    for (int32_t w = 1; w <= nte; ++w) poner(ranura, w);
}

void Aplicar(RegistroXlin r, int32_t nli, int32_t nte) {
  // A record copies marginal costs in one direction at most.
  if (r.acopleDirecto > 0 && r.acopleInverso > 0) r.acopleDirecto = r.acopleInverso = 0;
  const int32_t s = r.anio - parametrosCorrida.JANDEB;
  const float f = r.directo / 100.0f;
  const float b = r.inverso / 100.0f;
  const std::string_view origen = r.codigo.Sub(1, 3), fin = r.codigo.Sub(4, 6);
  for (int32_t l = 1; l <= nli; ++l) {
    if (IgualesConRelleno(origen, datosSistema.ASSDLI(l).vista()) &&
        IgualesConRelleno(fin, datosSistema.ASSFLI(l).vista()))
      Guardar(s, r.semana, nte, l, f, b, r.acopleDirecto, r.acopleInverso);
    // Named from its end, the record's directions are the line's the other way round.
    if (IgualesConRelleno(origen, datosSistema.ASSFLI(l).vista()) &&
        IgualesConRelleno(fin, datosSistema.ASSDLI(l).vista()))
      Guardar(s, r.semana, nte, l, b, f, r.acopleInverso, r.acopleDirecto);
  }
}

}  // namespace

void LeerXlin(int32_t anio) {
  auto& f = factoresLineas;
  f.FactorLineaDirecto.Llenar(1.0f);
  f.FactorLineaInverso.Llenar(1.0f);
  f.AcoplePrecioDirecto.Llenar(1.0f);
  f.AcoplePrecioInverso.Llenar(1.0f);
  f.FactorDirectoAnual.Llenar(1.0f);
  f.FactorInversoAnual.Llenar(1.0f);
  // The flags too: a line index that names another line than in an earlier year keeps no flag
  // of that year.
  f.AcopleDirectoAnual.Llenar(0);
  f.AcopleInversoAnual.Llenar(0);

  const int32_t nli = datosSistema.NLI < kMaxLineasXlin ? datosSistema.NLI : kMaxLineasXlin;
  const int32_t nte = dimensiones.NTE < kSemanasXlin ? dimensiones.NTE : kSemanasXlin;

  textio::Rebobinar(kUnidadXlin);
  // Each heading is one free-form text value, so blank lines before it are passed over.
  std::string encabezado;
  bool leyendo = textio::LeerLibre(kUnidadXlin, encabezado) == 0 && textio::LeerLibre(kUnidadXlin, encabezado) == 0;
  while (leyendo) {
    RegistroXlin r;
    textio::LectorLibre l(kUnidadXlin);
    l >> r.codigo;
    if (l.Estado() == -1) break;  // the end of the file between records
    l >> r.anio >> r.semana >> r.directo >> r.inverso >> r.acopleDirecto >> r.acopleInverso;
    const int st = l.Terminar();
    const int32_t linea = textio::NumeroRegistro(kUnidadXlin);
    if (st == -1 || st == textio::kErrorRegistroCortado) {
      AvisarRegistro(linea, "el archivo termina dentro de un registro");
      break;
    }
    if (st != 0) {
      AvisarRegistro(linea, "registro ilegible; se descarta");
      continue;
    }
    const int32_t s = r.anio - parametrosCorrida.JANDEB;
    if (s < kPrimeraRanuraXlin || s > kUltimaRanuraXlin) continue;  // a year of another study
    if (r.semana < 1) {
      AvisarRegistro(linea, "semana " + std::to_string(r.semana) + " menor que 1; se descarta el registro");
      continue;
    }
    Aplicar(r, nli, nte);
  }

  const int32_t s0 = anio - parametrosCorrida.JANDEB;
  if (s0 < kPrimeraRanuraXlin || s0 > kUltimaRanuraXlin || nli <= 0) return;
  for (int32_t l = 1; l <= nli; ++l)
    for (int32_t w = 1; w <= kSemanasXlin; ++w) {
      f.FactorLineaDirecto(l, w) = f.FactorDirectoAnual(s0, w, l);
      f.FactorLineaInverso(l, w) = f.FactorInversoAnual(s0, w, l);
      f.AcoplePrecioDirecto(l, w) = static_cast<float>(f.AcopleDirectoAnual(s0, w, l));
      f.AcoplePrecioInverso(l, w) = static_cast<float>(f.AcopleInversoAnual(s0, w, l));
    }
}

}  // namespace vorda
