// The record grid: column formats, cell texts, the model over a dataset,
// its cursor, clicks and size.

#include <QHeaderView>
#include <QTest>

#include "app/Aplicacion.h"
#include "controls/Formulario.h"
#include "controls/Tabla.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConjuntoDatos.h"

namespace {

// Parses the column string afresh on each call and formats one value as a cell of a real record
// (the fourth argument is true). The string alternates column number and format, so "2,M1" gives
// column 2 the format M1, and Columna has to be a number named there for the format to apply.
// TextoDeCeldaFila calls TextoCelda directly because it needs that argument false.
TTextoCelda Celda(const QString& Columnas, int Columna, const QVariant& Valor, TContextoCelda Ctx = {}) {
  return TextoCelda(LeerColumnas(Columnas), Columna, Valor, true, Ctx);
}

// The variant's type is part of the case: an integer 0, 0.0, a null variant and an empty string
// are different inputs. Under "0,E3", for example, 0 expects "000" while null expects a blank
// cell.
struct CasoCelda {
  const char* nombre;
  const char* columnas;
  int columna;
  QVariant valor;
  QString texto;
  Qt::Alignment alineacion;
};

class TextoDeCelda : public ::testing::TestWithParam<CasoCelda> {};

TEST_P(TextoDeCelda, FormatoDeLaColumna) {
  const CasoCelda& c = GetParam();
  TAplicacion app;
  app.Moneda = MoEuros;
  // Fills texts 1 to 24 of row 5, the row that "2,O5" names; value 2 then reads Opciones[5][2],
  // "Opción 2". Values 0 and 30 lie outside the filled texts and expect a blank.
  for (int i = 1; i <= 24; ++i) app.Opciones[5][i] = QStringLiteral("Opción %1").arg(i);
  TContextoCelda ctx;
  ctx.Opcion = [&app](int fila, int n) { return app.Opciones[fila][n]; };
  const TTextoCelda t = Celda(QString::fromUtf8(c.columnas), c.columna, c.valor, ctx);
  EXPECT_EQ(t.Texto, c.texto);
  EXPECT_EQ(t.Alineacion, c.alineacion);
}

// These hold a horizontal flag alone. TextoDeCelda compares the whole alignment for equality, so a
// formatter that also returned a vertical flag would fail every case.
const Qt::Alignment D = Qt::AlignRight;
const Qt::Alignment I = Qt::AlignLeft;

// Dates and times are packed integers: 20150201 is year, month, day; 201503 is year and month; 229
// is 2 * 100 + 29, hence "29/02"; 75 is minutes, 60 + 15, hence "01:15h". Zero and null part ways
// by format: M0 shows 0.0 as "0,00" but null as "0", and E3 shows 0 as "000" but null as blank.
// Each case name becomes part of a test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Formatos, TextoDeCelda,
    ::testing::Values(
        CasoCelda{"ImporteCeroVacioConM1", "2,M1", 2, 0.0, "", D},
        CasoCelda{"ImporteCeroConM0", "4,M0", 4, 0.0, "0,00", D},
        CasoCelda{"ImporteConMiles", "4,M0", 4, 1234.5, "1.234,50", D},
        CasoCelda{"ImporteNuloMuestraCero", "2,M0", 2, QVariant(), "0", D},
        CasoCelda{"ImporteNuloVacioConM1", "2,M1", 2, QVariant(), "", D},
        CasoCelda{"EnteroConCeros", "0,E3", 0, 7, "007", D},
        CasoCelda{"EnteroCeroConCeros", "0,E3", 0, 0, "000", D},
        CasoCelda{"EnteroCeroSinAncho", "2,E0", 2, 0, "", D},
        CasoCelda{"EnteroNulo", "0,E3", 0, QVariant(), "", D},
        CasoCelda{"Fecha", "1,F", 1, 20150201, "01/02/2015", I},
        CasoCelda{"FechaCero", "1,F", 1, 0, "", I},
        CasoCelda{"AnoMes", "3,A", 3, 201503, "03/2015", D},
        CasoCelda{"AnoMesCero", "3,A", 3, 0, "", D},
        CasoCelda{"MesDia", "3,P", 3, 229, "29/02", D},
        CasoCelda{"Hora", "3,H", 3, 75, "01:15h", I},
        CasoCelda{"NumeroCeroVacioConN1", "5,N1", 5, 0, "", D},
        CasoCelda{"NumeroGeneral", "5,N0", 5, 1.5, "1,5", D},
        CasoCelda{"NumeroNuloMuestraCero", "5,N0", 5, QVariant(), "0", D},
        CasoCelda{"NumeroTextoVacioConN1", "5,N1", 5, QString(""), "", D},
        CasoCelda{"Opcion", "2,O5", 2, 2, "Opción 2", I},
        CasoCelda{"OpcionCero", "2,O5", 2, 0, "", I},
        CasoCelda{"OpcionNoEntera", "2,O5", 2, QStringLiteral("x"), "", I},
        CasoCelda{"OpcionFueraDeTabla", "2,O5", 2, 30, "", I},
        CasoCelda{"LetraDesconocida", "2,Z", 2, 5, "", I},
        CasoCelda{"CuentaVacia", "9,I", 9, QStringLiteral(""), "", I}),
    [](const ::testing::TestParamInfo<CasoCelda>& i) { return std::string(i.param.nombre); });

