#include "support/AnoTrabajo.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <tuple>

#include "accounting/ParametrosEmpresa.h"
#include "support/TablasCatalogo.h"
#include "common/Errores.h"
#include "data/Tablas.h"
#include "platform/db/ConexionBD.h"

namespace {

// The rows of one table, written with one prepared statement in one
// transaction of the company's connection.
class TEscritorTabla {
 public:
  TEscritorTabla(TEmpresaPantalla& e, int Fichero, const QStringList& Columnas)
      : bd(QSqlDatabase::database(e.Conexion()->NombreConexion(), false)), consulta(bd) {
    if (!bd.transaction()) throw ErrorBaseDatos(bd.lastError().text());
    QStringList marcas, citadas;
    for (const QString& c : Columnas) {
      citadas << e.Conexion()->CitarIdentificador(c);
      marcas << QStringLiteral("?");
    }
    if (!consulta.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(Fichero)),
                                   citadas.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')))))
      throw ErrorBaseDatos(consulta.lastError().text());
  }
  void Fila(const QVariantList& Valores) {
    for (int i = 0; i < Valores.size(); ++i) consulta.bindValue(i, Valores.at(i));
    if (!consulta.exec()) throw ErrorBaseDatos(consulta.lastError().text());
  }
  void Terminar() {
    consulta.finish();
    if (!bd.commit()) throw ErrorBaseDatos(bd.lastError().text());
  }

 private:
  QSqlDatabase bd;
  QSqlQuery consulta;
};

QString Subcuenta(int Grupo, int n) { return QStringLiteral("%1%2").arg(Grupo).arg(n, 6, 10, QLatin1Char('0')); }

}  // namespace

QList<int> FicherosAnoTrabajo() { return {4, 6, 7, 20, 49, 71, 411, 412, 413, 415, 449}; }

void LeerCatalogoAnoTrabajo() {
  for (int f : FicherosAnoTrabajo()) tablas_catalogo::ColumnasInstaladas(f);
}

