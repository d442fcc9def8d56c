// "vagua": per storage reservoir and week a stack of volume bands with a value per band (for the
// pair CHO/PIE a value per band of the partner reservoir too), from the groups of the blocks that
// cover the study year.
#include <cmath>
#include <span>
#include <string>

#include "common/ayudas.h"
#include "common/consola.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "modeldata/hydrorules/reglas_hidro.h"
#include "modeldata/reservoirs/entradas_anuales.h"
#include "modeldata/reservoirs/mensajes.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"
#include "records/valores_agua.h"

namespace vorda {

namespace {

constexpr std::size_t kAnchoLineaVagua = 80;
constexpr int32_t kMaxGruposBloque = 9999;
// Widths that differ from the declared useful volume by no more than this are accepted as they are.
constexpr float kToleranciaVolumen = 1.0f;

using TramosTrabajo = Arreglo<float, 1, kMaxTramosAgua>;
using ValoresTrabajo = Arreglo<float, 1, kMaxTramosAgua, 1, kMaxTramosAgua>;  // (band, curve)

// How a block ends: the end of the file (the call returns), the header of the next block in the
// line just read, or the rest of the block to be passed over up to the next "/" line.
enum class FinBloque { FinArchivo, OtraCabecera, Saltar };

struct Cabecera {
  Texto<3> codigo;
  int32_t primerAnio = 0;
  int32_t ultimoAnio = 0;
  int16_t tipo = 0;
};

void AvisarLinea(const std::string& texto, bool conNota) {
  EscribirBloqueMensajes(
      {Linea("Archivo vagua, linea " + std::to_string(textio::NumeroRegistro(kUnidadVagua)) + ": " + texto)}, conNota);
}

// The next line, cut or padded to its 80 columns; false at the end of the file (or when it
// cannot be read, after saying so).
bool LeerLinea(std::string& linea) {
  const int st = textio::LeerRegistro(kUnidadVagua, linea);
  if (st == -1) return false;
  if (st != 0) {
    EscribirBloqueMensajes({Linea("Error al querer leer datos de vagua despues de la linea " +
                                  std::to_string(textio::NumeroRegistro(kUnidadVagua)) + ", con error: " +
                                  std::to_string(st))},
                           true);
    return false;
  }
  linea.resize(kAnchoLineaVagua, ' ');
  return true;
}

// The first storage reservoir whose site code is `codigo`, 0 when none.
int32_t BuscarEmbalse(std::string_view codigo) {
  const auto& h = datosHidro;
  const int32_t nsl = h.NSL < kMaxEmbalsesAgua ? h.NSL : kMaxEmbalsesAgua;
  for (int32_t j = 1; j <= nsl; ++j) {
    const int32_t s = h.ISHSL(j);
    if (s >= 1 && s <= kMaxSitiosHidro && h.ASH(s) == codigo) return j;
  }
  return 0;
}

// A free-form list of `n` values starting on the next line; the status of the read.
int LeerLista(float* valores, int32_t n) {
  textio::LectorLibre l(kUnidadVagua);
  l >> std::span<float>(valores, static_cast<std::size_t>(n));
  return l.Terminar();
}

float Suma(const TramosTrabajo& t) {
  float s = 0.0f;
  for (float x : t) s += x;
  return s;
}

// What a block needs of its reservoir besides the file's groups.
struct EmbalseBloque {
  int32_t j = 0;         // storage reservoir
  int32_t jPareja = 0;   // partner of CHO or PIE, 0 for an ordinary reservoir
  int32_t sistema = 0;   // hydro system of the reservoir
  int32_t central = 0;   // its plant
  int32_t ppl = 0;       // for PIE: the last plant coded PPL, 0 when none
  float zhyPpl = 0.0f;
};

// Turbines of plant p available in week w: its NTU less those out for maintenance.
int32_t TurbinasDisponibles(int32_t p, int32_t w) {
  const auto& h = datosHidro;
  const int32_t fila = h.IENTUE(p);
  const int32_t fuera = fila >= 1 && fila <= kMaxEntidadesEntretenimiento ? h.NTUENT(w, fila) : 0;
  return h.NTU(p) - fuera;
}

// Steps of one group after its lists were read: the volume and value checks, the band
// coefficients and the weekly tables.
void AplicarGrupo(const EmbalseBloque& eb, const Cabecera& c, int32_t anio, int32_t semana, int32_t m, int32_t n,
                  TramosTrabajo& anchos, TramosTrabajo& anchosPareja, const ValoresTrabajo& valores) {
  auto& va = valoresAgua;
  const auto& h = datosHidro;
  const int32_t j = eb.j;

  // The bands must fill the useful volume; the top band takes up the difference.
  const float d = h.VSHSL(j) - Suma(anchos);
  if (std::fabs(d) > kToleranciaVolumen) {
    const float suma = Suma(anchos);
    EscribirBloqueMensajes({Linea("El volumen del embalse no coincide"), Linea("con el declarado en PGENHY"),
                            [&](textio::EscritorLibre& e) { e << c.codigo << " : " << suma; },
                            [&](textio::EscritorLibre& e) { e << "PGENHY : " << h.VSHSL(j); },
                            [&](textio::EscritorLibre& e) { e << std::span<const float>(anchos.Direccion(1), n); }},
                           false);
    anchos(n) += d;
    if (d < 0.0f) EscribirBloqueMensajesLogPrimero({Linea("El vol util menor vol valorizado VAGUA")}, true);
  }
  if (eb.jPareja != 0) {
    const float dp = h.VSHSL(eb.jPareja) - Suma(anchosPareja);
    if (std::fabs(dp) > kToleranciaVolumen) {
      const float suma = Suma(anchosPareja);
      const Texto<3> codigoPareja = h.ASH(h.ISHSL(eb.jPareja));
      EscribirBloqueMensajes(
          {Linea("El volumen del embalse no coincide"), Linea("con el declarado en PGENHY"),
           [&](textio::EscritorLibre& e) { e << codigoPareja << " : " << suma; },
           [&](textio::EscritorLibre& e) { e << std::span<const float>(anchosPareja.Direccion(1), m); }},
          false);
      anchosPareja(m) += dp;
    }
  }

  // Values must not rise from one band to the one above it; they are kept as read.
  for (int32_t cv = 1; cv <= m; ++cv)
    for (int32_t i = n; i >= 2; --i)
      if (valores(i, cv) > valores(i - 1, cv)) {
        const float* curva = &valores(1, cv);
        EscribirBloqueMensajes({Linea("Valores no decrecientes "),
                                [&](textio::EscritorLibre& e) {
                                  e << anio << c.codigo << std::span<const float>(curva, static_cast<std::size_t>(n));
                                }},
                               true);
      }

  // A pumping plant values its water through the system's last other plant.
  int32_t p = eb.central;
  if (h.ITYHY(p) == 3 && h.NYY > 1) {
    const int32_t nyy = h.NYY < kMaxUsinasPorSitio ? h.NYY : kMaxUsinasPorSitio;
    for (int32_t k = 2; k <= nyy; ++k) {
      const int32_t q = h.IHYSY(k, eb.sistema);
      if (q >= 1 && q <= kMaxUsinasAnio && h.ITYHY(q) != 3) p = q;
    }
  }

  if (c.tipo == 1) {
    float debajo = 0.0f;  // the bands below band i, after the volume correction
    for (int32_t i = 1; i <= n; ++i) {
      const float medio = debajo + anchos(i) / 2.0f;
      if (familiasRendimiento.NumPuntosVolumen(p) < 1) {
        va.CoeficienteTramo(p, i) = h.ZHY(p);
        CoeficienteSemanal(p) = h.ZHY(p);
      } else {
        InterpolarFamiliaCurvas(p, medio, 0.0f, 0.0f, 0.0f);
        va.CoeficienteTramo(p, i) = CoeficienteSemanal(p);
      }
      debajo += anchos(i);
    }
  }

  if (semana < 1 || semana > kSemanasAgua) return;
  const bool conPpl = eb.ppl != 0 && h.AHY(p) == "PIE";
  const float perdida = 1.0f - h.XPEHY(p);
  for (int32_t w = semana; w <= kSemanasAgua; ++w) {
    va.NumTramos(j, w) = n;
    va.NumCurvas(j, w) = m;
    for (int32_t k = 1; k <= kMaxTramosAgua; ++k) {
      va.AnchoTramo(j, w, k) = anchos(k);
      va.AnchoTramoPareja(j, w, k) = anchosPareja(k);
    }
    const float x = conPpl && TurbinasDisponibles(eb.ppl, w) >= 1 ? eb.zhyPpl : 0.0f;
    for (int32_t i = 1; i <= n; ++i) {
      const float f = c.tipo == 1 ? (va.CoeficienteTramo(p, i) + x) * perdida : perdida;
      for (int32_t cv = 1; cv <= m; ++cv) va.ValorTramo(j, w, cv, i) = valores(i, cv) * f;
    }
  }
}

// The groups of an applicable block, from the line after its header.
FinBloque LeerGrupos(const EmbalseBloque& eb, const Cabecera& c, int32_t anio, std::string& linea) {
  const std::string resto = "; se pasa por alto el resto del bloque " + c.codigo.str();
  for (int32_t grupo = 1; grupo <= kMaxGruposBloque;) {
    if (!LeerLinea(linea)) return FinBloque::FinArchivo;
    if (linea[0] == '/') return FinBloque::OtraCabecera;
    if (SinBlancosFinales(linea).empty()) continue;  // a blank line holds no group
    ++grupo;

    int32_t anioGrupo = 0, semana = 0, m = 0, n = 0;
    if (textio::LeerLibreTexto(linea, anioGrupo, semana, m, n) != 0) {
      AvisarLinea("se esperan anio, semana y los numeros de curvas y de bandas" + resto, true);
      return FinBloque::Saltar;
    }
    if (anioGrupo > anio) return FinBloque::Saltar;
    if (semana < 1 || semana > kSemanasAgua) {
      EscribirBloqueMensajes({Linea("Error Grave "), Linea("La semana es 0 o mayor que 52"),
                              [&](textio::EscritorLibre& e) { e << "Embalse : " << c.codigo; }},
                             true);
    }
    if (m == 0) m = 1;
    if (n < 1 || n > kMaxTramosAgua || m < 0 || m > kMaxTramosAgua) {
      VerificarDimension(n, kMaxTramosAgua, "NSKD");
      VerificarDimension(m, kMaxTramosAgua, "NSKD");
      // The dimension check says nothing of a group without bands: the note comes with this line.
      const bool sinNota = n > kMaxTramosAgua || n < 0 || m > kMaxTramosAgua || m < 0;
      AvisarLinea("grupo de " + std::to_string(n) + " bandas y " + std::to_string(m) +
                      " curvas, fuera de 1..30" + resto,
                  !sinNota);
      return FinBloque::Saltar;
    }

    TramosTrabajo anchos, anchosPareja;
    ValoresTrabajo valores;  // curves 2..m of an ordinary reservoir stay 0
    int st = 0;
    if (eb.jPareja != 0) {
      st = LeerLista(anchosPareja.Direccion(1), m);
      if (st == 0) st = LeerLista(anchos.Direccion(1), n);
      if (st == 0) {
        // Band by band, the m curves of each band.
        Arreglo<float, 1, kMaxTramosAgua * kMaxTramosAgua> lista;
        st = LeerLista(lista.Direccion(1), n * m);
        for (int32_t i = 1; i <= n; ++i)
          for (int32_t cv = 1; cv <= m; ++cv) valores(i, cv) = lista((i - 1) * m + cv);
      }
    } else {
      st = LeerLista(anchos.Direccion(1), n);
      if (st == 0) st = LeerLista(valores.Direccion(1, 1), n);
    }
    if (st == -1) return FinBloque::FinArchivo;
    if (st != 0) {
      AvisarLinea("lista de bandas o de valores ilegible" + resto, true);
      return FinBloque::Saltar;
    }
    AplicarGrupo(eb, c, anio, semana, m, n, anchos, anchosPareja, valores);
  }
  return FinBloque::FinArchivo;  // the group cap ends the reading of the file
}

// Steps 4 to 7 of a block that covers the year, then its groups.
FinBloque LeerBloque(const Cabecera& c, int32_t anio, std::string& linea) {
  const auto& h = datosHidro;
  EmbalseBloque eb;
  eb.j = BuscarEmbalse(c.codigo.vista());
  if (eb.j == 0) {
    EscribirBloqueMensajes({Linea("La Central no esta entre la lista de embalses"),
                            [&](textio::EscritorLibre& e) { e << "Central leida :" << c.codigo; }},
                           true);
    return FinBloque::Saltar;
  }
  eb.sistema = h.ISYSL(eb.j);
  if (eb.sistema >= 1 && eb.sistema <= kMaxUsinasAnio) eb.central = h.IHYSY(1, eb.sistema);
  const int32_t nhy = h.NHY < kMaxUsinasAnio ? h.NHY : kMaxUsinasAnio;
  if (eb.central < 1 || eb.central > nhy) {
    EscribirBloqueMensajes({Linea("Embalse " + c.codigo.str() + " sin central en los datos hidraulicos; se pasa "
                                  "por alto su bloque de vagua")},
                           true);
    return FinBloque::Saltar;
  }

  auto& va = valoresAgua;
  const int32_t j = eb.j;
  va.TipoValor(j) = c.tipo;
  if (c.codigo == "CHO") eb.jPareja = BuscarEmbalse("PIE");
  if (c.codigo == "PIE") {
    eb.jPareja = BuscarEmbalse("CHO");
    for (int32_t q = 1; q <= nhy; ++q)
      if (h.AHY(q) == "PPL") eb.ppl = q;
    if (eb.ppl != 0) eb.zhyPpl = h.ZHY(eb.ppl);
  }

  // Until a group covers them, the weeks hold one band valued from the site's KSH; their widths
  // stay as they were.
  const int32_t p = eb.central;
  const float porDefecto = h.KSHSL(j) * h.ZHY(p) * (1.0f - h.XPEHY(p));
  for (int32_t w = 1; w <= kSemanasAgua; ++w) {
    va.NumTramos(j, w) = 1;
    va.NumCurvas(j, w) = 1;
    va.ValorTramo(j, w, 1, 1) = porDefecto;
  }
  return LeerGrupos(eb, c, anio, linea);
}

}  // namespace

void LeerVagua() {
  const auto& h = datosHidro;
  for (int32_t s = 1; s <= kMaxSitiosAgua; ++s) valoresAgua.ReferenciaSitioAnual(s) = h.ASHMAR(s);

  static const textio::Formato kCabecera("(1X,A3,3I5)");
  const int32_t anio = AnioActual;
  std::string linea;
  bool cabeceraLeida = false;  // the line already holds the next block's header
  for (;;) {
    if (!cabeceraLeida) {
      if (!LeerLinea(linea)) return;
      if (linea[0] != '/') continue;
    }
    cabeceraLeida = false;
    Cabecera c;
    if (textio::LeerFormatoTexto(linea, kCabecera, c.codigo, c.primerAnio, c.ultimoAnio, c.tipo) != 0) {
      AvisarLinea("cabecera de bloque ilegible; se pasa por alto el bloque", true);
      continue;
    }
    if (anio < c.primerAnio || anio > c.ultimoAnio) continue;
    switch (LeerBloque(c, anio, linea)) {
      case FinBloque::FinArchivo:
        return;
      case FinBloque::OtraCabecera:
        cabeceraLeida = true;
        break;
      case FinBloque::Saltar:
        break;
    }
  }
}

}  // namespace vorda