TEST(TextoDeCeldaOpciones, OpcionDeLaTablaDeLaAplicacion) {
  // Through the grid's own model, the option texts come from the
  // application object's option table.
  TAplicacion app;
  // Row 5 matches the O5 of the grid's format and index 2 the value stored in TIP below. Changing
  // one without the others leaves the cell with another text.
  app.Opciones[5][2] = QStringLiteral("Segunda");
  TFormulario f;
  TClientDataSet datos;
  datos.AddFieldDef(QStringLiteral("COD"), ftInteger);
  datos.AddFieldDef(QStringLiteral("TIP"), ftInteger);
  datos.AddPrimaryIndex(QStringLiteral("COD"));
  datos.CreateDataSet();
  datos.Insert();
  datos.FieldByName(QStringLiteral("COD"))->setValue(1);
  datos.FieldByName(QStringLiteral("TIP"))->setValue(2);
  datos.Post();
  TDataSource fuente;
  fuente.setDataSet(&datos);
  // No columns are set, so the grid takes them from the dataset in field order, counted from 0:
  // COD is 0 and TIP is 1, the column that "1,O5" formats.
  TTabla grid(&f, &f, {.Columnas = QStringLiteral("1,O5")});
  grid.setDataSource(&fuente);
  EXPECT_EQ(grid.model()->index(0, 1).data().toString(), QStringLiteral("Segunda"));
}

// The stored value is the 20-digit account alone; "ES91" is worked out from it. By the IBAN rule
// the account followed by 142800 (E is 14, S is 28, then 00) leaves 7 modulo 97, and 98 - 7 = 91.
TEST(TextoDeCeldaIban, CuentaEnGruposDeCuatro) {
  const TTextoCelda t = Celda(QStringLiteral("9,I"), 9, QStringLiteral("21000418450200051332"));
  EXPECT_EQ(t.Texto, QStringLiteral("ES91 2100 0418 4502 0005 1332"));
}

// With the record flag false the value is ignored: 7 and 20150201 would otherwise read "007" and
// "01/02/2015".
TEST(TextoDeCeldaFila, FilaQueNoEsRegistroQuedaEnBlanco) {
  const TFormatosColumnas f = LeerColumnas(QStringLiteral("0,E3,1,F"));
  EXPECT_EQ(TextoCelda(f, 0, 7, false, {}).Texto, QString());
  EXPECT_EQ(TextoCelda(f, 1, 20150201, false, {}).Texto, QString());
  // The alignment stays that of the format.
  EXPECT_EQ(TextoCelda(f, 0, 7, false, {}).Alineacion, Qt::AlignRight);
}

TEST(TextoDeCeldaX, ElEventoDaElTextoYLaColumnaIzquierdaSuAlineacion) {
  TContextoCelda ctx;
  // A starting text that no call below produces, so that a callback run with an empty text can be
  // told from one that never ran.
  QString recibido = QStringLiteral("sin llamar");
  // The text arrives by reference, and whatever the callback leaves in it becomes the cell's text.
  ctx.Escritura = [&recibido](QString& t) {
    recibido = t;
    t = QStringLiteral("<") + t + QStringLiteral(">");
  };
  // A null value still reaches the callback, as an empty text, so the result is "<>" and not a
  // blank cell.
  EXPECT_EQ(Celda(QStringLiteral("2,X"), 2, QVariant(), ctx).Texto, QStringLiteral("<>"));
  EXPECT_EQ(recibido, QString());
  EXPECT_EQ(Celda(QStringLiteral("2,X"), 2, QStringLiteral("ab"), ctx).Texto, QStringLiteral("<ab>"));
  EXPECT_EQ(Celda(QStringLiteral("2,X"), 2, 1, ctx).Alineacion, Qt::AlignRight);
  ctx.ColumnaIzquierda = true;
  EXPECT_EQ(Celda(QStringLiteral("2,X"), 2, 1, ctx).Alineacion, Qt::AlignLeft);
}

