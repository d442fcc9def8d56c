// The palier file "terpal" (paliers, their machines and fuels, second regions and descriptive
// lines) and the registration of the fuels that the paliers burn.
#include <string>

#include "common/archivos.h"
#include "common/ayudas.h"
#include "common/consola.h"
#include "common/parametros.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "generators/genth/genth_interno.h"
#include "generators/genth/interfaz_genth.h"

namespace vorda {

namespace {

using textio::Formato;

constexpr int kFuelesPalier = 8;   // fuels a palier line holds
constexpr int kFuelesMaquina = 6;  // fuels a machine line holds

// Group number of a fuel code among the COMBUS groups (the first that has it), 0 when none.
int32_t BuscarCombus(const Texto<3>& codigo) {
  // The lowest group number wins. When two groups repeat a code, the later one is therefore never
  // marked in KCBTH through this search.
  for (int32_t j = 1; j <= trabajoGenth.NCOMBUS; ++j)
    if (gruposCombustible.ACB(j) == codigo) return j;
  return 0;
}

void ReportarSinPalier(int32_t linea, char tipo) {
  std::string m = "terpal: la linea ";
  m += std::to_string(linea);
  m += " (\"";
  m += tipo;
  m += "\") no sigue a ninguna linea de palier y no se usa";
  EscribirLineaLog(m);
  LoguearErrorPrograma();
}

void ReportarDemasiadosCombustibles(int32_t linea, int32_t n, int32_t cabe) {
  std::string m = "terpal: la linea ";
  m += std::to_string(linea) + " declara " + std::to_string(n) + " combustibles y caben " + std::to_string(cabe) +
       "; se toman los primeros " + std::to_string(cabe);
  EscribirLineaLog(m);
  LoguearErrorPrograma();
}

}  // namespace

// Reads the file in one pass, choosing the treatment by the first character: '%' opens a palier,
// '/' ties a machine to it, '@' changes its second region and '#' adds its descriptive data. Other
// lines are passed over. The fuel groups, machine groups, palier types and MICLASE must be loaded
// before the call, since the codes are looked up in them. The result is 1 or -1 when the reading
// is abandoned, and 0 when the end of the file is reached, even if errors were logged on the way.
int32_t LeerTerpal() {
  static const Formato fPalier("(1X,A4,2(1X,A3,1X),4(1X,F5.0,1X),1X,I2,1X,8(I1,A3,1X))");
  static const Formato fEcoPalier("(3(1X,A3,1X),3(1X,F5.0,1X),1X,I2,1X,8(A3,1X))");
  static const Formato fMaquina("(1X,A12,2X,I1,6(1X,A3,1X,A4))");
  static const Formato fRegion("(1X,A3)");
  static const Formato fDescriptiva("(1X,A8,2X,I1,1X,F4.1,1X,F5.3,1X,F4.1,1X,F5.3,1X,A4,1X,A34)");
  static const Formato fMaximo("(' NOMBRE DE PALIERS MAXIMUM : ',I4)");
  static const Formato fNombre("(' NOM DU PALIER           : ',A3)");
  static const Formato fXthuso("(' XTHUSO                  : ',E10.3)");
  static const Formato fXheuso("(' XHEUSO                  : ',E10.3)");
  static const Formato fPalierT("(' PALIER THERMIQUE           : ',A3)");
  static const Formato fCombInc("(' NOM DE COMBUSTIBLE INCONNU : ',A3)");
  static const Formato fTipo("(' TYPE DE PALIER NON DEFINI  : ',A3)");
  static const Formato fPalierG("(' PALIER THERMIQUE            : ',A3)");
  static const Formato fGrupo("(' GROUPE NON DEFINI DANS FT77 : ',A12)");
  static const Formato fPalierC("(' PALIER THERMIQUE                 : ',A3)");
  static const Formato fGrupoC("(' NOM DU GROUPE THERMIQUE          : ',A12)");
  static const Formato fCombC("(' COMBUSTIBLE NON DEFINI DANS FT73 : ',A3)");

  DatosTermicos& d = datosTermicos;
  GruposTermicos& t = gruposTermicos;
  TrabajoGenth& tr = trabajoGenth;
  const ParametrosTermicos& pt = parametrosTermicos;
  const std::string_view kError72 = " ERREUR EN LECTURE : UNITE LOGIQUE 72";

  // These defaults cover the whole table and not just the paliers read. A palier without a '#'
  // line therefore keeps PREQ240 at 1 and a blank label, and nothing of an earlier run shows
  // through.
  for (int p = 1; p <= kMaxPaliers; ++p) {
    d.PREQ240(p) = 1;
    tr.Etiqueta(p) = "";
    for (int c = 1; c <= kMaxClasesCombustible; ++c) tr.ClaseMaquina(c, p) = "";
  }
  // The palier lines only ever set marks to 1, so marks left from an earlier run would survive
  // unless both tables are cleared here.
  d.KCBTH.Llenar(0);
  DigitoCombustiblePalier.Llenar(0);

  int32_t cuenta = 0;
  int32_t p = 0;  // the current palier; 0 before the first palier line, or after one that found no room
  std::string registro;
  for (;;) {
    const int st = textio::LeerRegistro(kUnidadTerpal, registro);
    if (st < 0) break;
    const int32_t nlinea = textio::NumeroRegistro(kUnidadTerpal);
    if (st > 0) {
      ReportarLineaIlegible("terpal", nlinea + 1, st);
      return 1;
    }
    const std::string r = AOchentaColumnas(registro);
    const char tipo = r[0];

    if (tipo == '%') {
      // With the table full, the new palier is reported and p goes back to 0. Otherwise the '/',
      // '@' and '#' lines that follow would be attached to the last palier that did fit.
      if (cuenta + 1 > kMaxPaliers) {
        std::string m;
        textio::ComponerFormato(m, fMaximo, static_cast<int32_t>(kMaxPaliers));
        EscribirBloqueTermico({std::string(kError72), m});
        LoguearErrorPrograma();
        p = 0;
        continue;
      }
      // The line is read into locals first, and a palier number is taken only once the whole line
      // has been read without error.
      Texto<4> ath;
      Texto<3> region, tipoPalier;
      float xthuso = 0.0f, xheuso = 0.0f, pthimp = 0.0f, pth4 = 0.0f;
      int32_t n = 0;
      int32_t digito[kFuelesPalier] = {};
      Texto<3> codigo[kFuelesPalier];
      int sl;
      {
        textio::Lector l(r, fPalier);
        l >> ath >> region >> tipoPalier >> xthuso >> xheuso >> pthimp >> pth4 >> n;
        for (int i = 0; i < kFuelesPalier; ++i) l >> digito[i] >> codigo[i];
        sl = l.Terminar();
      }
      if (sl != 0) {
        ReportarLineaIlegible("terpal", nlinea, sl);
        return 1;
      }
      // cuenta only grows, while p can fall back to 0. Paliers are thus numbered from 1 without
      // gaps, in file order.
      p = ++cuenta;
      d.ATH(p) = ath;
      d.ARGTH(p) = region;
      // The second region starts equal to the first, and stays so unless an '@' line follows for
      // this palier.
      d.ARGTH2(p) = region;
      tr.TipoPalier(p) = tipoPalier;
      // n bounds the loops over codigo and digito, so it must end between 0 and kFuelesPalier. A
      // declared 9 is reported and becomes 8, and a negative count becomes 0 without a message.
      if (n > kFuelesPalier) {
        ReportarDemasiadosCombustibles(nlinea, n, kFuelesPalier);
        n = kFuelesPalier;
      }
      if (n < 0) n = 0;
      if (pt.IVERIF == 1) {
        textio::Escritor e(6, fEcoPalier);
        e << ath << region << tipoPalier << xthuso << xheuso << pthimp << n;
        for (int i = 0; i < n; ++i) e << codigo[i];
        e.Terminar();
      }
      // An out-of-range percentage is logged but the reading continues, and the value is still
      // stored below. The same holds for xheuso.
      if (xthuso < 0.0f || xthuso > 100.0f) {
        std::string b;
        textio::ComponerFormato(b, fXthuso, xthuso);
        EscribirBloqueTermico({std::string(kError72), textio::TextoFormato(fNombre, ath.vista()), b});
        LoguearErrorPrograma();
      }
      if (xheuso < 0.0f || xheuso > 100.0f) {
        std::string b;
        textio::ComponerFormato(b, fXheuso, xheuso);
        EscribirBloqueTermico({std::string(kError72), textio::TextoFormato(fNombre, ath.vista()), b});
        LoguearErrorPrograma();
      }
      // The file's figures are scaled on storing: a pthimp of 250 becomes 0.25, and an xthuso of
      // 85 becomes 0.85. The range checks above work on the unscaled percentages.
      d.PTHIMP(p) = pthimp * 0.001f;
      d.PTH4(p) = pth4 * 0.001f;
      d.XTHUSO(p) = xthuso / 100.0f;
      d.XHEUSO(p) = xheuso / 100.0f;
      // KCBTH and DigitoCombustiblePalier are indexed by the COMBUS group number j, not by the
      // fuel's position on the line. An unknown code is logged and leaves no mark, so
      // RegistrarCombustibles will not see it.
      for (int i = 0; i < n; ++i) {
        const int32_t j = BuscarCombus(codigo[i]);
        if (j > 0) {
          d.KCBTH(j, p) = 1;
          DigitoCombustiblePalier(j, p) = digito[i];
        } else {
          EscribirBloqueTermico({std::string(kError72), textio::TextoFormato(fPalierT, ath.vista()), textio::TextoFormato(fCombInc, codigo[i].vista())});
          LoguearErrorPrograma();
        }
      }
      int32_t posicion = 0;
      // The search stops at the smaller of NTT and the table's size, so a larger NTT cannot lead
      // to a read past ATT.
      for (int32_t k = 1; k <= dimensiones.NTT && k <= kMaxTiposPalier; ++k) {
        if (d.ATT(k) == tipoPalier) {
          posicion = k;
          break;
        }
      }
      if (posicion > 0) {
        d.ITTH(p) = posicion;
      } else {
        EscribirBloqueTermico({std::string(kError72), textio::TextoFormato(fPalierT, ath.vista()), textio::TextoFormato(fTipo, tipoPalier.vista())});
        LoguearErrorPrograma();
      }
      continue;
    }

    if (tipo == '/') {
      if (p == 0) {
        ReportarSinPalier(nlinea, tipo);
        continue;
      }
      Texto<12> nombre;
      int32_t n = 0;
      Texto<3> codigo[kFuelesMaquina];
      Texto<4> columna[kFuelesMaquina];
      int sl;
      {
        textio::Lector l(r, fMaquina);
        l >> nombre >> n;
        for (int i = 0; i < kFuelesMaquina; ++i) l >> codigo[i] >> columna[i];
        sl = l.Terminar();
      }
      if (sl != 0) {
        ReportarLineaIlegible("terpal", nlinea, sl);
        return 1;
      }
      // As with the palier line, n is brought into 0 to kFuelesMaquina before it drives the loops
      // over codigo and columna.
      if (n > kFuelesMaquina) {
        ReportarDemasiadosCombustibles(nlinea, n, kFuelesMaquina);
        n = kFuelesMaquina;
      }
      if (n < 0) n = 0;
      if (pt.IVERIF == 1) {
        textio::Escritor e(6, fMaquina);
        e << nombre << n;
        for (int i = 0; i < n; ++i) e << codigo[i] << columna[i];
        e.Terminar();
      }
      int32_t g = 0;
      // The machine is matched by its full name, and the first group that has it is used. A name
      // with no group is logged, but its fuels are still processed below.
      for (int32_t k = 1; k <= t.NGRUPOS; ++k) {
        if (t.Nombre(k) == nombre) {
          g = k;
          break;
        }
      }
      if (g > 0) {
        // A machine listed under two paliers ends up with the later one, because each line
        // overwrites the number. Machines still at 0 after the loop are reported as having no
        // palier, so this field must be 0 on entry.
        t.Palier(g) = p;
      } else {
        EscribirBloqueTermico({std::string(kError72), textio::TextoFormato(fPalierG, d.ATH(p).vista()), textio::TextoFormato(fGrupo, nombre.vista())});
        LoguearErrorPrograma();
      }
      // The class slots keep the fuels of the palier's last machine line.
      for (int c = 1; c <= kMaxClasesCombustible; ++c) tr.ClaseMaquina(c, p) = "";
      for (int i = 0; i < n; ++i) {
        const int32_t j = BuscarCombus(codigo[i]);
        if (j > 0) {
          // The fuel's class decides its slot, not its place on the line: a fuel whose class is
          // MICLASE(3) goes to slot 3. If two fuels of the line share a class, the later one
          // replaces the earlier.
          int32_t posicion = 0;
          for (int32_t c = 1; c <= kMaxClasesCombustible; ++c) {
            if (pt.MICLASE(c) == gruposCombustible.CLASE(j)) {
              posicion = c;
              break;
            }
          }
          // A known fuel whose class is not in MICLASE ends the reading with 1, whereas an unknown
          // fuel code is only logged and the loop goes on. NTH is not updated in the first case.
          if (posicion == 0) {
            std::string m = "combustible sin clase ";
            m.append(codigo[i].vista());
            EscribirLineaLog(m);
            LoguearErrorPrograma();
            return 1;
          }
          tr.ClaseMaquina(posicion, p) = codigo[i];
        } else {
          EscribirBloqueTermico({std::string(kError72), textio::TextoFormato(fPalierC, d.ATH(p).vista()), textio::TextoFormato(fGrupoC, nombre.vista()),
                          textio::TextoFormato(fCombC, codigo[i].vista())});
          LoguearErrorPrograma();
        }
        // The machine may burn only what its palier declared, so the code must match a group
        // marked in KCBTH for p. A code absent from COMBUS matches nothing, and so gets both the
        // unknown-fuel message and the one for a wrong assignment.
        bool asignado = false;
        for (int32_t k = 1; k <= trabajoGenth.NCOMBUS; ++k) {
          if (d.KCBTH(k, p) == 1 && gruposCombustible.ACB(k) == codigo[i]) {
            asignado = true;
            break;
          }
        }
        if (asignado) {
          // Only accepted pairs of machine and fuel reach kUnidadDefMaqTer, one record each, with
          // the column text read beside the code. Rejected pairs go to unit 6 and to the log
          // instead.
          textio::EscribirLibre(kUnidadDefMaqTer, nombre, codigo[i], " ", columna[i]);
        } else {
          textio::EscribirLibre(6, d.ATH(p), nombre, "mal asignado ", codigo[i]);
          textio::EscribirLibre(kUnidadLog, d.ATH(p), nombre, "mal asignado ", codigo[i]);
          LoguearErrorPrograma();
        }
      }
      continue;
    }

    if (tipo == '@') {
      if (p == 0) {
        ReportarSinPalier(nlinea, tipo);
        continue;
      }
      Texto<3> region;
      const int sl = textio::LeerFormatoTexto(r, fRegion, region);
      if (sl != 0) {
        ReportarLineaIlegible("terpal", nlinea, sl);
        return 1;
      }
      // Only ARGTH2 changes; ARGTH keeps the region of the palier line. With several '@' lines the
      // last one stays.
      d.ARGTH2(p) = region;
      continue;
    }

    if (tipo == '#') {
      if (p == 0) {
        ReportarSinPalier(nlinea, tipo);
        continue;
      }
      Texto<8> anth;
      int32_t preq = 0;
      float tsup = 0.0f, psup = 0.0f, tinf = 0.0f, pinf = 0.0f;
      Texto<4> etiqueta;
      Texto<34> texto;
      const int sl = textio::LeerFormatoTexto(r, fDescriptiva, anth, preq, tsup, psup, tinf, pinf, etiqueta, texto);
      if (sl != 0) {
        // An unreadable '#' line returns -1, while the other line types return 1, so a caller has
        // to test for any nonzero result.
        VerificarLectura(sl, "terpal");
        EscribirLineaLog("Error al leer una linea \"#\" de palier del terpal.");
        return -1;
      }
      // The descriptive data replace the defaults set at the start, and a second '#' line for the
      // same palier replaces them again.
      d.ANTH(p) = anth;
      d.PREQ240(p) = preq;
      temperaturaPalier.LimiteSuperior(p) = tsup;
      temperaturaPalier.PendienteSuperior(p) = psup;
      temperaturaPalier.LimiteInferior(p) = tinf;
      temperaturaPalier.PendienteInferior(p) = pinf;
      tr.Etiqueta(p) = etiqueta;
      continue;
    }
  }

  // The palier count is published only when the end of the file is reached. An early return leaves
  // NTH as it was, and RegistrarCombustibles depends on it.
  dimensiones.NTH = cuenta;
  // Machines without a palier are lost to the run: it goes on, as the messages let it, and fails.
  if (cuenta == 0) InformarErrorDeArchivo("terpal", "no tiene lineas de palier");
  bool sinPalier = false;
  const std::string almohadillas(66, '#');
  for (int32_t g = 1; g <= t.NGRUPOS; ++g) {
    if (t.Palier(g) != 0) continue;
    // The notice goes both to unit 6 and to the log, once per machine without a palier, while the
    // program error is logged once for all of them after the loop.
    for (int32_t u : {6, kUnidadLog}) {
      textio::EscribirLibre(u, almohadillas);
      textio::EscribirLibre(u, "   Cometio un grave error  ");
      textio::EscribirLibre(u, "   La maquina :", t.Nombre(g));
      textio::EscribirLibre(u, "   No tiene asignado un PALIER");
    }
    sinPalier = true;
  }
  if (sinPalier) LoguearErrorPrograma();
  // The failure is left in estadoDiferido and the function still returns 0, so a caller that looks
  // only at the result will not notice it. The flag is only raised here, never lowered.
  if (sinPalier || cuenta == 0) tr.estadoDiferido = 1;
  return 0;
}

// Numbers the fuels in use: each COMBUS group marked in KCBTH for some palier gets the next number
// in NCB. With groups 1 and 3 in use and group 2 not, group 3 becomes fuel 2, and
// GrupoCombustible(2) holds 3. LeerTerpal must have run before, because both KCBTH and NTH come
// from it.
void RegistrarCombustibles() {
  static const Formato fTipo(
      "(' ERREUR EN LECTURE : UNITE LOGIQUE 73',/,' NOM DU COMBUSTIBLE          : ',A3,/,"
      "' TYPE DE COMBUSTIBLE INCONNU : ',A3,/,' TYPES AUTORISES             : ''CN.'',''GAS'',''   ''')");
  static const Formato fDoble(
      "(' ERREUR EN LECTURE : NAMELIST COMB  ',/,' UNITE LOGIQUE         : ',I4,/,"
      "' COMB. NON DECLARE OU 2 FOIS : ',A3)");

  DatosTermicos& d = datosTermicos;
  Dimensiones& n = dimensiones;
  const GruposCombustible& gc = gruposCombustible;
  const ParametrosTermicos& pt = parametrosTermicos;
  const int32_t ntcm = n.NTCM;
  const int32_t nth = n.NTH;

  n.NCN = 0;
  n.NGA = 0;
  n.NCB = 0;
  // A fuel number keeps no kind of an earlier run's fuel of that number.
  d.ITCB.Llenar(0);
  d.ICBCN.Llenar(0);
  d.ICBGA.Llenar(0);
  int32_t cn = 0, gas = 0;  // fuels of each type met, also past the tables' room
  for (int32_t j = 1; j <= trabajoGenth.NCOMBUS; ++j) {
    for (int32_t p = 1; p <= nth; ++p) {
      if (d.KCBTH(j, p) != 1) continue;
      n.NCB = n.NCB + 1;
      const int32_t k = n.NCB;
      // The count is checked before slot k is written, since the tables below are indexed by it.
      VerificarDimension(n.NCB, kMaxCombustibles, "NCB");
      d.ACB(k) = gc.ACB(j);
      d.GrupoCombustible(k) = j;
      // A class that is not found takes the position after the last one: with NTCM at 4 it becomes
      // 5.
      int32_t posicion = ntcm + 1;
      for (int32_t c = 1; c <= ntcm && c <= kMaxClasesCombustible; ++c) {
        if (pt.MICLASE(c) == gc.CLASE(j)) {
          posicion = c;
          break;
        }
      }
      d.PosicionClaseCombustible(k) = posicion;
      // The unmatched position can fall one past MICLASE when NTCM equals the table's size; the
      // type is then left blank instead of being read from outside.
      d.TipoCombustible(k) = posicion <= kMaxClasesCombustible ? pt.MICLASE(posicion) : Texto<2>();

      // The count runs over all COMBUS groups, including those no palier burns. The fuel's own
      // group gives 1, so any higher count means a repeated code, which is reported further down.
      int32_t iguales = 0;
      for (int32_t i = 1; i <= trabajoGenth.NCOMBUS; ++i)
        if (gc.ACB(i) == d.ACB(k)) ++iguales;
      // The fuel takes the data of its own group once, even when another group repeats its code.
      d.UCB(k) = gc.UCB(j);
      d.ACBTYP(k) = gc.ACBTYP(j);
      d.WPCI(k) = gc.WPCI(j);
      d.REASIG(k) = gc.REASIG(j);
      // ITCB becomes 2 for "CN.", 1 for "GAS" and stays 0 otherwise. ICBCN and KCBCN are inverses
      // of each other: if fuel 5 is the second of type "CN.", ICBCN(5) is 2 and KCBCN(2) is 5.
      // ICBGA and KCBGA pair up in the same way.
      if (d.ACBTYP(k) == "CN.") {
        ++cn;
        // cn goes on counting beyond the limit while NCN stops at the last fuel stored, so loops
        // up to NCN stay inside the table. A fuel past the limit keeps ITCB at 0.
        if (cn <= kMaxCombustiblesCN) {
          n.NCN = cn;
          d.ITCB(k) = 2;
          d.ICBCN(k) = cn;
          d.KCBCN(cn) = k;
        }
      } else if (d.ACBTYP(k) == "GAS") {
        ++gas;
        if (gas <= kMaxCombustiblesGas) {
          n.NGA = gas;
          d.ITCB(k) = 1;
          d.ICBGA(k) = gas;
          d.KCBGA(gas) = k;
        }
      } else if (!d.ACBTYP(k).EnBlanco()) {
        textio::EscribirFormato(6, fTipo, d.ACB(k), d.ACBTYP(k));
        LoguearErrorPrograma();
      }
      if (iguales != 1) {
        textio::EscribirFormato(6, fDoble, static_cast<int32_t>(kUnidadPgenth), d.ACB(k));
        LoguearErrorPrograma();
      }
      // One palier that burns the fuel is enough. Without this exit, a fuel shared by three
      // paliers would take three numbers.
      break;  // the fuel of group j is registered once
    }
  }
  // The counts past the tables' room are reported with the count met; the tables keep what fits.
  VerificarDimension(cn, kMaxCombustiblesCN, "NCN");
  VerificarDimension(gas, kMaxCombustiblesGas, "NGA");
}

}  // namespace vorda
