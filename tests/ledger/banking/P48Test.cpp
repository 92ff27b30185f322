// Screens 48 and 49, due dates without entry, on every engine that runs
// here: the due date from the days, the total split again at every change
// of days, the save of the header and its due dates with the document's
// data written into each, the predefined concept, an unknown period,
// browsing by number and the delete.
//
// Company: 8-digit subaccounts; periods 2024 (euros) and 2007; supplier
// 40000123, customer 43000001 and bank 57200001 in file 415; concept
// "ALQ" in file 19; due-date type "R".

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "ledger/banking/P48.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/EmpresaPantalla.h"
#include "support/EscrituraRechazada.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/Teclado.h"

#include <gtest/gtest.h>

namespace {

// SetUp goes through this list twice: first to check that the catalogue knows the columns of each
// file, then to create each table. A test that seeds or reads one more file needs its number here,
// or SetUp creates no table for it.
const QList<int> kFicheros = {4, 5, 6, 7, 19, 20, 27, 28, 415};

// Parameters, periods, main data and scripted messages are reached through global functions and
// outlive a fixture. SetUp and TearDown both call this, so that a period or a queued answer from
// one test can't reach the next.
void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// Amounts are compared as whole cents. Rounding rather than truncating keeps a binary fraction
// just below its value from losing a cent: 33.34 gives 3334. A null value counts as 0.
qint64 Centimos(const QVariant& v) { return qRound64(v.toDouble() * 100); }

// Each test gets its own company on the engine given by the parameter, and drives the screen as a
// user would: Cabecera types the header, Linea adds a due date, and the results are read from the
// screen's buffer or from the stored tables.
class P48Test : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    for (int f : kFicheros) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    // The reset has to come before the two settings below, which it would otherwise wipe out.
    ReiniciarEstado();
    ParametrosActual().DigitosPlan = 8;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      // The generated statements carry the real table name, while OtroPuesto takes %1 in its
      // place. The quoted form is replaced first; the other way round, the quotes would be left
      // standing around %1.
      for (QString s : SentenciasCrearTablaFichero(GetParam(), TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    e->Insertar(20, {{"COD", "2024"}, {"NOM", "Año 2024"}, {"INI", 20240101}, {"FIN", 20241231}, {"MON", 2},
                     {"MES", ""}});
    e->Insertar(20, {{"COD", "2007"}, {"NOM", "Año 2007"}, {"INI", 20070101}, {"FIN", 20071231}, {"MON", 2},
                     {"MES", ""}});
    // The asterisk inside the name is text that stays in the concept; its position, 20, is where
    // ConceptoPredefinido expects the cursor.
    e->Insertar(19, {{"COD", "ALQ"}, {"NOM", "Alquiler del mes de *"}});
    e->Insertar(28, {{"COD", "R"}, {"NOM", "Recibo"}, {"TIP", 4}});
    e->Insertar(415, {{"COD", "40000123"}, {"NOM", "Suministros"}, {"TIP", 2}});
    // The second supplier is the one LaGrabacionEscribeCabeceraYVencimientos changes to when it
    // saves the document again.
    e->Insertar(415, {{"COD", "40000001"}, {"NOM", "Proveedores varios"}, {"TIP", 2}});
    e->Insertar(415, {{"COD", "43000001"}, {"NOM", "Clientes varios"}, {"TIP", 1}});
    e->Insertar(415, {{"COD", "57200001"}, {"NOM", "Banco"}, {"TIP", 4}});
    // The same code as in file 415 under another name: file 5 is the subaccount file the screen
    // uses for period 2007.
    e->Insertar(5, {{"COD", "40000123"}, {"NOM", "Suministros (1990)"}, {"TIP", 2}});
  }
  // The screen is destroyed while its company still exists, and the global state is reset once
  // neither is left.
  void TearDown() override {
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  // TF49, the payments screen, is held through a TF48 pointer, so the helpers serve both screens.
  // A failed assertion here leaves this helper only, not the test that called it.
  void Abrir(bool Pagos = true) {
    if (Pagos)
      p = std::make_unique<TF49>();
    else
      p = std::make_unique<TF48>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  // Leaving the field is what sets off its checks and calculations, so the exit is made even when
  // there is no text to type. Only a TControlDatos is given the focus first.
  void Teclear(QWidget* Campo, const QString& Texto) {
    if (auto* c = dynamic_cast<TControlDatos*>(Campo)) c->Foco();
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  // A new document dated 01/01/2024 for 100,00 of the supplier.
  void Cabecera(const char* Total = "100,00") {
    // The helper is for a new document only. Date and total must be in place before Linea is
    // called, because the due dates are counted from the one and the amounts divided from the
    // other.
    ASSERT_TRUE(p->Barra1->Insertar);
    Teclear(p->Fecha, QStringLiteral("01/01/2024"));
    Teclear(p->Concepto, QStringLiteral("Alquiler marzo"));
    Teclear(p->Total, QString::fromLatin1(Total));
    Teclear(p->Tipo, QStringLiteral("R"));
    Teclear(p->CobroPago, QStringLiteral("57200001"));
    Teclear(p->ClienteProveedor, QStringLiteral("40000123"));
  }
  void Linea(int Dias) { Teclear(p->Dias, QString::number(Dias)); }
  // "NUM DIAPLA VEN cents" of every line in the buffer.
  QStringList Buffer() {
    // The walk leaves the dataset past its last line; a test that wants to edit or delete a line
    // afterwards has to locate it again.
    QStringList r;
    TClientDataSet* b = p->Barra1->FicheroDetalle(1);
    for (b->First(); !b->Eof(); b->Next())
      r << QStringLiteral("%1 %2 %3 %4")
               .arg(b->FieldByName(QStringLiteral("NUM"))->AsInteger())
               .arg(b->FieldByName(QStringLiteral("DIAPLA"))->AsInteger())
               .arg(b->FieldByName(QStringLiteral("VEN"))->AsInteger())
               .arg(Centimos(b->FieldByName(QStringLiteral("IMP"))->AsFloat()));
    return r;
  }
  std::string Vistos() const { return Mensajes().Textos().join('\n').toStdString(); }

  std::unique_ptr<TEmpresaPantalla> e;
  // Declared after the company, so that it is also destroyed first if TearDown has not already
  // released it.
  std::unique_ptr<TF48> p;
};

TEST_P(P48Test, AbreEnElPeriodoPorDefectoConLaSerieFija) {
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Vencimientos no contables (pagos)"));
  EXPECT_EQ(p->Ejercicio->Text().trimmed(), QStringLiteral("2024"));
  EXPECT_EQ(p->Serie->Text().trimmed(), QStringLiteral("22222"));
  EXPECT_FALSE(p->Serie->isVisible());
  // No document is stored yet, so the number proposed is the first.
  EXPECT_EQ(p->Documento->Ve(), 1);
  EXPECT_EQ(p->FicheroSubcuentas, 415);
  // This is the value that the save writes to ASITIP in the header.
  EXPECT_EQ(p->TipoAsiento->Ve(), 7);
}

// 30 days from 1 January is 30 January; the total is split over the lines
// at every change of days, the last line taking the remainder.
TEST_P(P48Test, ElTotalSeRepartePorIgualEnCadaCambioDeDias) {
  Abrir();
  Cabecera();
  Linea(30);
  EXPECT_EQ(Buffer(), (QStringList{"1 30 20240130 10000"}));
  Linea(60);
  Linea(90);
  // The document's date counts as day 1. In leap year 2024 day 60 is 29 February (31 + 29) and day
  // 90 is 30 March. 10000 cents over three lines give 3333 each, and the last takes 10000 - 6666 =
  // 3334.
  EXPECT_EQ(Buffer(), (QStringList{"1 30 20240130 3333", "2 60 20240229 3333", "3 90 20240330 3334"}));
}

TEST_P(P48Test, UnImporteTecleadoSeRehaceAlCambiarDias) {
  Abrir();
  Cabecera();
  Linea(30);
  Linea(60);
  TClientDataSet* b = p->Barra1->FicheroDetalle(1);
  ASSERT_TRUE(b->Locate(QStringLiteral("NUM"), 1));
  // The amount is written straight into the buffer, past the screen's own handling, so the lines
  // now add up to 120.00 against a total of 100.00. The next change of days has to bring both back
  // to 50.00.
  b->Edit();
  b->FieldByName(QStringLiteral("IMP"))->setValue(70.0);
  b->Post();
  // Line 2's days changed.
  p->Numero->setVe(2);
  p->Dias->setText(QString());
  Linea(45);
  EXPECT_EQ(Buffer(), (QStringList{"1 30 20240130 5000", "2 45 20240214 5000"}));
}

// Saving writes the header (ASITIP 7, no lines) and every due date with
// the document's date, counterparty, subaccount, kind, type and concept;
// a new counterparty reaches every due date, validated ones too.
TEST_P(P48Test, LaGrabacionEscribeCabeceraYVencimientos) {
  Abrir();
  Cabecera();
  Linea(30);
  Linea(60);
  Linea(90);
  Mensajes().Limpiar();
  ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
  const QList<QVariantMap> cab = e->Filas(6, QStringLiteral("EJE,SER,COD"));
  ASSERT_EQ(cab.size(), 1);
  EXPECT_EQ(cab[0].value("SER").toString().trimmed(), QStringLiteral("22222"));
  EXPECT_EQ(cab[0].value("COD").toInt(), 1);
  EXPECT_EQ(cab[0].value("ASITIP").toInt(), 7);
  EXPECT_EQ(cab[0].value("DES").toString().trimmed(), QStringLiteral("Alquiler marzo"));
  EXPECT_EQ(Centimos(cab[0].value("TOTFAC")), 10000);
  // These documents make no journal lines; only the header and the due dates are stored.
  EXPECT_TRUE(e->Filas(7, QStringLiteral("EJE,SER,COD")).isEmpty());
  QList<QVariantMap> v = e->Filas(27, QStringLiteral("EJE,SER,DOC,NUM"));
  ASSERT_EQ(v.size(), 3);
  QList<qint64> importes;
  for (const QVariantMap& f : v) {
    EXPECT_EQ(f.value("SER").toString().trimmed(), QStringLiteral("22222"));
    // Payments are stored with kind 20; the receipts screen writes 10.
    EXPECT_EQ(f.value("TIP").toInt(), 20);
    EXPECT_EQ(f.value("FEC").toInt(), 20240101);
    EXPECT_EQ(f.value("CLIPRO").toString().trimmed(), QStringLiteral("40000123"));
    EXPECT_EQ(f.value("COBPAG").toString().trimmed(), QStringLiteral("57200001"));
    EXPECT_EQ(f.value("TIPVEN").toString().trimmed(), QStringLiteral("R"));
    EXPECT_EQ(f.value("CON").toString().trimmed(), QStringLiteral("Alquiler marzo"));
    importes << Centimos(f.value("IMP"));
  }
  EXPECT_EQ(importes, (QList<qint64>{3333, 3333, 3334}));

  // Another workstation validates due date 2; the document read again,
  // its counterparty changed and saved.
  e->OtroPuesto(27, QStringLiteral("UPDATE %1 SET VAL='*' WHERE NUM=2"));
  // Setting the number from code doesn't leave the field, so the exit of the key is called by hand
  // to read the document. Insertar false then proves that it was found and not started as new.
  p->Documento->setVe(1);
  p->Barra1->SalidaCampoClave(3, p->Barra1);
  ASSERT_FALSE(p->Barra1->Insertar);
  Teclear(p->ClienteProveedor, QStringLiteral("40000001"));
  ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
  v = e->Filas(27, QStringLiteral("EJE,SER,DOC,NUM"));
  ASSERT_EQ(v.size(), 3);
  for (const QVariantMap& f : v) EXPECT_EQ(f.value("CLIPRO").toString().trimmed(), QStringLiteral("40000001"));
  // Rows come ordered by NUM, so index 1 is due date 2. Its mark, set by the other workstation
  // before the document was read again, survives the save.
  EXPECT_EQ(v[1].value("VAL").toString().trimmed(), QStringLiteral("*"));
}

TEST_P(P48Test, ElBorradoQuitaCabeceraYVencimientos) {
  Abrir();
  Cabecera();
  Linea(30);
  Linea(60);
  ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
  ASSERT_EQ(e->Filas(27, QStringLiteral("NUM")).size(), 2);
  p->Documento->setVe(1);
  p->Barra1->SalidaCampoClave(3, p->Barra1);
  Mensajes().Limpiar();
  // The answer is queued before the delete, since it must be waiting when the question is asked.
  Mensajes().Responder(true);
  ASSERT_TRUE(p->Barra1->BorradoMaestro(true)) << Vistos();
  EXPECT_TRUE(e->Filas(6, QStringLiteral("COD")).isEmpty());
  EXPECT_TRUE(e->Filas(27, QStringLiteral("NUM")).isEmpty());
}

// The header and its due dates are one save and one delete: a due date
// the engine refuses leaves no header, and a refused delete of a due date
// keeps the header too.
TEST_P(P48Test, GrabacionYBorradoSonUnaTransaccion) {
  bool excepcion = false;
  RechazarEscrituraTabla(e->Conexion(), TEmpresaPantalla::Tabla(27), QStringLiteral("VEN"), "INSERT",
                         QStringLiteral("NEW.NUM = 3"), excepcion);
  Abrir();
  Cabecera();
  Linea(30);
  Linea(60);
  Linea(90);
  Mensajes().Limpiar();
  EXPECT_FALSE(p->Barra1->Grabacion());
  EXPECT_TRUE(e->Filas(6, QStringLiteral("COD")).isEmpty());
  EXPECT_TRUE(e->Filas(27, QStringLiteral("NUM")).isEmpty());
  // Two due dates save; deleting them is refused half-way.
  TClientDataSet* b = p->Barra1->FicheroDetalle(1);
  ASSERT_TRUE(b->Locate(QStringLiteral("NUM"), 3));
  b->Delete();
  Mensajes().Limpiar();
  ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
  ASSERT_EQ(e->Filas(27, QStringLiteral("NUM")).size(), 2);
  // Due date 1 could be deleted and only 2 is refused, so both must still be there at the end,
  // along with the header.
  RechazarEscrituraTabla(e->Conexion(), TEmpresaPantalla::Tabla(27), QStringLiteral("VEN"), "DELETE",
                         QStringLiteral("OLD.NUM = 2"), excepcion);
  p->Documento->setVe(1);
  p->Barra1->SalidaCampoClave(3, p->Barra1);
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  EXPECT_FALSE(p->Barra1->BorradoMaestro(true));
  EXPECT_EQ(e->Filas(6, QStringLiteral("COD")).size(), 1);
  EXPECT_EQ(e->Filas(27, QStringLiteral("NUM")).size(), 2);
}

TEST_P(P48Test, ConceptoPredefinido) {
  Abrir();
  // The code is stored as ALQ and typed in lower case, so the lookup must not depend on case.
  Teclear(p->Concepto, QStringLiteral("*alq"));
  EXPECT_EQ(p->Concepto->Text(), QStringLiteral("Alquiler del mes de *"));
  EXPECT_EQ(p->Concepto->Posicionar(), 20);
  Mensajes().Limpiar();
  // A code holding a quote is a value looked up, not SQL.
  Teclear(p->Concepto, QStringLiteral("*a' OR"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Concepto predefinido inexistente|"});
  EXPECT_TRUE(p->Concepto->Text().isEmpty());
  Mensajes().Limpiar();
  Teclear(p->Concepto, QStringLiteral("*zzz"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Concepto predefinido inexistente|"});
  EXPECT_TRUE(p->Concepto->Text().isEmpty());
  // Without the asterisk the concept stays as typed.
  Mensajes().Limpiar();
  Teclear(p->Concepto, QStringLiteral("alq"));
  EXPECT_EQ(p->Concepto->Text(), QStringLiteral("alq"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_P(P48Test, PeriodoDesconocidoYFicheroDeSubcuentasPorAno) {
  Abrir();
  Mensajes().Limpiar();
  p->Ejercicio->setText(QString());
  Teclear(p->Ejercicio, QStringLiteral("9999"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Periodo contable no codificado|"});
  EXPECT_TRUE(p->Ejercicio->Text().trimmed().isEmpty());
  Teclear(p->Ejercicio, QStringLiteral("2007"));
  // The subaccount file follows the period: 5 for 2007 and 415 for 2024, switched as soon as the
  // period field is left.
  EXPECT_EQ(p->FicheroSubcuentas, 5);
  Teclear(p->Ejercicio, QStringLiteral("2024"));
  EXPECT_EQ(p->FicheroSubcuentas, 415);
}

TEST_P(P48Test, NumeroAnteriorYSiguiente) {
  Abrir();
  ASSERT_EQ(p->Documento->Ve(), 1);
  // Function 6 goes back one number and function 7 forward. Number 1 is the lower limit, so going
  // back from it changes nothing.
  p->Barra1Funcion(6);
  EXPECT_EQ(p->Documento->Ve(), 1);
  p->Documento->setVe(7);
  p->Barra1Funcion(7);
  // The step is plain arithmetic, 7 to 8, and doesn't look for a neighbouring document: none is
  // stored, so 8 opens as a new one.
  EXPECT_EQ(p->Documento->Ve(), 8);
  EXPECT_TRUE(p->Barra1->Insertar);
  p->Barra1Funcion(6);
  EXPECT_EQ(p->Documento->Ve(), 7);
}

TEST_P(P48Test, LaPantallaDeCobrosUsaSuSerieYSuTipo) {
  Abrir(false);
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Vencimientos no contables (cobros)"));
  EXPECT_EQ(p->Serie->Text().trimmed(), QStringLiteral("11111"));
  ASSERT_TRUE(p->Barra1->Insertar);
  Teclear(p->Fecha, QStringLiteral("01/01/2024"));
  // Concept, type and bank subaccount are left blank here, and the save still goes through.
  Teclear(p->Total, QStringLiteral("10,00"));
  Teclear(p->ClienteProveedor, QStringLiteral("43000001"));
  Linea(15);
  ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
  const QList<QVariantMap> v = e->Filas(27, QStringLiteral("NUM"));
  ASSERT_EQ(v.size(), 1);
  EXPECT_EQ(v[0].value("TIP").toInt(), 10);
  EXPECT_EQ(v[0].value("SER").toString().trimmed(), QStringLiteral("11111"));
  // Day 15 counted from 1 January, that day included, is 15 January.
  EXPECT_EQ(v[0].value("VEN").toInt(), 20240115);
}

// Every test above runs once per engine. The engine's name becomes the suffix of the test's name,
// so the names must differ and hold only characters that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Motores, P48Test, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) { return NombreMotorPantalla(i.param); });

}  // namespace