// Look-ups: the keys handed to the reader.
struct Busqueda {
  int fichero = 0;
  // Order counts, since the tests compare whole lists: the keys written between the slashes come
  // first and the cell's own value comes last.
  QVariantList claves;
  QString campo;
};

TEST(TextoDeCeldaBusqueda, ClavesDeCyR) {
  QList<Busqueda> hechas;
  TContextoCelda ctx;
  // Column 1 answers differently from the others, so a key read from the wrong column would show
  // up as "otra".
  ctx.ValorColumna = [](int c) { return QVariant(c == 1 ? QStringLiteral("G1") : QStringLiteral("otra")); };
  ctx.Descripcion = [&hechas](int fic, const QVariantList& claves, const QString& campo) {
    hechas.append({fic, claves, campo});
    return claves.isEmpty() ? QString() : QStringLiteral("hallado");
  };
  EXPECT_EQ(Celda(QStringLiteral("1,C(415-NOM)"), 1, 43000001, ctx).Texto, QStringLiteral("hallado"));
  // The part between slashes gives the leading keys. A plain number is a column whose value is
  // read, so /1/ with cell value 7 gives {"G1", 7}; V marks a literal, so /V5/ gives {"5", 3}; a
  // hyphen separates several, so /1-V9/ gives {"G1", "9", 4}. Format C has no such part and uses
  // the cell's value as its single key.
  EXPECT_EQ(Celda(QStringLiteral("2,R(2065-/1/-NOM)"), 2, 7, ctx).Texto, QStringLiteral("hallado"));
  EXPECT_EQ(Celda(QStringLiteral("2,R(920-/V5/-NOM)"), 2, 3, ctx).Texto, QStringLiteral("hallado"));
  EXPECT_EQ(Celda(QStringLiteral("2,R(920-/1-V9/-DES)"), 2, 4, ctx).Texto, QStringLiteral("hallado"));
  // This one is an ASSERT because the lines after it index the list up to 3.
  ASSERT_EQ(hechas.size(), 4);
  EXPECT_EQ(hechas[0].fichero, 415);
  EXPECT_EQ(hechas[0].claves, QVariantList({43000001}));
  EXPECT_EQ(hechas[0].campo, QStringLiteral("NOM"));
  EXPECT_EQ(hechas[1].fichero, 2065);
  EXPECT_EQ(hechas[1].claves, QVariantList({QStringLiteral("G1"), 7}));
  EXPECT_EQ(hechas[2].claves, QVariantList({QStringLiteral("5"), 3}));
  EXPECT_EQ(hechas[3].claves, QVariantList({QStringLiteral("G1"), QStringLiteral("9"), 4}));
  EXPECT_EQ(hechas[3].campo, QStringLiteral("DES"));

  // Empty values look nothing up; a remote workstation shows no "C".
  hechas.clear();
  // Zero, an empty text and null all count as no value, even though column 1 could still supply
  // "G1" as the first key.
  EXPECT_EQ(Celda(QStringLiteral("2,R(2065-/1/-NOM)"), 2, 0, ctx).Texto, QString());
  EXPECT_EQ(Celda(QStringLiteral("2,R(2065-/1/-NOM)"), 2, QStringLiteral(""), ctx).Texto, QString());
  EXPECT_EQ(Celda(QStringLiteral("1,C(415-NOM)"), 1, QVariant(), ctx).Texto, QString());
  ctx.PuestoRemoto = true;
  EXPECT_EQ(Celda(QStringLiteral("1,C(415-NOM)"), 1, 5, ctx).Texto, QString());
  EXPECT_TRUE(hechas.isEmpty());
  // A missing record leaves the cell blank.
  ctx.PuestoRemoto = false;
  ctx.Descripcion = [](int, const QVariantList&, const QString&) { return QString(); };
  EXPECT_EQ(Celda(QStringLiteral("1,C(415-NOM)"), 1, 99, ctx).Texto, QString());
}

