// The posting benchmark: N two-line journal entries posted through
// GrabarAsiento and GrabarApunte, one save each (a posting guard per
// entry) and as a batch (one guard around them all), beside a floor that
// writes the same rows straight to the engine: the sqlite3 C API on the
// local engine (one prepared INSERT per table, the program's pragmas),
// prepared QtSql statements on Firebird. Prints entries per second and the
// ratio of the program's time per entry to the floor's. It measures; it
// judges nothing.
//
//   banco_asientos [local|firebird] [N] [one|batch]
// (the third argument runs only that one of the two runs, for a profiler).

#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <memory>

#include "accounting/Asientos.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/Tablas.h"
#include "platform/db/ClientDataSet.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"
#include "support/AplicacionPrueba.h"
#include "support/BaseDatosPrueba.h"
#include "support/Entorno.h"
#include "support/LineaAsiento.h"
#include "support/RaizTemporal.h"

namespace {

const QList<int> kFicheros = {6, 7, 20};

QString Tabla(int f) { return QStringLiteral("EMP1%1").arg(f, 3, 10, QLatin1Char('0')); }

// The ledger files as the shipped catalogues make them: their columns and
// their secondary indexes.
struct TCatalogo {
  QMap<int, QList<TColumnaCatalogo>> Columnas;
  QMap<int, QList<TIndiceSecundario>> Indices;
};

TCatalogo Catalogo() {
  TCatalogo m;
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  TAplicacion a;
  SituarEnRaiz(a, raiz);
  std::unique_ptr<TClientDataSet> campos(a.CrearTemporalCampos(QStringLiteral("DUVURO"), 0));
  const QString indices = FicheroIndices(a.DiscoPrograma, a.RutaRaiz, QStringLiteral("DUVURO"));
  for (int f : kFicheros) {
    m.Columnas[f] = ColumnasCatalogo(campos.get(), f);
    m.Indices[f] = LeerIndicesSecundarios(indices, f);
  }
  return m;
}

// A fresh company: the ledger tables with their indexes, as a first
// opening makes them, and the period of 2015.
std::unique_ptr<TBaseDatosPrueba> Empresa(TMotorBD motor, const TCatalogo& catalogo) {
  auto bd = std::make_unique<TBaseDatosPrueba>(motor, QStringLiteral("EMP1"));
  for (int f : kFicheros) {
    for (const QString& s : SentenciasCrearTablaFichero(motor, Tabla(f), catalogo.Columnas.value(f), false))
      bd->Conexion()->Ejecutar(s);
    CrearIndicesSecundarios(bd->Conexion(), Tabla(f), catalogo.Indices.value(f));
  }
  bd->Conexion()->Ejecutar(
      QStringLiteral("INSERT INTO \"%1\" (COD, NOM, INI, FIN, CER, MES) VALUES (?, ?, ?, ?, ?, ?)").arg(Tabla(20)),
      {QStringLiteral("2015"), QStringLiteral("Año 2015"), 20150101, 20151231, QString(), QString()});
  return bd;
}

RegistroDetalle Linea(const RegistroMaestro& m, int linea, const QString& cuenta, double debe, double haber) {
  RegistroDetalle d = LineaDeAsiento(m, linea, cuenta, debe, haber);
  d.Concepto = m.Concepto;
  return d;
}

double Importe(int i) { return 10.0 + i / 100.0; }

// The program: N entries, a guard each or one around all. Seconds.
double Programa(TBaseDatosPrueba& bd, int n, bool lote) {
  TAplicacion a;
  a.Aplicacion = QStringLiteral("DUVURO");
  a.BDatos = QStringLiteral("EMP1");
  a.Moneda = MoEuros;
  a.RutaRaiz = QStringLiteral("/VZK");
  bd.AbrirEn(a);
  QElapsedTimer reloj;
  reloj.start();
  std::unique_ptr<TransaccionAsiento> todo;
  if (lote) todo = std::make_unique<TransaccionAsiento>(true);
  for (int i = 1; i <= n; ++i) {
    RegistroMaestro m;
    InicializarRegistroMaestro(m);
    m.Fecha = 20150601;
    m.Serie = QStringLiteral("TR");
    m.Concepto = QStringLiteral("Asiento %1").arg(i);
    m.Importe = Importe(i);
    TransaccionAsiento guarda(true);
    if (GrabarAsiento(true, m) != 0) throw ErrorBaseDatos(m.TextoIncidencias);
    GrabarApunte(true, m, Linea(m, 1, QStringLiteral("570000000"), m.Importe, 0));
    GrabarApunte(true, m, Linea(m, 2, QStringLiteral("430000000"), 0, m.Importe));
    guarda.Confirmar();
  }
  if (todo) todo->Confirmar();
  return reloj.nsecsElapsed() / 1e9;
}

const char* const kCabecera =
    "INSERT INTO \"EMP1006\" (EJE,SER,COD,FEC,DEB,HAB,DES,DOB,ASITIP,TIPINT,CLAOP) VALUES (?,?,?,?,?,?,?,?,?,?,?)";
const char* const kLinea =
    "INSERT INTO \"EMP1007\" (EJE,SER,COD,LIN,FEC,CTA,DEB,HAB,DES,CONTRA,DOB,ASITIP,TER) "
    "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)";

// The values of entry i's header and lines, in the statements' order.
QVariantList ValoresCabecera(int i) {
  return {QStringLiteral("2015"), QStringLiteral("TR"), i, 20150601, Importe(i), Importe(i),
          QStringLiteral("Asiento %1").arg(i), QStringLiteral(" "), 0, 0, 0};
}
QVariantList ValoresLinea(int i, int linea) {
  const bool debe = linea == 1;
  return {QStringLiteral("2015"), QStringLiteral("TR"), i, linea, 20150601,
          debe ? QStringLiteral("570000000") : QStringLiteral("430000000"), debe ? Importe(i) : 0.0,
          debe ? 0.0 : Importe(i), QStringLiteral("Asiento %1").arg(i), QString(), QStringLiteral(" "), 0,
          QString()};
}

void Comprobar(int rc, sqlite3* bd) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
    throw ErrorBaseDatos(QString::fromUtf8(sqlite3_errmsg(bd)));
}

