// The consolidation benchmark: two companies of the working size (100,000
// entry lines and 600 subaccounts each by default) consolidated into a
// third as screen 56 does it, beside the floor of the same rows copied with
// one prepared insert per table in one transaction. Prints the time, the
// floor and the ratio. It measures; it judges nothing.
//
//   banco_consolidacion [local|firebird] [blocks of 100 lines]

#include <QElapsedTimer>
#include <cstdio>
#include <memory>

#include "ArnesBanco.h"
#include "accounting/Asientos.h"
#include "accounting/ConsolidacionEmpresas.h"
#include "accounting/CopiaEntreEmpresas.h"
#include "accounting/EmpresaAdjunta.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/Condiciones.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"
#include "support/MensajesGuionados.h"

namespace {

const QList<int> kFicheros{1, 2, 3, 4, 5, 6, 7, 411, 412, 413, 415};
constexpr int kSubcuentas = 600;

// A company's chart emptied, then 600 subaccounts and Lineas entry lines
// of period 2015 (two lines an entry, each company with its own codes
// after the first 300), in one transaction.
void Llenar(TAplicacion& a, const QString& Codigo, int Lineas, int Desfase) {
  TEmpresaAdjunta e(a, Codigo, kFicheros);
  Exigir(e.Abierta(), "No se encuentra la empresa");
  TransaccionAsiento guarda(false);
  for (int n : kFicheros) VaciarFichero(8000 + n, TCadenaFiltro());
  TValoresAsiento().Texto("NOM", QStringLiteral("GENERAL")).GrabarConClave(8004, {QStringLiteral("A")});
  const TTablaCopia sub = TablaCopia(8415);
  const TTablaCopia cab = TablaCopia(8006);
  const TTablaCopia lin = TablaCopia(8007);
  const auto subcuenta = [Desfase](int i) {
    return QStringLiteral("43%1").arg(i < kSubcuentas / 2 ? i : i + Desfase, 8, 10, QLatin1Char('0'));
  };
  for (int i = 0; i < kSubcuentas; ++i)
    sub.Conexion->Ejecutar(QStringLiteral("INSERT INTO %1 (COD, NOM) VALUES (?, ?)").arg(sub.Nombre),
                           {subcuenta(i), QStringLiteral("SUBCUENTA %1").arg(i)});
  for (int l = 0; l < Lineas; l += 2) {
    const qlonglong doc = l / 2 + 1;
    const int fecha = 20150101 + (l / 2) % 28;
    cab.Conexion->Ejecutar(QStringLiteral("INSERT INTO %1 (EJE, SER, COD, FEC, DES) VALUES ('2015', 'A', ?, ?, ?)")
                               .arg(cab.Nombre),
                           {doc, fecha, Codigo});
    for (int k = 0; k < 2; ++k)
      lin.Conexion->Ejecutar(
          QStringLiteral("INSERT INTO %1 (EJE, SER, COD, LIN, FEC, CTA, DEB, HAB) VALUES ('2015', 'A', ?, ?, ?, ?, ?, ?)")
              .arg(lin.Nombre),
          {doc, k + 1, fecha, subcuenta((l + k) % kSubcuentas), k == 0 ? 10.0 : 0.0, k == 0 ? 0.0 : 10.0});
  }
  guarda.Confirmar();
}

// The floor: for each company its subaccounts and the period's entries,
// read in one query per table from its connection, written into the open
// company's tables by one prepared insert per table, all in one
// transaction. The rows copied.
int Suelo(TAplicacion& a, const QStringList& Empresas) {
  int filas = 0;
  TransaccionAsiento guarda(true);
  for (int n : {415, 6, 7}) VaciarFichero(n, TCadenaFiltro());
  qlonglong rango = 0;
  for (const QString& codigo : Empresas) {
    rango += 1000000;
    TEmpresaAdjunta e(a, codigo, {6, 7, 415});
    Exigir(e.Abierta(), "No se encuentra la empresa");
    for (int n : {415, 6, 7}) {
      // The first company's subaccounts only, as the consolidation brings them.
      if (n == 415 && codigo != Empresas.first()) continue;
      const TTablaCopia origen = TablaCopia(8000 + n);
      TResultadoSQL lectura = origen.Conexion->EjecutarLectura(QStringLiteral("SELECT * FROM ") + origen.Nombre);
      // The company's documents in its own range.
      if (n != 415)
        for (QVariantList& fila : lectura.Filas) fila[2] = rango + fila.at(2).toLongLong();
      filas += InsertarFilasBanco(TablaCopia(n), lectura.Filas);
    }
  }
  guarda.Confirmar();
  return filas;
}

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    const int lineas = argumentos.Bloques * 100;
    TInstalacionBanco instalacion(argumentos.MotorBD());
    const QStringList grupo{QStringLiteral("EMP1"), QStringLiteral("EMP2")};
    TAplicacion& a = instalacion.Abrir(grupo + QStringList{QStringLiteral("EMP0")});
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < grupo.size(); ++i) Llenar(a, grupo[i], lineas, 1000 * (i + 1));
    TValoresAsiento().Entero("INI", 20150101).Entero("FIN", 20151231).Texto("NOM", QStringLiteral("2015"))
        .GrabarConClave(20, {QStringLiteral("2015")});
    std::printf("%s: dos empresas de %d apuntes y %d subcuentas creadas en %.1f s\n", qPrintable(argumentos.Motor),
                lineas, kSubcuentas, Segundos(t));

    Mensajes().Limpiar();
    Mensajes().Responder(true);
    t.restart();
    const TResultadoConsolidacion r = Consolidar(a, QStringLiteral("2015"), {{1, grupo[0], {}}, {2, grupo[1], {}}});
    const double programa = Segundos(t);
    Exigir(r.Hecho, "La consolidación no ha terminado");
    t.restart();
    const int filas = Suelo(a, grupo);
    const double suelo = Segundos(t);
    LineaBanco("Consolidación", programa, suelo, filas,
               QStringLiteral("2 empresas de %1 apuntes y %2 subcuentas").arg(lineas).arg(kSubcuentas));
  });
}
