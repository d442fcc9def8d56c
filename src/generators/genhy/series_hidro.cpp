// The weekly data of the hydro generator: inflows of "hyfic" and "qhyap" with their checks, the
// report of fictitious plants, the yearly limits and maintenance of the chronicle files,
// availability of "hdispam" and the expected and drawn available turbines.
#include <span>
#include <string>

#include "common/archivos.h"
#include "common/ayudas.h"
#include "common/consola.h"
#include "common/cronicas.h"
#include "records/caso.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "generators/genhy/genhy_interno.h"

namespace vorda {

namespace {

using namespace unidades_genhy;
using textio::Formato;

// A record that cannot be read: a value of the wrong kind, or a record cut short by the end of
// the file. The values after it are not the user's, so the program stops.
int32_t RegistroIlegible(std::string_view archivo, int unidad, int estado) {
  static const Formato f(
      "(' ERREUR EN LECTURE : FICHIER ',A,/,' UNITE LOGIQUE     : ',I4,/,' LIGNE             : ',I6,/,1X,A)");
  const std::string_view causa = estado < 0 || estado == textio::kErrorRegistroCortado
                                     ? "ENREGISTREMENT INCOMPLET EN FIN DE FICHIER"
                                     : "VALEUR ILLISIBLE";
  EscribirBloqueError(textio::TextoFormato(f, archivo, unidad, textio::NumeroRegistro(unidad), causa));
  return kGenhyFalla;
}

// The line that the three files start with; false at the end of the file.
bool SaltarEncabezado(int unidad) {
  std::string r;
  return textio::LeerRegistro(unidad, r) == 0;
}

// One record of "hyfic" or "qhyap": the leading integer, the texts and year and series fields
// that `campos` reads, then `n` weekly values. 1 when read, 0 at the end of the file, else the
// status of RegistroIlegible.
template <class F>
int LeerRegistroSemanal(int unidad, std::string_view archivo, F campos, int n, Arreglo<float, 1, kSemanasHidro>& v,
                        int32_t& estado, int& primeraLinea) {
  textio::LectorLibre l(unidad);
  int32_t noUsado = 0;
  l >> noUsado;
  if (l.Estado() == -1) {
    l.Terminar();
    return 0;
  }
  campos(l);
  for (int w = 1; w <= n; ++w) l >> v(w);
  const int st = l.Terminar();
  primeraLinea = l.PrimeraLinea();
  if (st != 0) {
    estado = RegistroIlegible(archivo, unidad, st);
    return -1;
  }
  return 1;
}

int BuscarSitioAporte(const Texto<3>& codigo) {
  const DatosHidro& d = datosHidro;
  for (int k = 1; k <= Acotar(d.NSHAP, kMaxSitiosAporte); ++k)
    if (d.ASHAP(k) == codigo) return k;
  return 0;
}

// Appends an inflow site; 0 when the table is full (reported by the dimension line).
int AgregarSitioAporte(const Texto<3>& codigo, int32_t ficticio) {
  DatosHidro& d = datosHidro;
  const int32_t n = d.NSHAP + 1;
  VerificarDimension(n, kMaxSitiosAporte, "NSHAP");
  if (n > kMaxSitiosAporte) return 0;
  d.NSHAP = n;
  d.ASHAP(n) = codigo;
  estadoGenhy.BSHFIC(n) = ficticio;
  return n;
}

// A record whose series cannot be told: reported, not used, and the run cannot succeed.
void BloquePeriodo(int sitio) {
  const DatosHidro& d = datosHidro;
  estadoGenhy.EstadoDiferido = kGenhyFalla;
  static const Formato f(
      "(' ERREUR EN LECTURE ',/,' SITE HYDRAULIQUE  : ',I4,/,' PERIODE DEMANDEE  : ',I4,' A ',I4,/,"
      "' PERIODE LUE       : ',I4,' A ',I4)");
  EscribirBloqueError(textio::TextoFormato(f, sitio, d.JANDZH, d.JANDZH + d.NZH - 1, 0, -1));
}

// The series a valid record applies to, [desde, hasta]; false for an invalid pair (reported) and
// for a series beyond the table (reported, `estado` set). The dimension line names the count of
// "pgenhy": the line after it names the record at fault.
bool SeriesDelRegistro(int32_t Y, int32_t S, int sitio, int& desde, int& hasta, int32_t& estado,
                       std::string_view archivo, int linea) {
  switch (ClasificarSerie(Y, S)) {
    case SerieRegistro::Todas:
      desde = 1;
      hasta = Acotar(datosHidro.NZH, kMaxSeriesAporte);
      return true;
    case SerieRegistro::Una:
      VerificarDimension(S, kMaxSeriesAporte, "NZHDIM");
      if (S > kMaxSeriesAporte) {
        InformarFueraDeRango(archivo, linea, "la serie", S, 1, kMaxSeriesAporte, false);
        estado = kGenhyFalla;
        return false;
      }
      desde = hasta = S;
      return true;
    case SerieRegistro::Invalida:
      break;
  }
  BloquePeriodo(sitio);
  return false;
}

// The entity of a chronicle file whose code is `codigo` (the last one when a code repeats).
template <class A>
int BuscarEntidad(const A& codigos, int32_t n, int limite, const Texto<3>& codigo) {
  int e = 0;
  for (int k = 1; k <= Acotar(n, limite); ++k)
    if (codigos(k) == codigo) e = k;
  return e;
}

// An entity count beyond its table cannot be carried to the interface file with its values.
int32_t VerificarEntidades(int32_t n, int limite, std::string_view nombre) {
  const DatosHidro& d = datosHidro;
  if (n < 0) VerificarDimension(n, limite, nombre);
  if (n < 0 || n > limite || d.NTE > kSemanasHidro) return kGenhyFalla;
  return 0;
}

template <class T, class A>
std::span<T> Plano(A& a) {
  return std::span<T>(a.data(), a.size());
}

// A chronicle read whose block could not be read whole: the reader's messages stand, a line
// names the file, and the run goes on as the readers let it but ends with its failure status.
template <class F>
void LeerCronicaVigilada(std::string_view archivo, int32_t anio, F leer) {
  FallasLecturaCronica = 0;
  leer();
  if (FallasLecturaCronica == 0) return;
  InformarErrorDeArchivo(archivo, "el bloque del anio " + std::to_string(anio) + " no se pudo leer entero", false);
  estadoGenhy.EstadoDiferido = kGenhyFalla;
}

}  // namespace

int32_t LeerHyfic(int32_t unidad) {
  DatosHidro& d = datosHidro;
  EstadoGenhy& e = estadoGenhy;
  d.NSHAP = 0;
  d.ASHAP.Llenar(Texto<3>());
  e.BSHFIC.Llenar(0);
  e.NREGAP.Llenar(0);
  e.NZHMAXAP.Llenar(0);
  e.NFIC.Llenar(0);
  e.AFIC.Llenar(Texto<8>());
  e.ADESFIC.Llenar(Texto<25>());
  e.NREGFIC.Llenar(0);
  e.NZHMAXFIC.Llenar(0);
  e.XFIC.Llenar(0.0f);
  d.QAP.Llenar(kAporteFaltante);
  EstadoLecturaCronica = 2;
  textio::Rebobinar(unidad);
  if (!SaltarEncabezado(unidad)) return 0;

  const int nte = Acotar(d.NTE, kSemanasHidro);
  Texto<3> sitio;
  Texto<8> nombre;
  Texto<25> descripcion;
  int32_t Y = 0, S = 0;
  Arreglo<float, 1, kSemanasHidro> v;
  static const Formato fDemasiadas(
      "(' ERROR DE LECTURA    HYFIC    ',/,'   SITIO: ',A3,'  NOMBRE:       ',A8,/,"
      "' DEMASIADAS CENTRALES EN EL SITIO, MAXIMO:',I4)");
  for (;;) {
    int32_t estado = 0;
    int linea = 0;
    const int r = LeerRegistroSemanal(
        unidad, "hyfic", [&](textio::LectorLibre& l) { l >> sitio >> nombre >> descripcion >> Y >> S; }, nte, v,
        estado, linea);
    if (r < 0) return estado;
    if (r == 0) break;

    int k = BuscarSitioAporte(sitio);
    if (k == 0) {
      k = AgregarSitioAporte(sitio, 1);
      if (k == 0) return kGenhyFalla;
      for (int z = 1; z <= kMaxSeriesAporte; ++z)
        for (int w = 1; w <= nte; ++w) d.QAP(w, k, z) = 0.0f;
    }
    int j = 0;
    for (int i = 1; i <= e.NFIC(k); ++i)
      if (e.AFIC(i, k) == nombre) {
        j = i;
        break;
      }
    if (j == 0) {
      if (e.NFIC(k) >= kMaxCentralesFicticias) {
        EscribirBloqueError(textio::TextoFormato(fDemasiadas, sitio, nombre, kMaxCentralesFicticias));
        return kGenhyFalla;
      }
      j = ++e.NFIC(k);
      e.AFIC(j, k) = nombre;
      e.ADESFIC(j, k) = descripcion;
    }
    int desde = 0, hasta = -1;
    if (!SeriesDelRegistro(Y, S, k, desde, hasta, estado, "hyfic", linea)) {
      if (estado != 0) return estado;
      continue;
    }
    ++e.NREGFIC(j, k);
    const int32_t serie = ClasificarSerie(Y, S) == SerieRegistro::Todas ? 1 : S;
    if (serie > e.NZHMAXFIC(j, k)) e.NZHMAXFIC(j, k) = serie;
    for (int z = desde; z <= hasta; ++z)
      for (int w = 1; w <= nte; ++w) {
        e.XFIC(w, z, j, k) = v(w);
        d.QAP(w, k, z) = d.QAP(w, k, z) + v(w);
      }
  }

  static const Formato fCuentas(
      "(' ERROR DE LECTURA    HYFIC    ',/,'   SITIO: ',A3,'  NOMBRE:       ',A8,' max nzhap:',I6,"
      "'  cant nzhap:',I6)");
  for (int k = 1; k <= d.NSHAP; ++k) {
    if (e.BSHFIC(k) != 1) continue;
    for (int j = 1; j <= e.NFIC(k); ++j) {
      const int32_t cuenta = e.NREGFIC(j, k), mayor = e.NZHMAXFIC(j, k);
      // Series without inflows are lost to the site: the run goes on and fails.
      if ((cuenta != 1 && cuenta != d.NZH) || (mayor != 1 && mayor != d.NZH)) e.EstadoDiferido = kGenhyFalla;
      if (cuenta != 1 && cuenta != d.NZH)
        EscribirBloqueError(textio::TextoFormato(fCuentas, d.ASHAP(k), e.AFIC(j, k), mayor, cuenta));
      if (mayor != 1 && mayor != d.NZH)
        EscribirBloqueError(textio::TextoFormato(fCuentas, d.ASHAP(k), e.AFIC(j, k), mayor, cuenta));
    }
  }
  // The small plants' flows are summed as given, then held like every other flow.
  for (int k = 1; k <= d.NSHAP; ++k) {
    if (e.BSHFIC(k) != 1) continue;
    for (int z = 1; z <= kMaxSeriesAporte; ++z)
      for (int w = 1; w <= nte; ++w) d.QAP(w, k, z) = d.QAP(w, k, z) * 0.0036f;
  }
  return 0;
}

int32_t LeerQhyap(int32_t unidad) {
  DatosHidro& d = datosHidro;
  EstadoGenhy& e = estadoGenhy;
  EstadoLecturaCronica = 2;
  textio::Rebobinar(unidad);
  const int nte = Acotar(d.NTE, kSemanasHidro);
  // The natural inflows of every site but the fictitious ones come only from here: a file
  // without even its title line is as good as missing.
  if (!SaltarEncabezado(unidad)) {
    EstadoLecturaCronica = 0;
    InformarArchivoVacio("qhyap");
    return kGenhyFalla;
  }
  {
    Texto<3> sitio;
    int32_t Y = 0, S = 0;
    Arreglo<float, 1, kSemanasHidro> v;
    for (;;) {
      int32_t estado = 0;
      int linea = 0;
      const int r = LeerRegistroSemanal(
          unidad, "qhyap", [&](textio::LectorLibre& l) { l >> sitio >> Y >> S; }, nte, v, estado, linea);
      if (r < 0) return estado;
      if (r == 0) break;
      int k = BuscarSitioAporte(sitio);
      if (k == 0) {
        k = AgregarSitioAporte(sitio, 0);
        if (k == 0) return kGenhyFalla;
      }
      int desde = 0, hasta = -1;
      if (!SeriesDelRegistro(Y, S, k, desde, hasta, estado, "qhyap", linea)) {
        if (estado != 0) return estado;
        continue;
      }
      // Set, not added: a record for the site of fictitious plants replaces their sum.
      for (int z = desde; z <= hasta; ++z)
        for (int w = 1; w <= nte; ++w) d.QAP(w, k, z) = v(w) * 0.0036f;
      ++e.NREGAP(k);
      const int32_t serie = ClasificarSerie(Y, S) == SerieRegistro::Todas ? 1 : S;
      if (serie > e.NZHMAXAP(k)) e.NZHMAXAP(k) = serie;
    }
  }
  EstadoLecturaCronica = 0;

  static const Formato fCuentas(
      "(' ERROR DE LECTURA',A1,' QHYAP    ',/,'   SITIO: ',A3,'  max nzhap:',I6,'  cant nzhap:',I6)");
  for (int k = 1; k <= d.NSHAP; ++k) {
    if (e.BSHFIC(k) != 0) continue;
    const int32_t cuenta = e.NREGAP(k), mayor = e.NZHMAXAP(k);
    if ((cuenta != 1 && cuenta != d.NZH) || (mayor != 1 && mayor != d.NZH)) e.EstadoDiferido = kGenhyFalla;
    if (cuenta != 1 && cuenta != d.NZH)
      EscribirBloqueError(textio::TextoFormato(fCuentas, std::string_view("\t"), d.ASHAP(k), mayor, cuenta));
    if (mayor != 1 && mayor != d.NZH)
      EscribirBloqueError(textio::TextoFormato(fCuentas, std::string_view("\t"), d.ASHAP(k), mayor, cuenta));
  }
  return 0;
}

int32_t EscribirReporteFicticias() {
  const DatosHidro& d = datosHidro;
  const EstadoGenhy& e = estadoGenhy;
  // The digits are taken whether or not the report is asked for: a case number of 1000 or more
  // is reduced in place, as for every other file named after the case.
  const Texto<3> caso = ConvertirTresDigitos(datosCaso.caso);
  if (d.KFIC > 0.0f) {
    const std::string nombre = "report/C" + std::string(caso.vista()) + "_DIHID.csv";
    const int st = textio::Abrir(kDihid, nombre, "unknown", textio::Para::Escribir);
    if (st != 0) {
      static const Formato f(
          "(' ERREUR EN OUVERTURE DE FICHIER',/,' FICHIER           : ',A,/,' UNITE LOGIQUE     : ',I4,/,"
          "' STATUT D OUVERTURE: ',I6)");
      EscribirBloqueError(textio::TextoFormato(f, nombre, kDihid, st));
      estadoGenhy.EstadoDiferido = kGenhyFalla;
    } else {
      static const Formato fCabecera("(A3,';',A4,';',A6,';',A10,';',A3,';',52('PD',I2.2,';'))");
      static const Formato fFila("(A3,';',A4,';',A6,';',A25,';',I3.3,';',52(F14.3,';'))");
      {
        textio::Escritor w(kDihid, fCabecera);
        w << caso << std::string_view("HID") << std::string_view("M_MAQ_ID") << std::string_view("M_MAQ_DESC")
          << std::string_view("IZZ");
        for (int32_t s = 1; s <= kSemanasHidro; ++s) w << s;
      }
      const int nte = Acotar(d.NTE, kSemanasHidro);
      for (int k = 1; k <= Acotar(d.NSHAP, kMaxSitiosAporte); ++k) {
        if (e.BSHFIC(k) != 1) continue;
        for (int j = 1; j <= e.NFIC(k); ++j)
          for (int32_t z = 1; z <= Acotar(d.NZH, kMaxSeriesAporte); ++z) {
            textio::Escritor w(kDihid, fFila);
            w << caso << d.ASHAP(k) << e.AFIC(j, k) << e.ADESFIC(j, k) << z;
            for (int s = 1; s <= nte; ++s) w << e.XFIC(s, z, j, k);
          }
      }
    }
  }
  if (CerrarSalida(kDihid) != 0) estadoGenhy.EstadoDiferido = kGenhyFalla;
  return 0;
}

void VerificarAportes() {
  DatosHidro& d = datosHidro;
  const int nsh = Acotar(d.NSH, kMaxSitiosHidro);
  static const Formato fFalta(
      "(' ERREUR EN LECTURE : APPORTS MANQUANTS',/,' SITE HYDRAULIQUE  : ',A3,/,' UNITE LOGIQUE     :  61 ')");
  for (int s = 1; s <= nsh; ++s) {
    d.ISHAP(s) = BuscarSitioAporte(d.ASH(s));
    if (d.ISHAP(s) != 0) continue;
    // The site's weekly inflows stay unknown: the run goes on, and fails at its end.
    EscribirBloqueError(textio::TextoFormato(fFalta, d.ASH(s)));
    InformarErrorDeArchivo("qhyap", "no da los aportes del sitio " + std::string(d.ASH(s).trim()), false);
    estadoGenhy.EstadoDiferido = kGenhyFalla;
  }
  static const Formato fNegativo(
      "(' ERREUR EN LECTURE : APPORTS HYDRAULIQUES ',' UNITE LOGIQUE         :   61',"
      "' SITE HYDRAULIQUE      : ',A3,' PAS DE TEMPS          : ',I3,' ANNEE HISTORIQUE      : ',I4,"
      "' APPORT INCREMENTAL    : ',F10.2)");
  const int nte = Acotar(d.NTE, kSemanasHidro);
  for (int32_t z = 1; z <= Acotar(d.NZH, kMaxSeriesAporte); ++z)
    for (int32_t w = 1; w <= nte; ++w)
      for (int s = 1; s <= nsh; ++s) {
        if (d.ISHAP(s) == 0) continue;
        float incremental = d.QAP(w, d.ISHAP(s), z);
        for (int t = 1; t <= nsh; ++t)
          if (d.ISHAVA(t) == s && d.ISHAP(t) != 0) incremental = incremental - d.QAP(w, d.ISHAP(t), z);
        if (incremental < 0.0f) {
          textio::Escritor m(BufferMensaje, fNegativo);
          m << d.ASH(s) << w << (d.JANDZH + z - 1) << incremental / 0.0036f;
          m.Terminar();
          EscribirConsolaYLog(BufferMensaje.vista());
        }
      }
}

int32_t LeerLimitesAnuales(int32_t anio) {
  DatosHidro& d = datosHidro;
  EstadoGenhy& e = estadoGenhy;
  const int nhy = Acotar(d.NHY, kMaxUsinasAnio);
  const int nsl = Acotar(d.NSL, kMaxEmbalses);
  const int nhl = Acotar(d.NHL, kMaxUsinasLago);
  auto fuera = [anio](const AniosEnMemoria& a) { return anio < a.primero || anio > a.ultimo; };

  d.IENTUE.Llenar(0);
  if (d.JPAM == 0 && nhy > 0) {
    if (!AbrirEntradaGenhy(kNtuent, "ntuent", "old")) return kGenhyFalla;
    if (fuera(e.anosNtuent)) {
      int32_t a = anio;
      d.NENTUE = 0;
      LeerCronicaVigilada("ntuent", anio, [&] {
        LeerCronicaEntera(kNtuent, a, Plano<int32_t>(d.NTUENT), d.NTE, d.NENTUE, kSemanasHidro,
                          kMaxEntidadesEntretenimiento, 1.0f, Plano<Texto<3>>(d.AENTUE), e.anosNtuent.primero,
                          e.anosNtuent.ultimo);
      });
      if (VerificarEntidades(d.NENTUE, kMaxEntidadesEntretenimiento, "NENTUE") != 0) return kGenhyFalla;
    }
    for (int p = 1; p <= nhy; ++p)
      d.IENTUE(p) = BuscarEntidad(d.AENTUE, d.NENTUE, kMaxEntidadesEntretenimiento, d.AHY(p));
  }

  d.IENVSL.Llenar(0);
  if (nsl > 0) {
    if (fuera(e.anosVslmax)) {
      int32_t a = anio;
      d.NENVSL = 0;
      LeerCronicaVigilada("vslmax", anio, [&] {
        LeerCronica(kVslmax, a, Plano<float>(d.VSLSEM), d.NTE, d.NENVSL, kSemanasHidro, kMaxEntidadesLimite, 1.0f,
                    Plano<Texto<3>>(d.AENVSL), e.anosVslmax.primero, e.anosVslmax.ultimo);
      });
      if (VerificarEntidades(d.NENVSL, kMaxEntidadesLimite, "NENVSL") != 0) return kGenhyFalla;
    }
    for (int r = 1; r <= nsl; ++r)
      d.IENVSL(r) = BuscarEntidad(d.AENVSL, d.NENVSL, kMaxEntidadesLimite, d.ASH(d.ISHSL(r)));
  }

  static const Formato fFalta(
      "(' ERREUR EN LECTURE : USINE DE LAC MANQUANTE',/,' UNITE LOGIQUE     : ',I4,/,"
      "' ANNEE LUE         : ',I4,/,' USINE DE LAC      : ',A3)");
  struct Caudal {
    int unidad;
    const Arreglo<int32_t, 1, kMaxUsinasAnio>& pide;
    Arreglo<int32_t, 1, kMaxUsinasLago>& mapa;
    int32_t& cuenta;
    Arreglo<float, 1, kSemanasHidro, 1, kMaxEntidadesLimite>& valores;
    Arreglo<Texto<3>, 1, kMaxEntidadesLimite>& codigos;
    AniosEnMemoria& anos;
    const char* nombre;
    const char* archivo;
  };
  Caudal caudales[] = {
      {kQhlmin, d.JHYMIN, d.IENQMN, d.NENQMN, d.QHLMIN, d.AENQMN, e.anosQhlmin, "NENQMN", "qhlmin"},
      {kQhlmax, d.JHYMAX, d.IENQMX, d.NENQMX, d.QHLMAX, d.AENQMX, e.anosQhlmax, "NENQMX", "qhlmax"},
  };
  for (Caudal& c : caudales) {
    c.mapa.Llenar(0);
    bool necesario = false;
    for (int h = 1; h <= nhl; ++h)
      if (c.pide(d.IHYHL(h)) == 1) necesario = true;
    if (!necesario) continue;
    if (fuera(c.anos)) {
      int32_t a = anio;
      c.cuenta = 0;
      LeerCronicaVigilada(c.archivo, anio, [&] {
        LeerCronica(c.unidad, a, Plano<float>(c.valores), d.NTE, c.cuenta, kSemanasHidro, kMaxEntidadesLimite,
                    0.0036f, Plano<Texto<3>>(c.codigos), c.anos.primero, c.anos.ultimo);
      });
      if (VerificarEntidades(c.cuenta, kMaxEntidadesLimite, c.nombre) != 0) return kGenhyFalla;
    }
    for (int h = 1; h <= nhl; ++h) {
      const int p = d.IHYHL(h);
      if (c.pide(p) != 1) continue;
      c.mapa(h) = BuscarEntidad(c.codigos, c.cuenta, kMaxEntidadesLimite, d.AHY(p));
      if (c.mapa(h) == 0) EscribirBloqueError(textio::TextoFormato(fFalta, c.unidad, anio, d.AHY(p)));
    }
  }
  return 0;
}

int32_t LeerDisponibilidad(int32_t anio) {
  DatosHidro& d = datosHidro;
  EstadoGenhy& e = estadoGenhy;
  const int nhy = Acotar(d.NHY, kMaxUsinasAnio);
  e.XDISP.Llenar(0.0f);
  e.BDISP.Llenar(0);
  textio::Rebobinar(kHdispam);
  if (SaltarEncabezado(kHdispam)) {
    Texto<3> codigo;
    int32_t anioRegistro = 0;
    Arreglo<float, 1, kSemanasHidro> v;
    for (;;) {
      textio::LectorLibre l(kHdispam);
      l >> codigo;
      if (l.Estado() == -1) {
        l.Terminar();
        break;
      }
      l >> anioRegistro;
      for (int w = 1; w <= kSemanasHidro; ++w) l >> v(w);
      const int st = l.Terminar();
      if (st != 0) return RegistroIlegible("hdispam", kHdispam, st);
      if (anioRegistro != anio) continue;
      int p = 0;
      for (int q = 1; q <= nhy; ++q)
        if (d.AHY(q) == codigo) {
          p = q;
          break;
        }
      if (p == 0) {
        textio::ComponerLibre(BufferMensaje, "No encontre ", codigo);
        EscribirConsolaYLog(BufferMensaje.vista());
        LoguearErrorPrograma();
        continue;
      }
      e.BDISP(p) = 1;
      for (int w = 1; w <= kSemanasHidro; ++w) e.XDISP(w, p) = v(w) / 100.0f;
    }
  }
  textio::Rebobinar(kHdispam);
  for (int p = 1; p <= nhy; ++p) {
    if (e.BDISP(p) == 1) continue;
    textio::ComponerLibre(BufferMensaje, " GRUPO: ", d.AHY(p), " A\xB7o:", anio, " SIN % DISP.", " Le puse 100% ");
    EscribirLineaConsola(BufferMensaje.vista());
    for (int w = 1; w <= kSemanasHidro; ++w) e.XDISP(w, p) = 1.0f;
  }
  return 0;
}

void CalcularTurbinas(int32_t anio) {
  DatosHidro& d = datosHidro;
  const EstadoGenhy& e = estadoGenhy;
  const int nhy = Acotar(d.NHY, kMaxUsinasAnio);
  const int nte = Acotar(d.NTE, kSemanasHidro);
  const int nzt = Acotar(d.NZT, kMaxSeriesTurbinas);
  d.XNTUDI.Llenar(0.0f);
  auto entretenidas = [&](int p, int w) { return d.IENTUE(p) > 0 ? d.NTUENT(w, d.IENTUE(p)) : 0; };

  static const Formato fEntretien(
      "(' ERREUR EN LECTURE : ENTRETIEN HYDRAULIQUE ',/,' UNITE LOGIQUE         :   62',/,"
      "' ANNEE                 : ',I4,/,' SITE HYDRAULIQUE      : ',A3,/,' PAS DE TEMPS          : ',I3,/,"
      "' NOMBRE DE TURBINES    : ',I4,/,' NOMBRE DE TURBINES ENTRETENUES : ',I4)");
  for (int32_t w = 1; w <= nte; ++w)
    for (int p = 1; p <= nhy; ++p) {
      if (d.JPAM != 0) {
        d.XNTUDI(w, p, 0) = static_cast<float>(d.NTU(p)) * e.XDISP(w, p);
      } else {
        const int32_t m = entretenidas(p, w);
        const int32_t n = d.NTU(p) - m;
        if (n < 0) EscribirBloqueError(textio::TextoFormato(fEntretien, anio, d.AHY(p), w, d.NTU(p), m));
        d.XNTUDI(w, p, 0) = static_cast<float>(n) * d.XTUDIS(p);
      }
    }

  // Every year's draws start from the same table position while the number of groups stays.
  int32_t estado = e.GruposNumerados;
  for (int z = 1; z <= nzt; ++z)
    for (int w = 1; w <= nte; ++w)
      for (int p = 1; p <= nhy; ++p) {
        const int32_t n = d.NTU(p) - entretenidas(p, w);
        int32_t disponibles = 0;
        for (int32_t i = 1; i <= n; ++i)
          if (ObtenerSiguienteAleatorio(estado) <= d.XTUDIS(p)) ++disponibles;
        d.XNTUDI(w, p, z) = static_cast<float>(disponibles);
      }
}

}  // namespace vorda
