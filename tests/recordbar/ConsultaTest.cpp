// The look-up window and the look-up field, on every engine that runs
// here: the code looked up as it is typed, the window opened from the
// field, type-ahead, search, the pick landing in the field and the record
// bar's read of a look-up column; the window's rules on their own.

#include <QTimer>

#include "app/Aplicacion.h"
#include "common/FuncionesNumeros.h"
#include "controls/FormularioBusqueda2.h"
#include "controls/Tabla.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConsultaSQL.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/FormularioConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"
#include "PantallasBarra.h"

namespace {

// ---- The window's rules ----

TEST(ColumnasConsulta, AnchosYTitulosPedidos) {
  // Each entry has the form NAME(width/title), with commas between entries. No catalogue is passed
  // here, so both the widths and the titles must come from the text itself.
  const QList<TColumnaConsulta> c =
      ColumnasConsulta(QStringLiteral("COD(50/Código),NOM(250/Nombre),CIF(100/N.I.F.)"), nullptr);
  ASSERT_EQ(c.size(), 3);
  EXPECT_EQ(c[0].Ancho, 50);
  EXPECT_EQ(c[1].Ancho, 250);
  EXPECT_EQ(c[2].Ancho, 100);
  EXPECT_EQ(c[0].Titulo, QStringLiteral("Código"));
  EXPECT_EQ(c[1].Titulo, QStringLiteral("Nombre"));
  EXPECT_EQ(c[2].Titulo, QStringLiteral("N.I.F."));
}

// One catalogue entry and the column expected from it. A tipo of 0 stands for a field the
// catalogue does not know, and a formato of 0 for a column without a format.
struct CasoColumna {
  const char* nombre;
  int tipo;
  int longitud;
  const char* campos;
  int ancho;
  int busqueda;
  char formato;
};
class ColumnaCatalogo : public ::testing::TestWithParam<CasoColumna> {};

TEST_P(ColumnaCatalogo, AnchoYClaseDeBusquedaPorElCatalogo) {
  const CasoColumna& k = GetParam();
  // The lambda plays the catalogue: it fills in the type, length and label, and its result says
  // whether the field was found.
  const auto c = ColumnasConsulta(QString::fromUtf8(k.campos), [&k](const QString&, TCampoCatalogo& d) {
    d.Tipo = k.tipo;
    d.Longitud = k.longitud;
    d.Etiqueta = QStringLiteral("Etiqueta");
    // For tipo 0 the label has already been filled in, yet the answer is false. The title must
    // then fall back to the field name "X", which shows that the data counts only when the result
    // is true.
    return k.tipo != 0;
  });
  ASSERT_EQ(c.size(), 1);
  EXPECT_EQ(c[0].Ancho, k.ancho);
  EXPECT_EQ(c[0].TipoBusqueda, k.busqueda);
  EXPECT_EQ(c[0].Formato, k.formato ? QChar(QLatin1Char(k.formato)) : QChar());
  EXPECT_EQ(c[0].Titulo, k.tipo != 0 ? QStringLiteral("Etiqueta") : QStringLiteral("X"));
}

// Text widths grow in steps with the length: 3 gives 40, 10 gives 100, 20 gives 120, 30 gives 200
// and 40 gives 260. A width in the request beats the catalogue, so X(70) stays at 70 where length
// 40 alone would give 260. A width of -1 hides the column by making it 0, while a field with
// neither catalogue entry nor width still gets 100 and remains visible.
INSTANTIATE_TEST_SUITE_P(
    Tipos, ColumnaCatalogo,
    ::testing::Values(CasoColumna{"TextoCorto", 1, 3, "X", 40, 1, 0}, CasoColumna{"TextoDiez", 1, 10, "X", 100, 1, 0},
                      CasoColumna{"TextoVeinte", 1, 20, "X", 120, 1, 0},
                      CasoColumna{"TextoTreinta", 1, 30, "X", 200, 1, 0},
                      CasoColumna{"TextoLargo", 1, 40, "X", 260, 1, 0}, CasoColumna{"Entero", 2, 0, "X", 50, 2, 0},
                      CasoColumna{"Opciones", 6, 0, "X", 50, 2, 0}, CasoColumna{"Numero", 3, 0, "X", 100, 3, 0},
                      CasoColumna{"Fecha", 4, 0, "X", 100, 4, 'F'}, CasoColumna{"Marca", 5, 0, "X", 40, 1, 0},
                      CasoColumna{"EnteroLargo", 13, 0, "X", 100, 4, 0},
                      CasoColumna{"Importe", 14, 0, "X", 100, 5, 'M'},
                      CasoColumna{"PedidoGana", 1, 40, "X(70)", 70, 1, 0},
                      CasoColumna{"Oculta", 1, 40, "X(-1)", 0, 1, 0},
                      CasoColumna{"SinCatalogo", 0, 0, "X(80)", 80, 0, 0},
                      CasoColumna{"SinCatalogoNiAnchoSeVe", 0, 0, "X", 100, 0, 0}),
    [](const ::testing::TestParamInfo<CasoColumna>& i) { return std::string(i.param.nombre); });

// The result is a flat list of column index and format letter, with indexes counted from zero.
// Columns 0 and 1 have no format and leave no trace in it.
TEST(ColumnasConsulta, FormatosDeFechasEImportes) {
  QList<TColumnaConsulta> c(4);
  c[2].Formato = QLatin1Char('F');
  c[3].Formato = QLatin1Char('M');
  EXPECT_EQ(FormatosConsulta(c), QStringLiteral("2,F,3,M"));
}

// Input and expected result for the window height: a requested grid height (0 when none is set),
// the row count, whether the engine is the paradox kind, and the screen height. The result is the
// height and whether a scroll bar is needed.
struct CasoAltura {
  const char* nombre;
  int alturaGrid;
  int filas;
  bool paradox;
  int pantalla;
  int alto;
  bool barra;
};
class Altura : public ::testing::TestWithParam<CasoAltura> {};

TEST_P(Altura, PorFilasYPantalla) {
  const CasoAltura& k = GetParam();
  const TAlturaConsulta a = AlturaConsulta(k.alturaGrid, k.filas, k.paradox, k.pantalla);
  EXPECT_EQ(a.Alto, k.alto);
  EXPECT_EQ(a.SiBarra, k.barra);
}

// With no requested height the rows decide: 5 give 300 and 20 give 455, both without a bar, while
// 30 are cut to 532 on a 768 screen and need one. A requested height replaces that reckoning, so
// 350 stays 350 even for 5 rows, but the screen still limits it: 1000 becomes 950 on a screen of
// 1200.
INSTANTIATE_TEST_SUITE_P(
    Casos, Altura,
    ::testing::Values(CasoAltura{"CincoFilas", 0, 5, true, 768, 300, false},
                      CasoAltura{"VeinteFilas", 0, 20, true, 768, 455, false},
                      CasoAltura{"MuchasFilas", 0, 30, true, 768, 532, true},
                      CasoAltura{"SinRecuento", 0, 0, false, 900, 694, true},
                      CasoAltura{"LaMasAlta", 1000, 5, true, 1200, 950, true},
                      CasoAltura{"Fijada", 350, 5, true, 768, 350, true}),
    [](const ::testing::TestParamInfo<CasoAltura>& i) { return std::string(i.param.nombre); });

// The words may be found in different columns: SEVILLA is in the third and SL in the second. The
// row holds "Sevilla", so case is ignored. One missing word, here SA, is enough to reject the row.
TEST(Busqueda, TodasLasPalabrasEnAlgunaColumna) {
  const QVariantList fila{1, QStringLiteral("Talleres Pérez SL"), QStringLiteral("Sevilla")};
  EXPECT_TRUE(FilaConBusquedas(fila, {QStringLiteral("SEVILLA"), QStringLiteral("SL")}));
  EXPECT_FALSE(FilaConBusquedas(fila, {QStringLiteral("SEVILLA"), QStringLiteral("SA")}));
}

// Two rows of two key columns give four placeholders, with the values listed row by row in column
// order. Because the values are bound, the quote in O'Hara cannot end a literal and "1 OR 1=1"
// remains a plain code; neither becomes part of the SQL text.
TEST(Busqueda, CondicionConValoresEnlazados) {
  const TCondicion c = CondicionFilas({QStringLiteral("EJE"), QStringLiteral("COD")},
                                      {{2015, QStringLiteral("O'Hara")}, {2015, QStringLiteral("1 OR 1=1")}});
  QVariantList valores;
  const QString sql = c.Sql(EscritorLiteral(), valores);
  EXPECT_FALSE(sql.contains(QStringLiteral("Hara")));
  EXPECT_EQ(sql.count(QLatin1Char('?')), 4);
  EXPECT_EQ(valores, (QVariantList{2015, QStringLiteral("O'Hara"), 2015, QStringLiteral("1 OR 1=1")}));
}

// Each row found binds one value per key column, and SQL Server accepts at most 2100 parameters in
// a statement. Ten keys by 200 rows make 2000, so the limit drops to 200. Two keys by 250 rows
// need only 500, so the general limit of 250 holds.
TEST(Busqueda, SQLServerNoPasaDeSusParametros) {
  EXPECT_EQ(MaximoFilasBusqueda(TMotorFichero::Local, 10), 250);
  EXPECT_EQ(MaximoFilasBusqueda(TMotorFichero::Firebird, 10), 250);
  EXPECT_EQ(MaximoFilasBusqueda(TMotorFichero::SQLServer, 2), 250);
  EXPECT_EQ(MaximoFilasBusqueda(TMotorFichero::SQLServer, 10), 200);
}

// ---- The field and the window on a company ----

std::string Motor(const ::testing::TestParamInfo<TMotorBD>& i) { return NombreMotorPantalla(i.param); }

// A screen with "Barra1" on file 403 (COD, CLI) and the look-up field
// Cliente on file 402 (COD, NOM, POB, BAJ).
class TPantallaConsulta : public TFormulario {
 public:
  TPantallaConsulta() {
    resize(700, 300);
    // The bar is created with just its name, because its remaining properties point to the grid
    // and the fields, which do not exist yet. Aplicar sets those once they do.
    Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
    Codigo = new TEntrada(this, this,
                          {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = 50, .Barra = 1,
                           .Field = QStringLiteral("COD"), .Tipo = Entero, .Titulo = QStringLiteral("Código")});
    // Two files meet in this field: CLI is the column of the bar's own file 403 where the code is
    // kept, while COD and NOM belong to file 402, where the code is looked up and its description
    // read.
    Cliente = new TEntradaConsulta(this, this,
                                   {.Name = QStringLiteral("Cliente"),
                                    .Left = 10,
                                    .Top = 80,
                                    .Barra = 1,
                                    .Field = QStringLiteral("CLI"),
                                    .FicheroSalida = 402,
                                    .CampoEntrada1 = QStringLiteral("COD"),
                                    .CampoSalida1 = QStringLiteral("NOM"),
                                    .CamposGrid = QStringLiteral("COD(50/Código),NOM(250/Nombre),POB(100/Población)"),
                                    .Tipo = ecEntero,
                                    .Titulo = QStringLiteral("Cliente")});
    // Otro has neither a bar nor a column. It gives the focus somewhere to go after Cliente, which
    // the F12 test checks.
    Otro = new TEntrada(this, this, {.Name = QStringLiteral("Otro"), .Left = 10, .Top = 110, .Titulo = QStringLiteral("Otro")});
    Grid = new TTabla(this, this, {.Name = QStringLiteral("Grid1"), .Left = 10, .Top = 150});
    Grid->setColumns({{QStringLiteral("COD"), QStringLiteral("Código"), 60, Qt::AlignRight}});
    // This must come after the grid and both key and focus fields are built, since it takes their
    // pointers as they are at this moment.
    Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                     .Fichero = 403,
                     .Botones = BotonesMaestroPrueba(),
                     .Grid = Grid,
                     .CampoClavePrimera = Codigo,
                     .CampoFoco = Cliente,
                     .Construir = true});
    OnShow = MostrarVentana;
    Loaded();
  }
  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  TEntradaConsulta* Cliente = nullptr;
  TEntrada* Otro = nullptr;
  TTabla* Grid = nullptr;
};

