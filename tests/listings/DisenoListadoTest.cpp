// The column design of a listing: reading tags, setting and removing them,
// group marking, and the working copy a run reads.

#include <gtest/gtest.h>

#include "common/Errores.h"
#include "listings/data/DisenoListado.h"
#include "listings/data/Informe.h"
#include "support/ImprimirQt.h"

namespace {

// One line and tag with the three readings expected from it. Texto is decoded as UTF-8, which the
// accented titles need.
struct TCasoMarca {
  const char* Linea;
  int Numero;
  const char* Texto;
  int Entero;
  bool Booleano;
};

class LecturaMarcas : public ::testing::TestWithParam<TCasoMarca> {};

// The three readers are checked on the same tag. A text that is not wholly a number reads as 0, so
// "12x" gives 0 and not 12, and a missing tag gives "" and 0. Only "*" is true: "1" and "S" are
// both false.
TEST_P(LecturaMarcas, TextoEnteroYBooleano) {
  const TCasoMarca& c = GetParam();
  EXPECT_EQ(ValorMarca(c.Linea, c.Numero), QString::fromUtf8(c.Texto));
  EXPECT_EQ(MarcaEntera(c.Linea, c.Numero), c.Entero);
  EXPECT_EQ(MarcaBooleana(c.Linea, c.Numero), c.Booleano);
}

// A value runs up to the next tag, so {4}{5}B leaves tag 4 empty. When a tag is repeated the first
// one counts.
INSTANTIATE_TEST_SUITE_P(
    Casos, LecturaMarcas,
    ::testing::Values(TCasoMarca{"{1}1{4}COD{5}Grupo{7}1{8}1{9}2", 1, "1", 1, false},
                      TCasoMarca{"{1}1{4}COD{5}Grupo{7}1{8}1{9}2", 4, "COD", 0, false},
                      TCasoMarca{"{1}1{4}COD{5}Grupo{7}1{8}1{9}2", 5, "Grupo", 0, false},
                      TCasoMarca{"{1}1{4}COD{5}Grupo{7}1{8}1{9}2", 9, "2", 2, false},
                      TCasoMarca{"{1}1{4}COD{5}Grupo{7}1{8}1{9}2", 13, "", 0, false},
                      TCasoMarca{"{16}S", 16, "S", 0, false}, TCasoMarca{"{16}*", 16, "*", 0, true},
                      // "{1}" is not found inside "{16}".
                      TCasoMarca{"{16}*{4}X", 1, "", 0, false}, TCasoMarca{"{5}A{5}B", 5, "A", 0, false},
                      TCasoMarca{"{5}Título con ñ", 5, "Título con ñ", 0, false},
                      TCasoMarca{"{7}12x", 7, "12x", 0, false},
                      // The tag as written: "{07}" is not "{7}"; a tag without its
                      // closing brace or its digits is no tag.
                      TCasoMarca{"{07}X{7}Y", 7, "Y", 0, false}, TCasoMarca{"{9}-3", 9, "-3", -3, false},
                      TCasoMarca{"{4}{5}B", 4, "", 0, false}, TCasoMarca{"{4", 4, "", 0, false},
                      TCasoMarca{"{}{x}{3}*", 3, "*", 0, true}, TCasoMarca{"{0}5", 0, "5", 5, false}));

// A null Valor asks for removal, which is not the same as setting the tag to an empty text.
struct TCasoEdicion {
  const char* Linea;
  int Numero;
  const char* Valor;  // nullptr: remove the tag
  const char* Resultado;
};

class EdicionMarcas : public ::testing::TestWithParam<TCasoEdicion> {};

TEST_P(EdicionMarcas, PonerYQuitar) {
  const TCasoEdicion& c = GetParam();
  const QString r = c.Valor ? PonerMarcaLinea(c.Linea, c.Numero, QString::fromUtf8(c.Valor))
                            : QuitarMarcaLinea(c.Linea, c.Numero);
  EXPECT_EQ(r, QString::fromUtf8(c.Resultado));
}

// Setting a tag removes the old one and writes the new one at the end, so {5} moves behind {7}1 in
// the first case. Tests that compare whole lines depend on that order. Removing an absent tag
// returns the line unchanged, and removing {1} does not touch {16}.
INSTANTIATE_TEST_SUITE_P(
    Casos, EdicionMarcas,
    ::testing::Values(TCasoEdicion{"{1}1{4}COD{5}Grupo{7}1", 5, "Nuevo", "{1}1{4}COD{7}1{5}Nuevo"},
                      TCasoEdicion{"{1}1{4}COD", 16, "*", "{1}1{4}COD{16}*"},
                      TCasoEdicion{"{1}1{4}COD{5}Grupo", 5, nullptr, "{1}1{4}COD"},
                      TCasoEdicion{"{1}1{4}COD{5}Grupo", 1, nullptr, "{4}COD{5}Grupo"},
                      TCasoEdicion{"{1}1{4}COD", 5, nullptr, "{1}1{4}COD"},
                      TCasoEdicion{"{16}*{1}1", 1, nullptr, "{16}*"}));

// NUM already carries the level 1 mark {3}1, and the last line repeats EJE in lower case.
QStringList DisenoGrupos() {
  return {"{1}1{4}NUM{3}1{7}100", "{1}1{4}EJE{7}200", "{1}1{4}PER{7}300", "{1}1{4}eje{7}400"};
}

TEST(AsignarCabecera, MiembrosEnOrdenYPosicionDelUltimo) {
  QStringList d = DisenoGrupos();
  // Level 1 marks its members with tag 3, numbered in list order: EJE 1, PER 2. The old mark on
  // NUM is removed, as it is not a member now. Only the last name, PER, has its position changed,
  // to {7}1.
  AsignarGrupoDiseno(d, 1, "", "EJE,PER");
  EXPECT_EQ(d, QStringList({"{1}1{4}NUM{7}100", "{1}1{4}EJE{7}200{3}1", "{1}1{4}PER{3}2{7}1",
                            "{1}1{4}eje{7}400"}));
  // Names in lower case match; a field written in lower case never does.
  QStringList e = DisenoGrupos();
  AsignarGrupoDiseno(e, 1, "", "eje,per");
  EXPECT_EQ(e, d);
}

TEST(AsignarCabecera, SinOrdenNivelesYNombresDeMas) {
  QStringList d = DisenoGrupos();
  // Level 2 uses tag 21, and a name from the first list gets 0 instead of a number. NUM keeps
  // {3}1, since one level does not clear the marks of another. The last member moves to position
  // 30.
  AsignarGrupoDiseno(d, 2, "NUM,", "PER");
  EXPECT_EQ(d.at(0), "{1}1{4}NUM{3}1{7}100{21}0");
  EXPECT_EQ(d.at(2), "{1}1{4}PER{21}1{7}30");
  // A last empty name matches nothing, so no column moves.
  QStringList e = DisenoGrupos();
  AsignarGrupoDiseno(e, 3, "", "EJE,");
  EXPECT_EQ(e.at(1), "{1}1{4}EJE{7}200{22}1");
  // Level 4 keeps the position; a sixth name is ignored.
  QStringList f = DisenoGrupos();
  AsignarGrupoDiseno(f, 4, "", "A,B,C,D,E,PER");
  EXPECT_EQ(f, DisenoGrupos());
  QStringList g = DisenoGrupos();
  // In sixth place PER was ignored; alone it is marked with tag 26, still at position 300.
  AsignarGrupoDiseno(g, 4, "", "PER");
  EXPECT_EQ(g.at(2), "{1}1{4}PER{7}300{26}1");
  // A level outside 1 to 4 changes nothing.
  QStringList h = DisenoGrupos();
  AsignarGrupoDiseno(h, 5, "", "PER");
  EXPECT_EQ(h, DisenoGrupos());
}

TEST(InformeDiseno, CopiaDeTrabajoAntesDeEditar) {
  TInforme i;
  i.Cabecera = {"{1}1{4}COD{5}Código", "{1}1{4}NOM{5}Nombre"};
  EXPECT_FALSE(i.Inicializado);
  // The first edit copies Cabecera to DisenoListado, raises Inicializado and then changes only the
  // copy, so the design as given survives the run's edits.
  i.AsignarTitulo(1, "Otro");
  EXPECT_TRUE(i.Inicializado);
  EXPECT_EQ(i.DisenoListado, QStringList({"{1}1{4}COD{5}Código", "{1}1{4}NOM{5}Otro"}));
  EXPECT_EQ(i.Cabecera.at(1), "{1}1{4}NOM{5}Nombre");
  // Once taken, a later edit of the design is not copied again...
  i.Cabecera[0] = "{1}1{4}CTA";
  i.QuitarMarca(0, 5);
  EXPECT_EQ(i.DisenoListado.at(0), "{1}1{4}COD");
  // ...until Inicializar, which copies without touching the flag.
  i.Inicializar();
  EXPECT_TRUE(i.Inicializado);
  EXPECT_EQ(i.DisenoListado.at(0), "{1}1{4}CTA");
  // Lowering the flag makes the next edit take a fresh copy before it changes anything.
  i.Inicializado = false;
  i.AsignarCabecera(1, "", "NOM");
  EXPECT_EQ(i.DisenoListado, QStringList({"{1}1{4}CTA", "{1}1{4}NOM{5}Nombre{3}1{7}1"}));
  EXPECT_THROW(i.PonerMarca(2, 5, "X"), ErrorPrograma);
}

TEST(InformeDiseno, InicializarDejaLoQueNoEsDeLaEjecucion) {
  TInforme i;
  // Each field gets a value other than the one it is reset to, so one that Inicializar skips is
  // noticed. VentanaCorreo is set to false because it goes back to true.
  i.Titulo = "Diario";
  i.RutaPDF = "/tmp/x.pdf";
  i.Linea1 = "L1";
  i.Linea4 = "L4";
  i.TituloEmpresa = "Otra";
  i.TituloCIF = "B1";
  i.NumLineas = 5;
  i.NumLineasGrupo3 = 2;
  i.SaltodePagina = true;
  i.VentanaCorreo = false;
  i.EMail = "a@b.es";
  i.Asunto = "S";
  i.Mensaje = "M";
  i.Moneda = MiEuros;
  i.Filtrado << Igual("EJE", 2024);
  i.Inicializar();
  EXPECT_TRUE(i.Filtrado.Vacia());
  // Joined into one text, which is empty only if all of them are.
  EXPECT_EQ(i.Linea1 + i.Linea4 + i.TituloEmpresa + i.TituloCIF + i.EMail + i.Asunto + i.Mensaje, "");
  EXPECT_EQ(i.NumLineas + i.NumLineasGrupo3, 0);
  EXPECT_FALSE(i.SaltodePagina);
  EXPECT_TRUE(i.VentanaCorreo);
  EXPECT_EQ(i.Moneda, MiDefecto);
  EXPECT_EQ(i.Titulo, "Diario");
  EXPECT_EQ(i.RutaPDF, "/tmp/x.pdf");
  // Inicializar does not raise the flag, so a later edit copies the design again.
  EXPECT_FALSE(i.Inicializado);
}

TEST(InformeDiseno, AcotarCampoEnElDisenoMismo) {
  TInforme i;
  i.Cabecera = {"{1}1{4}CTA{11}0{5}Cuenta", "{1}1{4}FEC", "{1}1{4}CTA"};
  // The copy is taken before the bounds are set, to show which of the two lists AcotarCampo
  // writes.
  i.TomarDiseno();
  // The limits go into tags 11 and 12 of Cabecera, on the first CTA line only. The old {11}0 is
  // replaced and the new tag goes to the end. A working copy already taken does not see them until
  // the design is copied again.
  i.AcotarCampo("CTA", "4300001", "4309999");
  EXPECT_EQ(i.Cabecera.at(0), "{1}1{4}CTA{5}Cuenta{11}4300001{12}4309999");
  EXPECT_EQ(i.Cabecera.at(2), "{1}1{4}CTA");
  EXPECT_EQ(i.DisenoListado.at(0), "{1}1{4}CTA{11}0{5}Cuenta");
  i.AcotarCampo("cta", 1, 2);  // the field is compared exactly
  // A field that is not in the design is passed over without an error.
  i.AcotarCampo("NUM", 1, 2);
  EXPECT_EQ(i.Cabecera.at(0), "{1}1{4}CTA{5}Cuenta{11}4300001{12}4309999");
}

TEST(InformeDiseno, EtiquetaDelEmisorDeUnEvento) {
  TInforme i;
  i.Tag = 1203;
  QString texto = "x";
  int recibida = 0;
  // The handler answers through Value, which it receives by reference, and learns who raised the
  // event from the sender's Tag.
  i.OnListaTotales = [&](QObject* Sender, QString& Value) {
    recibida = EtiquetaEmisor(Sender);
    Value = "=SUMA";
  };
  i.OnListaTotales(&i, texto);
  EXPECT_EQ(recibida, 1203);
  EXPECT_EQ(texto, "=SUMA");
  // A null sender gives 0 instead of failing.
  EXPECT_EQ(EtiquetaEmisor(nullptr), 0);
}

}  // namespace