// The result is a set of parallel tables indexed by column number. NumCol says whether the column
// has a format, TipCol holds its letter and PosCol the number after it; for look-ups, FicCol holds
// the file and CsaCol the field to show. Columns left out of the string, such as 3 and 5, stay
// false in NumCol.
TEST(LeerColumnas, TablasDeFormato) {
  const TFormatosColumnas f = LeerColumnas(QStringLiteral("1,C(2064-NOM),2,R(2065-/1/-NOM),4,O33,6,M1,25,M1"));
  EXPECT_TRUE(f.NumCol[1]);
  EXPECT_EQ(f.TipCol[1], QLatin1Char('C'));
  EXPECT_EQ(f.FicCol[1], 2064);
  EXPECT_EQ(f.CsaCol[1], QStringLiteral("NOM"));
  EXPECT_TRUE(f.NumCol[2]);
  EXPECT_EQ(f.TipCol[2], QLatin1Char('R'));
  EXPECT_EQ(f.FicCol[2], 2065);
  // Key slots are counted from 1. Slot 1 holds column 1, taken from /1/, and the unused slot 2
  // reads 0.
  EXPECT_EQ(f.CamCol[2][1], 1);
  EXPECT_EQ(f.CamCol[2][2], 0);
  EXPECT_EQ(f.CsaCol[2], QStringLiteral("NOM"));
  EXPECT_FALSE(f.NumCol[3]);
  EXPECT_EQ(f.TipCol[4], QLatin1Char('O'));
  EXPECT_EQ(f.PosCol[4], 33);
  EXPECT_EQ(f.TipCol[6], QLatin1Char('M'));
  EXPECT_EQ(f.PosCol[6], 1);
  EXPECT_FALSE(f.NumCol[0]);
  // Column 25 is outside the tables: nothing else changed.
  for (int c : {0, 3, 5, 7, 8, 20}) EXPECT_FALSE(f.NumCol[static_cast<std::size_t>(c)]) << c;

  const TFormatosColumnas v = LeerColumnas(QStringLiteral("2,R(920-/V5/-NOM)"));
  EXPECT_EQ(v.FicCol[2], 920);
  // A literal key also leaves 0 in CamCol; its text sits in the same slot of ValCol. A 0 there
  // therefore does not by itself mean that the slot is unused.
  EXPECT_EQ(v.CamCol[2][1], 0);
  EXPECT_EQ(v.ValCol[2][1], QStringLiteral("5"));
}

// ---- The grid over a dataset ----

class Rejilla : public ::testing::Test {
 protected:
  // Builds four records, COD 1 to 4 with NOM "N1" to "N4". Grid rows count from 0, so row r holds
  // COD r + 1. The closing First() matters: the inserts leave the cursor on the last record, and
  // the tests expect to start from row 0.
  void SetUp() override {
    datos.AddFieldDef(QStringLiteral("COD"), ftInteger);
    datos.AddFieldDef(QStringLiteral("NOM"), ftString, 30);
    datos.AddFieldDef(QStringLiteral("CTA"), ftInteger);
    datos.AddPrimaryIndex(QStringLiteral("COD"));
    datos.CreateDataSet();
    for (int i = 1; i <= 4; ++i) {
      datos.Insert();
      datos.FieldByName(QStringLiteral("COD"))->setValue(i);
      datos.FieldByName(QStringLiteral("NOM"))->setValue(QStringLiteral("N%1").arg(i));
      // Accounts repeat (100, 200, 100, 200), which lets the description test tell one read per
      // key from one read per row.
      datos.FieldByName(QStringLiteral("CTA"))->setValue(i % 2 ? 100 : 200);
      datos.Post();
    }
    datos.First();
    fuente.setDataSet(&datos);
  }
  // The reader is shared by all grids and outlives a test. One test replaces it with a lambda that
  // refers to a local counter, so the default has to be put back before the next test runs.
  void TearDown() override { TTabla::LectorDescripcion() = TTabla::DescripcionFichero; }

  // Members are destroyed in reverse order, so the source goes before the dataset it points to.
  // Grids are locals of the test bodies and go before all of these.
  TFormulario formulario;
  TClientDataSet datos;
  TDataSource fuente;
};

