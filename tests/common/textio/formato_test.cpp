// Layouts: parsing, formatted writes and fixed-column reads.
//
// The expected fields follow the field notation; where it leaves a detail open (the optional
// zero, ties, negative zero, three-digit exponents, the G form, infinities) the strings are the
// ones the reference Fortran compiler of the build machine writes for the same layout, with two
// deliberate exceptions: nX at the end of a record writes its blanks (the notation makes nX n
// blanks; that compiler drops a trailing skip), and the choice between the two G forms rounds
// the exact binary value (that compiler decides some values just below a power of ten on an
// inexact threshold, writing 0.95 under G8.1 as "1." instead of "0.9").
#include "common/textio/formato.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "common/textio/unidades.h"
#include "base/texto.h"
#include "support/fixture.h"

namespace vorda::textio {
namespace {

using Valor = std::variant<int32_t, int16_t, int64_t, float, double, bool, std::string>;
using ValorLeido = std::variant<int32_t, int16_t, float, double, bool, std::string>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::string Componer(const Formato& f, const std::vector<Valor>& valores, int& estado) {
  std::string s;
  Escritor e(&s, f);
  for (const Valor& v : valores) std::visit([&](const auto& x) { e << x; }, v);
  estado = e.Terminar();
  return s;
}

// ---------------------------------------------------------------------------------------------
// Parsing

TEST(FormatoAnalisis, AceptaLasFormasDeLosLayouts) {
  const char* validos[] = {
      "",
      "()",
      "I4",
      "(I4)",
      "  ( I4 , 2X )  ",
      "(1X,A12,1X,2(1X,I4,1X))",
      "2X,I4",
      "(A3'x'I2)",
      "(I4),2X",
      "(E12.3E3,G10.3E2,D10.3)",
      "(F0.3,I0,I0.3)",
      "(T5,TL2,TR3)",
      "(2/)",
      "(A,'it''s',\"say \"\"hi\"\"\",'\\t')",
      "(A3,';',I4,';',I4,52(';',F15.3))",
      "(a,i,f,e,g,d,l)",
  };
  for (const char* t : validos) {
    const Formato f(t);
    EXPECT_TRUE(f.Valido()) << "\"" << t << "\": " << f.Error();
    EXPECT_EQ(f.Error(), "") << t;
  }
}

TEST(FormatoAnalisis, RechazaLoQueNoSePuedeLeer) {
  const char* invalidos[] = {
      "(I4",       "I4)",     "(Q4)",    "(F8)",   "(E8)",      "('abc)",  "(I4,,I2)",
      "(,I4)",     "(I4,)",   "(0I4)",   "(3'x')", "(3T4)",     "(I4.5)",  "(2P,F8.3)",
      "(T)",       "(I4.)",   "(A0)",    "(E0.3)", "(K4)",      "(1H )",   "(F8.3E2)",
      "(E10.3E0)", "((I4)",   "(I4))",   "(2)",    "(I99999999)",
  };
  for (const char* t : invalidos) {
    const Formato f(t);
    EXPECT_FALSE(f.Valido()) << t;
    EXPECT_NE(f.Error(), "") << t;
  }
}

TEST(FormatoAnalisis, UnLayoutInvalidoDaEstadoDeErrorAlUsarlo) {
  const Formato f("(I4");
  std::string s = "previo";
  EXPECT_EQ(ComponerFormato(s, f, 1), kErrorFormato);
  EXPECT_EQ(s, "");
  int32_t v = 5;
  EXPECT_EQ(LeerFormatoTexto("  12", f, v), kErrorFormato);
  EXPECT_EQ(v, 5);
  const Formato vacio;
  EXPECT_FALSE(vacio.Valido());
  EXPECT_EQ(ComponerFormato(s, vacio), kErrorFormato);
}

// ---------------------------------------------------------------------------------------------
// Output

struct CasoSalida {
  const char* nombre;
  const char* formato;
  std::vector<Valor> valores;
  std::string esperado;  // records joined by "\n"
  int estado = 0;
};

void PrintTo(const CasoSalida& c, std::ostream* o) { *o << c.nombre << " " << c.formato; }

class Salida : public ::testing::TestWithParam<CasoSalida> {};

TEST_P(Salida, EscribeElRegistro) {
  const CasoSalida& c = GetParam();
  const Formato f(c.formato);
  int estado = -99;
  const std::string s = Componer(f, c.valores, estado);
  EXPECT_EQ(estado, c.estado);
  EXPECT_EQ(s, c.esperado);
}

const CasoSalida kCasosSalida[] = {
    // texts
    {"A_SinAncho", "(A)", {std::string("abc  ")}, "abc  "},
    {"A_MasCorta", "(A8)", {std::string("abc")}, "     abc"},
    {"A_MasLarga", "(A3)", {std::string("abcdef")}, "abc"},
    // integers
    {"I_Ancho", "(I4)", {42}, "  42"},
    {"I_Negativo", "(I4)", {-42}, " -42"},
    {"I_ConCeros", "(I5.3)", {7}, "  007"},
    {"I_CeroConM0", "(I5.0)", {0}, "     "},
    {"I_MinimoCeroConM0", "(I0.0)", {0}, " "},
    {"I_MinimoCeroConM0EntreTextos", "(A,I0.0,A)", {std::string("["), 0, std::string("]")}, "[ ]"},
    {"I_MinimoNoCeroConM0", "(I0.0)", {5}, "5"},
    {"I_Desborde", "(I3)", {1234}, "***"},
    {"I_DesbordePorElSigno", "(I3)", {-100}, "***"},
    {"I_NegativoJusto", "(I3)", {-99}, "-99"},
    {"I_SinAncho", "(I)", {42}, "          42"},
    {"I_Minimo", "(I0)", {-42}, "-42"},
    {"I_MinimoConCeros", "(I0.3)", {7}, "007"},
    {"I_16bits", "(I6)", {int16_t{-32768}}, "-32768"},
    {"I_64bits", "(I12)", {int64_t{9000000000}}, "  9000000000"},
    // F
    {"F_Redondeo", "(F8.3)", {3.14159}, "   3.142"},
    {"F_CeroConLugar", "(F4.2)", {0.5}, "0.50"},
    {"F_CeroSinLugar", "(F3.2)", {0.5}, ".50"},
    {"F_EmpateAPar", "(F5.2)", {0.125}, " 0.12"},
    {"F_EmpateAParHaciaArriba", "(F5.2)", {0.375}, " 0.38"},
    {"F_NoEsEmpateEnBinario", "(F4.1)", {0.35}, " 0.3"},
    {"F_MenosCero", "(F6.2)", {-0.0}, " -0.00"},
    {"F_NegativoQueRedondeaACero", "(F6.2)", {-0.001}, " -0.00"},
    {"F_SinDecimales", "(F4.0)", {0.4}, "  0."},
    {"F_SinDecimalesNegativo", "(F3.0)", {-0.4}, "-0."},
    {"F_SinDecimalesSinLugar", "(F1.0)", {0.4}, "*"},
    {"F_DesbordePorRedondeo", "(F4.1)", {99.96}, "****"},
    {"F_NoDesbordaAlRedondearHaciaAbajo", "(F4.1)", {99.94}, "99.9"},
    {"F_DesbordeEnorme", "(F15.3)", {1e300}, "***************"},
    {"F_Real32DesdeSuValorExacto", "(F25.20)", {0.1f}, "   0.10000000149011611938"},
    {"F_SinAnchoReal32", "(F)", {1.5f}, "      1.5000000"},
    {"F_SinAnchoReal64", "(F)", {1.5}, "       1.5000000000000000"},
    {"F_Minimo", "(F0.3)", {-0.5}, "-.500"},
    // E and D
    {"E_Basico", "(E10.3)", {1234.5}, " 0.123E+04"},
    {"E_SinCeroCuandoNoCabe", "(E9.3)", {-1.234}, "-.123E+01"},
    {"E_ExponenteDeTresDigitos", "(E12.3)", {1e200}, "   0.100+201"},
    {"E_ExponenteDeTresDigitosNegativo", "(E12.3)", {1e-200}, "   0.100-199"},
    {"E_Cero", "(E10.3)", {0.0}, " 0.000E+00"},
    {"E_MenosCero", "(E10.3)", {-0.0}, "-0.000E+00"},
    {"E_AnchoDeExponente", "(E10.3E3)", {1.5e10}, "0.150E+011"},
    {"E_ExponenteQueNoCabe", "(E10.3E1)", {1.5e10}, "**********"},
    {"E_Desborde", "(E7.3)", {1.5e10}, "*******"},
    {"E_EmpateAPar", "(E10.1)", {0.25}, "   0.2E+00"},
    {"E_Subnormal", "(E15.7)", {1e-310}, "  0.1000000-309"},
    {"E_SinAnchoReal32", "(E)", {1.5f}, "  0.1500000E+01"},
    {"E_SinDigitos", "(E8.0)", {1.5}, "", kErrorFormato},
    {"D_Basico", "(D10.3)", {1.5e10}, " 0.150D+11"},
    // G
    {"G_Uno", "(G15.7)", {1.0}, "   1.000000    "},
    {"G_Cero", "(G15.7)", {0.0}, "   0.000000    "},
    {"G_Grande", "(G15.7)", {123456789.0}, "  0.1234568E+09"},
    {"G_Decimo", "(G15.7)", {0.1}, "  0.1000000    "},
    {"G_CasiUnDecimoRedondeaAlDecimo", "(G15.7)", {0.09999999999}, "  0.1000000    "},
    {"G_Centesimo", "(G15.7)", {0.01}, "  0.1000000E-01"},
    {"G_RedondeaALaFormaE", "(G15.7)", {9999999.6}, "  0.1000000E+08"},
    {"G_Real32", "(G15.7)", {-2.5f}, "  -2.500000    "},
    {"G_Real32Pequeno", "(G15.7)", {0.001f}, "  0.1000000E-02"},
    {"G_Real64", "(G25.16)", {1.0}, "    1.000000000000000    "},
    {"G_Real64Tercio", "(G25.16)", {1.0 / 3.0}, "   0.3333333333333333    "},
    {"G_RedondeaHaciaArriba", "(G10.3)", {99.95}, "  100.    "},
    {"G_JustoBajoLaPotenciaDeDiez", "(G8.1)", {0.95}, " 0.9    "},
    {"G_EmpateQueLlevaALaFormaE", "(G10.3)", {999.5}, " 0.100E+04"},
    {"G_AnchoDeExponente", "(G10.3E3)", {1.5}, " 1.50     "},
    {"G_AnchoDeExponenteFormaE", "(G10.3E3)", {1.5e6}, "0.150E+007"},
    {"G_SinLugar", "(G4.3)", {1.5}, "****"},
    {"G_Entero", "(G10.3)", {7}, "         7"},
    {"G_Logico", "(G10.3)", {true}, "         T"},
    {"G_Texto", "(G10.3)", {std::string("ab")}, "        ab"},
    {"G_SinAnchoReal32", "(G)", {1.5f}, "   1.500000    "},
    {"G_SinAnchoReal64", "(G)", {1.5}, "    1.500000000000000    "},
    // L
    {"L_Ancho", "(L3)", {true}, "  T"},
    {"L_Uno", "(L1)", {false}, "F"},
    // infinities and NaN: no number for a file, so the field's asterisks and a failed statement,
    // the later values still written
    {"NaN_F", "(F15.3)", {kNaN}, "***************", kErrorNoFinito},
    {"Inf_F", "(F15.3)", {kInf}, "***************", kErrorNoFinito},
    {"MenosInf_F", "(F15.3)", {-kInf}, "***************", kErrorNoFinito},
    {"Inf_CampoCorto", "(F3.1)", {kInf}, "***", kErrorNoFinito},
    {"NaN_CampoEstrecho", "(F2.1)", {kNaN}, "**", kErrorNoFinito},
    {"MenosInf_E", "(E12.3)", {-kInf}, "************", kErrorNoFinito},
    {"NaN_G", "(G12.3)", {kNaN}, "************", kErrorNoFinito},
    {"NaN_D", "(D10.3)", {kNaN}, "**********", kErrorNoFinito},
    {"NaN_GEe", "(G12.3E3)", {kNaN}, "************", kErrorNoFinito},
    {"NaN_AnchoMinimo", "(F0.2)", {kNaN}, "***", kErrorNoFinito},
    {"MenosInf_AnchoMinimo", "(F0.2)", {-kInf}, "*********", kErrorNoFinito},
    {"NaN_SinAnchoDe32Bits", "(F)", {static_cast<float>(kNaN)}, "***************", kErrorNoFinito},
    {"NaN_EntreValores", "(I2,F6.1,I2)", {1, kNaN, 2}, " 1****** 2", kErrorNoFinito},
    {"Inf_EnOtroRegistro", "(F6.1/F6.1)", {1.0, kInf}, "   1.0\n******", kErrorNoFinito},
    // positions and literals
    {"X_Entre", "(I2,3X,I2)", {1, 2}, " 1    2"},
    {"X_AlFinalSonBlancos", "(I4,2X)", {1}, "   1  "},
    {"TR_AlFinalSoloMueve", "(I4,TR2)", {1}, "   1"},
    {"X_TrasTLNoBorra", "(A,TL3,1X,A)", {std::string("abcd"), std::string("Z")}, "abZd"},
    {"X_AntesDeUnLiteral", "(I4,2X,'|')", {1}, "   1  |"},
    {"T_Y_TL", "(A,T8,A,TL3,A)", {std::string("abc"), std::string("def"), std::string("X")}, "abc    Xef"},
    {"TR", "(A,TR2,A)", {std::string("a"), std::string("b")}, "a  b"},
    {"Literal_ApostrofoDoble", "(A,'it''s')", {std::string("q")}, "qit's"},
    {"Literal_ComillasDobles", "(A,\"it\"\"s\")", {std::string("q")}, "qit\"s"},
    {"Literal_Tabulador", "('a\\tb',I2)", {1}, "a\tb 1"},
    // repeat counts, groups, reversion, records
    {"Repeticion", "(3I3)", {1, 2, 3}, "  1  2  3"},
    {"GruposAnidados", "(I2,3(1X,2(I2,';')))", {1, 2, 3, 4, 5, 6, 7, 8, 9},
     " 1  2; 3;  4; 5;  6; 7;\n  8; 9; "},  // the 1X before the next I2 is still written
    {"ReversionAlUltimoGrupo", "(I2,2(' a',I2),'|')", {1, 2, 3, 4, 5, 6, 7},
     " 1 a 2 a 3|\n a 4 a 5|\n a 6 a 7|"},
    {"ReversionAGrupoSinRepeticion", "(I2,(' a',I2),'|')", {1, 2, 3, 4}, " 1 a 2|\n a 3|\n a 4|"},
    {"ReversionSinGrupo", "(I2,' b')", {1, 2, 3}, " 1 b\n 2 b\n 3 b"},
    {"ReversionConLaRepeticionDelGrupo", "(3(I2,1X))", {1, 2, 3, 4, 5}, " 1  2  3 \n 4  5 "},
    {"BarraEnMedio", "(I2/'x'/)", {1}, " 1\nx\n"},
    {"BarrasRepetidas", "(2/I2)", {1}, "\n\n 1"},
    {"SinValores", "(I2,' b')", {}, ""},
    {"SinValoresLiteralPrimero", "('x',I2,' b')", {}, "x"},
    {"SoloLiterales", "('abc',2X,'d')", {}, "abc  d"},
    {"LiteralesHastaElSiguienteDescriptor", "(I2,2(' a',I2),'|')", {1}, " 1 a"},
    {"LiteralesHastaElFin", "(I2,' fin')", {1}, " 1 fin"},
    {"SinParentesis", "2X,I4", {5}, "     5"},
    {"SinParentesisConGrupo", "1X,A12,1X,2(1X,I4,1X)", {std::string("abc"), 1, 2},
     "          abc     1     2 "},
    {"ComasOmitidas", "(A3'x'I2)", {std::string("abc"), 5}, "abcx 5"},
    {"BlancosSinSentido", "(3 I3,F8 .3)", {1, 2, 3, 1.5}, "  1  2  3   1.500"},
    {"Minusculas", "(i3,f6.2,a2)", {1, 2.5, std::string("ab")}, "  1  2.50ab"},
    {"FilaDeInforme", "(A3,';',I4,';',I4,3(';',F15.3))",
     {std::string("C01"), 2024, 7, 1.5, -2.25, 1e6},
     "C01;2024;   7;          1.500;         -2.250;    1000000.000"},
    // failures: a status, and the record in progress is not written
    {"SoloLiteralesConValores", "('abc')", {1}, "", kErrorFormato},
    {"ReversionSinDescriptorDeValor", "(I4,2('x'))", {1, 2}, "", kErrorFormato},
    {"EnteroADescriptorReal", "(F8.3)", {1}, "", kErrorFormato},
    {"RealADescriptorEntero", "(I4)", {1.5}, "", kErrorFormato},
    {"TextoADescriptorEntero", "(I4)", {std::string("a")}, "", kErrorFormato},
    {"LogicoADescriptorEntero", "(I4)", {true}, "", kErrorFormato},
    {"EnteroADescriptorA", "(A4)", {1}, "", kErrorFormato},
    {"RealAGSinDecimales", "(G10)", {1.5}, "", kErrorFormato},
    {"ErrorTrasUnRegistroCompleto", "(I2/F4.1)", {1, 2}, " 1", kErrorFormato},
};

INSTANTIATE_TEST_SUITE_P(Formato, Salida, ::testing::ValuesIn(kCasosSalida),
                         [](const ::testing::TestParamInfo<CasoSalida>& i) { return std::string(i.param.nombre); });

// A writer that marks missing values as NaN on purpose asks for the reference runtime's forms.
class SalidaConNoFinitos : public ::testing::TestWithParam<CasoSalida> {};

TEST_P(SalidaConNoFinitos, EscribeComoElCompiladorDeReferencia) {
  const CasoSalida& c = GetParam();
  const Formato f(c.formato);
  std::string s;
  Escritor e(&s, f);
  e.ConNoFinitos();
  for (const Valor& v : c.valores) std::visit([&](const auto& x) { e << x; }, v);
  EXPECT_EQ(e.Terminar(), c.estado);
  EXPECT_EQ(s, c.esperado);
}

const CasoSalida kCasosConNoFinitos[] = {
    {"NaN_F", "(F15.3)", {kNaN}, "            NaN"},
    {"Inf_F", "(F15.3)", {kInf}, "       Infinity"},
    {"MenosInf_F", "(F15.3)", {-kInf}, "      -Infinity"},
    {"Inf_CampoCorto", "(F3.1)", {kInf}, "Inf"},
    {"NaN_CampoEstrecho", "(F2.1)", {kNaN}, "**"},
    {"MenosInf_CampoCorto", "(F8.3)", {-kInf}, "    -Inf"},
    {"MenosInf_CampoJusto", "(F9.3)", {-kInf}, "-Infinity"},
    {"MenosInf_E", "(E12.3)", {-kInf}, "   -Infinity"},
    {"NaN_G", "(G12.3)", {kNaN}, "         NaN"},
    {"NaN_EnFila", "(3(I4,';'),12(F16.3,';'))", {2030, 1, 2, 1.5, kNaN}, "2030;   1;   2;           1.500;             NaN;"},
};

INSTANTIATE_TEST_SUITE_P(Formato, SalidaConNoFinitos, ::testing::ValuesIn(kCasosConNoFinitos),
                         [](const ::testing::TestParamInfo<CasoSalida>& i) { return std::string(i.param.nombre); });

TEST(FormatoSalida, CincuentaYDosValoresDeUnaFila) {
  // The weekly report row: the layout is parsed once and serves every row.
  const Formato f("(A3,';',I4,';',I4,52(';',F15.3))");
  std::vector<double> v(52);
  std::string esperado = "C01;2030;  12";
  for (int i = 0; i < 52; ++i) {
    v[i] = i * 0.5;
    std::string campo = std::to_string(i / 2) + (i % 2 ? ".500" : ".000");
    esperado += ";" + std::string(15 - campo.size(), ' ') + campo;
  }
  for (int vez = 0; vez < 3; ++vez) {
    std::string s;
    Escritor e(&s, f);
    e << "C01" << 2030 << 12 << std::span<const double>(v);
    EXPECT_EQ(e.Terminar(), 0);
    EXPECT_EQ(s, esperado);
  }
}

TEST(FormatoSalida, ValoresPasadosElErrorNoSeEscriben) {
  std::string s;
  Escritor e(&s, Formato("(I4,F6.1)"));
  e << 1 << 2 << 3.5;
  EXPECT_EQ(e.Estado(), kErrorFormato);
  EXPECT_EQ(e.Terminar(), kErrorFormato);
  EXPECT_EQ(s, "");
}

TEST(FormatoSalida, UnLayoutTemporalSobreviveAlEscritor) {
  std::string s;
  {
    Escritor e(&s, Formato("(I3,'|')"));
    e << 5;
  }  // the destructor ends the statement
  EXPECT_EQ(s, "  5|");
}

TEST(FormatoSalida, UnaCadenaRecibeLosRegistrosDetrasDeLoQueTenia) {
  std::string s = "previo:";
  {
    Escritor e(&s, Formato("(I2)"));
    e << 1 << 2;
  }
  EXPECT_EQ(s, "previo: 1\n 2");
  ComponerFormato(s, Formato("(I2)"), 3);  // the convenience starts afresh
  EXPECT_EQ(s, " 3");
}

// ---------------------------------------------------------------------------------------------
// Internal writes (fixed texts)

TEST(FormatoInterno, RellenaConBlancos) {
  Texto<10> t = "xxxxxxxxxx";
  Escritor e(t, Formato("(I4,A)"));
  e << 42 << "ab";
  EXPECT_EQ(e.Terminar(), 0);
  EXPECT_EQ(t.vista(), "  42ab    ");
}

TEST(FormatoInterno, SinValoresDejaElTextoEnBlanco) {
  Texto<5> t = "xxxxx";
  EXPECT_EQ(Escritor(t, Formato("(I4)")).Terminar(), 0);
  EXPECT_EQ(t.vista(), "     ");
}

TEST(FormatoInterno, UnRegistroMasLargoQueElTextoSeCortaConEstado) {
  Texto<3> t;
  Escritor e(t, Formato("(I4)"));
  e << 1234;
  EXPECT_EQ(e.Terminar(), kErrorFinTexto);
  EXPECT_EQ(t.vista(), "123");
}

TEST(FormatoInterno, UnSegundoRegistroEsUnError) {
  {
    Texto<10> t;
    Escritor e(t, Formato("(I2/I2)"));
    e << 1 << 2;
    EXPECT_EQ(e.Terminar(), kErrorFinTexto);
    EXPECT_EQ(t.vista(), " 1        ");
  }
  {
    Texto<6> t;
    Escritor e(t, Formato("(I2)"));
    e << 1 << 2;  // reversion would start a second record
    EXPECT_EQ(e.Terminar(), kErrorFinTexto);
    EXPECT_EQ(t.vista(), " 1    ");
  }
}

TEST(FormatoInterno, SobreUnSpanDeCaracteres) {
  char b[8];
  std::span<char> s(b, sizeof b);
  Escritor e(s, Formato("(F6.2)"));
  e << 1.005f;  // 1.00499999523 as a 32-bit real
  EXPECT_EQ(e.Terminar(), 0);
  EXPECT_EQ(std::string(b, sizeof b), "  1.00  ");
}

TEST(FormatoInterno, PuedeComponerseDesdeSuPropioTexto) {
  Texto<12> t = "ab";
  Escritor e(t, Formato("(A,A)"));
  e << t.trim() << "cd";
  EXPECT_EQ(e.Terminar(), 0);
  EXPECT_EQ(t.vista(), "abcd        ");
}

// ---------------------------------------------------------------------------------------------
// Writes to units

class FormatoUnidad : public prueba::EnDirectorioTemporal {};

TEST_F(FormatoUnidad, EscribeRegistrosConSuFinDeLinea) {
  ASSERT_EQ(Abrir(20, "salida.txt", "replace"), 0);
  const Formato fila("(A3,2I4)");
  EXPECT_EQ(EscribirFormato(20, fila, "abc", 1, 2), 0);
  EXPECT_EQ(EscribirFormato(20, Formato("(I2/I2)"), 3, 4), 0);
  EXPECT_EQ(EscribirFormato(20, fila), 0);  // no values: an empty record
  EXPECT_EQ(EscribirFormato(20, Formato("(2I3)"), 5, 6, 7), 0);
  EXPECT_EQ(EscribirFormato(20, fila, 1), kErrorFormato);  // nothing of it is written
  ASSERT_EQ(Cerrar(20), 0);
  EXPECT_EQ(prueba::LeerArchivo("salida.txt"), "abc   1   2\n 3\n 4\n\n  5  6\n  7\n");
}

// ---------------------------------------------------------------------------------------------
// Input

struct CasoEntrada {
  const char* nombre;
  const char* formato;
  const char* texto;
  ValorLeido esperado;  // its type is the type read; on a failure, the value left as it was
  int estado = 0;
};

// A starting value that differs from the expected one, so that a read that stores nothing
// shows; on a failure the variable starts at the expected (unchanged) value.
template <class T>
T Inicial(const T& esperado, int estado) {
  if (estado != 0) return esperado;
  if constexpr (std::is_same_v<T, bool>) return !esperado;
  else if constexpr (std::is_same_v<T, std::string>) return "inicial";
  else return static_cast<T>(esperado == T(77) ? 78 : 77);
}

void PrintTo(const CasoEntrada& c, std::ostream* o) { *o << c.nombre << " " << c.formato; }

class Entrada : public ::testing::TestWithParam<CasoEntrada> {};

TEST_P(Entrada, LeeElCampo) {
  const CasoEntrada& c = GetParam();
  const Formato f(c.formato);
  std::visit(
      [&](const auto& esperado) {
        using T = std::decay_t<decltype(esperado)>;
        T v = Inicial(esperado, c.estado);
        EXPECT_EQ(LeerFormatoTexto(c.texto, f, v), c.estado);
        if constexpr (std::is_floating_point_v<T>) {
          if (std::isnan(esperado)) EXPECT_TRUE(std::isnan(v));
          else EXPECT_EQ(v, esperado);  // exactly: the nearest value to the decimal text
        } else {
          EXPECT_EQ(v, esperado);
        }
      },
      c.esperado);
}

const CasoEntrada kCasosEntrada[] = {
    // integers
    {"I_BlancosIgnorados", "(I6)", " - 1 2", int32_t{-12}},
    {"I_TodoBlanco", "(I4)", "    ", int32_t{0}},
    {"I_RegistroVacio", "(I4)", "", int32_t{0}},
    {"I_ConSigno", "(I4)", "  +7", int32_t{7}},
    {"I_SinAnchoLee12", "(I)", "          42xx", int32_t{42}},
    {"I_SoloLasColumnasDelCampo", "(I2)", "12345", int32_t{12}},
    {"I_Letras", "(I4)", "12a4", int32_t{5}, kErrorCampo},
    {"I_Asteriscos", "(I4)", "****", int32_t{5}, kErrorCampo},
    {"I_SoloSigno", "(I4)", "   -", int32_t{5}, kErrorCampo},
    {"I_ConPunto", "(I4)", " 1.0", int32_t{5}, kErrorCampo},
    {"I_16bits", "(I6)", "-32768", int16_t{-32768}},
    {"I_16bitsFueraDeRango", "(I6)", " 40000", int16_t{5}, kErrorCampo},
    {"I_32bitsFueraDeRango", "(I12)", " 99999999999", int32_t{5}, kErrorCampo},
    {"G_Entero", "(G5)", "   42", int32_t{42}},
    // reals
    {"F_DecimalesImplicitos", "(F6.2)", " 12 34", 12.34},
    {"F_ImplicitosConExponente", "(F6.2)", "1234E1", 123.4},
    {"F_RegistroCortoTomaDecimalesImplicitos", "(F6.2)", "1", 0.01},
    {"F_ConPuntoNoHayImplicitos", "(F8.3)", "   1.5  ", 1.5},
    {"F_ExponenteSoloConSigno", "(F6.2)", "1.5+3", 1500.0},
    {"F_ExponenteConSignoNegativo", "(F7.1)", "   15-2", 0.015},
    {"F_ExponenteE", "(F6.2)", "1.5E+3", 1500.0},
    {"F_ExponenteD", "(E6.2)", "1.5D3", 1500.0},
    {"F_ExponenteConBlanco", "(F6.2)", "1.5e 3", 1500.0},
    {"F_SinCeroInicial", "(F6.2)", "   -.5", -0.5},
    {"F_TodoBlanco", "(F6.2)", "      ", 0.0},
    {"F_Letras", "(F6.2)", "abc", 5.0, kErrorCampo},
    {"F_Asteriscos", "(F6.2)", "******", 5.0, kErrorCampo},
    {"F_ExponenteSinDigitos", "(F6.2)", "  1E", 5.0, kErrorCampo},
    {"F_DosPuntos", "(F6.2)", "1..5", 5.0, kErrorCampo},
    {"F_Desborde", "(F8.0)", "1e999", 5.0, kErrorCampo},
    {"F_DemasiadoPequenoEsCero", "(F8.0)", "1e-999", 0.0},
    {"F_Real32ElMasCercano", "(F10.0)", "0.1", 0.1f},
    {"F_Real64ElMasCercano", "(F20.0)", "0.1", 0.1},
    {"E_Basico", "(E10.3)", " 0.150E+11", 1.5e10},
    {"E_TresDigitosSinLetra", "(E12.3)", "   0.100+201", 1e200},
    {"D_Basico", "(D10.3)", " 0.150D+11", 1.5e10},
    {"G_Real", "(G10.3)", "2.5", 2.5},
    {"F_SinAncho", "(F)", "            1.5", 1.5f},
    // logicals
    {"L_ConPunto", "(L3)", " .T", true},
    {"L_Palabra", "(L7)", " .false", false},
    {"L_Letra", "(L2)", " t", true},
    {"L_Otro", "(L2)", " x", true, kErrorCampo},
    {"L_Blanco", "(L3)", "   ", true, kErrorCampo},
    // texts
    {"A_Cadena", "(A4)", "abcdef", std::string("abcd")},
    {"A_CadenaRellenaElRegistroCorto", "(A8)", "abc", std::string("abc     ")},
    {"A_CadenaSinAnchoTomaElResto", "(2X,A)", "abcdef", std::string("cdef")},
    // positions
    {"X_Salta", "(2X,I2)", "xx12", int32_t{12}},
    {"T_Columna", "(T3,I2)", "xx34", int32_t{34}},
    {"TR_Salta", "(TR2,I2)", "xx34", int32_t{34}},
    {"TL_Retrocede", "(T5,TL3,I2)", "x12y", int32_t{12}},
    // failures on the layout
    {"RealAEntero", "(F6.2)", "  1.50", int32_t{5}, kErrorFormato},
    {"EnteroAReal", "(I4)", "   1", 5.0, kErrorFormato},
    {"AAEntero", "(A4)", "   1", int32_t{5}, kErrorFormato},
    {"IACadena", "(I4)", "   1", std::string("sin cambio"), kErrorFormato},
    {"LiteralEnLectura", "('x',I2)", "x12", int32_t{5}, kErrorFormato},
    {"SoloLiteralesConValores", "('abc')", "abc", int32_t{5}, kErrorFormato},
    {"LayoutInvalido", "(I4", "  12", int32_t{5}, kErrorFormato},
    // past the single record of a text
    {"BarraEnTextoEsFinDeArchivo", "(/I2)", "12", int32_t{5}, -1},
};

INSTANTIATE_TEST_SUITE_P(Formato, Entrada, ::testing::ValuesIn(kCasosEntrada),
                         [](const ::testing::TestParamInfo<CasoEntrada>& i) { return std::string(i.param.nombre); });

TEST(FormatoEntrada, TextoFijoTomaElExtremoDerechoOLaIzquierdaRellena) {
  struct Caso {
    const char* nombre;
    const char* formato;
    const char* texto;
    const char* esperado;
  };
  const Caso casos[] = {
      {"AnchoMayorTomaLaDerecha", "(A6)", "abcdef", "cdef"},
      {"AnchoMenorRellena", "(A2)", "abcdef", "ab  "},
      {"SinAnchoTomaSuLargo", "(A)", "abcdef", "abcd"},
      {"RegistroCortoSeLeeRellenoDeBlancos", "(A6)", "abc", "c   "},
      {"AnchoIgual", "(2X,A4)", "xxabcd", "abcd"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Texto<4> t = "zzzz";
    EXPECT_EQ(LeerFormatoTexto(c.texto, Formato(c.formato), t), 0);
    EXPECT_EQ(t.vista(), c.esperado);
  }
}

TEST(FormatoEntrada, UnRegistroCortoSeLeeRellenoDeBlancos) {
  int32_t i = 5;
  float x = 5.0f;
  std::string a;
  EXPECT_EQ(LeerFormatoTexto("12", Formato("(I2,F5.2,A3)"), i, x, a), 0);
  EXPECT_EQ(i, 12);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(a, "   ");
}

TEST(FormatoEntrada, TrasUnFalloLosValoresSiguientesQuedanComoEstaban) {
  int32_t a = 0, b = 7, c = 8;
  EXPECT_EQ(LeerFormatoTexto(" 1xx 3", Formato("(3I2)"), a, b, c), kErrorCampo);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(c, 8);
}

TEST(FormatoEntrada, LeerMasAllaDelRegistroDeUnTextoEsFinDeArchivo) {
  int32_t a = 0, b = 7;
  EXPECT_EQ(LeerFormatoTexto(" 1 2", Formato("(I2)"), a, b), -1);  // reversion: a new record
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 7);
}

TEST(FormatoEntrada, RepeticionesYGruposAnidados) {
  std::vector<int32_t> v(6, 0);
  std::span<int32_t> enteros(v);
  EXPECT_EQ(LeerFormatoTexto(" 1 2| 3 4| 5 6|", Formato("(3(2I2,1X))"), enteros), 0);
  EXPECT_EQ(v, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  double x[3] = {};
  EXPECT_EQ(LeerFormatoTexto("  1.5  2.5  3.5", Formato("(3F5.1)"), x[0], x[1], x[2]), 0);
  EXPECT_EQ(x[0], 1.5);
  EXPECT_EQ(x[2], 3.5);
}

TEST(FormatoEntrada, ArregloDeReales32) {
  float v[4] = {};
  std::span<float> reales(v);
  EXPECT_EQ(LeerFormatoTexto("  100  2002500 -1", Formato("4F5.2"), reales), 0);
  EXPECT_EQ(v[0], 1.0f);
  EXPECT_EQ(v[1], 2.0f);
  EXPECT_EQ(v[2], 25.0f);
  EXPECT_EQ(v[3], -0.01f);
}

// ---------------------------------------------------------------------------------------------
// Reads from units

class FormatoLecturaUnidad : public prueba::EnDirectorioTemporal {};

TEST_F(FormatoLecturaUnidad, BarraLeeElRegistroSiguiente) {
  prueba::EscribirArchivo("datos", "12\n34\n");
  ASSERT_EQ(Abrir(30, "datos", "old"), 0);
  int32_t a = 0, b = 0;
  EXPECT_EQ(LeerFormato(30, Formato("(I2/I2)"), a, b), 0);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 34);
  EXPECT_EQ(LeerFormato(30, Formato("(I2)"), a), -1);
}

TEST_F(FormatoLecturaUnidad, LaReversionEmpiezaUnRegistroNuevo) {
  prueba::EscribirArchivo("datos", "  1  2  9\n  3\n");
  ASSERT_EQ(Abrir(30, "datos", "old"), 0);
  int32_t v[3] = {};
  EXPECT_EQ(LeerFormato(30, Formato("(2I3)"), v[0], v[1], v[2]), 0);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 2);
  EXPECT_EQ(v[2], 3);
}

TEST_F(FormatoLecturaUnidad, CadaLecturaEmpiezaUnRegistroYPasaPorEncimaDelResto) {
  prueba::EscribirArchivo("datos", "12345\r\n67\n");
  ASSERT_EQ(Abrir(30, "datos", "old"), 0);
  int32_t a = 0;
  EXPECT_EQ(LeerFormato(30, Formato("(I2)"), a), 0);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(LeerFormato(30, Formato("(I2)"), a), 0);
  EXPECT_EQ(a, 67);
  EXPECT_EQ(LeerFormato(30, Formato("(I2)"), a), -1);
  EXPECT_EQ(a, 67);
}

TEST_F(FormatoLecturaUnidad, UnaLecturaSinValoresSaltaUnRegistro) {
  prueba::EscribirArchivo("datos", "cabecera\n 42\n");
  ASSERT_EQ(Abrir(30, "datos", "old"), 0);
  EXPECT_EQ(LeerFormato(30, Formato("()")), 0);
  int32_t a = 0;
  EXPECT_EQ(LeerFormato(30, Formato("(I3)"), a), 0);
  EXPECT_EQ(a, 42);
}

TEST_F(FormatoLecturaUnidad, FinDeArchivoEnMedioDeLaLectura) {
  prueba::EscribirArchivo("datos", "12\n");
  ASSERT_EQ(Abrir(30, "datos", "old"), 0);
  int32_t a = 0, b = 5;
  // The statement has its first record, so the missing second one cuts it: no end of file.
  EXPECT_EQ(LeerFormato(30, Formato("(I2/I2)"), a, b), kErrorRegistroCortado);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 5);
  EXPECT_EQ(LeerFormato(30, Formato("(I2)"), a), -1);  // then the end, as for any record
}

