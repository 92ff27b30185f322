/*
 * Sets up one small company per test and engine, posts into it through the accounting code and
 * reads the rows back in forms that compare exactly. SetUp creates and fills the database first,
 * then points the application object at it, then loads the parameters and VAT subaccounts, which
 * are shared state outside the fixture; TearDown clears that state and releases the objects in
 * reverse. Amounts are compared in whole cents, journal lines as short strings and whole ledgers
 * as lists of text. The two engines differ in how the connection is configured and how a refusing
 * trigger is written, so a test body can stay the same for both.
 */
#pragma once
// The test company of the posting tests: the ledger files of the shipped
// catalogue on the local engine and Firebird, its periods and VAT
// subaccounts, and the readings of the rows written.

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <cmath>
#include <memory>

#include "accounting/Asientos.h"
#include "accounting/CuentasIVA.h"
#include "accounting/Facturas.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "support/ComunPrueba.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtl/Reloj.h"
#include "support/AplicacionPrueba.h"
#include "support/BaseDatosPrueba.h"
#include "support/CommitQueFalla.h"
#include "support/FacturasPrueba.h"
#include "support/LineaAsiento.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"

namespace contabilizacion_prueba {


// The columns of the shipped field catalogue, by file.
inline const QMap<int, QList<TColumnaCatalogo>>& Catalogo() {
  // Built on the first call and kept for the whole run, so later tests reuse it and the references
  // that SetUp holds stay valid.
  static const QMap<int, QList<TColumnaCatalogo>> catalogo = [] {
    QMap<int, QList<TColumnaCatalogo>> m;
    // A file whose number is not listed here gets no table in the test company, and a query on it
    // through Tabla would fail.
    for (int f : {1, 2, 3, 5, 6, 7, 19, 20, 25, 27, 59, 67, 76, 78, 80, 94, 401, 411, 412, 413, 415, 451})
      m[f] = tablas_catalogo::ColumnasInstaladas(f);
    return m;
  }();
  return catalogo;
}

// Rounds to the nearest cent, halves away from zero: 181.5 gives 18150. Comparing integers keeps
// the tail of a double out of the result, and a null value counts as 0.
inline qint64 Centimos(const QVariant& v) { return std::llround(v.toDouble() * 100.0); }

class Contabilizacion : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    // Fixed before anything else is built, so code that reads this clock sees the same moment on
    // each run.
    FijarReloj(QDateTime(QDate(2015, 6, 1), QTime(9, 0)));
    const auto& catalogo = Catalogo();
    if (GetParam() == mbFirebird) PrepararFirebirdPruebas();
    // A failed assertion leaves SetUp at once and the test body is not run, so an unreadable
    // catalogue shows up as such and not as a missing table.
    for (auto it = catalogo.cbegin(); it != catalogo.cend(); ++it)
      ASSERT_FALSE(it.value().isEmpty()) << "fichero " << it.key() << " sin catálogo";
    // The callback works on b and the static Insertar, because bd receives its value only once
    // make_unique has returned.
    bd = std::make_unique<TBaseDatosPrueba>(GetParam(), "EMP1", QStringLiteral("contabilizacion"),
                                            [&catalogo](TBaseDatosPrueba& b) {
      for (auto it = catalogo.cbegin(); it != catalogo.cend(); ++it)
        for (const QString& s : SentenciasCrearTablaFichero(b.Motor(), Tabla(it.key()), it.value(), false))
          b.Conexion()->Ejecutar(s);
      const QStringList ejercicio = {"COD", "NOM", "INI", "FIN", "CER", "MES"};
      Insertar(b, 20, ejercicio, {"2014", "Año 2014", 20140101, 20141231, "*", ""});
      Insertar(b, 20, ejercicio, {"2015", "Año 2015", 20150101, 20151231, "", ""});
      // Each position of MES stands for a month. Here the third, P, closes March 2016 to types 1
      // and 2 but not to type 0, and the fourth, an asterisk, closes April to type 0 too; months
      // past the end of the text are open. 2014 is closed as a whole by the asterisk in CER.
      Insertar(b, 20, ejercicio, {"2016", "Año 2016", 20160101, 20161231, "", "  P*"});
      // The VAT subaccounts.
      const QStringList cuentas = {"COD", "NUM", "TIP", "POR", "IVASOP", "IVAREP"};
      // With these two rows the 21% VAT of a domestic invoice goes to 472000021 or 477000021, and
      // that of an intra-Community purchase to 472700021 and 477700021.
      Insertar(b, 401, cuentas, {1, 1, 3, 21.0, "472000021", "477000021"});
      Insertar(b, 401, cuentas, {1, 2, 7, 21.0, "472700021", "477700021"});
    });