TEST_F(Rejilla, FilasColumnasYCeldasFormateadas) {
  TTabla grid(&formulario, &formulario, {.Columnas = QStringLiteral("0,E3")});
  // Two explicit columns replace the dataset's three fields, so the column count below is 2.
  // Format numbers refer to grid columns, so "0,E3" applies to COD.
  grid.setColumns({{QStringLiteral("COD"), QStringLiteral("Código"), 50, Qt::AlignRight},
                   {QStringLiteral("NOM"), QStringLiteral("Nombre"), 150, Qt::AlignLeft}});
  grid.setDataSource(&fuente);
  QAbstractItemModel* m = grid.model();
  ASSERT_EQ(m->rowCount(), 4);
  ASSERT_EQ(m->columnCount(), 2);
  EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
  EXPECT_EQ(m->index(2, 0).data().toString(), QStringLiteral("003"));
  EXPECT_EQ(m->index(2, 1).data().toString(), QStringLiteral("N3"));
  // Tests only the right-hand bit, so other alignment flags may be present as well.
  EXPECT_TRUE(m->index(2, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
  // The dataset kept its record.
  EXPECT_EQ(datos.FieldByName(QStringLiteral("COD"))->AsInteger(), 1);
}

TEST_F(Rejilla, ElCursorDelGridYElDelFicheroSeSiguen) {
  TTabla grid(&formulario, &formulario);
  grid.setDataSource(&fuente);
  EXPECT_EQ(grid.currentIndex().row(), 0);
  // The view moves the dataset.
  grid.setCurrentIndex(grid.model()->index(2, 1));
  EXPECT_EQ(datos.FieldByName(QStringLiteral("COD"))->AsInteger(), 3);
  // The dataset moves the view.
  datos.Last();
  // Last() moves the dataset alone; this call then brings the view to row 3, the record with COD
  // 4, without disturbing the dataset's cursor.
  grid.SincronizarCursor();
  EXPECT_EQ(grid.currentIndex().row(), 3);
  EXPECT_EQ(datos.FieldByName(QStringLiteral("COD"))->AsInteger(), 4);
  // A refresh after a write keeps the record.
  datos.First();
  datos.Next();
  datos.Edit();
  datos.FieldByName(QStringLiteral("NOM"))->setValue(QStringLiteral("CAMBIADO"));
  datos.Post();
  // The write was made on the second record, so the refresh must come back to row 1 with the new
  // text and leave the dataset on COD 2.
  grid.Refrescar();
  EXPECT_EQ(grid.currentIndex().row(), 1);
  EXPECT_EQ(grid.model()->index(1, 1).data().toString(), QStringLiteral("CAMBIADO"));
  EXPECT_EQ(datos.FieldByName(QStringLiteral("COD"))->AsInteger(), 2);
}

TEST_F(Rejilla, FicheroVacioNoTieneFilas) {
  datos.EmptyDataSet();
  TTabla grid(&formulario, &formulario, {.Columnas = QStringLiteral("0,M0")});
  grid.setDataSource(&fuente);
  EXPECT_EQ(grid.model()->rowCount(), 0);
  int entradas = 0;
  grid.OnEntrada = [&entradas](const TColumna&) { ++entradas; };
  // The click lands where the first row would be; with no rows there is no cell under it and the
  // entry event must stay silent.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(entradas, 0);
}

TEST_F(Rejilla, DescripcionesBuscadasUnaVezHastaRefrescar) {
  int lecturas = 0;
  // Assigns through the reference that LectorDescripcion() returns. The text built from file, key
  // and field shows which look-up filled a cell: account 100 gives "415:100:NOM".
  TTabla::LectorDescripcion() = [&lecturas](int fic, const QVariantList& claves, const QString& campo) {
    ++lecturas;
    return QStringLiteral("%1:%2:%3").arg(fic).arg(claves.value(0).toString(), campo);
  };
  TTabla grid(&formulario, &formulario, {.Columnas = QStringLiteral("2,C(415-NOM)")});
  grid.setDataSource(&fuente);
  QAbstractItemModel* m = grid.model();
  EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("415:100:NOM"));
  EXPECT_EQ(m->index(1, 2).data().toString(), QStringLiteral("415:200:NOM"));
  EXPECT_EQ(m->index(2, 2).data().toString(), QStringLiteral("415:100:NOM"));
  for (int i = 0; i < 3; ++i) m->index(3, 2).data();
  // Six cells were asked for but only two distinct accounts: rows 0 and 1 read 100 and 200, row 2
  // reuses 100, and the three requests for row 3 reuse 200.
  EXPECT_EQ(lecturas, 2);
  // Refreshing drops the stored descriptions, so asking for account 100 again costs a third read.
  grid.Refrescar();
  m->index(0, 2).data();
  EXPECT_EQ(lecturas, 3);
}

TEST_F(Rejilla, LineasDaLaAltura) {
  TTabla grid(&formulario, &formulario);
  EXPECT_EQ(grid.Lineas(), 10);
  // Each line takes 17 pixels and the rest of the grid 32: 10 lines give 202, and 12 lines give
  // 204 + 32 = 236.
  EXPECT_EQ(grid.height(), 10 * 17 + 32);
  grid.setLineas(12);
  EXPECT_EQ(grid.height(), 236);
}

TEST_F(Rejilla, ClicEnTituloPasaDesactivarGridYLoLimpia) {
  TTabla grid(&formulario, &formulario);
  grid.setDataSource(&fuente);
  QList<std::pair<QString, bool>> titulos;
  // The second argument is the value DesactivarGrid had when the title was clicked. The grid
  // clears it afterwards, so the first click reports true and the second false.
  grid.OnTitulo = [&titulos](const TColumna& c, bool no) { titulos.append({c.FieldName, no}); };
  grid.DesactivarGrid = true;
  // Emits the header's signal directly, which runs the grid's own handler without a visible header
  // or mouse coordinates.
  grid.horizontalHeader()->sectionClicked(1);
  EXPECT_FALSE(grid.DesactivarGrid);
  grid.TitleClick(2);
  ASSERT_EQ(titulos.size(), 2);
  EXPECT_EQ(titulos[0], std::make_pair(QStringLiteral("NOM"), true));
  EXPECT_EQ(titulos[1], std::make_pair(QStringLiteral("CTA"), false));
}

TEST_F(Rejilla, ClicEnCeldaDaOnEntradaConSuColumna) {
  TTabla grid(&formulario, &formulario);
  grid.setDataSource(&fuente);
  // The sizes are set and the form shown before visualRect() is asked for the cell, because the
  // click point comes from the laid-out geometry.
  formulario.resize(500, 400);
  grid.resize(400, 200);
  formulario.show();
  QStringList columnas;
  grid.OnEntrada = [&columnas](const TColumna& c) { columnas.append(c.FieldName); };
  const QRect celda = grid.visualRect(grid.model()->index(1, 1));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, celda.center());
  EXPECT_EQ(columnas, QStringList({QStringLiteral("NOM")}));
  // The click also moves the dataset: row 1 is the record with COD 2.
  EXPECT_EQ(datos.FieldByName(QStringLiteral("COD"))->AsInteger(), 2);
}

}  // namespace