// Each test gets a new company and a screen already shown. Customer 4 is the only one marked in
// BAJ, and the tests on inactive companies and on quotes rely on it.
class Consulta : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->CrearFichero(402,
                    {Definicion("COD", ftInteger), Definicion("NOM", ftString, 40), Definicion("POB", ftString, 30),
                     Definicion("BAJ", ftString, 1)},
                    {"COD"});
    e->CrearFichero(403, {Definicion("COD", ftInteger), Definicion("CLI", ftInteger)}, {"COD"});
    e->Insertar(402, {{"COD", 1}, {"NOM", "ALFA SL"}, {"POB", "SEVILLA"}});
    e->Insertar(402, {{"COD", 2}, {"NOM", "BETA SA"}, {"POB", "MADRID"}});
    e->Insertar(402, {{"COD", 3}, {"NOM", "BETIS SL"}, {"POB", "SEVILLA"}});
    e->Insertar(402, {{"COD", 4}, {"NOM", "O'HARA SL"}, {"POB", "CADIZ"}, {"BAJ", "*"}});
    e->Insertar(403, {{"COD", 7}, {"CLI", 3}});
    // CLI is left out on purpose, so record 8 has a null look-up column to read.
    e->Insertar(403, {{"COD", 8}});
    // A fixed screen height makes the window heights expected below independent of the display the
    // tests run on.
    e->App().AlturaPantalla = 768;
    p = std::make_unique<TPantallaConsulta>();
    // A fatal failure here makes GoogleTest skip the test body, so no test types into a screen
    // that did not become active.
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  // The screen goes first, because its bar and its look-up field work on the company's files.
  void TearDown() override {
    p.reset();
    e.reset();
  }
  // Types a code and leaves the field, so the checks that follow see the result of both the typing
  // and the exit. Callers must expect the focus to come back when the code is refused.
  void TeclearCliente(const QString& Codigo) {
    p->Cliente->Foco();
    Teclado::Teclear(Codigo);
    Teclado::Salir();
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TPantallaConsulta> p;
};