    a = std::make_unique<TAplicacion>();
    a->Aplicacion = QStringLiteral("DUVURO");
    a->BDatos = QStringLiteral("EMP1");
    a->Moneda = MoEuros;
    if (GetParam() == mbFirebird) {
      a->TipoBD = 12;
      a->BasedeDatosIB = bd->BaseFirebird();
    } else {
      a->TipoBD = 11;
      a->BasedeDatos = new TDatabase(a.get());
      a->BasedeDatos->setDatabaseName(QStringLiteral("EMP1"));
      a->BasedeDatos->setDirectory(bd->Carpeta());
      a->BasedeDatos->Open();
    }
    a->RutaRaiz = QStringLiteral("/VZK");
    // Supplies the chart headings as an in-memory table. The last digit of TIP is the level (1
    // group, 2 subgroup, 3 account) and a leading 1 marks the newer chart, so subgroup 40 is found
    // as 2;40 with its 1990 name and as 12;40 with the newer one.
    a->CrearFichero900 = [this](int n) {
      if (n != 907) return;
      auto* t = new TClientDataSet;
      t->AddFieldDef(QStringLiteral("TIP"), ftInteger);
      t->AddFieldDef(QStringLiteral("COD"), ftInteger);
      t->AddFieldDef(QStringLiteral("NOM"), ftString, 60);
      t->AddPrimaryIndex(QStringLiteral("TIP;COD"));
      t->CreateDataSet();
      for (const QVariantList& fila :
           {QVariantList{1, 4, "Acreedores (1990)"}, QVariantList{2, 40, "Proveedores (1990)"},
            QVariantList{3, 400, "Proveedores, cuenta (1990)"}, QVariantList{1, 6, "Compras (1990)"},
            QVariantList{11, 4, "Acreedores y deudores"}, QVariantList{12, 40, "Proveedores"},
            QVariantList{13, 400, "Proveedores"}, QVariantList{11, 6, "Compras y gastos"}}) {
        t->Insert();
        for (int i = 0; i < fila.size(); ++i) t->FijarValorCampo(i, fila[i]);
        t->Post();
      }
      a->Fichero900[n] = t;
    };
    // The reset has to come before the assignment below, or it would wipe the withholding
    // subaccount that the tests expect, 473000000.
    ParametrosConActual().Reiniciar();
    ParametrosConActual().CuentaRetenProfesionalesEmi = QStringLiteral("473000000");
    // Runs last because it reads file 401, and the loaded table answers only while BDatos names
    // the company it was loaded for.
    CargarCuentasIVA(true);
  }
  void TearDown() override {
    // The shared parameters and VAT table are emptied so that the next test cannot see them. The
    // objects then go from the dependent one to the one it rests on: comun was built from a, and a
    // points at the database of bd.
    ParametrosConActual().Reiniciar();
    VaciarCuentasIVA();
    comun.reset();
    a.reset();
    bd.reset();
  }

  // Pads the file number to three digits: file 6 is EMP1006 and file 401 is EMP1401.
  static QString Tabla(int f) { return QStringLiteral("EMP1%1").arg(f, 3, 10, QLatin1Char('0')); }
  static void Insertar(const TBaseDatosPrueba& b, int f, const QStringList& columnas, const QVariantList& valores) {
    // One placeholder per column; the values are bound, so they must come in the order of columnas
    // and match it in number.
    QStringList marcas;
    for (int i = 0; i < columnas.size(); ++i) marcas << QStringLiteral("?");
    b.Conexion()->Ejecutar(
        QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(Tabla(f), columnas.join(','), marcas.join(',')),
        valores);
  }
  void Insertar(int f, const QStringList& columnas, const QVariantList& valores) {
    Insertar(*bd, f, columnas, valores);
  }
  QList<QVariantList> Filas(int f, const QString& columnas, const QString& orden) {
    return bd->Conexion()
        ->Ejecutar(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY %3").arg(columnas, Tabla(f), orden))
        .Filas;
  }
  // An aggregate returns a single row, so ordering by its first column is harmless.
  int Cuenta(int f) { return Filas(f, "COUNT(*)", "1").value(0).value(0).toInt(); }
  // Every row of the ledger files, as text, to compare before and after.
  QStringList Todo() {
    QStringList t;
    // Files 20 and 401, which SetUp fills, are left out, so the list is empty for a company with
    // nothing posted. Several tests rely on that.
    for (int f : {5, 6, 7, 25, 27, 59, 78, 80, 411, 412, 413, 415})
      for (const QVariantList& fila : Filas(f, "*", "1")) {
        QStringList v;
        for (const QVariant& x : fila) v << x.toString().trimmed();
        // The file number in front keeps equal rows of two different files apart.
        t << QString::number(f) + ":" + v.join('|');
      }
    return t;
  }
  // A commit the engine refuses (support/CommitQueFalla.h) leaves nothing
  // written and no transaction open, and the next posting on the same
  // connection commits once the cause is gone.
  void ComprobarConfirmacionRechazada(TConexionBD* c) {
    // The table is created outside the guard, so the rollback checked below cannot take it away.
    c->Ejecutar("CREATE TABLE HIJO (ID INTEGER)");
    {
      TCommitQueFalla fallo(c, "HIJO");
      {
        // This inner block ends before the checks, so they see the state after the guard has been
        // destroyed.
        TransaccionAsiento guarda(true);
        ASSERT_TRUE(HayTransaccionAsiento(true));
        c->Ejecutar("INSERT INTO HIJO VALUES (7)");
        EXPECT_THROW(guarda.Confirmar(), ErrorBaseDatos);
      }
      EXPECT_FALSE(HayTransaccionAsiento(true));
      EXPECT_EQ(c->Ejecutar("SELECT COUNT(*) FROM HIJO").Filas[0][0].toInt(), 0);
    }
    {
      // fallo is gone by now, so this commit must succeed. The final count of 1, not 2, shows that
      // the row with 7 did not come back with it.
      TransaccionAsiento guarda(true);
      c->Ejecutar("INSERT INTO HIJO VALUES (1)");
      EXPECT_NO_THROW(guarda.Confirmar());
    }
    EXPECT_EQ(c->Ejecutar("SELECT COUNT(*) FROM HIJO").Filas[0][0].toInt(), 1);
  }
  // The lines of every entry balance to the cent, and the header carries
  // their totals.
  void ComprobarCuadre() {
    // Debit goes in first and credit in second, in cents, under the key period/series/number. The
    // domestic test invoice adds 10000 + 5000 + 3150 on the debit side against 18150 on the credit
    // side.
    QMap<QString, QPair<qint64, qint64>> sumas;
    for (const QVariantList& l : Filas(7, "EJE,SER,COD,DEB,HAB", "EJE,SER,COD,LIN")) {
      auto& s = sumas[l[0].toString().trimmed() + "/" + l[1].toString().trimmed() + "/" + l[2].toString()];
      s.first += Centimos(l[3]);
      s.second += Centimos(l[4]);
    }
    for (const QVariantList& c : Filas(6, "EJE,SER,COD,DEB,HAB", "EJE,SER,COD")) {
      const QString k = c[0].toString().trimmed() + "/" + c[1].toString().trimmed() + "/" + c[2].toString();
      // Headers without lines are passed over, since tests insert bare ones and GrabarAsiento on
      // its own writes no line.
      if (!sumas.contains(k)) continue;
      EXPECT_EQ(sumas[k].first, sumas[k].second) << "descuadre en " << k.toStdString();
      EXPECT_EQ(Centimos(c[3]), sumas[k].first) << k.toStdString();
      EXPECT_EQ(Centimos(c[4]), sumas[k].second) << k.toStdString();
    }
  }
  // Lines as "CTA DES CONTRA D|H cents".
  QStringList Lineas(const QString& serie = QStringLiteral("TR"), int documento = 1) {
    QStringList r;
    for (const QVariantList& l : Filas(7, "SER,COD,LIN,CTA,DES,CONTRA,DEB,HAB", "LIN")) {
      // The period is not part of the filter, so a test that posts in several periods needs a
      // number that is not repeated in the series.
      if (l[0].toString().trimmed() != serie || l[1].toInt() != documento) continue;
      const qint64 debe = Centimos(l[6]);
      const qint64 haber = Centimos(l[7]);
      // At most one side may carry an amount. It may be negative, as in H -10000, and a line with
      // both sides at zero reads D 0.
      EXPECT_TRUE(debe == 0 || haber == 0);
      r << QStringLiteral("%1 %2 %3 %4 %5")
               .arg(l[2].toInt())
               .arg(l[3].toString().trimmed(), l[4].toString().trimmed(), l[5].toString().trimmed())
               .arg(haber != 0 ? QStringLiteral("H %1").arg(haber) : QStringLiteral("D %1").arg(debe));
    }
    return r;
  }
  // A trigger that refuses inserting a row of file f where the condition
  // on the new row holds.
  void Rechazar(int f, const QString& condicion) {
    // Both forms name the trigger after the file, so a file can hold one at a time and a test must
    // drop it before asking for another. The SQLite form aborts from a WHEN clause, while Firebird
    // raises a named exception that has to exist first.
    if (GetParam() == mbLocal) {
      bd->Conexion()->Ejecutar(QStringLiteral("CREATE TRIGGER RECHAZO%1 BEFORE INSERT ON \"%2\" WHEN %3 BEGIN "
                                              "SELECT RAISE(ABORT, 'rechazado'); END")
                                   .arg(f)
                                   .arg(Tabla(f), condicion));
    } else {
      // The exception outlives the triggers that use it, and creating it twice would fail, so the
      // flag lets one creation serve the whole test.
      if (!excepcionCreada) bd->Conexion()->Ejecutar(QStringLiteral("CREATE EXCEPTION RECHAZO 'rechazado'"));
      excepcionCreada = true;
      bd->Conexion()->Ejecutar(QStringLiteral("CREATE TRIGGER RECHAZO%1 FOR %2 BEFORE INSERT AS BEGIN IF (%3) THEN "
                                              "EXCEPTION RECHAZO; END")
                                   .arg(f)
                                   .arg(Tabla(f), condicion));
    }
  }

  // The common database with the web outbox switched on.
  TComunPrueba& Comun() {
    // Built on first use, so tests that do not ask for it post with no outbox. Call it before the
    // posting whose outbox rows matter, because this is where SubiraWeb is switched on.
    if (!comun) {
      comun = std::make_unique<TComunPrueba>(*a, bd->Raiz());
      a->SubiraWeb = true;
    }
    return *comun;
  }
  // A line of entry m on Cuenta, created in the charts when missing.
  static RegistroDetalle Linea(const RegistroMaestro& m, int linea, const QString& cuenta, double debe,
                               double haber) {
    RegistroDetalle d = LineaDeAsiento(m, linea, cuenta, debe, haber);
    d.CrearCuenta = true;
    return d;
  }

  // Declared in order of dependence: members are destroyed in reverse, which matches the order in
  // TearDown.
  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TAplicacion> a;
  std::unique_ptr<TComunPrueba> comun;
  bool excepcionCreada = false;
};