// ---- Cells and titles by the field catalogue ----

namespace {

struct CasoTipo {
  const char* nombre;
  int tipo;
  QVariant valor;
  QString texto;
  bool derecha;
};

class CeldaPorTipo : public ::testing::TestWithParam<CasoTipo> {};

// Formats by catalogue type number instead of a column format string. Only the right-hand bit is
// compared, so derecha false means simply not right-aligned.
TEST_P(CeldaPorTipo, ComoLoMuestranLosCampos) {
  TAplicacion app;
  app.Moneda = MoEuros;
  const CasoTipo& c = GetParam();
  const TTextoCelda t = TextoCeldaTipo(c.tipo, c.valor);
  EXPECT_EQ(t.Texto, c.texto);
  EXPECT_EQ(bool(t.Alineacion & Qt::AlignRight), c.derecha);
}

// Type numbers pick the format: 4 is a date, 8 minutes as a time, 9 year and month, 10 month and
// day, 14 an amount. An amount of zero is blank, and 2.845 is rounded to "2,85", not cut. Type 13
// is given 99999999999, which does not fit in 32 bits. Types 9 and 10 are not right-aligned here,
// unlike column formats A and P. Type 0 shows the value unformatted, even one that looks like a
// date.
INSTANTIATE_TEST_SUITE_P(
    Casos, CeldaPorTipo,
    ::testing::Values(CasoTipo{"Fecha", 4, 20260102, "02/01/2026", false},
                      CasoTipo{"FechaCero", 4, 0, "", false},
                      CasoTipo{"FechaNula", 4, QVariant(), "", false},
                      CasoTipo{"Importe", 14, 1210.0, "1.210,00", true},
                      CasoTipo{"ImporteUnDecimal", 14, 100.5, "100,50", true},
                      CasoTipo{"ImporteMillones", 14, -12345678.9, "-12.345.678,90", true},
                      CasoTipo{"ImporteAlCentimo", 14, 2.845, "2,85", true},
                      CasoTipo{"ImporteCero", 14, 0.0, "", true},
                      CasoTipo{"Hora", 8, 75, "01:15h", false},
                      CasoTipo{"AnoMes", 9, 202603, "03/2026", false},
                      CasoTipo{"MesDia", 10, 1225, "25/12", false},
                      CasoTipo{"EnteroLargo", 13, 99999999999.0, "99999999999", true},
                      CasoTipo{"Entero", 2, 430, "430", true},
                      CasoTipo{"Texto", 1, "Caja, euros", "Caja, euros", false},
                      CasoTipo{"SinCatalogo", 0, 20260102, "20260102", false}),
    [](const ::testing::TestParamInfo<CasoTipo>& i) { return std::string(i.param.nombre); });

TEST(CampoDeColumna, LaColumnaEnlazadaEsDelOtroFichero) {
  int fichero = 0;
  QString campo;
  // A linked column is named field, file number, then linking field or fields: "NOM_415_CTA" is
  // NOM of file 415. The second argument is the grid's own file, used when no file number is
  // found. Both results come back by reference, and the variables are reused, so the "NOMCTA" call
  // must overwrite the 447 left by the one before it.
  CampoDeColumna("NOM_415_CTA", 402, fichero, campo);
  EXPECT_EQ(fichero, 415);
  EXPECT_EQ(campo, "NOM");
  CampoDeColumna("NOM_447_GRU_SUB", 402, fichero, campo);
  EXPECT_EQ(fichero, 447);
  CampoDeColumna("NOMCTA", 402, fichero, campo);
  EXPECT_EQ(fichero, 402);
  EXPECT_EQ(campo, "NOMCTA");
  // An underscore that is no file number keeps the column of the grid's file.
  CampoDeColumna("O3_LIN", 402, fichero, campo);
  EXPECT_EQ(fichero, 402);
  EXPECT_EQ(campo, "O3_LIN");
}

// A bar as its grid sees it, on file 402.
class TBarraDeRejilla : public QObject, public TComponente, public TBarraDeTabla {
 public:
  // Nothing is set on the grid itself: the bar names its grid through GridBarra(), and in these
  // tests both have the same form as owner. The pointer is not owned, so the tests declare the
  // grid first and the bar is destroyed before it.
  TBarraDeRejilla(TFormulario* Owner, TTabla* Grid) : TComponente(Owner, this), grid(Grid) {}
  TTabla* GridBarra() const override { return grid; }
  bool FilasDeRegistros() const override { return true; }
  int FicheroDeTabla() const override { return 402; }
  TTabla* grid;
};

// The program's field catalogue, as the application object holds it.
class RejillaCatalogo : public ::testing::Test {
 protected:
  // Fills two datasets: campos, the catalogue, with one record per field of files 402 and 415, and
  // datos, the single record the grids show. XYZ is left out of the catalogue on purpose of the
  // title tests.
  void SetUp() override {
    for (const char* n : {"FIC", "ORD", "TIP"}) campos.AddFieldDef(n, ftInteger);
    for (const char* n : {"CAM", "NOM", "ETI"}) campos.AddFieldDef(n, ftString, 40);
    campos.AddPrimaryIndex("FIC;ORD");
    campos.CreateDataSet();
    Campo(402, 1, "FEC", "Fecha", "Fecha", 4);
    Campo(402, 2, "IMP", "Importe", "Importe", 14);
    // The empty label makes the title fall back to the name, "Cuenta". For NOM of file 415 the two
    // differ, so "Nombre cuenta" proves that the label comes first.
    Campo(402, 3, "CTA", "Cuenta", "", 1);
    Campo(415, 1, "COD", "Código", "Código", 1);
    Campo(415, 2, "NOM", "Nombre", "Nombre cuenta", 1);
    app.CDSCampos = &campos;
    app.Moneda = MoEuros;

    datos.AddFieldDef("FEC", ftInteger);
    datos.AddFieldDef("IMP", ftFloat);
    datos.AddFieldDef("CTA", ftString, 12);
    datos.AddFieldDef("NOM_415_CTA", ftString, 40);
    datos.AddFieldDef("XYZ", ftString, 10);
    datos.CreateDataSet();
    datos.Insert();
    // Values go in by position, so these numbers must follow the order of the AddFieldDef calls
    // above.
    datos.FijarValorCampo(0, 20260102);
    datos.FijarValorCampo(1, 1210.0);
    datos.FijarValorCampo(2, "430000001");
    datos.FijarValorCampo(3, "Cliente uno");
    datos.FijarValorCampo(4, "x");
    datos.Post();
    fuente.setDataSet(&datos);
  }
  // app is declared before campos and so outlives it; clearing the pointer keeps app from holding
  // the address of a destroyed dataset.
  void TearDown() override { app.CDSCampos = nullptr; }
  void Campo(int fic, int ord, const QString& cam, const QString& nom, const QString& eti, int tip) {
    campos.Insert();
    campos.FieldByName("FIC")->setValue(fic);
    campos.FieldByName("ORD")->setValue(ord);
    campos.FieldByName("CAM")->setValue(cam);
    campos.FieldByName("NOM")->setValue(nom);
    campos.FieldByName("ETI")->setValue(eti);
    campos.FieldByName("TIP")->setValue(tip);
    campos.Post();
  }
  QStringList Titulos(TTabla& g) {
    QStringList r;
    for (int i = 0; i < g.model()->columnCount(); ++i) r << g.model()->headerData(i, Qt::Horizontal).toString();
    return r;
  }
  // Reads row 0 only, which is enough because the fixture stores one record. Hidden columns are
  // included, since the model still has them.
  QStringList Fila(TTabla& g) {
    QStringList r;
    for (int i = 0; i < g.model()->columnCount(); ++i) r << g.model()->index(0, i).data().toString();
    return r;
  }
  TAplicacion app;
  TClientDataSet campos;
  TFormulario formulario;
  TClientDataSet datos;
  TDataSource fuente;
};

TEST_F(RejillaCatalogo, LaBarraDaElFicheroDeSusColumnas) {
  TTabla grid(&formulario, &formulario);
  TBarraDeRejilla barra(&formulario, &grid);
  // Empty titles ask for the catalogue's text. The file comes from the bar, 402, except for
  // NOM_415_CTA, whose own name sends the search to file 415.
  grid.setColumns({{"FEC", ""}, {"IMP", ""}, {"CTA", ""}, {"NOM_415_CTA", ""}, {"XYZ", "Otro"}});
  grid.setDataSource(&fuente);
  // The label, else the field's name in the catalogue; a title the screen
  // gave stays.
  EXPECT_EQ(Titulos(grid), (QStringList{"Fecha", "Importe", "Cuenta", "Nombre cuenta", "Otro"}));
  EXPECT_EQ(Fila(grid), (QStringList{"02/01/2026", "1.210,00", "430000001", "Cliente uno", "x"}));
  EXPECT_TRUE(grid.model()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
}

TEST_F(RejillaCatalogo, TodasLasColumnasDelConjuntoSinNombresCrudos) {
  TTabla grid(&formulario, &formulario);
  // Gives the file directly, with no bar. No columns are set either, so all five dataset fields
  // appear in their order.
  grid.setFicheroCatalogo(402);
  grid.setDataSource(&fuente);
  // A field the catalogue does not know keeps its name: nothing else names it.
  EXPECT_EQ(Titulos(grid), (QStringList{"Fecha", "Importe", "Cuenta", "Nombre cuenta", "XYZ"}));
  EXPECT_EQ(Fila(grid).mid(0, 2), (QStringList{"02/01/2026", "1.210,00"}));
}

TEST_F(RejillaCatalogo, UnaColumnaSinTituloNiEtiquetaQuedaSinTituloYLaDeUnPixelOculta) {
  TTabla grid(&formulario, &formulario);
  TBarraDeRejilla barra(&formulario, &grid);
  // The third value is the width in pixels. Widths 1 and 0 hide the column, while 25 stays visible
  // even with an empty title. Hidden columns keep their place in the model, so four titles are
  // still expected.
  grid.setColumns({{"FEC", "", 80}, {"XYZ", "", 25}, {"IMP", "", 1}, {"CTA", "", 0}});
  grid.setDataSource(&fuente);
  // The field the catalogue does not know shows no raw name.
  EXPECT_EQ(Titulos(grid), (QStringList{"Fecha", "", "Importe", "Cuenta"}));
  EXPECT_EQ(grid.columnWidth(0), 80);
  EXPECT_FALSE(grid.isColumnHidden(1));
  EXPECT_TRUE(grid.isColumnHidden(2));
  EXPECT_TRUE(grid.isColumnHidden(3));
}

TEST_F(RejillaCatalogo, UnFormatoPropioDeLaColumnaManda) {
  // The format names column 1 only, so IMP follows M1 while FEC, without a format of its own,
  // still gets its date layout from the catalogue.
  TTabla grid(&formulario, &formulario, {.Columnas = QStringLiteral("1,M1")});
  grid.setFicheroCatalogo(402);
  grid.setColumns({{"FEC", "Día"}, {"IMP", ""}});
  grid.setDataSource(&fuente);
  EXPECT_EQ(Titulos(grid), (QStringList{"Día", "Importe"}));
  EXPECT_EQ(Fila(grid), (QStringList{"02/01/2026", ImporteATexto(true, 1210.0)}));
}

}  // namespace