int CrearAnoTrabajo(TEmpresaPantalla& e, const TTamanoTrabajo& t) {
  const QString indices = QStringLiteral(DUVURO_FUENTES "/install/DUVURO/CONFIG/DUVURO_I.VZK");
  for (int f : FicherosAnoTrabajo()) {
    const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
    if (columnas.isEmpty()) throw ErrorBaseDatos(QStringLiteral("Fichero %1 sin catálogo").arg(f));
    for (const QString& s : SentenciasCrearTablaFichero(e.Motor(), TEmpresaPantalla::Tabla(f), columnas, false))
      e.Conexion()->Ejecutar(s);
    CrearIndicesSecundarios(e.Conexion(), TEmpresaPantalla::Tabla(f), LeerIndicesSecundarios(indices, f));
  }
  TParametrosActual& p = ParametrosActual();
  p.DigitosPlan = 9;
  p.DigitosAuxiliar = 4;
  p.PeriodoDefecto = QStringLiteral("2015");
  p.InicioDefecto = 20150101;
  p.FinalDefecto = 20151231;

  e.Insertar(20, {{"COD", "2015"}, {"NOM", "Ejercicio 2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"MON", 0}});
  e.Insertar(4, {{"COD", "A"}, {"NOM", "General"}, {"ACT", 1}});
  e.Insertar(49, {{"COD", 1}, {"NOM", "General"}});
  for (int g : {4, 5, 6, 7}) e.Insertar(411, {{"COD", g}, {"NOM", QStringLiteral("Grupo %1").arg(g)}});
  for (int s : {40, 43, 47, 57, 60, 70}) e.Insertar(412, {{"COD", s}, {"NOM", QStringLiteral("Subgrupo %1").arg(s)}});
  for (int c : {400, 430, 472, 477, 570, 600, 700})
    e.Insertar(413, {{"COD", c}, {"NOM", QStringLiteral("Cuenta %1").arg(c)}});

  // A sixth of the subaccounts customers, a sixth suppliers, the rest
  // cash, expenses and income; the two VAT accounts.
  const int porGrupo = qMax(1, (t.Subcuentas - 2) / 6);
  QStringList clientes, proveedores, tesoreria, gastos, ingresos;
  {
    TEscritorTabla s(e, 415, {"COD", "NOM", "GRU", "TIP"});
    auto anadir = [&](QStringList& lista, int prefijo, int grupo, int tipo, int cuantas, const char* nombre) {
      for (int i = 1; i <= cuantas; ++i) {
        lista << Subcuenta(prefijo, i);
        s.Fila({lista.last(), QStringLiteral("%1 %2").arg(QLatin1String(nombre)).arg(i), grupo, tipo});
      }
    };
    anadir(clientes, 430, 4, 1, porGrupo, "Cliente");
    anadir(proveedores, 400, 4, 2, porGrupo, "Proveedor");
    anadir(tesoreria, 570, 5, 4, porGrupo, "Caja");
    anadir(gastos, 600, 6, 0, porGrupo, "Compras");
    anadir(ingresos, 700, 7, 0, t.Subcuentas - 2 - 4 * porGrupo, "Ventas");
    s.Fila({QStringLiteral("472000001"), QStringLiteral("H.P. IVA soportado"), 4, 0});
    s.Fila({QStringLiteral("477000001"), QStringLiteral("H.P. IVA repercutido"), 4, 0});
    s.Terminar();
  }
  {
    TEscritorTabla s(e, 71, {"COD", "NOM"});
    for (int i = 1; i <= t.Terceros; ++i)
      s.Fila({QStringLiteral("T%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Tercero %1").arg(i)});
    s.Terminar();
  }

  TEscritorTabla cabeceras(e, 6, {"EJE",    "SER",    "COD",    "ASI",    "FEC",    "DES",    "DEB",    "HAB",
                                  "ASITIP", "TIPINT", "DOB",    "TER",    "FAC",    "CLIPRO", "NOMCLI", "BIVA1",
                                  "PIVA1",  "CIVA1",  "TOTBAS", "TOTCUO", "TOTFAC", "ORDEMI", "ORDREC"});
  int documento = 0, lineas = 0, ordenEmitidas = 0, ordenRecibidas = 0;
  const int dias = 365;
  const int total = t.Bloques * 34;  // entries of all the blocks
  QList<QVariantList> apuntes;
  apuntes.reserve(t.Bloques * 100);
  auto fechaDe = [&](int n) {
    const QDate d = QDate(2015, 1, 1).addDays(static_cast<qint64>(n - 1) * dias / qMax(1, total));
    return d.year() * 10000 + d.month() * 100 + d.day();
  };
  auto asiento = [&](const QString& Concepto, int Tipo, int Introduccion,
                     const QList<std::tuple<QString, double, double>>& L, const QVariantList& Factura) {
    ++documento;
    const int fecha = fechaDe(documento);
    double debe = 0, haber = 0;
    for (const auto& [c, d, h] : L) {
      debe += d;
      haber += h;
    }
    QVariantList fila{QStringLiteral("2015"),
                      QStringLiteral("A"),
                      documento,
                      documento,
                      fecha,
                      Concepto,
                      debe,
                      haber,
                      Tipo,
                      Introduccion,
                      QString(),
                      QStringLiteral("T%1").arg(documento % t.Terceros + 1, 5, 10, QLatin1Char('0'))};
    fila << Factura;
    while (fila.size() < 23) fila << QVariant();
    cabeceras.Fila(fila);
    int lin = 0;
    for (const auto& [c, d, h] : L)
      apuntes << QVariantList{QStringLiteral("2015"),
                              QStringLiteral("A"),
                              documento,
                              ++lin,
                              documento,
                              fecha,
                              c,
                              Concepto,
                              d,
                              h,
                              QString(),
                              Tipo,
                              0};
    lineas += L.size();
  };
  for (int b = 0; b < t.Bloques; ++b) {
    for (int i = 0; i < 12; ++i) {
      const int n = b * 12 + i;
      const double base = 100 + (n % 97) * 10.25;
      const double cuota = qRound64(base * 21) / 100.0;
      const double totalFactura = base + cuota;
      const bool emitida = i % 2 == 0;
      const QString cliente = emitida ? clientes.at(n % clientes.size()) : proveedores.at(n % proveedores.size());
      const QString nombre =
          (emitida ? QStringLiteral("Cliente %1") : QStringLiteral("Proveedor %1")).arg(n % clientes.size() + 1);
      if (emitida)
        asiento(QStringLiteral("Factura %1").arg(n + 1), 1, 1,
                {{cliente, totalFactura, 0},
                 {ingresos.at(n % ingresos.size()), 0, base},
                 {QStringLiteral("477000001"), 0, cuota}},
                {QStringLiteral("F-%1").arg(n + 1), cliente, nombre, base, 21.0, cuota, base, cuota, totalFactura,
                 ++ordenEmitidas, 0});
      else
        asiento(QStringLiteral("Factura %1").arg(n + 1), 2, 1,
                {{gastos.at(n % gastos.size()), base, 0},
                 {QStringLiteral("472000001"), cuota, 0},
                 {cliente, 0, totalFactura}},
                {QStringLiteral("R-%1").arg(n + 1), cliente, nombre, base, 21.0, cuota, base, cuota, totalFactura, 0,
                 ++ordenRecibidas});
      const QString caja = tesoreria.at(n % tesoreria.size());
      if (emitida)
        asiento(QStringLiteral("Cobro factura %1").arg(n + 1), 0, 0,
                {{caja, totalFactura, 0}, {cliente, 0, totalFactura}}, {});
      else
        asiento(QStringLiteral("Pago factura %1").arg(n + 1), 0, 0,
                {{cliente, totalFactura, 0}, {caja, 0, totalFactura}}, {});
    }
    for (int i = 0; i < 10; ++i) {
      const int n = b * 10 + i;
      const double importe = 50 + (n % 53) * 3.5;
      asiento(QStringLiteral("Movimiento %1").arg(n + 1), 0, 0,
              {{gastos.at(n % gastos.size()), importe, 0},
               {tesoreria.at(n % tesoreria.size()), 0, importe},
               {tesoreria.at((n + 1) % tesoreria.size()), importe, 0},
               {ingresos.at(n % ingresos.size()), 0, importe}},
              {});
    }
  }
  cabeceras.Terminar();
  TEscritorTabla l(e, 7,
                   {"EJE", "SER", "COD", "LIN", "ASI", "FEC", "CTA", "DES", "DEB", "HAB", "DOB", "ASITIP", "LINPUN"});
  for (const QVariantList& f : apuntes) l.Fila(f);
  l.Terminar();
  return lineas;
}