void Enlazar(sqlite3_stmt* s, const QVariantList& valores) {
  for (int k = 0; k < valores.size(); ++k) {
    const QVariant& v = valores.at(k);
    if (v.typeId() == QMetaType::Double) {
      sqlite3_bind_double(s, k + 1, v.toDouble());
    } else if (v.typeId() == QMetaType::Int) {
      sqlite3_bind_int64(s, k + 1, v.toInt());
    } else {
      const QByteArray t = v.toString().toUtf8();
      sqlite3_bind_text(s, k + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
  }
}

// The local floor: the sqlite3 C API on the company's file. Seconds.
double SueloLocal(const TBaseDatosPrueba& bd, int n, bool lote) {
  sqlite3* db = nullptr;
  Comprobar(sqlite3_open(FicheroLocalDeCarpeta(bd.Carpeta()).toUtf8().constData(), &db), db);
  for (const char* p : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL", "PRAGMA case_sensitive_like=ON"})
    Comprobar(sqlite3_exec(db, p, nullptr, nullptr, nullptr), db);
  sqlite3_busy_timeout(db, EsperaBloqueoLocal);
  sqlite3_stmt* cabecera = nullptr;
  sqlite3_stmt* linea = nullptr;
  Comprobar(sqlite3_prepare_v2(db, kCabecera, -1, &cabecera, nullptr), db);
  Comprobar(sqlite3_prepare_v2(db, kLinea, -1, &linea, nullptr), db);
  const auto escribir = [db](sqlite3_stmt* s, const QVariantList& v) {
    Enlazar(s, v);
    Comprobar(sqlite3_step(s), db);
    sqlite3_reset(s);
  };
  QElapsedTimer reloj;
  reloj.start();
  if (lote) Comprobar(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db);
  for (int i = 1; i <= n; ++i) {
    if (!lote) Comprobar(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db);
    escribir(cabecera, ValoresCabecera(i));
    escribir(linea, ValoresLinea(i, 1));
    escribir(linea, ValoresLinea(i, 2));
    if (!lote) Comprobar(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
  }
  if (lote) Comprobar(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
  const double s = reloj.nsecsElapsed() / 1e9;
  sqlite3_finalize(cabecera);
  sqlite3_finalize(linea);
  sqlite3_close(db);
  return s;
}

// The Firebird floor: QtSql statements on the same connection, prepared
// in each transaction (the driver ties a statement to its transaction).
double SueloFirebird(const TBaseDatosPrueba& bd, int n, bool lote) {
  QSqlDatabase db = QSqlDatabase::database(bd.BaseFirebird()->NombreConexion(), false);
  QString c = QString::fromLatin1(kCabecera), l = QString::fromLatin1(kLinea);
  c.remove(QLatin1Char('"'));
  l.remove(QLatin1Char('"'));
  std::unique_ptr<QSqlQuery> cabecera, linea;
  const auto preparar = [&] {
    cabecera = std::make_unique<QSqlQuery>(db);
    linea = std::make_unique<QSqlQuery>(db);
    if (!cabecera->prepare(c) || !linea->prepare(l)) throw ErrorBaseDatos(cabecera->lastError().text());
  };
  const auto escribir = [](QSqlQuery& q, const QVariantList& v) {
    for (int k = 0; k < v.size(); ++k) q.bindValue(k, v.at(k));
    if (!q.exec()) throw ErrorBaseDatos(q.lastError().text());
  };
  const auto comenzar = [&] {
    if (!db.transaction()) throw ErrorBaseDatos(db.lastError().text());
    preparar();
  };
  const auto confirmar = [&] {
    cabecera.reset();
    linea.reset();
    if (!db.commit()) throw ErrorBaseDatos(db.lastError().text());
  };
  QElapsedTimer reloj;
  reloj.start();
  if (lote) comenzar();
  for (int i = 1; i <= n; ++i) {
    if (!lote) comenzar();
    escribir(*cabecera, ValoresCabecera(i));
    escribir(*linea, ValoresLinea(i, 1));
    escribir(*linea, ValoresLinea(i, 2));
    if (!lote) confirmar();
  }
  if (lote) confirmar();
  return reloj.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication programa(argc, argv);
  const QStringList args = programa.arguments().mid(1);
  const TMotorBD motor = args.value(0) == QLatin1String("firebird") ? mbFirebird : mbLocal;
  const int n = std::max(1, args.value(1, QStringLiteral("1000")).toInt());
  const QString solo = args.value(2);
  PrepararEntornoPrueba();
  if (motor == mbFirebird) PrepararFirebirdPruebas();
  QTextStream out(stdout);
  try {
    const auto catalogo = Catalogo();
    out << QStringLiteral("%1 two-line entries on %2\n").arg(n).arg(motor == mbLocal ? "the local engine" : "Firebird");
    out << QStringLiteral("%1 %2 %3 %4\n")
               .arg(QStringLiteral("run"), -14)
               .arg(QStringLiteral("program/s"), 12)
               .arg(QStringLiteral("floor/s"), 12)
               .arg(QStringLiteral("ratio"), 8);
    for (const bool lote : {false, true}) {
      if (solo == QLatin1String(lote ? "one" : "batch")) continue;
      double programaS = 0, sueloS = 0;
      {
        auto bd = Empresa(motor, catalogo);
        programaS = Programa(*bd, n, lote);
        CerrarConexionesLocales();
      }
      {
        auto bd = Empresa(motor, catalogo);
        sueloS = motor == mbLocal ? SueloLocal(*bd, n, lote) : SueloFirebird(*bd, n, lote);
        CerrarConexionesLocales();
      }
      out << QStringLiteral("%1 %2 %3 %4\n")
                 .arg(lote ? QStringLiteral("batch") : QStringLiteral("one save each"), -14)
                 .arg(n / programaS, 12, 'f', 0)
                 .arg(n / sueloS, 12, 'f', 0)
                 .arg(programaS / sueloS, 8, 'f', 2);
      out.flush();
    }
  } catch (const std::exception& e) {
    const auto* p = dynamic_cast<const ErrorPrograma*>(&e);
    QTextStream(stderr) << (p ? p->Mensaje() : QString::fromUtf8(e.what())) << Qt::endl;
    return 1;
  }
  return 0;
}