TEST_P(Consulta, CodigoExistenteMuestraSuNombre) {
  TeclearCliente(QStringLiteral("2"));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(p->Cliente->Valor().toInt(), 2);
  EXPECT_EQ(p->Cliente->ValorSalida, QStringLiteral("BETA SA"));
  EXPECT_EQ(p->Cliente->Salida->text(), QStringLiteral("BETA SA"));
}

TEST_P(Consulta, CodigoInexistenteSeVaciaConSuMensaje) {
  // The message is built from the field's title, so changing it to "Cuenta" shows that the wording
  // is not fixed. The bar in the expected text separates the message's first line from its second,
  // empty here.
  p->Cliente->setTitulo(QStringLiteral("Cuenta"));
  p->Cliente->Salida->setText(QStringLiteral("antes"));
  TeclearCliente(QStringLiteral("9"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Cuenta inexistente|")});
  EXPECT_EQ(p->Cliente->Text(), QString());
  EXPECT_EQ(p->Cliente->ValorSalida, QString());
  // The code was refused, so the focus is in the field again even though the helper tried to leave
  // it.
  EXPECT_EQ(Teclado::Foco(), p->Cliente->Edicion);
}

// The same code 4 is refused when typed and accepted when the bar reads it from a record. Existing
// records that point to a company since made inactive must still show it.
TEST_P(Consulta, EmpresaDeBajaInactivaSalvoAlLeerLaBarra) {
  p->Cliente->setEntradaEspecial(ecEmpresa);
  TeclearCliente(QStringLiteral("4"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Empresa inactiva|")});
  EXPECT_EQ(p->Cliente->Text(), QString());
  // Messages accumulate, so the refusal just checked has to be cleared before the later test for
  // an empty list can mean anything.
  Mensajes().Limpiar();
  // Record 7 is changed directly in the file and not through the screen, so code 4 reaches the
  // field only when the bar reads the record.
  e->OtroPuesto(403, QStringLiteral("UPDATE %1 SET CLI=4 WHERE COD=7"));
  p->Codigo->Foco();
  Teclado::Teclear(QStringLiteral("7"));
  Teclado::Salir();
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(p->Cliente->Valor().toInt(), 4);
  EXPECT_EQ(p->Cliente->ValorSalida, QStringLiteral("O'HARA SL"));
}

TEST_P(Consulta, LaBarraLeeLaColumnaYAvisaDeLaAsignacion) {
  // Counts the notifications: one for each record read, including the one whose column is null, so
  // the total goes from 1 to 2.
  int asignados = 0;
  p->Cliente->OnAsignarValor = [&asignados](QObject*) { ++asignados; };
  p->Codigo->Foco();
  Teclado::Teclear(QStringLiteral("7"));
  Teclado::Salir();
  EXPECT_EQ(p->Cliente->Valor().toInt(), 3);
  EXPECT_EQ(p->Cliente->ValorSalida, QStringLiteral("BETIS SL"));
  EXPECT_EQ(asignados, 1);
  // A null column shows no code and no description.
  p->Codigo->Foco();
  // The backspace removes the 7 still in the key field, so the key typed is 8 and not 78.
  Teclado::Teclear(QStringLiteral("\b8"));
  Teclado::Salir();
  // Record 8 was found, so the empty customer comes from its null column and not from a blank new
  // record.
  EXPECT_FALSE(p->Barra1->Insertar);
  EXPECT_EQ(p->Cliente->Text(), QString());
  EXPECT_EQ(p->Cliente->ValorSalida, QString());
  EXPECT_EQ(asignados, 2);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

TEST_P(Consulta, F12TecleoYEnterLlevanElCodigoAlCampo) {
  p->Cliente->Foco();
  int columnas = 0;
  int ancho = 0;
  // The handler must be registered before the key that opens the window. The window is modal, so
  // the F12 press returns only after the handler has closed it, and the values copied out here are
  // ready for the checks below.
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TVentanaConsulta*>(w);
    ASSERT_NE(v, nullptr);
    columnas = v->TablaDatos->NumeroColumnas();
    ancho = v->width();
    // Typing moves to the row with code 2 without any search, and Return then picks that row.
    Teclado::Teclear(QStringLiteral("2"));
    Teclado::Pulsar(Qt::Key_Return);
  });
  Teclado::Pulsar(Qt::Key_F12);
  EXPECT_EQ(columnas, 3);
  // The three requested columns add up to 50 + 250 + 100 = 400, and the window adds 40 to that.
  EXPECT_EQ(ancho, 440);
  EXPECT_EQ(p->Cliente->Valor().toInt(), 2);
  EXPECT_EQ(p->Cliente->ValorSalida, QStringLiteral("BETA SA"));
  // A pick counts as an edit, just as typing does: the bar reports a pending change and the focus
  // moves on to the next field.
  EXPECT_TRUE(p->Barra1->HayModificacion());
  EXPECT_TRUE(p->Cliente->LecturaF12);
  EXPECT_EQ(Teclado::Foco(), p->Otro->Edicion);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

// A look-up field that names no columns lists its code and description,
// and the window is as wide as those columns.
TEST_P(Consulta, SinColumnasPropiasListaCodigoYNombreConSuAnchura) {
  // Without a column list the window falls back to the field's CampoEntrada1 and CampoSalida1,
  // here COD and NOM.
  p->Cliente->CamposGrid.clear();
  p->Cliente->Foco();
  QList<TColumna> columnas;
  int ancho = 0;
  int filas = 0;
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TVentanaConsulta*>(w);
    ASSERT_NE(v, nullptr);
    columnas = v->TablaDatos->Columns();
    ancho = v->width();
    filas = static_cast<int>(FilasGrid(v->TablaDatos, 2).size());
    Teclado::Pulsar(Qt::Key_Escape);
  });
  Teclado::Pulsar(Qt::Key_F12);
  // Gathered only for the failure message, so that a wrong column count shows which columns came
  // and how wide they were.
  QStringList nombres;
  for (const TColumna& c : columnas) nombres << c.FieldName + QLatin1Char('/') + QString::number(c.Ancho);
  ASSERT_EQ(columnas.size(), 2) << nombres.join(',').toStdString();
  EXPECT_EQ(columnas[0].FieldName, QStringLiteral("COD"));
  EXPECT_EQ(columnas[1].FieldName, QStringLiteral("NOM"));
  int suma = 0;
  for (const TColumna& c : columnas) {
    EXPECT_GT(c.Ancho, 0) << c.FieldName.toStdString();
    suma += c.Ancho;
  }
  EXPECT_GE(ancho, suma);
  EXPECT_EQ(filas, 4);
}

TEST_P(Consulta, EscapeDejaElCampoComoEstaba) {
  p->Cliente->setValor(1);
  // Setting the value may itself count as a change, so the flag is cleared. What the last check
  // sees can then come only from the window.
  p->Barra1->setHayModificacion(false);
  p->Cliente->Foco();
  AlMostrarseModal([](QWidget*) {
    // Moving to another row first makes the test meaningful: Escape has to discard a selection
    // that differs from the code in the field.
    Teclado::Pulsar(Qt::Key_Down);
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->Cliente->ClickenBoton();
  EXPECT_EQ(p->Cliente->Valor().toInt(), 1);
  EXPECT_EQ(p->Cliente->ValorSalida, QStringLiteral("ALFA SL"));
  EXPECT_FALSE(p->Barra1->HayModificacion());
}

TEST_P(Consulta, ElegirElMismoCodigoNoCambiaNada) {
  p->Cliente->setValor(1);
  p->Barra1->setHayModificacion(false);
  p->Cliente->Foco();
  // Return takes the row the window opens on, which is the code the field already holds. Such a
  // pick must leave both the field and the bar unmodified.
  AlMostrarseModal([](QWidget*) { Teclado::Pulsar(Qt::Key_Return); });
  p->Cliente->ClickenBoton();
  EXPECT_EQ(p->Cliente->Valor().toInt(), 1);
  EXPECT_FALSE(p->Barra1->HayModificacion());
  EXPECT_FALSE(p->Cliente->Cambiado());
}

TEST_P(Consulta, TecleoAdelantadoPorLaColumnaActual) {
  // The name comes first here so that it is the current column when the window opens and the
  // typing is matched against names.
  p->Cliente->CamposGrid = QStringLiteral("NOM(250/Nombre),COD(50/Código)");
  p->Cliente->Foco();
  QStringList vistos;
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TVentanaConsulta*>(w);
    // Reads the name from the window's current record, so each entry in the list tells where the
    // last key moved the selection.
    auto nombre = [v] { return v->Barra1->QueryComun->FieldByName(QStringLiteral("NOM"))->AsString(); };
    Teclado::Teclear(QStringLiteral("bet"));
    vistos << nombre();
    Teclado::Teclear(QStringLiteral("i"));
    vistos << nombre();
    // Typed letters add up to one prefix until the timer fires: "bet" stops at BETA SA and the
    // added "i" moves on to BETIS SL. Calling the timer by hand starts a new prefix without
    // waiting; otherwise the "a" would be searched as "betia".
    v->Timer1Timer();
    Teclado::Teclear(QStringLiteral("a"));
    vistos << nombre();
    // The code column takes digits only.
    Teclado::Pulsar(Qt::Key_Right);
    v->Timer1Timer();
    Teclado::Teclear(QStringLiteral("b"));
    vistos << nombre();
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->Cliente->ClickenBoton();
  EXPECT_EQ(vistos, (QStringList{QStringLiteral("BETA SA"), QStringLiteral("BETIS SL"), QStringLiteral("ALFA SL"),
                                 QStringLiteral("ALFA SL")}));
}

TEST_P(Consulta, BusquedasSucesivasDejanLasFilasConTodosLosTextos) {
  p->Cliente->Foco();
  QList<int> filas;
  // Prepares the answer to the search box and then opens it with F12 from inside the look-up
  // window, so one modal runs within another. When it returns, the search has been applied and the
  // rows can be counted.
  auto buscar = [](const QString& Texto) {
    AlMostrarseModal([Texto](QWidget*) {
      Teclado::Teclear(Texto);
      Teclado::Pulsar(Qt::Key_Return);
    });
    Teclado::Pulsar(Qt::Key_F12);
  };
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TVentanaConsulta*>(w);
    buscar(QStringLiteral("sevilla"));
    filas << v->Barra1->QueryComun->RecordCount();
    buscar(QStringLiteral(" sl"));
    filas << v->Barra1->QueryComun->RecordCount();
    buscar(QStringLiteral("'HARA"));
    filas << v->Barra1->QueryComun->RecordCount();
    v->QuitarFiltro();
    filas << v->Barra1->QueryComun->RecordCount();
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->Cliente->ClickenBoton();
  // The searches add up: "sevilla" leaves customers 1 and 3, " sl" matches both of them, and
  // "'HARA" leaves none because customer 4 is in CADIZ. Removing the filter brings back all four
  // rows.
  EXPECT_EQ(filas, (QList<int>{2, 2, 0, 4}));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

TEST_P(Consulta, TextoConComillasEncuentraLoQueDice) {
  p->Cliente->Foco();
  int filas = -1;
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TVentanaConsulta*>(w);
    AlMostrarseModal([](QWidget*) {
      Teclado::Teclear(QStringLiteral("o'hara"));
      Teclado::Pulsar(Qt::Key_Return);
    });
    Teclado::Pulsar(Qt::Key_F12);
    filas = v->Barra1->QueryComun->RecordCount();
    // The search left a single row, so Return picks customer 4. The field has no special type in
    // this test, and the mark in BAJ does not stop the pick.
    Teclado::Pulsar(Qt::Key_Return);
  });
  p->Cliente->ClickenBoton();
  EXPECT_EQ(filas, 1);
  EXPECT_EQ(p->Cliente->Valor().toInt(), 4);
}

TEST_P(Consulta, BusquedaDeMasDe250FilasAvisaYSeQuedaEn250) {
  // Codes 10 to 309 add 300 matching rows, 50 more than a search may keep.
  for (int i = 10; i < 310; ++i) e->Insertar(402, {{"COD", i}, {"NOM", QStringLiteral("NUEVA %1").arg(i)}});
  p->Cliente->Foco();
  int filas = 0;
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TVentanaConsulta*>(w);
    AlMostrarseModal([](QWidget*) {
      Teclado::Teclear(QStringLiteral("nueva"));
      Teclado::Pulsar(Qt::Key_Return);
    });
    Teclado::Pulsar(Qt::Key_F12);
    filas = v->Barra1->QueryComun->RecordCount();
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->Cliente->ClickenBoton();
  EXPECT_EQ(filas, 250);
  // The cut is announced and not silent: the user learns that the list is incomplete. Both lines
  // of the message are checked.
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("Filtro demasiado genérico|No se han incluido todos los registros")});
}

TEST_P(Consulta, InsertarSinFichaNoHaceNada) {
  p->Cliente->Foco();
  bool abierta = false;
  AlMostrarseModal([&](QWidget* w) {
    Teclado::Pulsar(Qt::Key_Insert);
    abierta = w->isVisible();
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->Cliente->ClickenBoton();
  EXPECT_TRUE(abierta);
  // The window may or may not still exist after closing, so the pointer is tested before its flag
  // is read.
  EXPECT_FALSE(p->Cliente->VentanaConsulta() && p->Cliente->VentanaConsulta()->AccesoaFicha);
}

TEST_P(Consulta, AlturaPorFilasEnElMotorLocal) {
  p->Cliente->Foco();
  int alto = 0;
  // Starts as the opposite of what the local engine should give, so the check cannot pass there
  // unless the handler ran.
  bool barra = true;
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TVentanaConsulta*>(w);
    alto = v->height();
    barra = v->SiBarra;
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->Cliente->ClickenBoton();
  // Four rows: 300 on the local engine; Firebird gives no count.
  EXPECT_EQ(alto, GetParam() == mbLocal ? 300 : 532);
  EXPECT_EQ(barra, GetParam() != mbLocal);
}

TEST_P(Consulta, PulsaBotonPuedeImpedirLaVentana) {
  // The event runs before the window is created, and setting the flag in it cancels the opening.
  // No modal handler is prepared here, because no window should appear.
  p->Cliente->OnPulsaBoton = [this](QObject*) { p->Cliente->NoEntrarBoton = true; };
  p->Cliente->ClickenBoton();
  EXPECT_EQ(p->Cliente->VentanaConsulta(), nullptr);
}

TEST_P(Consulta, ColumnasDelCatalogo) {
  // The catalogue is created with the application as its owner, since the application keeps using
  // it after this function's local pointer is gone.
  auto* campos = new TClientDataSet(&e->App());
  for (const char* c : {"CAM", "ETI"}) campos->AddFieldDef(QLatin1String(c), ftString, 40);
  for (const char* c : {"FIC", "TIP", "LON"}) campos->AddFieldDef(QLatin1String(c), ftInteger);
  campos->AddPrimaryIndex(QStringLiteral("FIC;CAM"));
  campos->CreateDataSet();
  for (auto [cam, tip, lon, eti] : {std::tuple{"COD", 2, 5, "Código"}, std::tuple{"NOM", 1, 40, "Nombre"}}) {
    campos->Insert();
    campos->FieldByName(QStringLiteral("FIC"))->setValue(402);
    campos->FieldByName(QStringLiteral("CAM"))->setValue(QString::fromUtf8(cam));
    campos->FieldByName(QStringLiteral("TIP"))->setValue(tip);
    campos->FieldByName(QStringLiteral("LON"))->setValue(lon);
    campos->FieldByName(QStringLiteral("ETI"))->setValue(QString::fromUtf8(eti));
    campos->Post();
  }
  e->App().CDSCampos = campos;
  // No widths or titles are requested, so the catalogue must supply them: type 2 gives 50, and
  // text of length 40 gives 260.
  p->Cliente->CamposGrid = QStringLiteral("COD,NOM");
  p->Cliente->Foco();
  QList<TColumna> columnas;
  AlMostrarseModal([&](QWidget* w) {
    columnas = qobject_cast<TVentanaConsulta*>(w)->TablaDatos->Columns();
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->Cliente->ClickenBoton();
  ASSERT_EQ(columnas.size(), 2);
  EXPECT_EQ(columnas[0].Ancho, 50);
  EXPECT_EQ(columnas[0].Titulo, QStringLiteral("Código"));
  EXPECT_EQ(columnas[1].Ancho, 260);
  EXPECT_EQ(columnas[1].Titulo, QStringLiteral("Nombre"));
}

INSTANTIATE_TEST_SUITE_P(Motores, Consulta, ::testing::Values(mbLocal, mbFirebird), Motor);

// ---- Rules of the field on their own ----

TEST(EntradaConsulta, SubcuentaSinSQLGridFiltraLasInactivas) {
  TFormulario f;
  auto* c = new TEntradaConsulta(&f, &f, {.EntradaEspecial = ecSubcuenta});
  ASSERT_EQ(c->SQLGrid.Condiciones().size(), 1);
  // The null test is needed because in SQL a comparison with NULL is not true. With only
  // NOACT<>'*', accounts that never had the mark set would vanish from the list.
  EXPECT_EQ(c->SQLGrid.Condiciones().first().Texto(), QStringLiteral("(NOACT<>'*' OR NOACT IS NULL)"));
}

// The key text joins both parts with character 0xFF in index order: the year 2015 comes from the
// other field and A7 from the field's own text. The dataset is declared before the form, so it
// outlives the look-up field that points to its columns.
TEST(EntradaConsulta, DosClavesConLaPrimeraDeUnCampoEntero) {
  TClientDataSet datos;
  datos.AddFieldDef(QStringLiteral("EJE"), ftInteger);
  datos.AddFieldDef(QStringLiteral("COD"), ftString, 10);
  datos.AddPrimaryIndex(QStringLiteral("EJE;COD"));
  datos.CreateDataSet();
  TFormulario f;
  auto* ejercicio = new TEntrada(&f, &f, {.Tipo = Entero});
  ejercicio->setValor(2015);
  auto* c = new TEntradaConsulta(&f, &f,
                                 {.CampoEntrada1 = QStringLiteral("EJE"), .CampoEntrada2 = QStringLiteral("COD"),
                                  .EntradaSegundaCampo = ejercicio});
  // No file is opened in this test, so the key columns are linked by hand.
  c->CampoEntradaPrimera = datos.FieldByName(QStringLiteral("EJE"));
  c->CampoEntradaSegunda = datos.FieldByName(QStringLiteral("COD"));
  c->setText(QStringLiteral("A7"));
  QString texto;
  ASSERT_TRUE(c->TextoClave(texto));
  EXPECT_EQ(texto, QStringLiteral("2015") + QChar(0xFF) + QStringLiteral("A7"));
  // A code holding the separator finds nothing.
  c->setText(QStringLiteral("A") + QChar(0xFF) + QStringLiteral("7"));
  EXPECT_FALSE(c->TextoClave(texto));
}

// A user look-up over an in-memory dataset: leaving and starting dates.
struct CasoUsuario {
  const char* nombre;
  int alta;
  int baja;
  bool inactivo;
};
class Usuario : public ::testing::TestWithParam<CasoUsuario> {};

TEST_P(Usuario, InactivoPorSusFechas) {
  TAplicacion a;
  TFormulario f;
  // The look-up field is given bar number 1, so the form has a bar of that name before the field
  // is created.
  auto* b = new TBarra(&f, &f, {.Name = QStringLiteral("Barra1")});
  (void)b;
  TClientDataSet datos;
  datos.AddFieldDef(QStringLiteral("COD"), ftInteger);
  datos.AddFieldDef(QStringLiteral("NOM"), ftString, 20);
  datos.AddFieldDef(QStringLiteral("ALT"), ftInteger);
  datos.AddFieldDef(QStringLiteral("BAJ"), ftInteger);
  datos.AddPrimaryIndex(QStringLiteral("COD"));
  datos.CreateDataSet();
  datos.Insert();
  datos.FieldByName(QStringLiteral("COD"))->setValue(5);
  datos.FieldByName(QStringLiteral("NOM"))->setValue(QStringLiteral("ANA"));
  datos.FieldByName(QStringLiteral("ALT"))->setValue(GetParam().alta);
  datos.FieldByName(QStringLiteral("BAJ"))->setValue(GetParam().baja);
  datos.Post();
  auto* c = new TEntradaConsulta(&f, &f,
                                 {.Barra = 1, .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                                  .EntradaEspecial = ecUsuario, .Tipo = ecEntero});
  // The dataset is handed over directly, which lets the look-up run without a company or a file.
  c->FicheroDataSet = &datos;
  c->CampoEntradaPrimera = datos.FieldByName(QStringLiteral("COD"));
  // Clears whatever earlier tests left, so the only message compared is the one caused by setting
  // the value.
  Mensajes().Limpiar();
  c->setValor(5);
  EXPECT_EQ(Mensajes().Textos(), GetParam().inactivo ? QStringList{QStringLiteral("Usuario inactivo|")} : QStringList{});
  EXPECT_EQ(c->ValorSalida, GetParam().inactivo ? QString() : QStringLiteral("ANA"));
}

// The result depends on today's date: a leaving date in 2099 has not arrived, so the user is still
// active, while a starting date in 2099 makes the user inactive even with no leaving date.
INSTANTIATE_TEST_SUITE_P(Fechas, Usuario,
                         ::testing::Values(CasoUsuario{"Activo", 20100101, 0, false},
                                           CasoUsuario{"DeBaja", 20100101, 20150101, true},
                                           CasoUsuario{"BajaFutura", 20100101, 20991231, false},
                                           CasoUsuario{"AltaFutura", 20991231, 0, true}),
                         [](const ::testing::TestParamInfo<CasoUsuario>& i) { return std::string(i.param.nombre); });

}  // namespace
