// The withholdings transfer benchmark: a year of received invoices with
// withholdings (12,000 by default) over 600 supplier subaccounts passed to
// the payroll program's database as screen 64 does it, beside the floor of
// one SQL pass reading the same entries with their subaccounts and one
// prepared insert per payee and per payee's year in one transaction. Prints
// the time, the floor and the ratio. It measures; it judges nothing.
//
//   banco_traspaso_retenciones [local|firebird] [invoices]

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <cstdio>
#include <memory>

#include "ArnesBanco.h"
#include "accounting/Asientos.h"
#include "accounting/CopiaEntreEmpresas.h"
#include "accounting/EmpresaAdjunta.h"
#include "accounting/TraspasoRetenciones.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/Condiciones.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/TransaccionBD.h"
#include "support/BaseDatosPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"

namespace {

constexpr int kProveedores = 600;
const QChar kSep(0x00FF);

QList<TFieldDef> Campos(std::initializer_list<const char*> Enteros, std::initializer_list<const char*> Textos,
                        const QStringList& Reales = {}) {
  QList<TFieldDef> c;
  for (const char* n : Enteros) c << Definicion(QString::fromLatin1(n), ftInteger);
  for (const char* n : Textos) c << Definicion(QString::fromLatin1(n), ftString, 60);
  for (const QString& n : Reales) c << Definicion(n, ftFloat);
  return c;
}

QStringList Importes1028() {
  QStringList r;
  for (int m = 1; m <= 12; ++m) r << QStringLiteral("RETR%1").arg(m) << QStringLiteral("RETE%1").arg(m);
  for (int t = 1; t <= 4; ++t) r << QStringLiteral("RETRT%1").arg(t) << QStringLiteral("RETET%1").arg(t);
  return r << QStringLiteral("RETRTO") << QStringLiteral("RETETO");
}

// The payroll program's company NOM1 with its company 3 and the empty
// payee files, on the installation's engine. The connection returned
// lasts as long as Propia (Firebird) or the local group.
TConexionBD* CrearNominas(TRaizTemporal& raiz, TMotorBD Motor, std::unique_ptr<TIBDatabase>& Propia) {
  QStringList linea{QStringLiteral("Nominas")};
  for (int i = 0; i < 11; ++i) linea << (i == 6 ? QStringLiteral("2") : QString());
  raiz.Escribir(QStringLiteral("DUVUVU/DUVUVU.VZK"), {QStringLiteral("BDNOM1=") + linea.join(kSep)});
  TConexionBD* nom = nullptr;
  if (Motor == mbFirebird) {
    QDir().mkpath(raiz.Ruta(QStringLiteral("DUVUVU/DATOS")));
    const QString fichero = raiz.Ruta(QStringLiteral("DUVUVU/DATOS/NOM1.GDB"));
    CrearBaseFirebirdPrueba(fichero);
    Propia = std::make_unique<TIBDatabase>();
    Propia->setDatabaseName(fichero);
    Propia->Open();
    nom = Propia.get();
  } else {
    const QString carpeta = raiz.Ruta(QStringLiteral("DUVUVU/DATOS/NOM1"));
    QDir().mkpath(carpeta);
    nom = ConexionLocal(carpeta, true);
  }
  nom->Ejecutar(SentenciaCrearTabla(Motor, QStringLiteral("NOM1009"), Campos({"EMP"}, {"NOM"}), {"EMP"}));
  nom->Ejecutar(SentenciaCrearTabla(
      Motor, QStringLiteral("NOM1027"),
      Campos({"EMP", "COD", "POS", "SUB"}, {"NOM", "DIR", "POB", "PRO", "TEL", "NIF", "CLA"}, {QStringLiteral("PORIRP")}),
      {"EMP", "COD"}));
  nom->Ejecutar(SentenciaCrearTabla(Motor, QStringLiteral("NOM1028"), Campos({"EMP", "COD", "ANO"}, {"CLA"}, Importes1028()),
                                    {"EMP", "COD", "ANO"}));
  nom->Ejecutar(QStringLiteral("INSERT INTO NOM1009 (EMP, NOM) VALUES (3, 'EMPRESA NOMINAS')"));
  return nom;
}

QString Proveedor(int i) { return QStringLiteral("41%1").arg(i, 8, 10, QLatin1Char('0')); }

// The company's chart and entries emptied, then the suppliers and
// Facturas received invoices of 2015 with their withholding, in one
// transaction.
void Llenar(int Facturas) {
  TransaccionAsiento guarda(true);
  for (int n : {6, 7, 415}) VaciarFichero(n, TCadenaFiltro());
  const TTablaCopia sub = TablaCopia(415);
  const TTablaCopia cab = TablaCopia(6);
  for (int i = 0; i < kProveedores; ++i)
    sub.Conexion->Ejecutar(
        QStringLiteral("INSERT INTO %1 (COD, NOM, DIR, POS, POB, PRO, TEL, NIF, SUBCLA) "
                       "VALUES (?, ?, 'Calle Mayor 1', 46001, 'Valencia', 'Valencia', '960000000', 'B12345674', 7)")
            .arg(sub.Nombre),
        {Proveedor(i), QStringLiteral("PROVEEDOR %1").arg(i)});
  for (int f = 0; f < Facturas; ++f) {
    const int fecha = 20150101 + (f % 12) * 100 + f % 28;
    cab.Conexion->Ejecutar(
        QStringLiteral("INSERT INTO %1 (EJE, SER, COD, FEC, DES, ASITIP, TIPRET, TRET, CLIPRO, BASRET, PORRET, CUORET) "
                       "VALUES ('2015', 'FR', ?, ?, 'FACTURA', 2, 1, 0, ?, ?, 15, ?)")
            .arg(cab.Nombre),
        {f + 1, fecha, Proveedor(f % kProveedores), 100.0 + f % 50, (100.0 + f % 50) * 0.15});
  }
  guarda.Confirmar();
}

// The floor: the entries read with their subaccounts in one query, then
// one payee row and one yearly row per supplier written by one prepared
// insert each into the emptied payroll files, in one transaction. The rows
// read and written.
int Suelo(TConexionBD* Nominas) {
  const TTablaCopia cab = TablaCopia(6);
  const TTablaCopia sub = TablaCopia(415);
  const TResultadoSQL r = cab.Conexion->EjecutarLectura(
      QStringLiteral("SELECT C.FEC, C.CLIPRO, C.BASRET, C.PORRET, C.CUORET, S.NOM, S.DIR, S.POS, S.POB, S.PRO, S.TEL, "
                     "S.NIF, S.SUBCLA FROM %1 C LEFT JOIN %2 S ON S.COD = C.CLIPRO WHERE C.FEC >= ? AND C.FEC <= ? "
                     "AND (C.ASITIP = 2 OR C.ASITIP = 11) ORDER BY C.EJE, C.FEC, C.SER, C.COD")
          .arg(cab.Nombre, sub.Nombre),
      {20150101, 20151231});
  QHash<QString, QVariantList> perceptores;
  QHash<QString, QVariantList> anuales;
  for (const QVariantList& f : r.Filas) {
    const QString cuenta = f.at(1).toString();
    perceptores.insert(cuenta, {3, cuenta.left(2).toInt() * 10000 + cuenta.mid(2).toInt(), f.at(5), f.at(6), f.at(7),
                                f.at(8), f.at(9), f.at(10), f.at(11), QStringLiteral("G"), f.at(12), f.at(3)});
    QVariantList& a = anuales[cuenta];
    if (a.isEmpty()) a = {3, perceptores.value(cuenta).at(1), 2015, QStringLiteral("G"), 0.0, 0.0};
    a[4] = a.at(4).toDouble() + f.at(2).toDouble();
    a[5] = a.at(5).toDouble() + f.at(4).toDouble();
  }
  Nominas->Ejecutar(QStringLiteral("DELETE FROM NOM1028"));
  Nominas->Ejecutar(QStringLiteral("DELETE FROM NOM1027"));
  for (const QVariantList& p : perceptores)
    Nominas->Ejecutar(QStringLiteral("INSERT INTO NOM1027 (EMP, COD, NOM, DIR, POS, POB, PRO, TEL, NIF, CLA, SUB, "
                                     "PORIRP) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      p);
  for (const QVariantList& a : anuales)
    Nominas->Ejecutar(
        QStringLiteral("INSERT INTO NOM1028 (EMP, COD, ANO, CLA, RETRTO, RETETO) VALUES (?, ?, ?, ?, ?, ?)"), a);
  return r.Filas.size() + perceptores.size() + anuales.size();
}

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    const int facturas = argc > 2 ? argumentos.Bloques : 12000;
    TInstalacionBanco instalacion(argumentos.MotorBD());
    std::unique_ptr<TIBDatabase> nominasIB;
    TConexionBD* nominas = CrearNominas(instalacion.raiz, argumentos.MotorBD(), nominasIB);
    TAplicacion& a = instalacion.Abrir();
    QElapsedTimer t;
    t.start();
    Llenar(facturas);
    std::printf("%s: %d facturas recibidas con retención de %d proveedores creadas en %.1f s\n",
                qPrintable(argumentos.Motor), facturas, kProveedores, Segundos(t));
    auto nomina = std::make_unique<TEmpresaAdjunta>(a, a.TipoBD, QStringLiteral("DUVUVU"), QString(),
                                                    QStringLiteral("NOM1"), QList<int>{9, 27, 28});
    Exigir(nomina->Abierta(), "No se encuentra la empresa de nóminas");
    TPeticionTraspasoRetenciones p;
    p.Empresa = 3;
    p.FechaInicial = 201501;
    p.FechaFinal = 201512;
    p.Digitos = 10;
    p.Base = nomina->Fichero(9) - 9;
    Mensajes().Limpiar();
    t.restart();
    const QString motivo = TraspasarRetenciones(p);
    const double programa = Segundos(t);
    Exigir(motivo.isEmpty(), "El traspaso no se ha realizado");
    const int perceptores =
        nominas->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM NOM1027")).Filas.value(0).value(0).toInt();
    Exigir(perceptores == kProveedores, "El traspaso no ha escrito un perceptor por proveedor");
    t.restart();
    int filas = 0;
    {
      TTransaccionBD transaccion(nominas);
      filas = Suelo(nominas);
      Exigir(transaccion.Confirmar(), "El suelo no se ha confirmado");
    }
    const double suelo = Segundos(t);
    LineaBanco("Traspaso de retenciones", programa, suelo, filas,
               QStringLiteral("%1 facturas, %2 perceptores").arg(facturas).arg(kProveedores));
    nomina.reset();
    instalacion.a.reset();
    nominasIB.reset();
  });
}