inline RegistroMaestro Cabecera(int Fecha, const QString& Serie = QStringLiteral("A"), int Tipo = 0) {
  RegistroMaestro m;
  // Must come before the assignments, as it resets the record. Documento is left unset, so
  // GrabarAsiento allocates the number.
  InicializarRegistroMaestro(m);
  m.Fecha = Fecha;
  m.Serie = Serie;
  m.Tipo = Tipo;
  m.Concepto = QStringLiteral("Asiento");
  m.Importe = 100;
  return m;
}

// The entry Concepto of 1 June 2015 in series TR, 100,00 on two lines
// (570000000 and 430000000), posted whole under the guard; the refusal's
// text, empty when it was written.
inline QString GrabarAsientoCaja(const QString& Concepto) {
  try {
    GrabarAsientoEntero(true, [&] {
      RegistroMaestro m = Cabecera(20150601, QStringLiteral("TR"));
      m.Concepto = Concepto;
      // A refusal comes back as a code, so it is turned into an exception to leave the lambda the
      // way an engine failure does; both then end in the catch below.
      if (GrabarAsiento(true, m) != 0) throw ErrorBaseDatos(m.TextoIncidencias);
      for (RegistroDetalle d : {LineaDeAsiento(m, 1, QStringLiteral("570000000"), 100, 0),
                                LineaDeAsiento(m, 2, QStringLiteral("430000000"), 0, 100)}) {
        d.CrearCuenta = true;
        GrabarApunte(true, m, d);
      }
    });
  } catch (const ErrorBaseDatos& e) {
    return e.Mensaje();
  }
  return {};
}

}  // namespace contabilizacion_prueba