TEST_F(FormatoLecturaUnidad, LoEscritoSeLeeIgual) {
  const Formato f("(A3,';',I4,';',F10.3,';',E12.4,';',L2)");
  ASSERT_EQ(Abrir(31, "ida", "replace"), 0);
  EXPECT_EQ(EscribirFormato(31, f, "C07", -12, 3.25, 6.02e23, true), 0);
  ASSERT_EQ(Cerrar(31), 0);
  EXPECT_EQ(prueba::LeerArchivo("ida"), "C07; -12;     3.250;  0.6020E+24; T\n");
  ASSERT_EQ(Abrir(31, "ida", "old"), 0);
  // The ';' columns are passed over with 1X on the way back.
  Texto<3> caso;
  int32_t n = 0;
  double x = 0, y = 0;
  bool l = false;
  EXPECT_EQ(LeerFormato(31, Formato("(A3,1X,I4,1X,F10.3,1X,E12.4,1X,L2)"), caso, n, x, y, l), 0);
  EXPECT_EQ(caso, "C07");
  EXPECT_EQ(n, -12);
  EXPECT_EQ(x, 3.25);
  EXPECT_EQ(y, 6.02e23);
  EXPECT_TRUE(l);
}

}  // namespace
}  // namespace vorda::textio

namespace vorda::textio {
namespace {

// Most values take a short path through Fw.d; it must give the correctly rounded decimals of
// the exact value, as the general path does (to_chars is the reference here), for 32-bit and
// 64-bit reals, exact ties and values at the edge of the short path.
TEST(FormatoFRapido, AgreesWithTheExactDecimalsOfTheValue) {
  uint64_t estado = 12345u;
  auto siguiente = [&estado] {
    estado = estado * 6364136223846793005ull + 1442695040888963407ull;
    return estado >> 11;
  };
  auto comprobar = [](double v, int d) {
    char ref[400];
    const auto r = std::to_chars(ref, ref + sizeof ref, v, std::chars_format::fixed, d);
    std::string esperado(ref, r.ptr);
    if (d == 0) esperado += '.';
    if (esperado.size() < 40) esperado = std::string(40 - esperado.size(), ' ') + esperado;
    if (esperado.size() > 40) esperado = std::string(40, '*');
    const Formato f("(F40." + std::to_string(d) + ")");
    std::string obtenido;
    ASSERT_EQ(ComponerFormato(obtenido, f, v), 0);
    ASSERT_EQ(obtenido, esperado) << std::hexfloat << v << " d " << d;
  };
  for (int i = 0; i < 300000; ++i) {
    const int d = static_cast<int>(siguiente() % 11);
    double v = 0.0;
    switch (i % 6) {
      case 0: {  // any 32-bit real of a plausible size
        const auto bits = static_cast<uint32_t>(siguiente());
        float x;
        std::memcpy(&x, &bits, sizeof x);
        if (!std::isfinite(x) || std::fabs(x) >= 1.0e12f) continue;
        v = x;
        break;
      }
      case 1:
        v = static_cast<float>(static_cast<int64_t>(siguiente() % 2000000) - 1000000) / 1000.0f;
        break;
      case 2:  // exact ties at some decimal
        v = static_cast<double>(siguiente() % 100000) / 8.0 + 0.0625;
        break;
      case 3:  // 64-bit quotients like those of the reports
        v = static_cast<double>(siguiente() % 10000000) / static_cast<double>(1 + siguiente() % 9999) * 1.000001;
        break;
      case 4: {  // near the edge of the short path
        v = std::ldexp(static_cast<double>(siguiente() % (1ull << 52)), -static_cast<int>(siguiente() % 40));
        break;
      }
      default: {  // values a hair from a half of the last decimal
        const double base = static_cast<double>(siguiente() % 1000000) + 0.5;
        v = std::nextafter(base / std::pow(10.0, d), (i & 1) ? 1e300 : -1e300);
        break;
      }
    }
    if (siguiente() & 1) v = -v;
    comprobar(v, d);
  }
  comprobar(-0.0, 3);
  comprobar(0.0005, 3);
  comprobar(4.0e15, 0);
}

}  // namespace
}  // namespace vorda::textio
